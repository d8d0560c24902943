/*
 * Turns the ads SDK's global rewarded-ad notices into answers to single calls. LoadAd and PlayAd
 * put their callbacks into slots and then call the SDK. The handlers, clicks aside, move to the
 * main thread, leave a breadcrumb in the crash log and run what the slot holds by then. InitAdSdk
 * has to come before a load or show whose answer matters, since it installs those handlers.
 */
#include "services/ads/AdSdkManager.h"

#include "foundation/config/AppSettings.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/core/CrashLogManager.h"
#include "foundation/core/RoundGate.h"
#include "platform/sdk/AdSdk.h"
#include "services/ServicesTexts.h"

#include <exception>
#include <utility>

namespace Pellagon {
namespace {

using Platform::Sdk::AdSdk;
namespace Crumb = ServicesTexts::AdCrumb;

void Breadcrumb(std::string_view text) { CrashLogManager::Instance().LogOther(text); }

// A copy runs, so that a callback may replace its own slot.
template <class F, class... Args>
void Run(F callback, const Args&... args) {
    // A slot may be empty, as when the load made by OnSdkInitialized is answered before LoadAd was
    // ever called.
    if (callback)
        callback(args...);
}

// The SDK's notice goes to the main thread, where the manager's slot of that moment answers it.
template <class Work>
auto OnMainThread(Work work) {
    // Arguments are taken by value, so that the posted work owns its copies however long it waits.
    return [work](auto... args) {
        RoundGate::Post([work, args...] { work(AdSdkManager::Instance(), args...); });
    };
}

}  // namespace

AdSdkManager::AdSdkManager()
    : adUnitId(AppSettings::Text(ServicesTexts::AdUnitIdMember).value_or("")) {
    // Set in the constructor, and so before any other call this manager makes to the SDK.
    AdSdk::SetAdsOff(AppSettings::Flag(ServicesTexts::AdsOffMember));
}

void AdSdkManager::ShowAdInspector() { AdSdk::ShowMediationDebugger(); }

void AdSdkManager::InitAdSdk() {
    try {
        Breadcrumb(Crumb::InitSdk);
        // The handlers listen from the start, so that an SDK that never starts still answers loads.
        SubscribeRewardedHandlers();
        // Subscribed ahead of Initialize, so that even an immediate notice finds its listener.
        AdSdk::SubscribeInitialized([] { Instance().OnSdkInitialized(); });
        AdSdk::SetCreativeDebuggerEnabled(false);
        AdSdk::SetVerboseLogging(false);
        AdSdk::Initialize();
    } catch (const std::exception& error) {
        BaseDebug::LogWarning(error.what());
        BaseDebug::LogWarning(ServicesTexts::LogAdSdkStartFailed);
    }
}

void AdSdkManager::OnSdkInitialized() {
    isSdkInitedSuccess = true;
    Breadcrumb(Crumb::SdkReady);
    // This load has no caller of its own: it readies an ad early, and its answer goes to whatever
    // callbacks LoadAd has left in the slots.
    LoadRewardedAd();
}

void AdSdkManager::SubscribeRewardedHandlers() {
    AdSdk::SetRewardedHandlers({
        .onLoaded = OnMainThread([](AdSdkManager& self) {
            Breadcrumb(Crumb::Loaded);
            Run(self.successCallbackLoadAd);
        }),
        .onLoadFailed = OnMainThread([](AdSdkManager& self, const std::string& error) {
            Breadcrumb(Crumb::LoadFailed);
            Run(self.failCallBackLoadAd, error);
        }),
        .onDisplayed = OnMainThread([](AdSdkManager& self) {
            Breadcrumb(Crumb::Displayed);
            Run(self.onOpenPlayAd);
        }),
        .onClicked = [] { BaseDebug::Log(ServicesTexts::LogAdClicked); },
        .onRevenuePaid = OnMainThread([](AdSdkManager& self, const AdSdk::AdInfo& ad) {
            Breadcrumb(Crumb::RevenuePaid);
            // The country comes from the SDK's configuration when this work runs, not from the
            // notice about the ad.
            Run(self.onRevenuePaidPlayAd, ad.revenue, ad.revenuePrecision, AdSdk::ConfigurationCountryCode(),
                ad.networkName);
        }),
        .onHidden = OnMainThread([](AdSdkManager& self) {
            Breadcrumb(Crumb::Hidden);
            Run(self.onClosePlayAd);
        }),
        .onDisplayFailed = OnMainThread([](AdSdkManager& self, const std::string& error) {
            Breadcrumb(Crumb::DisplayFailed);
            Run(self.failCallBackPlayAd, error);
        }),
        .onReceivedReward = OnMainThread([](AdSdkManager& self) {
            Breadcrumb(Crumb::Rewarded);
            Run(self.successCallbackPlayAd);
        }),
    });
}

void AdSdkManager::LoadRewardedAd() {
    Breadcrumb(Crumb::Load);
    AdSdk::LoadRewardedAd(adUnitId);
}

// Asked of the SDK each time instead of being remembered from a load notice.
bool AdSdkManager::IsCanShowReward() const { return AdSdk::IsRewardedAdReady(adUnitId); }

void AdSdkManager::PlayAd(Action onOpen, Action onClose, Action successCallback, Failure failCallBack,
                          RevenuePaid onRevenuePaid) {
    // The slots are filled before the show starts, because the handlers look nowhere else.
    onOpenPlayAd = std::move(onOpen);
    onClosePlayAd = std::move(onClose);
    successCallbackPlayAd = std::move(successCallback);
    failCallBackPlayAd = std::move(failCallBack);
    onRevenuePaidPlayAd = std::move(onRevenuePaid);
    Breadcrumb(Crumb::Show);
    AdSdk::ShowRewardedAd(adUnitId);
}

void AdSdkManager::LoadAd(Action successCallback, Failure failCallBack) {
    // Loads have slots apart from those of the show, so a preload started while a show's notices
    // are still due leaves that show's callbacks in place.
    successCallbackLoadAd = std::move(successCallback);
    failCallBackLoadAd = std::move(failCallBack);
    LoadRewardedAd();
}

}  // namespace Pellagon
