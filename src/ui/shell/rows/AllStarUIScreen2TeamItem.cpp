/*
 * Switches a team header between its two roles. Both label objects and the background sprite
 * follow the single flag dto.IsOffense, so they agree with each other after each SetData.
 */
#include "ui/shell/rows/AllStarUIScreen2TeamItem.h"

namespace Pellagon {

void AllStarUIScreen2TeamItem::DeclareFields(Platform::FieldList& fields) {
    fields.Bind("bgImage", &AllStarUIScreen2TeamItem::bgImage)
        .Bind("offenseText", &AllStarUIScreen2TeamItem::offenseText)
        .Bind("defenseText", &AllStarUIScreen2TeamItem::defenseText)
        .Add("rect", &AllStarUIScreen2TeamItem::rect)
        .Add("teamImage", &AllStarUIScreen2TeamItem::teamImage)
        .Add("divisionText", &AllStarUIScreen2TeamItem::divisionText)
        .Add("scoreText", &AllStarUIScreen2TeamItem::scoreText)
        .Add("BgImageOffense", &AllStarUIScreen2TeamItem::BgImageOffense)
        .Add("BgImageDefense", &AllStarUIScreen2TeamItem::BgImageDefense);
}

void AllStarUIScreen2TeamItem::SetData(const DTOs::AllStarUIScreen2TeamItemDto& dto) {
    Data = dto;
    offenseText->SetActive(dto.IsOffense);
    defenseText->SetActive(!dto.IsOffense);
    // The sprite name comes from the row's own fields, so both strings must be filled in before
    // SetData runs.
    bgImage->SetSprite(dto.IsOffense ? BgImageOffense : BgImageDefense);
}

}  // namespace Pellagon
