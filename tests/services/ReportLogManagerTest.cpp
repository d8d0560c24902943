// The report facade: where each event goes, its timers and throttles, against the fake event-log
// server and the SDK stand-ins.
#include "platform/Clock.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/SocialSdk.h"
#include "services/EventLogFixture.h"
#include "services/ServicesTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Pellagon {
namespace {

using namespace std::chrono_literals;
using Platform::Sdk::AnalyticsSdk;
using Platform::Sdk::SocialSdk;
namespace Type = ServicesTexts::LogType;

// Sends reports through the facade and compares what reaches the event-log server, the analytics
// and social SDKs and the crash breadcrumbs. Event-log records are queued and leave as frames run,
// while SDK events and breadcrumbs can be read straight after the call. The base fixture supplies
// the server, the loop and the settings; this class adds a fixed wall clock and starts the sender.
// Sent() runs frames until the queue and the transport are empty, so an empty result also shows
// that nothing was reported.
class ReportLogManagerTest : public Testing::EventLogFixture {
protected:
    explicit ReportLogManagerTest(double frameSeconds = kFrameSeconds) : EventLogFixture(frameSeconds) {
        AnalyticsSdk::Reset();
        SocialSdk::Reset();
        Platform::Clock::SetSource(clock_);
        // Starting the sender also starts the country lookup, but the base fixture leaves its
        // endpoint empty, so no request of its own mixes with the records.
        reports.StartSendLog();
    }
    ~ReportLogManagerTest() override {
        Platform::Clock::SetSource(nullptr);
        AnalyticsSdk::Reset();
        SocialSdk::Reset();
    }

    static std::vector<std::string> AnalyticsEvents() {
        std::vector<std::string> names;
        for (const auto& event : AnalyticsSdk::Recorded().events)
            names.push_back(event.name);
        return names;
    }
    static std::vector<std::string> SocialEvents() {
        std::vector<std::string> names;
        for (const auto& event : SocialSdk::Recorded().events)
            names.push_back(event.name);
        return names;
    }
    static bool HasCrumb(std::string_view crumb) {
        for (const std::string& line : CrashLogManager::Instance().LogList())
            if (line.find(crumb) != std::string::npos)
                return true;
        return false;
    }
    // The types of the records reported so far, in order, once all have been sent.
    std::vector<std::string> Sent() {
        RunFrames(1);  // what was reported reaches the queue
        // The limit is ten seconds of real time, as clock_ stands still. When it runs out, the
        // records that did arrive are returned, so the caller's comparison fails instead of the
        // test hanging.
        for (const auto end = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < end;) {
            const std::size_t queued = ServerLogManager::Instance().QueuedCount();
            // Both must be empty: a record that has left the queue may still be on its way in the
            // transport.
            if (queued == 0 && ServicesTransport::Get().Pending() == 0)
                break;
            const std::size_t before = server_.Count();
            RunSeconds(1);
            if (queued > 0)  // one leaves: awaited, so that records arrive in their order
                server_.WaitFor(before + 1, 2000ms);
            else
                std::this_thread::sleep_for(1ms);
        }
        std::vector<std::string> types;
        // Arrivals are never cleared, so a second call to Sent() returns the earlier records as
        // well; the tests count totals, such as 2 and then 3.
        for (const auto& arrival : server_.Arrivals())
            types.push_back(arrival.fields.front());
        return types;
    }

    // Bound after the base constructor has destroyed the old instance, so it names a fresh one. A
    // test that calls Destroy must go through Instance() from then on.
    ReportLogManager& reports = ReportLogManager::Instance();
    std::shared_ptr<Platform::FixedClock> clock_ =
        std::make_shared<Platform::FixedClock>(std::chrono::system_clock::time_point(std::chrono::hours(24 * 20000)));
};

class ReportOnlineTimeTest : public ReportLogManagerTest {
protected:
    // With 60 s a frame, three minutes of running time take 3 frames instead of the 720 needed at
    // a quarter second.
    ReportOnlineTimeTest() : ReportLogManagerTest(60) {}

    // Once `atLeast` records have arrived.
    std::size_t OnlineTimeRecords(std::size_t atLeast) {
        // The wait sets a lower bound only; the count returned afterwards is what shows a surplus
        // record that has arrived.
        EXPECT_TRUE(server_.WaitFor(atLeast));
        auto arrivals = server_.Arrivals();
        return std::count_if(arrivals.begin(), arrivals.end(),
                             [](const auto& arrival) { return arrival.fields.front() == Type::OnlineTime; });
    }
};

TEST_F(ReportOnlineTimeTest, OnlineTimeGoesOutOncePerThreeMinutesOfRunningTimeWhileActiveOnly) {
    reports.StartLogOnlineTime();
    reports.StartLogOnlineTime();  // started once only

    RunFrames(3);  // queued at 180 s, sent on the next frame
    engine().NotifyPause(true);
    // Sending goes on during the pause, so the record queued at 180 s leaves in these frames, but
    // the further 180 s they add produce no new one.
    RunFrames(3);
    EXPECT_EQ(OnlineTimeRecords(1), 1u);
    EXPECT_EQ(server_.Values().front(), std::vector<std::string>{"3"});

    engine().NotifyPause(false);
    // The pause is lifted and only the focus is missing, which is enough by itself to hold the
    // report back.
    engine().NotifyFocus(false);
    RunFrames(3);
    EXPECT_EQ(OnlineTimeRecords(1), 1u) << "nothing while paused or unfocused";

    engine().NotifyFocus(true);
    // Three frames make up 180 active seconds and queue the record; the fourth sends it.
    RunFrames(4);
    EXPECT_EQ(OnlineTimeRecords(2), 2u);
}

TEST_F(ReportLogManagerTest, TheStagePassCounterCountsOnAcrossRestartsAndReachesBothSdks) {
    reports.LogStagePass();
    Platform::Settings::Save();
    // Reloading the settings and destroying the manager imitates a restart: the second pass can be
    // numbered 2 only if the counter was read back from the saved file.
    Platform::Settings::Reload();
    ReportLogManager::Destroy();
    ReportLogManager::Instance().LogStagePass();
    EXPECT_EQ(AnalyticsEvents(), (std::vector<std::string>{"stage_pass_1", "stage_pass_2"}));
    EXPECT_EQ(SocialEvents(), AnalyticsEvents());
    EXPECT_TRUE(HasCrumb(ServicesTexts::Crumb::StagePass));

    Platform::Settings::SetString(ServicesTexts::StagePassKey, "seven");
    ReportLogManager::Instance().LogStagePass();
    EXPECT_EQ(AnalyticsEvents().back(), "stage_pass_1") << "a counter of another type reads as 0";
    EXPECT_TRUE(Sent().empty()) << "no event-log record";
}

TEST_F(ReportLogManagerTest, AgeInfoGoesOutOnTheNextFrameWithNineteenLevelsAtARegularSeasonStart) {
    LoadRole(Date(2026, 4, 1));
    abilities_->levels = {{ConfAbilityEnum::BLOCKING, 9}, {ConfAbilityEnum::HPer9, 4}};
    // The five starts differ in match id and stage, and only two of them give a record.
    const std::vector<std::pair<int, int>> starts = {{1001, 1}, {1003, 1}, {1002, 2}, {2001, 1}, {1000, 1}};
    for (auto [matchId, stage] : starts)
        reports.CheckLogAgeSkillOnSeasonStart(matchId, stage);
    RunFrames(1);
    // An ASSERT, since front() below must not be called on an empty list.
    ASSERT_EQ(Sent().size(), 2u);
    // Age, match id, nineteen levels and money make 22 fields. The levels are 4, seventeen zeros
    // and 9, although the abilities were given with the 9 first: their places are fixed and do not
    // follow the list. The money is above the 32-bit range and must come out whole.
    std::vector<std::string> expected = {"22", "1002", "4"};
    expected.insert(expected.end(), 17, "0");
    expected.insert(expected.end(), {"9", "5000000000"});
    EXPECT_EQ(server_.Values().front(), expected);

    abilities_->levels.clear();
    reports.LogAgeInfo();
    EXPECT_EQ(ServerLogManager::Instance().QueuedCount(), 0u) << "not before the next frame";
    RunFrames(1);
    ASSERT_EQ(Sent().size(), 3u);
    const std::vector<std::string> none = server_.Values().back();
    // Age, match id and money are not "0", so the nineteen zeros are exactly the levels of a role
    // without abilities.
    EXPECT_EQ(std::count(none.begin(), none.end(), "0"), 19);

    Data::DataManager::Destroy();
    const std::uint64_t warnings = Platform::EngineLog::WarningCount();
    reports.LogAgeInfo();
    RunFrames(1);
    EXPECT_EQ(Sent().size(), 3u) << "no role: nothing";
    EXPECT_GE(Platform::EngineLog::WarningCount() - warnings, 1u);
}

// The first report goes out at 0 s, the one at 179 s is dropped rather than delayed, and the one
// at exactly 180 s goes out. The dropped report does not restart the interval, or the third would
// be dropped as well.
TEST_F(ReportLogManagerTest, SaveDataGoesOutAtMostOncePerThreeMinutesOfWallClock) {
    reports.LogSaveData("role_1", 100);
    clock_->Advance(179s);
    reports.LogSaveData("role_2", 200);
    clock_->Advance(1s);
    reports.LogSaveData("role_3", 300);
    ASSERT_EQ(Sent().size(), 2u);
    EXPECT_EQ(server_.Values()[0], (std::vector<std::string>{"role_1", "100"}));
    EXPECT_EQ(server_.Values()[1], (std::vector<std::string>{"role_3", "300"}));
}

TEST_F(ReportLogManagerTest, AnAdSuccessReachesTheSdksOnlyWithTheAccountLoaded) {
    reports.LogShowAdSuccess("MATCH_CD");
    // The event-log record does not depend on the account; the SDK events and the breadcrumb do.
    EXPECT_EQ(Sent(), std::vector<std::string>{std::string(Type::ShowAd)});
    EXPECT_TRUE(AnalyticsEvents().empty());
    EXPECT_FALSE(HasCrumb(ServicesTexts::Crumb::ShowAdSuccess));

    LoadRole(Date(2026, 4, 1));
    // Ten is a count that the analytics filter lets through; 5 or 15 would give no event. The name
    // show_ads_10 shows that the stored count is used as it stands.
    Data::DataManager::Instance().GameData->adPlaySuccessCount = 10;
    reports.LogShowAdSuccess("MATCH_CD");
    EXPECT_EQ(Sent().size(), 2u);
    EXPECT_EQ(AnalyticsEvents(), std::vector<std::string>{"show_ads_10"});
    EXPECT_EQ(SocialEvents(), AnalyticsEvents());
    EXPECT_TRUE(HasCrumb(ServicesTexts::Crumb::ShowAdSuccess));
}

TEST_F(ReportLogManagerTest, RevenueAndDiamondsGoOutOnlyWhenTheyMeanSomething) {
    // NaN compares false with every number, so a check for negative values alone would not stop
    // it.
    reports.LogAdRevenue(std::numeric_limits<double>::quiet_NaN(), "exact", "US", "net");
    reports.LogAdRevenue(-0.5, "exact", "US", "net");
    reports.LogDiamond(ItemChangeReason::BuyHp, 0);
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(AnalyticsEvents().empty());
    EXPECT_TRUE(SocialEvents().empty());
    EXPECT_FALSE(HasCrumb(ServicesTexts::Crumb::Diamond));

    reports.LogAdRevenue(0, "exact", "US", "net");  // the SDKs take only a positive revenue
    reports.LogAdRevenue(0.5, "exact", "US", "net");
    reports.LogDiamond(ItemChangeReason::BuyHp, -5);
    // The zero revenue is recorded here but reaches neither SDK, which gives two revenue records
    // against one event. A negative diamond change counts as a real one; only 0 is dropped.
    EXPECT_EQ(Sent(), (std::vector<std::string>{std::string(Type::AdRevenue), std::string(Type::AdRevenue),
                                                std::string(Type::Diamond)}));
    EXPECT_EQ(AnalyticsEvents(), std::vector<std::string>{"ad_revenue"});
    EXPECT_EQ(SocialEvents(), AnalyticsEvents());
    EXPECT_TRUE(HasCrumb(ServicesTexts::Crumb::Diamond));
}

}  // namespace
}  // namespace Pellagon
