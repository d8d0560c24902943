/*
 * Runs the start-up panel from the first progress bar to the enter button. On the first showing
 * the bar rises to kRiseTo, then WaitConfigFinish polls until the configuration is loaded, plays
 * the rest of the bar, loads the saved data and raises OnLoaded. A later showing goes straight to
 * the button. OnClickEnterBtn then leaves for role creation or role selection. Both stretches of
 * the bar share loadingAnimation, which hiding the panel kills.
 */
#include "ui/screens/flow/startup/LoadingUI.h"

#include "foundation/core/BaseDebug.h"
#include "foundation/core/CrashLogManager.h"
#include "foundation/i18n/LocalText.h"
#include "foundation/startup/LoadManager.h"
#include "foundation/util/TimeUtils.h"
#include "platform/ActionScope.h"
#include "platform/Device.h"
#include "platform/tween/TweenEngine.h"
#include "state/DataManager.h"
#include "state/FastLink.h"
#include "state/GameData.h"
#include "ui/UIPorts.h"
#include "ui/screens/ScreenTexts.h"
#include "ui/screens/career/create/CreateUIProperties.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"
#include "ui/shell/UIUtil.h"
#include "ui/shell/dialogs/ForbidAccountUI.h"
#include "ui/shell/dialogs/GameUpdateUI.h"

#include <fmt/format.h>

#include <cmath>

namespace Pellagon {

void LoadingUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Bind("enterButton", &LoadingUI::enterButton)
        .Bind("progressPanel/progressSlider", &LoadingUI::progressSlider)
        .Bind("progressPanel/progressText", &LoadingUI::progressText);
}

void LoadingUI::Awake() {
    APanelController::Awake();
    TimeUtils::Startup();
    // Hidden until ShowSliderPanel swaps it in for the progress bar.
    enterButton->Object().SetActive(false);
}

// The handle is kept because RemoveListeners needs it to take off exactly this listener.
void LoadingUI::AddListeners() { enterClick_ = enterButton->onClick.Add([this] { OnClickEnterBtn(); }); }

void LoadingUI::RemoveListeners() { enterButton->onClick.Remove(enterClick_); }

void LoadingUI::ShowSliderPanel(bool isSliderShow) {
    // Bar and text share this parent, so switching it hides both; the button takes the opposite
    // state.
    if (Platform::GameObject* panel = progressSlider->Object().Parent())
        panel->SetActive(isSliderShow);
    enterButton->Object().SetActive(!isSliderShow);
}

// The percentage is the bar's value in single precision, rounded down.
void LoadingUI::ShowProgress(float value) {
    progressText->SetText(fmt::format(fmt::runtime(UIUtil::Local(ScreenTexts::KeyLoadingProgress)),
                                      static_cast<int>(std::floor(value * 100.0f))));
}

void LoadingUI::OnPropertiesSet() {
    // A new showing accepts a click again, as the last one may have ended with the player
    // entering.
    entered_ = false;
    // Ends a tween left from an earlier showing, so that it cannot go on moving the bar.
    if (loadingAnimation.IsActive())
        loadingAnimation.Kill();
    if (!firstShow) {
        ShowEnterButton();
        return;
    }
    firstShow = false;
    progressSlider->SetValue(0);
    ShowProgress(0);
    ShowSliderPanel(true);
    auto* slider = progressSlider;
    // Stops at kRiseTo, leaving the last stretch for when the configuration is in; the wait starts
    // only after this rise has completed.
    loadingAnimation = Platform::TweenEngine::Current()
                           .To([slider] { return slider->Value(); }, [slider](float v) { slider->SetValue(v); },
                               kRiseTo, kRiseSeconds)
                           .SetTarget(*slider)
                           .OnUpdate([this] { ShowProgress(progressSlider->Value()); })
                           .OnComplete([this] { StartRoutine(WaitConfigFinish()); });
}

void LoadingUI::WhileHiding() {
    if (loadingAnimation.IsActive())
        loadingAnimation.Kill();
}

void LoadingUI::ShowEnterButton() {
    ShowSliderPanel(false);
    IScreenServices& services = *UIPorts::ScreenServices.Get();
    services.LogShowEnterButton();
    services.CheckGameUpdate([](int type, std::string content, std::string link) {
        UIController::Instance().OpenWindow<GameUpdateUI>(
            std::make_shared<GameUpdateUIProperties>(type, std::move(content), std::move(link)));
    });
}

// Keeps polling however long the start-up takes; a start-up that seems stuck is logged and told
// once, so that the player is not left before a bar that never moves.
Platform::Routine LoadingUI::WaitConfigFinish() {
    const double since = Platform::Engine::Current().Time();
    bool told = false;
    // A configuration that is already loaded skips the loop without any wait. The slow-load check
    // follows each pause, so the message can come up to about one poll later than
    // kSlowLoadSeconds.
    while (!LoadManager::Instance().ConfigLoadFinish) {
        co_await Platform::WaitSeconds{kPollSeconds};
        if (!told && Platform::Engine::Current().Time() - since >= kSlowLoadSeconds) {
            told = true;
            BaseDebug::LogError(fmt::format(ScreenTexts::ConfigurationTooSlow, kSlowLoadSeconds));
            UIUtil::ShowTip(UIUtil::Local(ScreenTexts::KeyConfigurationFailed));
        }
    }
    // Labels shown before the localisation table loaded read it now: loading it raises nothing.
    for (I18n::LocalText* label : Object().GetComponentsInChildren<I18n::LocalText>())
        label->UpdateText();
    auto* slider = progressSlider;
    // Starts from wherever the bar stands, so it does not jump back.
    loadingAnimation = Platform::TweenEngine::Current()
                           .To([slider] { return slider->Value(); }, [slider](float v) { slider->SetValue(v); },
                               1.0f, kFinishSeconds)
                           .SetTarget(*slider)
                           .OnUpdate([this] { ShowProgress(progressSlider->Value()); })
                           .OnComplete([this] {
                               // The button replaces the bar only when the bar is full, and the
                               // text is then set to 100 whatever the last update wrote.
                               ShowEnterButton();
                               ShowProgress(1);
                           });
    {
        Platform::ActionScope step;  // a start-up step: what it marks is written as it ends
        // Runs after the polling loop, so the configuration is in place by the time the saved data
        // loads.
        Data::DataManager::Instance().LoadAllData();
        step.End();
    }
    AudioManager::Instance().StartBgm();
    // Set before the event is raised, so a listener that looks at the flag already finds it true.
    loaded_ = true;
    OnLoaded.Raise();
}

void LoadingUI::OnClickEnterBtn() {
    CrashLogManager::Instance().LogButtonTrig(ScreenTexts::LoadingUIName, ScreenTexts::EnterButtonName);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    // Logging and the click sound come first, so repeated clicks are still logged and heard but
    // open nothing twice.
    if (entered_)
        return;
    if (!Platform::Device::IsNetworkReachable()) {
        UIUtil::ShowTip(UIUtil::Local(ScreenTexts::KeyNoNetwork));
        return;
    }
    // Set only after the network check, so that a click made offline can be tried again.
    entered_ = true;
    UIController& ui = UIController::Instance();
    ui.HidePanel<LoadingUI>();
    const auto account = FastLink::GameData();
    // Missing account data counts like an account without roles: both lead to creation, while one
    // role or more leads to selection.
    if (!account || account->GetRoleCount() <= 0)
        ui.OpenPanel(std::string(ScreenTexts::CreateUIId),
                     std::make_shared<CreateUIProperties>(std::string(ScreenTexts::LoadingUIName)));
    else
        ui.OpenPanel(std::string(ScreenTexts::SelectRoleUIId));
    IScreenServices& services = *UIPorts::ScreenServices.Get();
    services.LogLogin();
    // Asked after the next panel is open; the window appears only if the service calls back.
    services.CheckRegion(
        [] { UIController::Instance().OpenWindow<ForbidAccountUI>(std::make_shared<ForbidAccountUIProperties>(true)); });
}

}  // namespace Pellagon
