#pragma once

#include "foundation/core/Singleton.h"
#include "services/ads/AdSdkInterface.h"

#include <string>

namespace Pellagon {

// The ads SDK behind the seam. The SDK's rewarded-ad notices may come on a thread of its own: each
// is posted to the main thread, where the callbacks of the last load and the last show run. Each
// slot holds one callback; a new call replaces it.
class AdSdkManager final : public AdSdkInterface, public Singleton<AdSdkManager> {
public:
    void ShowAdInspector() override;
    bool isAdInitedSuccess() const override { return isSdkInitedSuccess; }
    void InitAdSdk() override;
    bool IsCanShowReward() const override;
    void PlayAd(Action onOpen, Action onClose, Action successCallback, Failure failCallBack,
                RevenuePaid onRevenuePaid) override;
    void LoadAd(Action successCallback, Failure failCallBack) override;

private:
    friend class Singleton<AdSdkManager>;
    AdSdkManager();

    void OnSdkInitialized();
    void SubscribeRewardedHandlers();
    void LoadRewardedAd();

    bool isSdkInitedSuccess = false;
    Action successCallbackLoadAd;
    Failure failCallBackLoadAd;
    Action onOpenPlayAd;
    Action onClosePlayAd;
    Action successCallbackPlayAd;
    Failure failCallBackPlayAd;
    RevenuePaid onRevenuePaidPlayAd;
    std::string adUnitId;
};

}  // namespace Pellagon
