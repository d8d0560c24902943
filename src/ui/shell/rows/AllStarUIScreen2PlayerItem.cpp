/*
 * Paints one line-up row and puts it back to its resting look. Besides the texts and the logo,
 * SetData hides the select image and returns the panel to x 0, so a row that was highlighted or
 * shifted can be filled again without carrying that over.
 */
#include "ui/shell/rows/AllStarUIScreen2PlayerItem.h"

#include <string>

#include "foundation/config/extensions/ConfClubExtensions.h"
#include "sim/PositionExtensions.h"
#include "ui/shell/layout/RectTransformExtensions.h"

namespace Pellagon {

void AllStarUIScreen2PlayerItem::DeclareFields(Platform::FieldList& fields) {
    fields.Bind("movePanel", &AllStarUIScreen2PlayerItem::movePanel)
        .Bind("movePanel/positionText", &AllStarUIScreen2PlayerItem::positionText)
        .Bind("movePanel/nameText", &AllStarUIScreen2PlayerItem::nameText)
        .Bind("movePanel/teamIconImage", &AllStarUIScreen2PlayerItem::teamIconImage)
        .Bind("movePanel/selectImage", &AllStarUIScreen2PlayerItem::selectImage)
        .Add("rect", &AllStarUIScreen2PlayerItem::rect)
        .Add("bgImage", &AllStarUIScreen2PlayerItem::bgImage)
        .Add("mineColor", &AllStarUIScreen2PlayerItem::mineColor)
        .Add("othersColor", &AllStarUIScreen2PlayerItem::othersColor);
}

void AllStarUIScreen2PlayerItem::SetData(const DTOs::AllStarUIScreen2PlayerItemDto& dto) {
    data = dto;
    nameText->SetText(dto.Name);
    nameText->SetColor(dto.IsUser ? mineColor : othersColor);
    // On offense the row shows OffenseIndex unchanged, so 4 prints "4"; otherwise it shows the
    // short name of the position. The explicit std::string gives both branches the same type.
    positionText->SetText(dto.IsOffense ? std::to_string(dto.OffenseIndex)
                                        : std::string(Sim::PositionExtensions::GetShortName(dto.DefensePosition)));
    teamIconImage->SetSprite(ConfClubExtensions::Logo(dto.ConfTeamEnum).name);
    selectImage->SetActive(false);
    RectTransformExtensions::SetAnchoredPositionX(*movePanel, 0);
}

}  // namespace Pellagon
