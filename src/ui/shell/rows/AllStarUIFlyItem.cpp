/*
 * Fills one banner from a dto: the AL and NL objects are switched against each other, then the
 * badge, the name and its colour are set. Apart from posItem2, SetData dereferences its widgets
 * unchecked, so they must be assigned before the first call.
 */
#include "ui/shell/rows/AllStarUIFlyItem.h"

namespace Pellagon {

void AllStarUIFlyItem::DeclareFields(Platform::FieldList& fields) {
    fields.Bind("iconBgImageAL", &AllStarUIFlyItem::iconBgImageAL)
        .Bind("iconBgImageNL", &AllStarUIFlyItem::iconBgImageNL)
        .Bind("divisionTextAL", &AllStarUIFlyItem::divisionTextAL)
        .Bind("divisionTextNL", &AllStarUIFlyItem::divisionTextNL)
        .Bind("nameText", &AllStarUIFlyItem::nameText)
        .Add("posItem2", &AllStarUIFlyItem::posItem2)
        .Add("normalNameColor", &AllStarUIFlyItem::normalNameColor)
        .Add("selfNameColor", &AllStarUIFlyItem::selfNameColor);
}

void AllStarUIFlyItem::SetData(const DTOs::AllStarUIFlyItemDto& dto) {
    data = dto;
    iconBgImageAL->SetActive(dto.IsWinAL);
    divisionTextAL->SetActive(dto.IsWinAL);
    iconBgImageNL->SetActive(!dto.IsWinAL);
    divisionTextNL->SetActive(!dto.IsWinAL);
    // The badge is optional; a banner without one still gets its name and colour.
    if (posItem2 != nullptr)
        posItem2->SetData(dto.MvpPlayerPosition);
    nameText->SetText(dto.MvpPlayerName);
    nameText->SetColor(dto.IsMeMvp ? selfNameColor : normalNameColor);
}

}  // namespace Pellagon
