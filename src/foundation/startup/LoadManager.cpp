/*
 * Runs the start-up sequence as routines: one frame after Start come display settings, language
 * choice, online services and ad hooks, and then the data load. The load takes the texts first and
 * the configuration second, and sets ConfigLoadFinish at its end. Outside services are reached
 * through ports that may be empty, so a missing one costs a warning and not the start-up.
 */
#include "foundation/startup/LoadManager.h"

#include "foundation/config/AutoLoadConf.h"
#include "foundation/config/ScheduleTableCheck.h"
#include "foundation/core/ActionManager.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/i18n/i18nManager.h"
#include "foundation/startup/StartupTexts.h"
#include "foundation/util/Utility.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

namespace Pellagon {
namespace {

constexpr int kNeverSleep = -1;  // the engine's sleep time-out that never lets the screen sleep

}  // namespace

template <class Interface, class Method, class... Args>
void LoadManager::Call(const Port<Interface>& port, std::string_view name, Method method, Args&&... args) {
    // The local shared pointer keeps the service alive until the call returns, even if the port is
    // emptied meanwhile. A result of the method is dropped.
    std::shared_ptr<Interface> service = port.TryGet();
    if (!service) {
        BaseDebug::LogWarning(fmt::format(StartupTexts::LogServiceMissing, name));
        return;
    }
    ((*service).*method)(std::forward<Args>(args)...);
}

void LoadManager::Awake() {
    SceneSingleton<LoadManager>::Awake();
    Object().DontDestroyOnLoad();
}

void LoadManager::Start() { StartRoutine(StartAfterOneFrame()); }

void LoadManager::OnDestroy() { UnhookRewardVideoEvents(); }

Platform::Routine LoadManager::StartAfterOneFrame() {
    co_await Platform::NextFrame{};
    Platform::Engine& engine = Platform::Engine::Current();
    ApplyDisplaySettings(engine);
    // The round's worker thread reaches the main thread through this queue.
    engine.Dispatcher().Start();
    i18nManager::Instance().Initial();
    BaseDebug::Enable = true;
    StartOnlineServices();
    engine.SetSleepTimeout(kNeverSleep);
    HookRewardVideoEvents();
    // Started without being awaited, so this routine ends without waiting for the load. The
    // language was chosen above, before any text is loaded.
    StartRoutine(LoadAllDatas());
}

Platform::Routine LoadManager::LoadAllDatas() {
    if (ConfigLoadFinish) {
        BaseDebug::Log(StartupTexts::LogAlreadyLoaded);
        co_return;
    }
    // The texts come first because this step also installs the translator for the configuration
    // records that the next step loads.
    co_await LoadI18N();
    co_await LoadConfigsCoroutine();
    co_await LoadData();
    ConfigLoadFinish = true;
}

Platform::Routine LoadManager::LoadI18N() {
    // Runs to its end without suspending; the co_return only makes the function a routine that
    // LoadAllDatas can await.
    i18nManager::Instance().LoadTxtByLanguage();
    co_return;
}

Platform::Routine LoadManager::LoadConfigsCoroutine() {
    co_await AutoLoadConf::Instance().LoadConf();
    ScheduleTableCheck::LogUnplayableDays();
    ScheduleTableCheck::LogPlayoffRoundsOutOfOrder();
    co_await Platform::NextFrame{};
}

// The saved data waits for the loading screen, which reads it once the configuration is in memory.
Platform::Routine LoadManager::LoadData() { co_return; }

int LoadManager::TargetFrameRateOf(Platform::Engine::RefreshRate rate) {
    // Rounds to the nearest whole rate: 59.94 becomes 60, where a plain cast would give 59.
    return static_cast<int>(std::nearbyint(static_cast<float>(rate.Value())));
}

void LoadManager::ApplyDisplaySettings(Platform::Engine& engine) {
    engine.SetSleepTimeout(kNeverSleep);
    engine.SetVSyncCount(0);
    Platform::Engine::RefreshRate rate = engine.DisplayRefreshRate();
    BaseDebug::Log(fmt::format(StartupTexts::LogRefreshRate, rate.numerator, rate.denominator));
    engine.SetTargetFrameRate(TargetFrameRateOf(engine.DisplayRefreshRate()));
    // Read back from the engine, so the log shows the rate it holds and not just the one asked
    // for.
    BaseDebug::Log(fmt::format(StartupTexts::LogTargetFrameRate, engine.TargetFrameRate()));
}

// None of them is waited for: each returns at once.
void LoadManager::StartOnlineServices() {
    using namespace FoundationPorts;
    // Each call looks its port up again and warns on its own, so an empty OnlineServices port
    // gives five warnings here. The quoted name serves only that warning and must be kept in step
    // with the method by hand.
    Call(OnlineServices, "StartSendLog", &IOnlineServices::StartSendLog);
    Call(UserId, "GetUuid", &IUserId::GetUuid);
    Call(OnlineServices, "InitAnalytics", &IOnlineServices::InitAnalytics);
    Call(OnlineServices, "InitSocialSdk", &IOnlineServices::InitSocialSdk);
    Call(OnlineServices, "InitAd", &IOnlineServices::InitAd);
    Call(OnlineServices, "StartLogOnlineTime", &IOnlineServices::StartLogOnlineTime);
}

void LoadManager::HookRewardVideoEvents() {
    // The music hooks look the shell up when the event fires, so a shell bound later is still
    // found. The error hook captures this object and must be removed before it dies, which
    // OnDestroy does. Hooking twice without unhooking would overwrite the handles needed for
    // removal.
    openHook_ = ActionManager::RewardVideoAd::OnOpen.Add(
        [] { Call(FoundationPorts::Shell, "StopBgm", &IShell::StopBgm); });
    closeHook_ = ActionManager::RewardVideoAd::OnClose.Add(
        [] { Call(FoundationPorts::Shell, "StartBgm", &IShell::StartBgm); });
    errorHook_ = ActionManager::RewardVideoAd::OnShowError.Add([this](int number) { ShowAdError(number); });
}

// The hooks live with this object, so that a start scene built again (tests) leaves none behind.
void LoadManager::UnhookRewardVideoEvents() {
    // The handles are empty if the object is destroyed before its first frame has passed; then
    // there is nothing to remove.
    if (openHook_)
        ActionManager::RewardVideoAd::OnOpen.Remove(*openHook_);
    if (closeHook_)
        ActionManager::RewardVideoAd::OnClose.Remove(*closeHook_);
    if (errorHook_)
        ActionManager::RewardVideoAd::OnShowError.Remove(*errorHook_);
    // Clearing the handles makes a second call do nothing.
    openHook_.reset();
    closeHook_.reset();
    errorHook_.reset();
}

void LoadManager::ShowAdError(int number) const {
    // Translated when the error occurs, so the tip follows the language then in use. With no
    // translation the key itself serves as the format.
    std::string format = i18nManager::Instance().i18n(StartupTexts::AdShowErrorKey);
    Call(FoundationPorts::Shell, "ShowTip", &IShell::ShowTip, Utility::SafeFormat(format, number));
}

}  // namespace Pellagon
