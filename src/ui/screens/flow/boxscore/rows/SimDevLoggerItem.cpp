/*
 * Draws one play-by-play row. The record's kind is worked out once by the data and then supplies
 * the label, the optional background colour and the optional icon.
 */
#include "ui/screens/flow/boxscore/rows/SimDevLoggerItem.h"

namespace Pellagon {

void SimDevLoggerItem::DeclareFields(Platform::FieldList& fields) {
    fields.Add("logText", &SimDevLoggerItem::logText)
        .Add("typeText", &SimDevLoggerItem::typeText)
        .Add("bgImage", &SimDevLoggerItem::bgImage)
        .Add("typeImage", &SimDevLoggerItem::typeImage)
        .Add("typeSpritePrefix", &SimDevLoggerItem::typeSpritePrefix);
}

void SimDevLoggerItem::SetData(int /*index*/, const SimDevLoggerItemData& data) {
    const SimDevLoggerItemData::Kind kind = data.KindOf();
    logText->SetText(data.LogText());
    typeText->SetText(kind.name);
    // Visibility is set either way, so a background from an earlier record disappears when this
    // kind has none; the colour is read only when present. The icon below follows the same
    // pattern.
    bgImage->Object().SetActive(kind.background.has_value());
    if (kind.background)
        bgImage->SetColor(*kind.background);
    typeImage->Object().SetActive(kind.icon.has_value());
    if (kind.icon)
        typeImage->SetSprite(typeSpritePrefix + std::to_string(*kind.icon));
}

}  // namespace Pellagon
