/*
 * Runs a competition through its season on small schedule tables: starting places the rows on
 * days, running picks the day's schedule, ending plays what is left. Pairings, round scores,
 * standings and faults in saved data are read from the same schedules and club lines. A schedule
 * carries an id and its row is looked up by it, so a test fills the config table before it asks
 * the season anything. The fake match day merely ends schedules and notes their order, which keeps
 * results independent of any simulated game.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>

#include "foundation/config/CellText.h"
#include "state/MatchBase.h"
#include "state/MatchData.h"
#include "state/SavedRoleSource.h"
#include "state/StatePorts.h"
#include "state/rules/RulesFixture.h"

namespace Pellagon {
namespace {

using Testing::Club;
using Testing::Division;
using Testing::UseConfigRows;

constexpr int East = 100201, West = 100202;
constexpr ConfMatchEnum League = ConfMatchEnum::MiPB;

// A season of the east division; its match day is the MatchKinds port's.
class ScriptedSeason : public MatchBase {
public:
    // Stage 1 is also Row's default, so a row belongs to this season unless a test gives it
    // another stage.
    ScriptedSeason() : MatchBase(League, 1, East) {}
};

// In the competitions' place: a match day that ends each schedule it is given and remembers the
// order; it makes no kind.
class ScriptedMatchDay : public IMatchKinds {
public:
    std::shared_ptr<MatchBase> Make(int unionKey, ConfMatchEnum, int, int) const override {
        // These tests expect no competition to be made; if one is asked for, the error carries its
        // key.
        throw std::logic_error(std::to_string(unionKey));
    }
    void DoBattle(MatchBase&, MatchSchedule& schedule) const override {
        played.push_back(schedule.scheduleId);
        // Ending the schedule here is what lets the season count as finished once EndSeason has
        // gone through it.
        schedule.SetState(MatchScheduleState::END);
    }
    // Mutable because the port's DoBattle is const, yet the order of play has to be recorded.
    mutable std::vector<int> played;
};

ConfSchedule Row(int id, int day, std::string matchups = "1:2|3:4", int stage = 1) {
    ConfSchedule row;
    row.Id = id;
    row.MatchId = EnumValue(League);
    row.Stage = stage;
    row.DaySinceStart = day;
    std::vector<std::string> entries = CellText::Split(matchups, '|');
    // The list gets its size up front and the loop fills the slots: "1:2|3:4" becomes two entries,
    // "1:2" and "3:4".
    row.RoundMatchups = ListString(static_cast<int>(entries.size()));
    for (std::size_t i = 0; i < entries.size(); ++i)
        (*row.RoundMatchups)[static_cast<int>(i)] = entries[i];
    return row;
}

// The east clubs are consecutive enum values. Matchup numbers start at 1 and i at 0, so number 3
// is EastClub(2).
ConfTeamEnum EastClub(int i) { return static_cast<ConfTeamEnum>(EnumValue(ConfTeamEnum::A_BUF) + i); }

// The role's MiPB season of the East division, four clubs a side, today 1 June 2030.
class MatchBaseTest : public Testing::RoleRulesTest {
protected:
    void SetUp() override {
        RoleRulesTest::SetUp();
        UseConfigRows<ConfDivision>({Division(East, League), Division(West, League)});
        std::vector<ConfTeam> clubs;
        // Both divisions get four clubs, so the matchup numbers 1 to 4 have to be resolved inside
        // the season's own division, and a number such as 9 finds no club.
        for (int i = 0; i < 4; ++i) {
            clubs.push_back(Club(EastClub(i), East));
            clubs.push_back(Club(static_cast<ConfTeamEnum>(EnumValue(ConfTeamEnum::A_ABQ) + i), West));
        }
        UseConfigRows<ConfTeam>(clubs);
        summary_->clubId = EnumValue(EastClub(0));
        // Comes last, so that the error counts in the tests leave out whatever the setup logged.
        Platform::EngineLog::ClearRecent();
    }

    Date Today() const { return role_->today; }
    // Puts schedules straight into the season without starting it: entry i falls on today plus i +
    // 1 days in the state given, and gets a matching row for that day. The season's own state is
    // not touched, so a test that needs it running sets that itself.
    void Schedules(std::vector<std::pair<int, MatchScheduleState>> rows) {
        std::vector<ConfSchedule> config;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            config.push_back(Row(rows[i].first, static_cast<int>(i) + 1));
            auto schedule = std::make_shared<MatchSchedule>();
            schedule->Init(rows[i].first, Today().AddDays(static_cast<int>(i) + 1), Today(), rows[i].second);
            season_._schedules.push_back(schedule);
        }
        UseConfigRows<ConfSchedule>(config);
    }
    std::vector<Date> StartDates() const {
        std::vector<Date> dates;
        for (const auto& schedule : season_._schedules)
            dates.push_back(schedule->startDate);
        return dates;
    }

    // Both ports are declared before the season, so they are filled before it is built and emptied
    // after it is gone.
    Testing::ScopedFill<SavedRoleSource> savedRole_{FoundationPorts::LoadedRole};
    Testing::ScopedFill<ScriptedMatchDay> matchDay_{StatePorts::MatchKinds};
    ScriptedSeason season_;
};

TEST_F(MatchBaseTest, SchedulesAreCreatedOnTheirConfiguredDaysFromToday) {
    UseConfigRows<ConfSchedule>({Row(3, 9), Row(1, 2), Row(2, 5), Row(4, 1, "1:2", 2)});
    // The start date given is stored as it is, but the rows' days count from today: day 2 falls on
    // today + 2, not on the start date + 2.
    season_.StartSeason(Today().AddDays(-3));
    EXPECT_TRUE(season_.IsPlaying());
    EXPECT_EQ(season_.startDate, Today().AddDays(-3));
    ASSERT_EQ(season_.ScheduleCount(), 3);  // the playoff row is another stage's
    EXPECT_EQ(StartDates(), (std::vector<Date>{Today().AddDays(2), Today().AddDays(5), Today().AddDays(9)}));
    EXPECT_EQ(season_.FirstSchedule()->scheduleId, 1);
    // The last schedule starts on day 9 and stays open for eight more days.
    EXPECT_EQ(season_.ScheduleAt(2)->endDate, Today().AddDays(17));
    EXPECT_EQ(season_.ScheduleAt(0)->state, MatchScheduleState::PLAYING);
    EXPECT_THROW(season_.ScheduleAt(3), std::out_of_range);
}

TEST_F(MatchBaseTest, RowsOnTheFirstDayOrOnATakenDayTakeTheNextFreeDay) {
    // Rows 1 and 4 keep days 3 and 4. Row 2 also asks for day 3, finds 4 held as well and goes to
    // 5. Days 0 and -2 are not in the future, so rows 3 and 5 take days 1 and 2.
    UseConfigRows<ConfSchedule>({Row(1, 3), Row(2, 3), Row(3, 0), Row(4, 4), Row(5, -2)});
    season_.StartSeason(Today());
    std::vector<std::pair<int, Date>> days;
    for (const auto& schedule : season_._schedules)
        days.emplace_back(schedule->scheduleId, schedule->startDate);
    EXPECT_EQ(days, (std::vector<std::pair<int, Date>>{{3, Today().AddDays(1)},
                                                       {5, Today().AddDays(2)},
                                                       {1, Today().AddDays(3)},
                                                       {4, Today().AddDays(4)},
                                                       {2, Today().AddDays(5)}}));
    // A second start appends a second set beside the first, never on one of its days.
    season_.StartSeason(Today());
    std::vector<Date> dates = StartDates();
    ASSERT_EQ(dates.size(), 10u);
    // Looks for a neighbour that is not later than the one before it. Finding none proves that the
    // ten dates are both sorted and distinct.
    EXPECT_TRUE(std::adjacent_find(dates.begin(), dates.end(), std::greater_equal<>()) == dates.end());
}

TEST_F(MatchBaseTest, OnlyARunningCompetitionPicksAndOnlyOnTheExactDay) {
    Schedules({{1, MatchScheduleState::PLAYING}, {2, MatchScheduleState::END}, {3, MatchScheduleState::PLAYING}});
    EXPECT_EQ(season_.PickMatchingSchedule(Today().AddDays(1)), nullptr);  // not started
    season_.state = MatchScheduleState::PLAYING;
    EXPECT_EQ(season_.PickMatchingSchedule(Today().AddDays(1))->scheduleId, 1);
    EXPECT_EQ(season_.PickMatchingSchedule(Today().AddDays(2)), nullptr);  // ended
    EXPECT_EQ(season_.PickMatchingSchedule(Today().AddDays(4)), nullptr);  // schedule 3 is the day before
    EXPECT_EQ(season_.PickMatchingSchedule(Today().AddDays(3))->scheduleId, 3);
    // Moves schedule 3 from day 3 to day 5. Picking goes by the schedule's current start date, not
    // by the day in its row.
    season_._schedules[2]->AddStartDate(2);
    EXPECT_EQ(season_.PickMatchingSchedule(Today().AddDays(3)), nullptr);
    EXPECT_EQ(season_.PickMatchingSchedule(Today().AddDays(5))->scheduleId, 3);
    // Schedule 3 is still open on that day, but an ended competition picks nothing.
    season_.state = MatchScheduleState::END;
    EXPECT_EQ(season_.PickMatchingSchedule(Today().AddDays(5)), nullptr);
}

TEST_F(MatchBaseTest, TheHalfOfASeasonIsItsEndedRegularSchedulesRoundedDown) {
    struct Case {
        int schedules, ended;
        bool half;
    };
    // Half is schedules / 2 rounded down, and the ended count must equal it, not merely reach it:
    // with 7 schedules 3 ended is true and 4 is false. With a single schedule half is 0, so the
    // answer is true before anything has ended and false afterwards.
    for (Case c : {Case{7, 3, true}, {7, 4, false}, {8, 4, true}, {8, 3, false}, {1, 0, true}, {1, 1, false}}) {
        ScriptedSeason season;
        std::vector<ConfSchedule> rows;
        for (int i = 0; i < c.schedules; ++i) {
            rows.push_back(Row(i + 1, i + 1));
            auto schedule = std::make_shared<MatchSchedule>();
            // All of them start today, since the count depends on their states and rows, not on
            // their dates.
            schedule->Init(i + 1, Today(), Today(),
                           i < c.ended ? MatchScheduleState::END : MatchScheduleState::PLAYING);
            season._schedules.push_back(schedule);
        }
        UseConfigRows<ConfSchedule>(rows);
        EXPECT_EQ(season.IsHalfRegularEnd(), c.half) << c.ended << " of " << c.schedules;
        EXPECT_EQ(season.IsRegularEnd(), c.ended == c.schedules);
    }
    // With no schedules both end checks hold, as nothing is left open, but there is no half to
    // have reached.
    ScriptedSeason empty;
    EXPECT_TRUE(empty.IsAllEnd());
    EXPECT_TRUE(empty.IsRegularEnd());
    EXPECT_FALSE(empty.IsHalfRegularEnd());
}

TEST_F(MatchBaseTest, ASeasonEndsWhenItsRegularSchedulesHaveAndSchedulesWithoutARowAreNotCounted) {
    Schedules({{1, MatchScheduleState::END}, {2, MatchScheduleState::PLAYING}});
    // Without a row the schedule has no stage and drops out of the regular ones, which leaves
    // schedule 1, already ended. IsAllEnd goes by state alone and still sees this one open.
    season_._schedules[1]->scheduleId = 99;  // no row
    EXPECT_TRUE(season_.IsRegularEnd());
    EXPECT_FALSE(season_.IsAllEnd());
}

TEST_F(MatchBaseTest, EndingPlaysWhatIsLeftInDayOrderAndThenEnds) {
    UseConfigRows<ConfSchedule>({Row(1, 1), Row(2, 30), Row(3, 200)});
    season_.StartSeason(Today());
    // Ended beforehand, so it must not be played again: the match day sees 2 and 3 only.
    season_._schedules[0]->SetState(MatchScheduleState::END);
    season_.EndSeason();
    EXPECT_EQ(matchDay_->played, (std::vector<int>{2, 3}));
    EXPECT_TRUE(season_.IsAllEnd());
    EXPECT_EQ(season_.state, MatchScheduleState::END);

    // A schedule more than a year ahead stays open; the competition ends all the same.
    ScriptedSeason late;
    matchDay_->played.clear();
    ConfigManger::Destroy();  // the schedule lists are cached per competition
    UseConfigRows<ConfSchedule>({Row(7, 400)});
    late.StartSeason(Today());
    late.EndSeason();
    EXPECT_TRUE(matchDay_->played.empty());
    EXPECT_EQ(late.state, MatchScheduleState::END);
}

TEST_F(MatchBaseTest, RunningDatesSpanTheOpenSchedulesOnly) {
    // With nothing open the call returns false and leaves the two dates inverted, the minimum in
    // 2031 and the maximum in 2029, so a caller has to check the result before using them.
    Date minDate, maxDate;
    EXPECT_FALSE(season_.GetMatchingMinMaxDate(minDate, maxDate));
    EXPECT_EQ(minDate, Date(2031, 12, 31));
    EXPECT_EQ(maxDate, Date(2029, 1, 1));
    // The ended schedule on day 1 is left out, so the span runs from day 2 to day 3.
    Schedules({{1, MatchScheduleState::END}, {2, MatchScheduleState::PLAYING}, {3, MatchScheduleState::PLAYING}});
    EXPECT_TRUE(season_.GetMatchingMinMaxDate(minDate, maxDate));
    EXPECT_EQ(std::make_pair(minDate, maxDate), std::make_pair(Today().AddDays(2), Today().AddDays(3)));
}

TEST_F(MatchBaseTest, PairingsComeFromTheMatchupsAndAnUnresolvableRowGivesNone) {
    UseConfigRows<ConfSchedule>({Row(1, 1, "1:2|3:4"), Row(2, 2, "1:x|3:4"), Row(3, 3, "1:9")});
    MatchSchedule schedule;
    schedule.Init(1, Today(), Today(), MatchScheduleState::PLAYING);
    auto pairings = season_.GetBattleTeams(schedule);
    ASSERT_EQ(pairings.size(), 2u);
    // The first number is the away side: the second pairing "3:4" is EastClub(2) at EastClub(3).
    EXPECT_EQ(std::make_pair(pairings[1].AwayTeam, pairings[1].HomeTeam), std::make_pair(EastClub(2), EastClub(3)));

    // One bad entry empties the whole row: "1:x|3:4" gives no pairing although 3:4 could be
    // resolved. The single error has to name the row, the column and the entry, so that the table
    // can be corrected from the log.
    for (auto [id, entry] : {std::pair{2, "1:x"}, {3, "1:9"}}) {
        Platform::EngineLog::ClearRecent();
        schedule.scheduleId = id;
        EXPECT_TRUE(season_.GetBattleTeams(schedule).empty());
        ASSERT_EQ(Testing::ErrorLines(), 1);
        std::string line = Platform::EngineLog::RecentLines().back();
        for (std::string part : {std::string("ConfSchedule row ") + std::to_string(id), std::string("RoundMatchups"),
                                 std::string(entry)})
            EXPECT_NE(line.find(part), std::string::npos) << line;
    }
    schedule.scheduleId = 42;  // a day missing from the table has no pairings
    EXPECT_TRUE(season_.GetBattleTeams(schedule).empty());
}

TEST_F(MatchBaseTest, RoundScoresNeedBothLinesAndStandingsFollowLineOrder) {
    UseConfigRows<ConfSchedule>({Row(1, 1, "1:2|3:4")});
    MatchSchedule schedule;
    schedule.Init(1, Today(), Today(), MatchScheduleState::PLAYING);
    // The lines are added out of club order on purpose: the standings below must list club 1 first
    // because its line came first. Round scores are i + 4, so clubs 0 and 1 have 4 and 5, and club
    // 1 has the one win.
    for (int i : {1, 0, 2}) {
        auto line = std::make_shared<TeamData>(EnumValue(EastClub(i)));
        line->SetCurrentRoundScore(i + 4);
        line->AddGamePlayed(i == 1);
        season_.UpdateTeam(line);
    }
    // A pairing needs a line for both clubs. 1:2 has them; 3:4 does not, as EastClub(3) was never
    // added, so it is left out with an error.
    auto scores = season_.GetTeamRoundScoreList(schedule);
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(std::make_tuple(scores[0].AwayTeam, scores[0].AwayScore, scores[0].HomeScore),
              std::make_tuple(EastClub(0), 4, 5));
    EXPECT_EQ(Testing::ErrorLines(), 1);  // the clubs 3 and 4 have no line

    auto rows = season_.GetTeamRankDataList();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(std::make_tuple(rows[0].TeamCode, rows[0].Wins, rows[0].Losses), std::make_tuple(EastClub(1), 1, 0));
    EXPECT_EQ(rows[1].TeamCode, EastClub(0));
    // The games played go back to 0, but the lines themselves stay.
    season_.ClearHalfSeasonTeamData();
    EXPECT_EQ(season_.GetTeamDatas()[0]->gamePlayed, 0);
}

TEST_F(MatchBaseTest, TheRoleHasPlayedWhenItsClubsLineHoldsItsPlayerLine) {
    EXPECT_FALSE(season_.HasUserPlayer());
    auto line = std::make_shared<TeamData>(summary_->clubId);
    season_.UpdateTeam(line);
    EXPECT_FALSE(season_.HasUserPlayer());
    // A club mate with another id does not count; the player line must carry the role's own id.
    line->AddPlayer(5, PlayerData::Create(summary_->roleId + 1, summary_->clubId, 3, 3, false, true));
    EXPECT_FALSE(season_.HasUserPlayer());
    line->AddPlayer(9, PlayerData::Create(summary_->roleId, summary_->clubId, 3, 3, false, true));
    EXPECT_TRUE(season_.HasUserPlayer());
    EXPECT_TRUE(season_.IsMyDivisionMatch());
    // A season that was never started has no first schedule, and asking for one throws instead of
    // returning null.
    EXPECT_THROW(ScriptedSeason().FirstSchedule(), std::logic_error);
}

TEST_F(MatchBaseTest, ASavedCompetitionThatCannotBePlayedNamesEveryFaultByKey) {
    UseConfigRows<ConfSchedule>({Row(1, 1), Row(2, 2, "1:2", 2)});
    // Places a schedule directly, the way saved data could hold it, without the checks and day
    // placing of StartSeason.
    auto add = [this](int id, MatchScheduleState state) {
        season_._schedules.push_back(std::make_shared<MatchSchedule>());
        season_._schedules.back()->Init(id, Today(), Today(), state);
    };
    add(1, MatchScheduleState::PLAYING);
    // The baseline: a schedule with a row of the right stage and a known state gives no fault, so
    // all the faults below come from what is added next.
    EXPECT_TRUE(season_.SavedFaults().empty());
    add(2, MatchScheduleState::PLAYING);
    // Faulty in two ways, without a row and with an unknown state, and reported once for each.
    add(77, static_cast<MatchScheduleState>(9));
    season_.UpdateTeam(std::make_shared<TeamData>(EnumValue(EastClub(0))));
    season_.UpdateTeam(std::make_shared<TeamData>(999));
    season_.state = static_cast<MatchScheduleState>(1);
    std::vector<std::string> faults = season_.SavedFaults();
    // One fault for schedule 2, two for 77, one for club 999 and one for the state make five. They
    // come in key order: schedules, then club lines, then the competition's state.
    ASSERT_EQ(faults.size(), 5u);
    for (auto [fault, parts] : {std::pair<int, std::vector<std::string>>{0, {"key 3", "schedule 2", "stage 2"}},
                                {1, {"key 3", "schedule 77", "no ConfSchedule row"}},
                                {2, {"key 3", "schedule 77", "state 9"}},
                                {3, {"key 4", "club 999", "ConfTeam"}},
                                {4, {"key 6", "1 is not 0, 2 or 3"}}})
        for (const std::string& part : parts)
            EXPECT_NE(faults[static_cast<std::size_t>(fault)].find(part), std::string::npos) << faults[fault];
}

}  // namespace
}  // namespace Pellagon
