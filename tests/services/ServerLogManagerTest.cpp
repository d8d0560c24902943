// The event-log channel against the fake event-log server, on a frame clock of quarter seconds.
#include "services/ServicesTexts.h"
#include "services/EventLogFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace Pellagon {
namespace {

using namespace std::chrono_literals;
using Values = std::vector<std::string>;
namespace Type = ServicesTexts::LogType;

// Tests queue events through the channel's Log methods, move frame time on with RunFrames,
// RunSeconds or SendUntil, and then compare what server_ received with what was queued. Frame time
// only decides when a record leaves. The post itself travels in real time, so checks that nothing
// came, or nothing more, also need a short real wait or extra frames.
class ServerLogManagerTest : public Testing::EventLogFixture {
protected:
    // Bound once the base fixture is built. A test that calls ServerLogManager::Destroy has to
    // fetch a new Instance() and leave this reference alone.
    ServerLogManager& log = ServerLogManager::Instance();
};

// One row pairs a call with what must arrive: type is the record's first field, and values are the
// event's own fields as text, in order. type is only a view, so it needs text that outlives the
// row, as the LogType constants do.
struct EventCase {
    std::string_view type;
    std::function<void(ServerLogManager&)> send;
    Values values;
};

// The row order is also the expected arrival order, because arrival i is compared with row i.
TEST_F(ServerLogManagerTest, EveryEventKindArrivesSignedWithItsValuesInOrder) {
    // The role's date becomes the leading value of the rows that begin with day: 3 May 2026 is
    // sent as 20260503.
    LoadRole(Date(2026, 5, 3), 2);
    // The five levels differ from one another, so two abilities sent in the wrong order would
    // show. They must arrive as 4, 5, 6, 7, 8 behind the day and the call's own 2.
    abilities_->levels = {{ConfAbilityEnum::CON_RL, 4}, {ConfAbilityEnum::POW_RL, 5}, {ConfAbilityEnum::VIS, 6},
                          {ConfAbilityEnum::FLD, 7}, {ConfAbilityEnum::ARM, 8}};
    const std::string day = "20260503";
    // A separator inside a text arrives as a slash, so "a|b" becomes "a/b". LogMatch folds its two
    // flags into one value: true and false give 0, true and true give 1, false and true give -1.
    // LogClutch joins its first two numbers as "3:5". The amounts of five and nine billion do not
    // fit in 32 bits, so a narrowing on the way would change them.
    const std::vector<EventCase> cases = {
        {Type::Reg, [](auto& l) { l.LogReg(); }, {}},
        {Type::CreateRole, [](auto& l) { l.LogCreateRole({"a|b", "c"}); }, {"a/b", "c"}},
        {Type::Login, [](auto& l) { l.LogLogin(); }, {"0"}},
        {Type::OnlineTime, [](auto& l) { l.LogOnlineTime(3); }, {"3"}},
        {Type::LoadAd, [](auto& l) { l.LogLoadAdTrig(); }, {"0"}},
        {Type::LoadAd, [](auto& l) { l.LogLoadAdSuccess(); }, {"1"}},
        {Type::ShowAd, [](auto& l) { l.LogShowAdTrig("TRAIN_SPECIAL"); }, {"TRAIN_SPECIAL", "0"}},
        {Type::ShowAd, [](auto& l) { l.LogShowAdSuccess("TRAIN_SPECIAL"); }, {"TRAIN_SPECIAL", "1"}},
        {Type::Diamond, [](auto& l) { l.LogDiamond(ItemChangeReason::CreateRole, -20); }, {"CreateRole", "-20"}},
        {Type::SeasonPass, [](auto& l) { l.LogSeasonPass(2026, 4, 17); }, {"2026", "4", "17"}},
        {Type::Retire, [](auto& l) { l.LogRetire(); }, {"3"}},
        {Type::AdRevenue, [](auto& l) { l.LogAdRevenue(0.0125, "ex|act", "J|P", "net|work"); },
         {"0.0125", "ex/act", "J/P", "net/work"}},
        {Type::AgeInfo, [](auto& l) { l.LogAgeInfo(22, 1002, {1, 0, 3}, 5'000'000'000); },
         {"22", "1002", "1", "0", "3", "5000000000"}},
        {Type::SaveData, [](auto& l) { l.LogSaveData("role|1.dat", 4096); }, {"role/1.dat", "4096"}},
        {Type::SignCoach, [](auto& l) { l.LogSignCoach(22, 1002, 3, 1, 500, 9'000'000'000); },
         {"22", "1002", "3", "1", "500", "9000000000"}},
        {Type::AbilityLevel, [](auto& l) { l.LogAbilityLevel(2); }, {day, "2", "4", "5", "6", "7", "8"}},
        {Type::Equipment, [](auto& l) { l.LogEquipment(3, 5); }, {day, "3", "5"}},
        {Type::Clutch, [](auto& l) { l.LogClutch(3, 5, 1, true); }, {day, "3:5", "1", "1"}},
        {Type::Match, [](auto& l) { l.LogMatch(1002, 2026, true, false); }, {day, "1002", "2026", "0"}},
        {Type::Match, [](auto& l) { l.LogMatch(1001, 2026, true, true); }, {day, "1001", "2026", "1"}},
        {Type::Match, [](auto& l) { l.LogMatch(1001, 2026, false, true); }, {day, "1001", "2026", "-1"}},
        {Type::Honor, [](auto& l) { l.LogHonor(7, 2026); }, {day, "7", "2026"}},
        {Type::Achiev, [](auto& l) { l.LogAchiev(12, 3, 2026); }, {day, "12", "3", "2026"}},
        {Type::Contract, [](auto& l) { l.LogContract(40); }, {day, "40"}},
    };
    server_.ExpectDeviceFields(DeviceFields());
    log.StartSendLog();
    // A diamond change of zero follows each event. If one were queued, the arrivals would
    // outnumber the rows and the later indexes would shift.
    for (const EventCase& event : cases) {
        event.send(log);
        log.LogDiamond(ItemChangeReason::CreateRole, 0);  // never queued
    }
    ASSERT_TRUE(SendUntil(cases.size()));
    // At one record a second, three more seconds give a surplus record time to leave before the
    // exact count is checked.
    RunSeconds(3);
    const auto arrivals = server_.Arrivals();
    ASSERT_EQ(arrivals.size(), cases.size());
    const auto values = server_.Values();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].type);
        EXPECT_EQ(arrivals[i].problem, "");
        EXPECT_EQ(arrivals[i].fields.front(), cases[i].type);
        EXPECT_EQ(values[i], cases[i].values);
    }
    // Neither the key nor the texts that open the signature and the data may turn up in the
    // engine's log, which would mean that a posted record had been copied there.
    for (const std::string& line : Testing::EverythingLogged()) {
        EXPECT_EQ(line.find(kKey), std::string::npos) << line;
        EXPECT_EQ(line.find(ServicesTexts::SignStart), std::string::npos) << line;
        EXPECT_EQ(line.find(ServicesTexts::LogDataStart), std::string::npos) << line;
    }
}

TEST_F(ServerLogManagerTest, ASeparatorInsideAFixedFieldNeverSplitsIt) {
    // The user id is one of the fixed fields sent with each record, so it needs the same
    // replacement as an event's values: "user|1" must arrive as "user/1".
    Platform::Settings::SetString(PlayerPrefsIds::UserId, "user|1");
    server_.ExpectDeviceFields(DeviceFields("user/1"));
    log.StartSendLog();
    log.LogOnlineTime(3);
    ASSERT_TRUE(SendUntil(1));
    const auto arrival = server_.Arrivals().front();
    EXPECT_EQ(arrival.problem, "");
    // LogOnlineTime adds a single value to the fixed fields. A separator left in the user id would
    // make the record one field longer.
    EXPECT_EQ(arrival.fields.size(), ServicesTexts::LogFixedFieldCount + 1);
}

// With 101 records for 100 places the newest is dropped and the oldest stay, so the record
// numbered 100 must not arrive.
TEST_F(ServerLogManagerTest, ABurstBeyondTheQueueKeepsTheFirstHundredInArrivalOrder) {
    for (int i = 0; i < 101; ++i)
        log.LogSeasonPass(i, 0, 0);
    // Sending has not started, so this frame takes nothing out of the queue and the count shows
    // the limit itself.
    RunFrames(1);
    EXPECT_EQ(log.QueuedCount(), ServerLogManager::maxLogCacheCount);
    log.StartSendLog();
    ASSERT_TRUE(SendUntil(100));
    // Leaves time for a 101st record to arrive, which the exact size check below would catch.
    RunSeconds(3);
    const auto values = server_.Values();
    ASSERT_EQ(values.size(), 100u);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(values[i].front(), std::to_string(i));
}

// The second start must not add a second timer, which would send two records in the same second.
TEST_F(ServerLogManagerTest, OneRecordLeavesEachSecondOfFrameTimeAlsoAfterASecondStart) {
    log.StartSendLog();
    log.StartSendLog();
    for (int i = 0; i < 3; ++i)
        log.LogContract(i);
    RunFrames(3);  // 0.75 s
    // A post that left too early would still need real time to reach the server, so the zero count
    // means something only after this pause.
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(server_.Count(), 0u);
    // Four frames make one second. Starting from 0.75 s the checks fall at 1.75, 2.75 and 3.75 s,
    // each past one more full second and short of the next.
    for (std::size_t sent = 1; sent <= 3; ++sent) {
        RunFrames(4);
        ASSERT_TRUE(server_.WaitFor(sent));
        // Gives a second record from the same second time to arrive before the exact count.
        std::this_thread::sleep_for(20ms);
        EXPECT_EQ(server_.Count(), sent) << "one record a second, from one timer";
    }
}

TEST_F(ServerLogManagerTest, AFailingOrSlowServerLosesNothingElseAndIsNeverAskedAgain) {
    // Both records get status 500. The second must still be sent, and neither may be posted again
    // in the three seconds that follow.
    server_.Answer(500);
    log.StartSendLog();
    log.LogContract(1);
    log.LogContract(2);
    ASSERT_TRUE(SendUntil(2));
    RunSeconds(3);
    EXPECT_EQ(server_.Count(), 2u) << "no retry";

    // A slow answer does not hold the next post back: posts overlap.
    server_.Answer(200, 1500ms);
    for (int i = 0; i < 3; ++i)
        log.LogContract(i);
    // Three records need three seconds, and the extra quarter carries the clock past the last
    // send. The total of 5 below is the two failed records plus these three. Sent strictly one
    // after another, the third would first have to sit out two answers, 3000 ms.
    RunSeconds(3.25);
    EXPECT_TRUE(server_.WaitFor(5, 1000ms));
    for (const auto& arrival : server_.Arrivals())
        EXPECT_EQ(arrival.problem, "");
}

TEST_F(ServerLogManagerTest, WithoutAnEndpointOrAKeyTheChannelStaysOff) {
    struct Case {
        nlohmann::json settings;
        std::uint64_t errors;
    };
    // An empty endpoint turns the channel off without an error. An endpoint with an empty or
    // absent key is reported, and only once, although two events are logged.
    const std::vector<Case> cases = {
        {{{"eventLogEndpoint", ""}, {"eventLogKey", kKey}}, 0},
        {{{"eventLogEndpoint", server_.Url()}, {"eventLogKey", ""}}, 1},
        {{{"eventLogEndpoint", server_.Url()}}, 1},
    };
    for (const Case& off : cases) {
        SCOPED_TRACE(off.settings.dump());
        // The channel is destroyed before the settings change and built again afterwards, so that
        // it starts under this row's settings.
        ServerLogManager::Destroy();
        UseSettings(off.settings);
        // Taken before the channel is built, so an error from building, starting or logging counts
        // alike.
        const std::uint64_t errors = Platform::EngineLog::ErrorCount();
        ServerLogManager& channel = ServerLogManager::Instance();
        channel.StartSendLog();
        channel.LogLogin();
        channel.LogLogin();
        RunSeconds(3);
        EXPECT_EQ(channel.QueuedCount(), 0u);
        EXPECT_EQ(Platform::EngineLog::ErrorCount() - errors, off.errors);
    }
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(server_.Count(), 0u);
}

// The worker logs while the main thread runs frames, so queueing and sending may overlap. The join
// comes before SendUntil, when all twenty records have been logged.
TEST_F(ServerLogManagerTest, EventsFromAnotherThreadArriveInTheirOrder) {
    log.StartSendLog();
    std::thread worker([this] {
        for (int i = 0; i < 20; ++i)
            log.LogHonor(i, 2026);
    });
    RunFrames(2);
    worker.join();
    ASSERT_TRUE(SendUntil(20));
    const auto values = server_.Values();
    // Value 0 of an honor record is the day. Value 1 is the first argument, here the loop's
    // counter.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(values[i][1], std::to_string(i));
}

}  // namespace
}  // namespace Pellagon
