// A season of the headless career with its events sent to the fake event-log server.
#include <gtest/gtest.h>

#include "DriverFixture.h"
#include "fakes/services/FakeEventLogServer.h"
#include "services/eventlog/ServerLogManager.h"

namespace Pellagon::CareerRun {
namespace {

// Puts the shipped settings back for the next career of the process.
class EventLogCareerTest : public Testing::DriverTest {
protected:
    ~EventLogCareerTest() override {
        RestoreLinkedSettings();
        ServerLogManager::Destroy();
    }
    // The career's events go to that server, signed with that key, on a channel started afresh.
    static void PointTheCareerAt(const Pellagon::Testing::FakeEventLogServer& server, std::string_view key) {
        PointLinkedSettings({{"eventLogEndpoint", server.Url()}, {"eventLogKey", std::string(key)}});
        ServerLogManager::Destroy();
    }
};

TEST_F(EventLogCareerTest, ASeasonLogsNoErrorAndEveryRecordVerifies) {
    DriverSettings first = Settings(4, PlayerDuty::PITCHER, ConfMatchEnum::CLB);
    first.maxRounds = 1;
    CareerDriver(first).Play();  // makes the folder of links

    constexpr std::string_view kKey = "career-key-19-chars";
    Pellagon::Testing::FakeEventLogServer server{std::string(kKey)};
    PointTheCareerAt(server, kKey);
    DriverSettings settings = Settings(5, PlayerDuty::PITCHER, ConfMatchEnum::CLB);
    settings.seasons = 1;
    CareerReport report = CareerDriver(settings).Play();
    EXPECT_FALSE(report.fault.has_value()) << FaultText(report);
    ASSERT_TRUE(server.WaitFor(1));
    for (const auto& arrival : server.Arrivals())
        EXPECT_EQ(arrival.problem, "") << arrival.fields.front();
}

}  // namespace
}  // namespace Pellagon::CareerRun
