/*
 * Starts the analytics SDK and sends the game's events to it. InitAnalytics asks for a dependency
 * check, whose callback OnDependencies finishes the setup or records the failure. Stage, ad and
 * revenue events first pass SdkEventFilter, which decides whether anything is sent.
 */
#include "services/AnalyticsManager.h"

#include "career/GameLogic.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/core/CrashLogManager.h"
#include "platform/CrashReporter.h"
#include "platform/EngineLog.h"
#include "services/SdkEventFilter.h"
#include "services/ServicesTexts.h"

#include <fmt/format.h>

namespace Pellagon {

using Platform::Sdk::AnalyticsSdk;

void AnalyticsManager::InitAnalytics() {
    try {
        AnalyticsSdk::SetLogLevel(AnalyticsSdk::LogLevel::Warning);
        // The callback holds this object's pointer, so the manager must still exist when the check
        // reports back.
        AnalyticsSdk::CheckAndFixDependencies([this](int status) { OnDependencies(status); });
    } catch (const std::exception& error) {
        BaseDebug::Log(error.what());
    }
}

void AnalyticsManager::OnDependencies(int status) {
    // Zero is the only status that counts as success; any other ends the setup here.
    if (status != 0) {
        isAnalyticsInitedSuccess = false;
        BaseDebug::LogError(fmt::format(ServicesTexts::LogAnalyticsCheckFailed, status));
        return;
    }
    analyticsApp = AnalyticsSdk::DefaultApp();
    Platform::CrashReporter::SetReportUncaughtAsFatal(true);
    // One id goes to both the crash reporter and analytics, so their records can be matched.
    const std::string userId = GameLogic::GameMgr().GetUuid();
    Platform::CrashReporter::SetUserId(userId);
    SetUserId(userId);
    CrashLogManager::Instance().LogAfterCrashSdkInitSuccess();
    // Set only after the steps above, so an exception in one of them leaves it unchanged.
    isAnalyticsInitedSuccess = true;
    Platform::EngineLog::Info(ServicesTexts::LogAnalyticsReady);
}

void AnalyticsManager::SetUserId(const std::string& userId) {
    try {
        AnalyticsSdk::SetUserId(userId);
    } catch (const std::exception& error) {
        BaseDebug::Log(error.what());
    }
}

void AnalyticsManager::LogEventName(const std::string& eventName) {
    // An SDK exception is logged and goes no further, so a failed event does not interrupt the
    // game.
    try {
        AnalyticsSdk::LogEvent({eventName, {}});
    } catch (const std::exception& error) {
        BaseDebug::Log(error.what());
    }
}

void AnalyticsManager::LogStagePass(int passedStages) {
    // The filter gives a name only for counts that have an event; otherwise nothing is sent.
    if (auto name = SdkEventFilter::StagePassEvent(passedStages))
        LogEventName(*name);
}

void AnalyticsManager::LogPlayerRetire() { LogEventName(std::string(ServicesTexts::PlayerRetireEvent)); }

void AnalyticsManager::LogShowAds(int adCount) {
    if (auto name = SdkEventFilter::ShowAdsEvent(adCount))
        LogEventName(*name);
}

// Not guarded, unlike the other events.
void AnalyticsManager::LogAdRevenue(double revenue, const std::string& revenuePrecision) {
    if (!SdkEventFilter::TakesRevenue(revenue, revenuePrecision))
        return;
    AnalyticsSdk::LogEvent({std::string(ServicesTexts::AdRevenueEvent),
                            {{AnalyticsSdk::kValueParameter, revenue},
                             {AnalyticsSdk::kCurrencyParameter, std::string(ServicesTexts::RevenueCurrency)}}});
}

}  // namespace Pellagon
