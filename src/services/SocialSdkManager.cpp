/*
 * Puts the game's calls to the social SDK in one place. InitSocialSdk hands the SDK two callbacks:
 * one checks the outcome of the start and reports the activation, the other stops and resumes game
 * time. App events end in SocialSdk::LogAppEvent, and the stage, ad-count and revenue events first
 * have to pass SdkEventFilter. A share answers through a callback that logs the outcome and, on
 * success, runs the caller's action.
 */
#include "services/SocialSdkManager.h"

#include "foundation/core/BaseDebug.h"
#include "foundation/i18n/i18nManager.h"
#include "platform/Engine.h"
#include "platform/sdk/SocialSdk.h"
#include "services/SdkEventFilter.h"
#include "services/ServicesTexts.h"
#include "ui/shell/UIUtil.h"

#include <fmt/format.h>

namespace Pellagon {

using Platform::Sdk::SocialSdk;

bool SocialSdkManager::isSocialSdkInitedSuccess() const { return SocialSdk::IsInitialized(); }

void SocialSdkManager::InitSocialSdk() {
    if (SocialSdk::IsInitialized()) {
        SocialSdk::ActivateApp();
        return;
    }
    // Both callbacks hold a bare this, so they rely on the singleton outliving the SDK's use of
    // them.
    SocialSdk::Start([this] { InitCallback(); }, [this](bool isGameShown) { OnHideApp(isGameShown); });
}

void SocialSdkManager::InitCallback() {
    // The callback carries no result, so the outcome is read back from the SDK. After a failed
    // start no activation is reported.
    if (!SocialSdk::IsInitialized()) {
        BaseDebug::LogWarning(ServicesTexts::LogSocialSdkFailed);
        return;
    }
    BaseDebug::Log(fmt::format(ServicesTexts::LogSocialSdkReady, SocialSdk::UserAgent()));
    // The start path of InitSocialSdk does not report the activation itself, so the first one is
    // reported here.
    SocialSdk::ActivateApp();
}

void SocialSdkManager::OnHideApp(bool isGameShown) {
    Platform::Engine::Current().SetTimeScale(isGameShown ? 1.0f : 0.0f);
}

void SocialSdkManager::ShareLink(const std::string& contentUriStr, const std::string& contentTitle,
                                 const std::string& contentDescription, const std::string& photoUriStr,
                                 std::function<void()> successCallBack) {
    SocialSdk::ShareLink({contentUriStr, contentTitle, contentDescription, photoUriStr},
                         [successCallBack = std::move(successCallBack)](const SocialSdk::ShareResult& result) {
                             // A cancelled share and a failed one end alike; when both are set,
                             // the log names the cancellation.
                             if (result.cancelled || !result.error.empty()) {
                                 BaseDebug::Log(fmt::format(ServicesTexts::LogShareFailed,
                                                            result.cancelled ? std::string(ServicesTexts::LogShareCancelled)
                                                                             : result.error));
                                 return;
                             }
                             BaseDebug::Log(result.postId.empty()
                                                ? std::string(ServicesTexts::LogSharedWithoutId)
                                                : fmt::format(ServicesTexts::LogShared, result.postId));
                             // An empty std::function throws when called, so a caller may pass
                             // none only because of this test.
                             if (successCallBack)
                                 successCallBack();
                         });
}

void SocialSdkManager::Share() {
    ShareLink(std::string(ServicesTexts::ShareContentUrl), std::string(ServicesTexts::ShareTitle),
              std::string(ServicesTexts::ShareDescription), std::string(ServicesTexts::SharePhotoUrl),
              [] { UIUtil::ShowTip(i18nManager::Instance().i18n(ServicesTexts::ShareSuccessTipKey)); });
}

void SocialSdkManager::LogEventName(const std::string& eventName) { SocialSdk::LogAppEvent({eventName, std::nullopt, {}}); }

void SocialSdkManager::LogStagePass(int passedStages) {
    // An empty optional from the filter means that this count is not reported.
    if (auto name = SdkEventFilter::StagePassEvent(passedStages))
        LogEventName(*name);
}

void SocialSdkManager::LogPlayerRetire() { LogEventName(std::string(ServicesTexts::PlayerRetireEvent)); }

void SocialSdkManager::LogShowAds(int adCount) {
    if (auto name = SdkEventFilter::ShowAdsEvent(adCount))
        LogEventName(*name);
}

void SocialSdkManager::LogAdRevenue(double revenue, const std::string& revenuePrecision) {
    if (!SdkEventFilter::TakesRevenue(revenue, revenuePrecision))
        return;
    // The precision only serves the filter and is not sent. The revenue travels as a parameter
    // beside its currency, while the event's second field stays unset.
    SocialSdk::LogAppEvent({std::string(ServicesTexts::AdRevenueEvent),
                            std::nullopt,
                            {{std::string(ServicesTexts::SocialValueKey), revenue},
                             {std::string(ServicesTexts::SocialCurrencyKey), std::string(ServicesTexts::RevenueCurrency)}}});
}

}  // namespace Pellagon
