/*
 * Plays whole rounds through the round manager with scripted steps and checks the outcome, the
 * calendar, the saved files and the order of the calls. Play clears the last outcome, runs one
 * round and returns the new outcome, while the doubles note their calls in one shared journal that
 * the tests read back. Dates, journal and timeline carry over from one round to the next, so tests
 * that loop over cases set them again before each Play. The manager instance also remembers which
 * timeline entries it has used, so some tests destroy it to start afresh.
 */
#include <gtest/gtest.h>

#include <climits>

#include "RoundFixture.h"
#include "career/events/EventFactory.h"
#include "state/SaveFiles.h"

namespace Pellagon {
namespace {

using Testing::RoundTest;

// What the order protects: a promotion waiting from the last round lands before the first day;
// each day moves the calendar before it plays, so a game is played on its own day; Monday's pay
// comes before that day's refresh; the round's closing checks see the last day refreshed.
// Steps that do not depend on each other may trade places.
TEST_F(RoundTest, ARoundRunsItsStepsInOrderAndPaysOnMondayBeforeTheDailyRefresh) {
    EXPECT_EQ(Play(), GameState::COMMON);
    const std::vector<std::string> calls = journal_.Calls();
    // Gives each index at which the step stands in the journal, in rising order, or an empty list
    // if it was not called. Comparing indexes checks the order of two steps without fixing what
    // lies between them.
    auto positions = [&](const std::string& step) {
        std::vector<std::ptrdiff_t> found;
        for (auto it = calls.begin(); it != calls.end(); ++it)
            if (*it == step)
                found.push_back(it - calls.begin());
        return found;
    };
    const auto potential = positions("TryDoPotentialData"), days = positions("AddGameDay"),
               battles = positions("CheckTodayBattle"), refreshes = positions("DailyRefresh"),
               weekly = positions("WeeklyRefresh");
    ASSERT_EQ(potential.size(), 1u);
    ASSERT_EQ(days.size(), 7u);
    ASSERT_EQ(battles.size(), 7u);
    ASSERT_EQ(refreshes.size(), 7u);
    EXPECT_LT(potential[0], days[0]);
    // For each day the date moves, then the battle check runs, then the refresh, and only then
    // does the next day begin. The last day has no successor, hence the inner condition.
    for (std::size_t day = 0; day < days.size(); ++day) {
        EXPECT_LT(days[day], battles[day]) << "day " << day + 1;
        EXPECT_LT(battles[day], refreshes[day]) << "day " << day + 1;
        if (day + 1 < days.size()) {
            EXPECT_LT(refreshes[day], days[day + 1]) << "day " << day + 1;
        }
    }
    ASSERT_EQ(weekly.size(), 1u);  // Monday 23 September, the third day
    // The round starts on Friday the 20th and moves the date before playing, so days[0] is the
    // 21st and days[2] is Monday the 23rd.
    EXPECT_GT(weekly[0], days[2]);
    EXPECT_LT(weekly[0], refreshes[2]);
    // The closing steps run once for the whole round, not once a day, and the training check
    // receives the 7 days played.
    for (const char* closing : {"RemoveExpiredMessages", "CheckUserChoose", "CheckTrain 7", "CheckContract"}) {
        const auto at = positions(closing);
        ASSERT_EQ(at.size(), 1u) << closing;
        EXPECT_GT(at[0], refreshes.back()) << closing;
    }
    EXPECT_EQ(role_->today, Date(2030, 9, 27));
    EXPECT_EQ(Manager().DayEventResult->Day, 7);
}

TEST_F(RoundTest, TheNumberOfDaysDependsOnTheFirstRoundAndTheQuietOffSeason) {
    struct Case {
        Date today;
        std::vector<ConfTimeline> entries;
        int days;
    };
    // The role plays in CLB, so event 1 belongs to its own league and event 2, set to MPB below,
    // to another.
    const int ownEvent = 1, otherLeaguesEvent = 2;
    // The quiet stretch counts today and the 28 days after it: from 10 November that is 20 days to
    // the 30th and 8 more to 8 December. An own-league entry on either end shortens the round to 7
    // days, while one on 9 December does not.
    std::vector<Case> cases = {
        {Date(2030, 3, 1), {}, 13},                                        // the birth date: a new role's first round
        {Date(2031, 3, 1), {}, 7},                                         // the same day a year later
        {Date(2030, 11, 10), {}, 28},                                      // quiet up to 8 December
        {Date(2030, 11, 10), {Entry(1, ownEvent, 12, 8)}, 7},              // the last of the 29 days
        {Date(2030, 11, 10), {Entry(1, ownEvent, 11, 10, 0, true)}, 7},    // invalid rows count too
        {Date(2030, 11, 10), {Entry(1, ownEvent, 12, 9)}, 28},             // just after
        {Date(2030, 11, 10), {Entry(1, otherLeaguesEvent, 11, 20)}, 28},   // another league's
        {Date(2031, 2, 5), {}, 7},                                         // 28 days on is March
        {Date(2030, 9, 20), {}, 7},                                        // not the off-season
    };
    for (const Case& c : cases) {
        UseTimeline(c.entries, {{ownEvent, ConfMatchEnum::CLB}, {otherLeaguesEvent, ConfMatchEnum::MPB}});
        // A new instance is needed for each case, so that nothing kept from the timeline before
        // affects the count.
        GameLogic::RoundManager::Destroy();
        role_->today = c.today;
        // DaysPlayed counts over the entire journal, so the days of earlier cases have to go.
        journal_.Clear();
        EXPECT_EQ(Play(), GameState::COMMON);
        EXPECT_EQ(DaysPlayed(), c.days) << c.today.ToShortString();
    }
}

TEST_F(RoundTest, ADayWithABattleOrAPausingResultIsTheRoundsLast) {
    struct Case {
        ConfEventTypeEnum type;
        bool pause;
        int days;
    };
    // The 23rd is the third day after the 20th, which gives 3. A battle ends the round even with
    // its pause flag off; a text event does so only with the flag on, and otherwise all 7 days are
    // played.
    for (Case c : {Case{ConfEventTypeEnum::BattleEvent, false, 3}, {ConfEventTypeEnum::TextEvent, true, 3},
                   {ConfEventTypeEnum::TextEvent, false, 7}}) {
        role_->today = Date(2030, 9, 20);
        steps_->onBattleDay.clear();
        ResultOn(Date(2030, 9, 23), c.type, c.pause);
        journal_.Clear();
        EXPECT_EQ(Play(), GameState::COMMON);
        EXPECT_EQ(DaysPlayed(), c.days);
        auto calls = journal_.Calls();
        // The last day still runs its refreshes, and the training check is told the days played.
        auto daily = std::find(calls.rbegin(), calls.rend(), "DailyRefresh");
        // The iterator runs backwards, so one step back from the last DailyRefresh is the call
        // made right after it.
        EXPECT_EQ(*(daily - 1), "RemoveExpiredMessages");
        EXPECT_NE(std::find(calls.begin(), calls.end(), "CheckTrain " + std::to_string(c.days)), calls.end());
    }
}

TEST_F(RoundTest, ANewAgesFirstPressStartsItsCoolDownAndSavesOnlyTheCareerFile) {
    SetCoolDown(20, 3600, true);
    int lefttime = -1;
    // The press only starts the hour's wait: no day is played and one file is written. A cool-down
    // that can be cleared is reported as CD_DIAMOND, one that cannot as CD_COMMON.
    EXPECT_EQ(Play(true), GameState::CD_DIAMOND);
    EXPECT_EQ(DaysPlayed(), 0);
    EXPECT_EQ(SavedFiles(), std::vector<std::string>{Data::SaveFiles::Career(7) + ".dat"});
    EXPECT_EQ(Round().CheckSeasonCD(lefttime), GameState::CD_DIAMOND);
    EXPECT_TRUE(lefttime == 3600 || lefttime == 3599) << lefttime;

    clock_->Advance(std::chrono::seconds(3599));
    EXPECT_EQ(Round().CheckSeasonCD(lefttime), GameState::CD_DIAMOND);
    EXPECT_EQ(lefttime, 1);
    // The wait is over at exactly 3600 seconds, not one second later, and the same press now plays
    // a full round.
    clock_->Advance(std::chrono::seconds(1));
    EXPECT_EQ(Play(true), GameState::COMMON);
    EXPECT_EQ(DaysPlayed(), 7);
    EXPECT_EQ(SavedFiles().size(), 3u);
}

TEST_F(RoundTest, ACoolDownThatCannotBeClearedAnAgeWithoutOneAndAnEndFarAhead) {
    SetCoolDown(20, 60, false);
    int lefttime = 0;
    // No round was played before this, so the check itself starts the cool-down.
    EXPECT_EQ(Round().CheckSeasonCD(lefttime), GameState::CD_COMMON);
    EXPECT_EQ(lefttime, 60);

    // 200 years of 365 days are 6,307,200,000 seconds, more than an int can hold, so the time left
    // is capped at INT_MAX instead of wrapping round.
    role_->SetAgeCd(20, TimeUtils::UTCNowByStartup() + std::chrono::hours(24 * 365 * 200));
    EXPECT_EQ(Round().CheckSeasonCD(lefttime), GameState::CD_COMMON);
    EXPECT_EQ(lefttime, INT_MAX);

    // The table has a row for age 20 only. The missing row is logged once, the role may play on,
    // and no cool-down end is stored for the age.
    summary_->age = 21;
    Platform::EngineLog::ClearRecent();
    EXPECT_EQ(Round().CheckSeasonCD(lefttime), GameState::COMMON);
    EXPECT_EQ(lefttime, 0);
    EXPECT_EQ(Testing::ErrorLines(), 1);
    EXPECT_NE(Platform::EngineLog::RecentLines().back().find("age 21"), std::string::npos);
    EXPECT_FALSE(role_->TryGetAgeCd(21));
}

TEST_F(RoundTest, ARetiredRolesPressEndsTheCareerAndChangesNothing) {
    summary_->isRetire = true;
    // A cool-down is configured on purpose: END shows that retirement is decided first, and no end
    // time is recorded for the age.
    SetCoolDown(20, 3600, true);
    EXPECT_EQ(Play(true), GameState::END);
    EXPECT_TRUE(journal_.Calls().empty());
    EXPECT_TRUE(SavedFiles().empty());
    EXPECT_FALSE(role_->TryGetAgeCd(20));
    EXPECT_EQ(role_->today, Date(2030, 9, 20));
}

TEST_F(RoundTest, WithoutSaveARoundChangesTheRecordsInMemoryOnly) {
    // The round moves the summary from WBC to this stored match and then sets the field to 0,
    // whether or not it saves.
    Manager().GameData->NextDateResetMatchId = EnumValue(ConfMatchEnum::CLB);
    summary_->matchId = ConfMatchEnum::WBC;
    EXPECT_EQ(Play(false), GameState::COMMON);
    EXPECT_EQ(role_->today, Date(2030, 9, 27));
    EXPECT_EQ(summary_->matchId, ConfMatchEnum::CLB);
    EXPECT_EQ(Manager().GameData->NextDateResetMatchId, 0);
    EXPECT_TRUE(SavedFiles().empty());
    EXPECT_EQ(Play(true), GameState::COMMON);
    EXPECT_EQ(SavedFiles().size(), 3u);
}

TEST_F(RoundTest, TheOutcomeIsPublishedOnlyWhenTheRoundIsOver) {
    // Starts as COMMON, so the check below also fails if the step never runs. During the round the
    // outcome must still be the None left by the reset in Play.
    GameState seenDuringTheRound = GameState::COMMON;
    steps_->onClear = [&] { seenDuringTheRound = Round().NextResult(); };
    EXPECT_EQ(Play(), GameState::COMMON);
    EXPECT_EQ(seenDuringTheRound, GameState::None);
}

TEST_F(RoundTest, AnAgeBoundEntryFiresOnceInTheInstancesLifeAndAYearlyOneEveryYear) {
    // Only the first two can fire for a role aged 20: the third is bound to age 21 and the fourth
    // is invalid. Age 0 means any age.
    UseTimeline({Entry(1, 10, 9, 22, 20), Entry(2, 11, 9, 22), Entry(3, 12, 9, 22, 21), Entry(4, 13, 9, 22, 0, true)},
                {{10, ConfMatchEnum::CLB}, {11, ConfMatchEnum::CLB}, {12, ConfMatchEnum::CLB}, {13, ConfMatchEnum::CLB}});
    auto fired = [&] {
        std::vector<std::string> events;
        for (const auto& call : journal_.Calls())
            if (call.rfind("TrigEvent", 0) == 0)
                events.push_back(call);
        return events;
    };
    Play();
    EXPECT_EQ(fired(), (std::vector<std::string>{"TrigEvent 10", "TrigEvent 11"}));
    // The role's age stays 20 throughout, so event 10 stays away because this instance has already
    // used its entry, not because the age has passed.
    for (int year : {2030, 2031}) {
        role_->today = Date(year, 9, 20);
        journal_.Clear();
        Play();
        EXPECT_EQ(fired(), std::vector<std::string>{"TrigEvent 11"}) << year;
    }
    // A new instance has the whole table again.
    GameLogic::RoundMgr().DestroyInstance();
    role_->today = Date(2030, 9, 20);
    journal_.Clear();
    Play();
    EXPECT_EQ(fired(), (std::vector<std::string>{"TrigEvent 10", "TrigEvent 11"}));
}

TEST_F(RoundTest, AnEntryWithoutAnEventIdIsSkippedWithAnError) {
    // Both entries fall on the same day, so the second shows that a skipped row does not take the
    // rest of its day with it.
    UseTimeline({Entry(5, 0, 9, 21), Entry(6, 11, 9, 21)}, {{11, ConfMatchEnum::CLB}});
    Platform::EngineLog::ClearRecent();
    EXPECT_EQ(Play(), GameState::COMMON);
    EXPECT_EQ(Testing::ErrorLines(), 1);
    EXPECT_NE(Platform::EngineLog::RecentLines().back().find("ConfTimeline row 5"), std::string::npos);
    auto calls = journal_.Calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "TrigEvent 11"), calls.end());
    EXPECT_EQ(DaysPlayed(), 7);
}

// Whatever ends a round early is logged and the outcome is ERROR; nothing is rolled back or saved.
TEST_F(RoundTest, AnExceptionEndsTheRoundWithAnErrorOutcomeAndNoSave) {
    struct Case {
        // Run inside the loop, just before the round, so each case sets up its own failure only.
        std::function<void()> arrange;
        std::string named;
        Date reached;  // the days played before stay played
    };
    std::vector<Case> cases = {
        {[&] { steps_->onBattleDay[Date(2030, 9, 22)] = [] { throw std::runtime_error("ConfSchedule row 9"); }; },
         "ConfSchedule row 9", Date(2030, 9, 22)},
        {[&] { UseTimeline({Entry(8, 99, 9, 23)}, {}); }, "ConfTimeline row 8 names event 99", Date(2030, 9, 23)},
        // An event whose type has no processor: the row, the event and the type are named.
        {[&] {
             UseTimeline({Entry(8, 11, 9, 23)}, {{11, ConfMatchEnum::CLB}});
             // Hands the scripted step over to the game's real event factory, whose exception is
             // then wrapped with the row and the event.
             steps_->onEvent = GameLogic::EventFactory::TrigEvent;
         },
         "ConfTimeline row 8 fired event 11 of type 1001: EventFactory.GetEventProcessor: event type 1001 has no processor",
         Date(2030, 9, 23)},
        // The game's own role manager meets a configuration without ages after moving the date.
        {[&] { GameLogic::Substitute<IRoleManager>(nullptr); }, "ConfAge", Date(2030, 9, 21)},
    };
    for (const Case& c : cases) {
        role_->today = Date(2030, 9, 20);
        GameLogic::RoundManager::Destroy();
        c.arrange();
        // Without this, a message left by an earlier case could satisfy the search below.
        Platform::EngineLog::ClearRecent();
        EXPECT_EQ(Play(true), GameState::ERROR) << c.named;
        std::string logged;
        for (const auto& line : Platform::EngineLog::RecentLines())
            logged += line;
        EXPECT_NE(logged.find(c.named), std::string::npos) << logged;
        // The round was asked to save, and still no case so far may have written a file.
        EXPECT_TRUE(SavedFiles().empty());
        EXPECT_EQ(role_->today, c.reached) << c.named;
        // Undoes whatever the case arranged, including the removed role manager, so the next case
        // meets one failure alone.
        steps_->onBattleDay.clear();
        steps_->onEvent = nullptr;
        UseTimeline({}, {});
        GameLogic::Substitute<IRoleManager>(roles_);
    }
}

}  // namespace
}  // namespace Pellagon
