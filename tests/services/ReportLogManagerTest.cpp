// The online-time report: every 3 minutes while the app is neither paused nor unfocused.
#include "foundation/startup/GameManager.h"
#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "services/ReportLogManager.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Pellagon {
namespace {

std::size_t OnlineTimeRecords() {
    std::vector<std::string> records = ReportLogManager::Instance().Records();
    return static_cast<std::size_t>(std::count(records.begin(), records.end(), "online time"));
}

TEST(ReportLogManagerTest, OnlineTimeIsReportedEveryThreeMinutesWhileActive) {
    Platform::EngineLog::SetStderrEnabled(false);
    ReportLogManager::Destroy();
    Platform::Engine engine(Platform::Engine::Options{.headless = true, .fixedFrameTime = 60});
    engine.ActiveScene().CreateObject("game").AddComponent<GameManager>();
    ReportLogManager& reports = ReportLogManager::Instance();
    reports.StartLogOnlineTime();
    reports.StartLogOnlineTime();  // started once only

    for (int minute = 0; minute < 3; ++minute)
        engine.Frame();
    EXPECT_EQ(OnlineTimeRecords(), 1u);

    engine.NotifyPause(true);
    for (int minute = 0; minute < 3; ++minute)
        engine.Frame();
    EXPECT_EQ(OnlineTimeRecords(), 1u) << "nothing while paused";

    engine.NotifyPause(false);
    engine.NotifyFocus(false);
    for (int minute = 0; minute < 3; ++minute)
        engine.Frame();
    EXPECT_EQ(OnlineTimeRecords(), 1u) << "nothing while unfocused";

    engine.NotifyFocus(true);
    for (int minute = 0; minute < 3; ++minute)
        engine.Frame();
    EXPECT_EQ(OnlineTimeRecords(), 2u);
    ReportLogManager::Destroy();
    Platform::EngineLog::SetStderrEnabled(true);
}

}  // namespace
}  // namespace Pellagon
