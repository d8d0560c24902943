// The analytics wrapper over the stand-in SDK and the platform's crash sink.
#include "career/GameManager.h"
#include "foundation/startup/PlayerPrefsIds.h"
#include "platform/AppPaths.h"
#include "platform/CrashReporter.h"
#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform/Settings.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "services/AnalyticsManager.h"
#include "services/ServicesTexts.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace Pellagon {
namespace {

using Platform::Sdk::AnalyticsSdk;

// Drives the analytics singleton through its availability check, user id and event calls, then
// reads back what the SDK and the crash sink recorded. Both recorders, the settings and the
// singletons are process-wide, so the fixture clears them before and after each test. The check
// answers through the engine: a test calls InitAnalytics, runs one frame, and only then looks at
// the result. Events need no successful check, so the filter test never initialises at all.
class AnalyticsManagerTest : public ::testing::Test {
protected:
    AnalyticsManagerTest() {
        Platform::EngineLog::SetStderrEnabled(false);
        Platform::AppPaths::SetDataDir(data_.Path());
        Platform::Settings::Reload();
        // This id is what the first test expects to find in both the SDK and the crash sink.
        Platform::Settings::SetString(PlayerPrefsIds::UserId, "device-1");
        GameLogic::GameManager::Destroy();
        AnalyticsManager::Destroy();
        AnalyticsSdk::Reset();
        Platform::CrashReporter::Reset();
        engine_.Dispatcher().Start();
    }
    ~AnalyticsManagerTest() override {
        AnalyticsManager::Destroy();
        GameLogic::GameManager::Destroy();
        AnalyticsSdk::Reset();
        Platform::CrashReporter::Reset();
        // Deleted before the data directory is switched back, so that the wipe falls on the test's
        // settings and not on those of the default directory.
        Platform::Settings::DeleteAll();
        Platform::AppPaths::SetDataDir(std::nullopt);
        Platform::Settings::Reload();
        Platform::EngineLog::SetStderrEnabled(true);
    }

    Testing::TempDir data_;
    Platform::Engine engine_;
};

TEST_F(AnalyticsManagerTest, AnAvailableSdkGetsTheUserIdOnTheMainThreadAndTheCrashSdkTurnsFatal) {
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    analytics.InitAnalytics();
    EXPECT_FALSE(analytics.isAnalyticsInitedSuccess) << "the check answers on a later frame";
    engine_.Frame();
    EXPECT_TRUE(analytics.isAnalyticsInitedSuccess);
    EXPECT_TRUE(analytics.analyticsApp.has_value());
    EXPECT_EQ(AnalyticsSdk::Recorded().logLevel, AnalyticsSdk::LogLevel::Warning);
    EXPECT_EQ(AnalyticsSdk::Recorded().userId, "device-1");
    EXPECT_EQ(Platform::CrashReporter::UserId(), "device-1");
    EXPECT_TRUE(Platform::CrashReporter::ReportsUncaughtAsFatal());
}

TEST_F(AnalyticsManagerTest, AFailedCheckIsOneErrorHoldingTheStatusAndEventsStillArrive) {
    AnalyticsSdk::ScriptCheck(3);
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    // The error count is a running total, so the test compares the difference; clearing the recent
    // lines likewise limits the search below to what the check logged.
    const std::uint64_t errors = Platform::EngineLog::ErrorCount();
    Platform::EngineLog::ClearRecent();
    analytics.InitAnalytics();
    engine_.Frame();
    EXPECT_FALSE(analytics.isAnalyticsInitedSuccess);
    EXPECT_EQ(Platform::EngineLog::ErrorCount() - errors, 1u);
    bool holdsStatus = false;
    for (const std::string& line : Platform::EngineLog::RecentLines())
        holdsStatus |= line.find("status 3") != std::string::npos;
    EXPECT_TRUE(holdsStatus);
    EXPECT_EQ(AnalyticsSdk::Recorded().userId, "");
    EXPECT_EQ(Platform::CrashReporter::UserId(), "");

    analytics.LogPlayerRetire();
    ASSERT_EQ(AnalyticsSdk::Recorded().events.size(), 1u);
    EXPECT_EQ(AnalyticsSdk::Recorded().events[0].name, ServicesTexts::PlayerRetireEvent);
}

// Twelve calls leave five events. Stages 0 and 9 are dropped while the bounds 1 and 8 pass; of the
// ad counts 10 and 100 pass, and 5, 15 and 110 do not; a revenue of 0.0 or one of precision
// "unknown" is dropped too.
TEST_F(AnalyticsManagerTest, FilteredEventsArriveAtTheirBoundsAndPlainOnesAreGuarded) {
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    for (int stage : {0, 1, 8, 9})
        analytics.LogStagePass(stage);
    for (int ads : {5, 10, 15, 100, 110})
        analytics.LogShowAds(ads);
    analytics.LogAdRevenue(0.0, "exact");
    analytics.LogAdRevenue(0.25, "unknown");
    analytics.LogAdRevenue(0.25, "publisher_defined");
    std::vector<std::string> names;
    for (const AnalyticsSdk::Event& event : AnalyticsSdk::Recorded().events)
        names.push_back(event.name);
    const std::string stage(ServicesTexts::StagePassEventPrefix), ads(ServicesTexts::ShowAdsEventPrefix);
    EXPECT_EQ(names, (std::vector<std::string>{stage + "1", stage + "8", ads + "10", ads + "100",
                                               std::string(ServicesTexts::AdRevenueEvent)}));
    const AnalyticsSdk::Event& revenue = AnalyticsSdk::Recorded().events.back();
    ASSERT_EQ(revenue.parameters.size(), 2u);
    // std::get throws if the parameter holds another type, so this checks the type as well as the
    // value; 0.25 is exact in binary, which makes plain equality sound.
    EXPECT_EQ(std::get<double>(revenue.parameters[0].second), 0.25);

    AnalyticsSdk::ScriptThrowing(true);
    EXPECT_NO_THROW(analytics.LogEventName("any"));
    EXPECT_NO_THROW(analytics.SetUserId("any"));
    // The arguments have to pass the revenue filter, or the call would never reach the throwing
    // SDK and nothing would be thrown.
    EXPECT_THROW(analytics.LogAdRevenue(0.25, "exact"), std::runtime_error) << "the revenue event is not guarded";
}

}  // namespace
}  // namespace Pellagon
