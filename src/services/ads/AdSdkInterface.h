/*
 * Sets what an ads SDK wrapper has to offer the rewarded-video flow: loading, a readiness check
 * and a show, with outcomes coming back through callbacks instead of return values.
 */
#pragma once

#include <functional>
#include <string>

namespace Pellagon {

// The seam between the rewarded-video flow and an ads SDK.
class AdSdkInterface {
public:
    using Action = std::function<void()>;
    using Failure = std::function<void(std::string error)>;
    using RevenuePaid = std::function<void(double revenue, std::string precision, std::string countryCode,
                                           std::string networkName)>;

    virtual ~AdSdkInterface() = default;
    virtual void ShowAdInspector() = 0;
    virtual bool isAdInitedSuccess() const = 0;
    virtual void InitAdSdk() = 0;
    virtual bool IsCanShowReward() const = 0;
    virtual void PlayAd(Action onOpen, Action onClose, Action successCallback, Failure failCallBack,
                        RevenuePaid onRevenuePaid) = 0;
    // Nothing here promises that either callback runs, so a caller that must go on needs a time
    // limit of its own.
    virtual void LoadAd(Action successCallback, Failure failCallBack) = 0;
};

}  // namespace Pellagon
