/*
 * Gives the rows of role creation their common tap and highlight: enabling hooks the button and
 * the derived row's choice event, disabling undoes both, and a tap is logged and sounded before
 * OnTapped decides what it means.
 */
#include "ui/screens/career/create/CreateChoiceItem.h"

#include "foundation/core/CrashLogManager.h"
#include "ui/screens/ScreenTexts.h"
#include "ui/screens/SelectionLight.h"
#include "ui/shell/AudioManager.h"

namespace Pellagon {

void CreateChoiceItem::DeclareFields(Platform::FieldList& fields) {
    fields.Add("button", &CreateChoiceItem::button).Add("selecBox", &CreateChoiceItem::selecBox);
}

void CreateChoiceItem::SetLight(bool light) {
    if (light)
        PlayShowLightAnim();
    else
        HideLight();
}

// Showing and hiding are handed the same seq, so both work on one sequence per row.
void CreateChoiceItem::PlayShowLightAnim() {
    if (selecBox != nullptr)
        SelectionLight::Show(*selecBox, seq);
}

void CreateChoiceItem::HideLight() {
    if (selecBox != nullptr)
        SelectionLight::Hide(*selecBox, seq);
}

void CreateChoiceItem::OnEnable() {
    if (button != nullptr)
        click_ = button->onClick.Add([this] {
            CrashLogManager::Instance().LogButtonTrig(ScreenTexts::CreateUIId, Object().Name());
            AudioManager::Instance().PlayEffect(ScreenTexts::SelectRowSound, 1);
            OnTapped();
        });
    // Outside the button check, so a row without a button still follows the choice event.
    Listen();
}

void CreateChoiceItem::OnDisable() {
    if (button != nullptr)
        button->onClick.Remove(click_);
    Unlisten();
}

}  // namespace Pellagon
