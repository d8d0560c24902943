/*
 * Wires the buy button while the row is enabled and refreshes the layout of changed texts after a
 * short wait.
 */
#include "ui/screens/career/shop/ExchangeItem.h"

#include "platform/ui/LayoutRebuilder.h"

namespace Pellagon {

void ExchangeItem::DeclareFields(Platform::FieldList& fields) {
    fields.Add("btn", &ExchangeItem::btn).Add("itemName", &ExchangeItem::itemName).Add("diamondValue", &ExchangeItem::diamondValue);
}

// The list is moved into the routine, which outlives this call; the texts it points to must still
// exist when the wait ends.
void ExchangeItem::RebuildLater(std::vector<Platform::UI::Text*> texts) { StartRoutine(Rebuild(std::move(texts))); }

Platform::Routine ExchangeItem::Rebuild(std::vector<Platform::UI::Text*> texts) {
    co_await Platform::WaitSeconds{LayoutDelaySeconds};
    for (Platform::UI::Text* text : texts)
        Platform::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(text->Rect());
    // Parents come second, so they are laid out around texts that already have their new size.
    for (Platform::UI::Text* text : texts)
        if (Platform::GameObject* parent = text->Object().Parent())
            Platform::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(Platform::UI::RectOf(*parent));
}

void ExchangeItem::OnEnable() {
    if (btn != nullptr)
        click_ = btn->onClick.Add([this] { OnClickBtn(); });
}

void ExchangeItem::OnDisable() {
    if (btn != nullptr)
        btn->onClick.Remove(click_);
}

}  // namespace Pellagon
