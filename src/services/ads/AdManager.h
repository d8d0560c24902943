#pragma once

#include "foundation/core/SceneSingleton.h"
#include "platform/Routine.h"
#include "platform/RoutineRunner.h"
#include "services/ads/AdSdkInterface.h"
#include "ui/UIPorts.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Pellagon {

// The rewarded video: a tap guard, a bounded series of loads with a growing wait, the show, and
// the grant once the SDK reports the reward as earned. Main thread only.
class AdManager : public SceneSingleton<AdManager> {
public:
    using Action = std::function<void()>;

    // Runs rewardCallback once, later, when the video's reward was earned; nothing when the
    // request is refused, fails or is cut short.
    void ShowRewardAd(VideoAdPlacement videoId, Action rewardCallback);
    void InitAd();
    void ShowAdInspector();
    bool isAdInitedSuccess() const;
    bool IsCanShowReward() const;

    static constexpr float TAKT_TIME = 3;
    static constexpr int retryMaxTimes = 3;
    static constexpr float retryCD = 1;
    // A load the SDK never answers counts as failed after this long.
    static constexpr float LoadTimeOut = 30;

private:
    static AdSdkInterface& adSdk();

    void PlayAd(VideoAdPlacement videoId, Action grant);
    void RestartShowRoutine();
    void StopShowRoutine();
    void LoadRewardedAd(Action onLoadEnd);
    bool EndLoad(std::uint64_t load);
    void LoadFailed(const std::string& error);
    void RealShowReward();
    void ShowFailed(const std::string& error);
    void Preload();

    Platform::Routine DelayDo();
    Platform::Routine ShowRewardedAd();
    Platform::Routine AfterLoadRewardedAdSuccess();
    Platform::Routine AfterLoadRewardedAdFail();
    Platform::Routine PlaySuccessAndGetReward();
    Platform::Routine TimeOutLoad(std::uint64_t load);

    // A callback for the SDK that reaches this manager only while it lives.
    template <class... Args, class Step>
    std::function<void(Args...)> WhileAlive(Step step);

    bool _isTakting = false;
    VideoAdPlacement lastVideoId = VideoAdPlacement::Unknow;
    Action loadEndAction;
    Action rewardAction;
    int retryTimes = 0;
    bool rewardNoticed_ = false;
    std::uint64_t loadSerial_ = 0;
    std::uint64_t pendingLoad_ = 0;
    Platform::RoutineId showRoutine_ = 0;
    Platform::RoutineId loadTimeOut_ = 0;
};

}  // namespace Pellagon
