/*
 * Plays the farewell from its start at each showing: everything is reset to hidden, then a single
 * sequence brings in the person, the flashes and the typed text, and ends by showing the close
 * button. The sequence is targeted at darkImage, which is how the next reset can kill it.
 * CloseShownAt adds up the same durations without running anything, so a step added to
 * PlayEnterAnim has to be added there too.
 */
#include "ui/screens/flow/hub/RetireUI.h"

#include "foundation/core/CrashLogManager.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"
#include "ui/screens/ScreenTexts.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"
#include "ui/shell/UIUtil.h"

#include <utility>

namespace Pellagon {
namespace {

constexpr float PersonStartX = 250;
constexpr float ExtraWait = 0.2f;
constexpr float CloseFadeSeconds = 0.5f;

// Counts characters, not bytes, by skipping UTF-8 continuation bytes (10xxxxxx): the bytes C3 A9
// of é count as 1, so the typing time follows what the reader sees.
std::size_t Characters(const std::string& utf8) {
    std::size_t count = 0;
    for (unsigned char c : utf8)
        count += (c & 0xC0) != 0x80;
    return count;
}

void SetAlpha(Platform::UI::Graphic& graphic, float alpha) { graphic.color.a = alpha; }

}  // namespace

void RetireUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Bind("darkImage", &RetireUI::darkImage)
        .Bind("personImage", &RetireUI::personImage)
        .Bind("flashLightImage", &RetireUI::flashLightImage)
        .Bind("messagePanel", &RetireUI::messagePanel)
        .Bind("messagePanel/tipText", &RetireUI::tipText)
        .Bind("closeButton", &RetireUI::closeButton);
}

void RetireUI::OnPropertiesSet() {
    closed_ = false;
    ClearEnterAnim();
    PlayEnterAnim();
}

void RetireUI::ClearEnterAnim() {
    // The kill comes first: a sequence still running from an earlier showing would write over the
    // values reset below.
    Platform::TweenEngine::Current().Kill(*darkImage);
    SetAlpha(*darkImage, 0);
    SetAlpha(*personImage, 0);
    SetAlpha(*flashLightImage, 0);
    messagePanel->SetActive(false);
    auto& panel = Platform::UI::RectOf(*messagePanel);
    // Only the height is flattened; the ScaleY step of PlayEnterAnim opens it again.
    panel.SetLocalScale({panel.LocalScale().x, 0, panel.LocalScale().z});
    auto& person = personImage->Rect();
    person.SetAnchoredPosition({PersonStartX, person.AnchoredPosition().y});
    closeButton->Object().SetActive(false);
    if (auto* image = closeButton->Object().GetComponent<Platform::UI::Image>())
        SetAlpha(*image, 0);
}

double RetireUI::CloseShownAt(std::size_t characters) const {
    return darkEnterTime + showPersonTime +
           cameraLightFlashTimes * (cameraLightInTime + cameraLightOutTime + cameraLightWaitTime) + messagePanelInTime +
           messageEachCharTime * double(characters) + messageLineWaitTime + ExtraWait;
}

void RetireUI::PlayEnterAnim() {
    using Platform::TweenShortcuts;
    const std::string farewell = UIUtil::Local(ScreenTexts::KeyFarewell);
    auto& panel = Platform::UI::RectOf(*messagePanel);
    Platform::Sequence seq = Platform::TweenEngine::Current().NewSequence();
    seq.SetTarget(*darkImage);
    // The cover jumps to opaque and then clears; the person's slide is joined to the fade before
    // it, so both take showPersonTime together.
    seq.AppendCallback([this] { SetAlpha(*darkImage, 1); })
        .Append(TweenShortcuts::Fade(*darkImage, 0, darkEnterTime))
        .Append(TweenShortcuts::Fade(*personImage, 1, showPersonTime))
        .Join(TweenShortcuts::AnchorPosX(personImage->Rect(), 0, showPersonTime));
    for (int flash = 0; flash < cameraLightFlashTimes; ++flash)
        seq.Append(TweenShortcuts::Fade(*flashLightImage, 1, cameraLightInTime))
            .Append(TweenShortcuts::Fade(*flashLightImage, 0, cameraLightOutTime))
            .AppendInterval(cameraLightWaitTime);
    // The panel is still flat from the reset, so activating it here shows nothing until it scales
    // up.
    seq.AppendCallback([this] {
           messagePanel->SetActive(true);
           tipText->SetText({});
       })
        .Append(TweenShortcuts::ScaleY(panel, 1, messagePanelInTime).SetEase(Platform::Ease::OutBack))
        .AppendCallback([this] { tipText->SetText({}); })
        .Append(TweenShortcuts::TypeText(*tipText, farewell, messageEachCharTime * float(Characters(farewell)))
                    .SetEase(Platform::Ease::Linear))
        .AppendInterval(messageLineWaitTime)
        .AppendInterval(ExtraWait)
        .AppendCallback([this] { closeButton->Object().SetActive(true); });
    // This fade follows the callback that activates the button, so CloseShownAt leaves
    // CloseFadeSeconds out.
    if (auto* image = closeButton->Object().GetComponent<Platform::UI::Image>())
        seq.Append(TweenShortcuts::Fade(*image, 1, CloseFadeSeconds));
}

void RetireUI::AddListeners() { click_ = closeButton->onClick.Add([this] { OnClickCloseButton(); }); }

void RetireUI::RemoveListeners() { closeButton->onClick.Remove(click_); }

void RetireUI::OnClickCloseButton() {
    CrashLogManager::Instance().LogButtonTrig(ScreenTexts::RetireUIId, ScreenTexts::CloseButtonName);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    // A repeated press is still logged and heard, but it leaves the screen only once.
    if (std::exchange(closed_, true))
        return;
    UIController& ui = UIController::Instance();
    ui.HidePanel<RetireUI>();
    // Everything is closed before role selection opens, so that the new panel is not closed along
    // with the rest.
    ui.CloseAll();
    ui.OpenPanel(std::string(ScreenTexts::SelectRoleUIId));
}

}  // namespace Pellagon
