/*
 * Takes a rewarded video from the tap to the grant. ShowRewardAd keeps the reward and starts a
 * routine that shows a ready ad, or else loads one and is restarted through loadEndAction.
 * RealShowReward gives the SDK the callbacks of the show, and the reward notice starts the routine
 * that runs the kept reward. Each load has a serial, by which the SDK's answer and the time-out
 * settle it just once. Closing a video or failing to show one loads the next.
 */
#include "services/ads/AdManager.h"

#include "foundation/config/NamedEnum.h"
#include "foundation/core/ActionManager.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/core/CrashLogManager.h"
#include "foundation/core/DevData.h"
#include "platform/ActionScope.h"
#include "services/ReportLogManager.h"
#include "services/ServicesTexts.h"
#include "services/ads/AdSdkManager.h"
#include "state/FastLink.h"
#include "state/GameDataExtensions.h"
#include "state/StatePorts.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

namespace Pellagon {
namespace {

using Events = ActionManager::RewardVideoAd;
constexpr int ShowFailedError = 1;
constexpr int RetriesUsedUpError = 2;
constexpr int NotInitialisedError = 3;

void AddWatchProgress() {
    if (auto achievements = StatePorts::AchvMgr.TryGet())
        achievements->UpdateProgress(ConfAchvTriggerEnum::AD_WATCH, 1, true);
}

// Adds one to an account counter and marks the account dirty.
void CountOnAccount(int GameData::*counter) {
    std::shared_ptr<GameData> account = FastLink::GameData();
    // Without an account nothing is counted, but Grant still goes on to run the reward.
    if (!account)
        return;
    ++((*account).*counter);
    Data::GameDataExtensions::MarkDirty(*account);
}

// A copy runs, so that the action may replace its own slot.
void RunIfSet(AdManager::Action action) {
    if (action)
        action();
}

// A grant is one action: the counters and what the reward changes reach the disk as one set.
void Grant(int GameData::*counter, const AdManager::Action& reward) {
    Platform::ActionScope grant;
    AddWatchProgress();
    CountOnAccount(counter);
    RunIfSet(reward);
    // Reached only when nothing above threw; a throwing reward leaves the scope through its
    // destructor alone.
    grant.End();
}

}  // namespace

template <class... Args, class Step>
std::function<void(Args...)> AdManager::WhileAlive(Step step) {
    // The SDK side may keep these callbacks long after the scene has gone, so they hold the
    // manager weakly. The IsDestroyed test covers a manager that is destroyed but still owned
    // somewhere. shared_from_this needs the manager to be owned by a shared_ptr already.
    std::weak_ptr<AdManager> self = std::static_pointer_cast<AdManager>(shared_from_this());
    return [self, step](Args... args) {
        if (auto manager = self.lock(); manager && !manager->IsDestroyed())
            step(*manager, args...);
    };
}

// The one place here that names the concrete SDK class; the rest of the flow sees the interface.
AdSdkInterface& AdManager::adSdk() { return AdSdkManager::Instance(); }

void AdManager::InitAd() { adSdk().InitAdSdk(); }

void AdManager::ShowAdInspector() { adSdk().ShowAdInspector(); }

bool AdManager::isAdInitedSuccess() const { return adSdk().isAdInitedSuccess(); }

bool AdManager::IsCanShowReward() const { return adSdk().IsCanShowReward(); }

void AdManager::ShowRewardAd(VideoAdPlacement videoId, Action rewardCallback) {
    // With free ads the reward runs at once, inside this call, and is counted as a jump instead of
    // a played video.
    if (DevData::freeAds) {
        _isTakting = false;
        Grant(&GameData::adJumpCount, rewardCallback);
        return;
    }
    // The guard opens by time, not by the video's end. A tap 2 seconds after an accepted one is
    // dropped without notice; one after 4 seconds is taken and replaces the reward kept for the
    // first.
    if (_isTakting)
        return;
    _isTakting = true;
    StartRoutine(DelayDo());
    PlayAd(videoId,
           [rewardCallback = std::move(rewardCallback)] { Grant(&GameData::adPlaySuccessCount, rewardCallback); });
}

Platform::Routine AdManager::DelayDo() {
    co_await Platform::WaitSeconds{TAKT_TIME};
    _isTakting = false;
}

void AdManager::PlayAd(VideoAdPlacement videoId, Action grant) {
    try {
        lastVideoId = videoId;
        ReportLogManager::Instance().LogShowAdTrig(EnumToString(videoId));
        if (!adSdk().isAdInitedSuccess())
            Events::OnShowError.Raise(NotInitialisedError);
        // The reward and the try count have to be in place before the routine that depends on them
        // starts.
        rewardAction = std::move(grant);
        retryTimes = 0;
        RestartShowRoutine();
    } catch (const std::exception& error) {
        BaseDebug::LogWarning(error.what());
    }
}

void AdManager::StopShowRoutine() {
    StopRoutine(showRoutine_);
    showRoutine_ = 0;
}

void AdManager::RestartShowRoutine() {
    StopShowRoutine();
    showRoutine_ = StartRoutine(ShowRewardedAd());
}

Platform::Routine AdManager::ShowRewardedAd() {
    if (retryTimes > retryMaxTimes) {
        Events::OnShowError.Raise(RetriesUsedUpError);
        co_return;
    }
    if (adSdk().IsCanShowReward()) {
        RealShowReward();
        co_return;
    }
    // The first load goes out at once, the later ones wait retryCD times the tries made: 1, 2,
    // then 3 seconds.
    if (retryTimes > 0)
        co_await Platform::WaitSeconds{retryCD * static_cast<float>(retryTimes)};
    ++retryTimes;
    LoadRewardedAd([this] { RestartShowRoutine(); });
}

void AdManager::LoadRewardedAd(Action onLoadEnd) {
    ReportLogManager::Instance().LogLoadAdTrig();
    loadEndAction = std::move(onLoadEnd);
    // The serial ties an answer to its load: once load 7 has replaced load 6, an answer still
    // carrying 6 is dropped by EndLoad.
    const std::uint64_t load = ++loadSerial_;
    pendingLoad_ = load;
    StopRoutine(loadTimeOut_);
    // Set before the SDK is asked, so that EndLoad finds a timer to stop whenever the answer
    // comes.
    loadTimeOut_ = StartRoutine(TimeOutLoad(load));
    adSdk().LoadAd(WhileAlive([load](AdManager& self) {
                       if (!self.EndLoad(load))
                           return;
                       ReportLogManager::Instance().LogLoadAdSuccess();
                       self.StartRoutine(self.AfterLoadRewardedAdSuccess());
                   }),
                   WhileAlive<std::string>([load](AdManager& self, const std::string& error) {
                       if (self.EndLoad(load))
                           self.LoadFailed(error);
                   }));
}

// Only the first answer to a load counts: the SDK's, or the time-out's.
bool AdManager::EndLoad(std::uint64_t load) {
    if (load != pendingLoad_)
        return false;
    // Serials start at 1, so 0 matches none and a second answer to the same load is refused.
    pendingLoad_ = 0;
    StopRoutine(loadTimeOut_);
    loadTimeOut_ = 0;
    return true;
}

Platform::Routine AdManager::TimeOutLoad(std::uint64_t load) {
    co_await Platform::WaitSeconds{LoadTimeOut};
    // The id is cleared first, or EndLoad would stop the very routine that still has to call
    // LoadFailed.
    loadTimeOut_ = 0;
    if (EndLoad(load))
        LoadFailed(fmt::format(ServicesTexts::AdLoadTimedOut, LoadTimeOut));
}

void AdManager::LoadFailed(const std::string& error) {
    BaseDebug::LogError(ServicesTexts::LogAdLoadFailed);
    CrashLogManager::Instance().AddCrashLog(std::string(ServicesTexts::CrashAdLoadFailed) + error);
    StartRoutine(AfterLoadRewardedAdFail());
}

Platform::Routine AdManager::AfterLoadRewardedAdSuccess() {
    co_await Platform::NextFrame{};
    StopShowRoutine();
    if (!adSdk().IsCanShowReward())
        co_return;
    // Raised for a preload too; its loadEndAction is empty, so the ad just stays ready for a later
    // request.
    Events::OnReady.Raise();
    RunIfSet(loadEndAction);
}

Platform::Routine AdManager::AfterLoadRewardedAdFail() {
    co_await Platform::NextFrame{};
    // For a waiting show this restarts the show routine, which counts the tries. A failed preload
    // has no action and is not tried again.
    RunIfSet(loadEndAction);
}

void AdManager::Preload() { LoadRewardedAd({}); }

void AdManager::RealShowReward() {
    // Lets the new show pay once; the reward handler sets this on its first notice.
    rewardNoticed_ = false;
    adSdk().PlayAd(WhileAlive([](AdManager&) { Events::OnOpen.Raise(); }),
                   WhileAlive([](AdManager& self) {
                       Events::OnClose.Raise();
                       self.Preload();
                   }),
                   WhileAlive([](AdManager& self) {
                       // A second notice for the same show grants nothing more.
                       if (std::exchange(self.rewardNoticed_, true))
                           return;
                       self.StartRoutine(self.PlaySuccessAndGetReward());
                   }),
                   WhileAlive<std::string>([](AdManager& self, const std::string& error) { self.ShowFailed(error); }),
                   [](double revenue, const std::string& precision, const std::string& country,
                      const std::string& network) {
                       // Not bound to the manager's life, so revenue that is notified after the
                       // scene has gone is still reported.
                       ReportLogManager::Instance().LogAdRevenue(revenue, precision, country, network);
                   });
}

// The failed show is not tried again; the load started here serves a later request.
void AdManager::ShowFailed(const std::string& error) {
    CrashLogManager::Instance().AddCrashLog(std::string(ServicesTexts::CrashAdShowFailed) + error);
    Events::OnShowError.Raise(ShowFailedError);
    Preload();
}

Platform::Routine AdManager::PlaySuccessAndGetReward() {
    co_await Platform::NextFrame{};
    {
        Platform::ActionScope grant;
        AddWatchProgress();
        RunIfSet(rewardAction);
        grant.End();
    }
    ReportLogManager::Instance().LogShowAdSuccess(EnumToString(lastVideoId));
}

}  // namespace Pellagon
