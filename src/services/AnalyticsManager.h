#pragma once

#include "foundation/core/Singleton.h"
#include "platform/sdk/AnalyticsSdk.h"

#include <optional>
#include <string>

namespace Pellagon {

// The analytics SDK and the crash-reporting one (the platform's crash sink). Starting checks the
// analytics SDK's dependencies; once they are available, both get the device's user id and the
// crash SDK reports uncaught exceptions as fatal. Events are sent whether or not the start
// succeeded, filtered like the social ones. Main thread only.
class AnalyticsManager : public Singleton<AnalyticsManager> {
public:
    bool isAnalyticsInitedSuccess = false;
    std::optional<Platform::Sdk::AnalyticsSdk::App> analyticsApp;

    // Returns at once; the check's answer is handled on the main thread.
    void InitAnalytics();
    void SetUserId(const std::string& userId);
    void LogEventName(const std::string& eventName);
    void LogStagePass(int passedStages);
    void LogPlayerRetire();
    void LogShowAds(int adCount);
    void LogAdRevenue(double revenue, const std::string& revenuePrecision);

private:
    friend class Singleton<AnalyticsManager>;
    AnalyticsManager() = default;

    void OnDependencies(int status);
};

}  // namespace Pellagon
