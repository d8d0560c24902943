#include "ui/screens/career/create/CreateChoiceItem.h"

#include "foundation/core/CrashLogManager.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"
#include "ui/screens/ScreenTexts.h"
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

void CreateChoiceItem::PlayShowLightAnim() {
    if (selecBox == nullptr)
        return;
    seq.Kill();
    selecBox->Object().SetActive(true);
    auto& rect = selecBox->Rect();
    rect.SetLocalScale({kLightStartScale, kLightStartScale, 1});
    Platform::Color color = selecBox->color;
    color.a = 0;
    selecBox->color = color;
    seq = Platform::TweenEngine::Current().NewSequence();
    seq.Append(Platform::TweenShortcuts::Fade(*selecBox, 1, kLightSeconds));
    seq.Join(Platform::TweenShortcuts::Scale(rect, 1.0f, kLightSeconds));
}

void CreateChoiceItem::HideLight() {
    seq.Kill();
    if (selecBox != nullptr)
        selecBox->Object().SetActive(false);
}

void CreateChoiceItem::OnEnable() {
    if (button != nullptr)
        click_ = button->onClick.Add([this] {
            CrashLogManager::Instance().LogButtonTrig(ScreenTexts::CreateUIId, Object().Name());
            AudioManager::Instance().PlayEffect(ScreenTexts::SelectRowSound, 1);
            OnTapped();
        });
    Listen();
}

void CreateChoiceItem::OnDisable() {
    if (button != nullptr)
        button->onClick.Remove(click_);
    Unlisten();
}

}  // namespace Pellagon
