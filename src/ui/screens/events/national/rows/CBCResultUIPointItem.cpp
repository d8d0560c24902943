/*
 * Fills one row of the CBC points table from a single entry: the club's logo and short name, then
 * its figures. The whole row takes one colour, which tells the role's team from the others.
 */
#include "ui/screens/events/national/rows/CBCResultUIPointItem.h"

#include "foundation/config/extensions/ConfClubExtensions.h"
#include "foundation/util/Utility.h"
#include "ui/screens/events/national/NationalTexts.h"
#include "ui/shell/UIUtil.h"

#include <string>

namespace Pellagon {

void CBCResultUIPointItem::DeclareFields(Platform::FieldList& fields) {
    fields.Add("teamIconImage", &CBCResultUIPointItem::teamIconImage)
        .Add("teamNameText", &CBCResultUIPointItem::teamNameText)
        .Add("winNumText", &CBCResultUIPointItem::winNumText)
        .Add("loseNumText", &CBCResultUIPointItem::loseNumText)
        .Add("netPointNumText", &CBCResultUIPointItem::netPointNumText)
        .Add("pointNumText", &CBCResultUIPointItem::pointNumText)
        .Add("mineColor", &CBCResultUIPointItem::mineColor)
        .Add("othersColor", &CBCResultUIPointItem::othersColor);
}

void CBCResultUIPointItem::SetData(const DTOs::CBCResultUIPointItemDto& entry) {
    // The row keeps its own copy, so the caller's entry need not outlive the call.
    data = entry;
    teamIconImage->SetSprite(ConfClubExtensions::Logo(entry.ConfTeamEnum).name);
    teamNameText->SetText(ConfClubExtensions::ShortName(entry.ConfTeamEnum));
    winNumText->SetText(std::to_string(entry.WinNum));
    loseNumText->SetText(std::to_string(entry.LoseNum));
    // The net figure goes through a localised format, unlike the other figures, which are shown as
    // plain numbers.
    netPointNumText->SetText(Utility::SafeFormat(UIUtil::Local(NationalTexts::KeyNetRuns), entry.NetPointNum));
    pointNumText->SetText(std::to_string(entry.PointNum));
    // Chosen anew on each call, so a row refilled with another team does not keep the highlight of
    // the previous one.
    const Platform::Color colour = entry.IsUser ? mineColor : othersColor;
    for (Platform::UI::Text* text : {teamNameText, winNumText, loseNumText, netPointNumText, pointNumText})
        text->color = colour;
}

}  // namespace Pellagon
