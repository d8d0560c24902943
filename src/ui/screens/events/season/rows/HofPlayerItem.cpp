/*
 * Fills one card from a player record: SetData stores its own copy, and Refresh writes flag, year,
 * jersey, name and number from that copy into the bound widgets.
 */
#include "ui/screens/events/season/rows/HofPlayerItem.h"

#include "foundation/config/extensions/ConfCountryExtensions.h"
#include "foundation/util/Utility.h"
#include "ui/shell/icons/IconUtil.h"

namespace Pellagon {

void HofPlayerItem::DeclareFields(Platform::FieldList& fields) {
    // The paths follow the nesting: the number lies in the jersey and everything lies in moveNode,
    // so moving that one node carries the entire card.
    fields.Bind("moveNode", &HofPlayerItem::moveNode)
        .Bind("moveNode/countryImage", &HofPlayerItem::countryImage)
        .Bind("moveNode/yearText", &HofPlayerItem::yearText)
        .Bind("moveNode/jerseyImage", &HofPlayerItem::jerseyImage)
        .Bind("moveNode/jerseyImage/numberText", &HofPlayerItem::numberText)
        .Bind("moveNode/nameText", &HofPlayerItem::nameText);
}

void HofPlayerItem::SetData(const HOFPlayer& player) {
    Data = player;
    Refresh();
}

void HofPlayerItem::Refresh() {
    countryImage->SetSprite(ConfCountryExtensions::Logo(static_cast<ConfCountryEnum>(Data.Country)).name);
    yearText->SetText(std::to_string(Data.Year));
    jerseyImage->SetSprite(IconUtil::GetHofIcon(Data.Icon).name);
    nameText->SetText(Data.Name);
    numberText->SetText(Utility::Zerofill(Data.Number));
    // The record's colour and the platform's are different types, so the four channels are copied
    // across one by one.
    const auto platform = [](const Color& c) { return Platform::Color{c.r, c.g, c.b, c.a}; };
    for (Platform::UI::Text* text : {nameText, numberText}) {
        text->color = platform(Data.NumberColor);
        text->outlineColor = platform(Data.BorderColor);
    }
}

}  // namespace Pellagon
