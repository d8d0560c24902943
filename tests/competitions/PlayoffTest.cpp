/*
 * Plays the playoffs of CLB, MiPB and MPB day by day and checks series, brackets, titles and
 * saving. A test first calls FreshStart, then loads shipped or hand-made schedules, then calls
 * Start, which fills the regular seasons and builds the bracket from them; this order matters
 * because Start reads both tables. PlayDay then asks a Decide function for the score of each
 * pairing, hands the results to the playoff and moves the role's date on. The last test repeats
 * this with random scores and checks rules that must hold for any bracket.
 */
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <random>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "CompetitionFixture.h"
#include "competitions/CLBPlayoffMatch.h"
#include "competitions/MPBPlayoffMatch.h"
#include "competitions/MiPBPlayoffMatch.h"
#include "competitions/PlayoffCompetition.h"
#include "competitions/SeasonSummaryResult.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfDivision.h"
#include "foundation/config/records/ConfSchedule.h"
#include "foundation/config/records/ConfTeam.h"
#include "platform/EngineLog.h"
#include "state/DayEventResults.h"
#include "state/SaveCodec.h"

namespace Pellagon {
namespace {

using Testing::UseConfigRows;

// Playoffs of the shipped leagues started from regular seasons whose lines rank the clubs of each
// division in the table's order; a test decides every game and plays the days one by one.
class PlayoffTest : public Testing::CompetitionTest {
protected:
    // (away runs, home runs) of a game of the round.
    using Decide = std::function<std::pair<int, int>(const TeamVs&, int round)>;

    void SetUp() override {
        CompetitionTest::SetUp();
        FreshStart(ConfMatchEnum::CLB);
    }
    // The shipped clubs and divisions without schedules, no competitions of the league, and an
    // empty round.
    void FreshStart(ConfMatchEnum league) {
        // Destroying the manager also drops the schedules of an earlier case, so each case must
        // load its own afterwards.
        ConfigManger::Destroy();
        auto& config = ConfigManger::Instance();
        config.LoadTable<ConfTeam>(ConfTableName<ConfTeam>());
        config.LoadTable<ConfDivision>(ConfTableName<ConfDivision>());
        // The season summary is reported through this object, so a new one lets a test count the
        // summaries of a single playoff.
        Manager().DayEventResult = std::make_shared<Data::DayEventResults>();
        role_->matchData().seasons.erase(league);
        messages_->eliminatedRounds.clear();
        contracts_->goals.clear();
        achievements_->calls.clear();
    }

    static void ShippedSchedules() {
        ConfigManger::Instance().LoadTable<ConfSchedule>(ConfTableName<ConfSchedule>());
    }
    // The league's playoff rounds with these series lengths, on these days.
    static void Schedules(ConfMatchEnum league, const std::vector<int>& battleCounts, const std::vector<int>& days) {
        std::vector<ConfSchedule> rows;
        for (std::size_t i = 0; i < battleCounts.size(); ++i) {
            ConfSchedule& row = rows.emplace_back();
            // Round 1 gets the league's value times 1000 plus 201, round 2 plus 202, so the ids
            // stay unique within the league. The days list must be at least as long as the list of
            // lengths; extra days are ignored.
            row.Id = EnumValue(league) * 1000 + 200 + static_cast<int>(i) + 1;
            row.MatchId = EnumValue(league);
            row.Stage = 2;
            row.Round = static_cast<int>(i) + 1;
            row.BattleCount = battleCounts[i];
            row.DaySinceStart = days[i];
        }
        UseConfigRows<ConfSchedule>(rows);
    }

    // The role's club is the one of that rank in the first division (a rank past the bracket's
    // clubs does not qualify); with firstDivisionClubs the first division's season has only so many.
    std::shared_ptr<PlayoffCompetition> Start(ConfMatchEnum league, int rank, std::size_t firstDivisionClubs = 99) {
        auto& config = ConfigManger::Instance();
        summary_->leagueLevel = league;
        // Counts down the clubs of the first division only. With 3, three clubs get a line and the
        // fourth ends the loop; the default of 99 is more than a division holds.
        std::size_t clubsLeft = firstDivisionClubs;
        for (const auto& season : role_->matchData().CreateRegularMatchs(league)) {
            int wins = 60;
            for (const auto& club : config.GetTeamsByDivision(league, season->Division)) {
                if (clubsLeft-- == 0)
                    break;
                auto line = std::make_shared<TeamData>(club->Id);
                line->gamePlayedWin = wins;
                // The decrement comes after the value is used, so the first club stands at 60 wins
                // and 0 losses, the second at 59 and 1, and so on. The lines therefore rank the
                // clubs without ties.
                line->gamePlayedLose = 60 - wins--;
                season->_teamDatas.push_back(line);
            }
            // The counter has passed zero and wrapped round if the first division was cut short,
            // so it is set again and the later divisions stay complete.
            clubsLeft = 99;
        }
        int firstDivision = config.GetConfMatchDivisions(league).front()->Id;
        // The rank counts from 0, so rank 0 is the division's first club; at() throws if the
        // division has no such club.
        summary_->clubId = config.GetTeamsByDivision(league, firstDivision).at(static_cast<std::size_t>(rank))->Id;
        auto playoff =
            std::dynamic_pointer_cast<PlayoffCompetition>(role_->matchData().CreatePlayoffMatch(league).back());
        // Must come after the lines above are filled, since the bracket is drawn from the
        // standings they give.
        playoff->StartSeason(role_->today);
        return playoff;
    }

    ConfTeamEnum Me() const { return static_cast<ConfTeamEnum>(summary_->clubId); }

    // Plays the playoff's schedule of today, if any, and moves on to the next day.
    std::vector<TeamVs> PlayDay(PlayoffCompetition& playoff, const Decide& decide) {
        std::vector<TeamVs> games;
        // Looks the schedule up by date on every call, because an open round moves its schedule to
        // the next day.
        if (auto schedule = playoff.PickMatchingSchedule(role_->today)) {
            int round = schedule->CfgSchedule()->Round;
            games = playoff.GetBattleTeams(*schedule);
            // Taken by reference so that the scores land in the list that is both handed to the
            // playoff and returned to the test.
            for (TeamVs& vs : games) {
                auto [away, home] = decide(vs, round);
                vs.SetScore(away, home);
            }
            playoff.UpdatePlayoffBattleResult(*schedule, games);
        }
        // The date moves on even when there was no game, which is how the gaps between rounds
        // pass. After a call, the day just played is today minus one.
        role_->today = role_->today.AddDays(1);
        return games;
    }
    void PlayOut(PlayoffCompetition& playoff, const Decide& decide) {
        // The cap keeps a playoff that never finishes from hanging the test; the assertion then
        // reports it.
        for (int day = 0; day < 400 && !playoff.IsAllEnd(); ++day)
            PlayDay(playoff, decide);
        ASSERT_TRUE(playoff.IsAllEnd());
    }
    // Plays until the round has pairings.
    void PlayUntilBuilt(PlayoffCompetition& playoff, int round, const Decide& decide) {
        // Stops as soon as the pairings exist, before a game of that round is played, so a test
        // can look at the bracket as it was drawn.
        for (int day = 0; day < 200 && !playoff.HasVsTeamsForRound(round); ++day)
            PlayDay(playoff, decide);
        ASSERT_TRUE(playoff.HasVsTeamsForRound(round)) << round;
    }

    // The role's club loses its series in these rounds and wins the others; elsewhere the visitor wins.
    Decide LosesIn(std::set<int> rounds) const {
        // The club and the rounds are copied into the lambda, so a decider can outlive the set it
        // was made from and still follow the same club.
        ConfTeamEnum me = Me();
        return [me, rounds](const TeamVs& vs, int round) -> std::pair<int, int> {
            bool lose = rounds.count(round) > 0;
            // Scores are away runs first: as home side the club loses with 1 to 0 and wins with 0
            // to 1, and the other way round as visitor.
            if (vs.HomeTeam == me)
                return lose ? std::pair{1, 0} : std::pair{0, 1};
            if (vs.AwayTeam == me)
                return lose ? std::pair{0, 1} : std::pair{1, 0};
            return {1, 0};
        };
    }
    static std::pair<int, int> AwayWins(const TeamVs&, int) { return {1, 0}; }

    int Goals(ConfPersonalGoalTypeEnum goal) const {
        int n = 0;
        // Adds up the amounts for the goal and not the number of calls, so one goal counted twice
        // in different calls gives 2.
        for (const auto& [type, count] : contracts_->goals)
            n += type == goal ? count : 0;
        return n;
    }
    bool AchievementCounted(ConfAchvTriggerEnum trigger) const {
        // A call counts only if it adds exactly 1 with saveMax set; the same trigger with other
        // values is not accepted.
        for (const auto& call : achievements_->calls)
            if (call.trigger == EnumValue(trigger) && call.delta == 1 && call.saveMax)
                return true;
        return false;
    }
    static bool Logged(std::initializer_list<std::string_view> parts) {
        for (const std::string& line : Platform::EngineLog::RecentLines()) {
            // The parts must stand together in one line; parts spread over several log lines do
            // not match.
            bool all = true;
            for (std::string_view part : parts)
                all = all && line.find(part) != std::string::npos;
            if (all)
                return true;
        }
        return false;
    }
    static std::vector<std::shared_ptr<EventResult>> Summaries() {
        return *FastLink::Result()->GetEvents(ConfEventTypeEnum::SeasonTeamSummary);
    }

    Testing::ScopedFill<Testing::FakeContractGoals> contracts_{CompetitionsPorts::ContractGoals};
    Testing::ScopedFill<Testing::FakeSeasonKings> kings_{CompetitionsPorts::SeasonKings};
};

TEST_F(PlayoffTest, ASeriesEndsOnTheDayASideReachesHalfItsLengthRoundedUp) {
    struct Case {
        int battleCount, winsNeeded;
    };
    for (Case c : {Case{1, 1}, {3, 2}, {5, 3}, {7, 4}, {4, 2}}) {
        SCOPED_TRACE(c.battleCount);
        FreshStart(ConfMatchEnum::MiPB);
        // Only round 1 has the length under test. The next round starts on day 20, which leaves
        // room for the seven games of the longest series.
        Schedules(ConfMatchEnum::MiPB, {c.battleCount, 1, 1}, {1, 20, 30});
        auto playoff = Start(ConfMatchEnum::MiPB, 0);
        role_->today = playoff->ScheduleAt(0)->startDate;
        const PlayoffVs first = playoff->playoffVsListDict[1].front();
        // The home club takes the first games, then the visitor wins through: a 4-3 in a best of 7.
        int day = 0;
        // For a best of 7, days 0 to 2 go to the home club and days 3 to 6 to the visitor, so the
        // series ends 4 to 3 in 2 * 4 - 1 = 7 games. The lambda reads day by reference, so the
        // loop below has to use this same variable.
        Decide comeback = [&](const TeamVs&, int) { return day < c.winsNeeded - 1 ? std::pair{0, 1} : std::pair{1, 0}; };
        for (; day < 2 * c.winsNeeded - 1; ++day) {
            // Checked before the day's game, so even at 3 to 3 the series must still be open.
            EXPECT_FALSE(playoff->IsDecided(first.AwayTeam, 1)) << "day " << day;
            PlayDay(*playoff, comeback);
        }
        auto series = playoff->GetTeamData(EnumValue(first.AwayTeam))->GetPlayoffRound(1);
        EXPECT_EQ(series->State, PlayoffRoundState::WIN);
        EXPECT_EQ(std::make_pair(series->Wins, series->Loses), std::make_pair(c.winsNeeded, c.winsNeeded - 1));
        // PlayDay has already moved the date on, so the deciding game was yesterday.
        EXPECT_EQ(series->FinishDate, role_->today.AddDays(-1));
        EXPECT_EQ(playoff->SeriesState(first.HomeTeam, 1), PlayoffRoundState::LOSE);
    }
}

TEST_F(PlayoffTest, ADrawDecidesNothingAndAnOpenSeriesPlaysOnAloneTheNextDay) {
    Schedules(ConfMatchEnum::MiPB, {1, 1, 1}, {1, 20, 30});
    auto playoff = Start(ConfMatchEnum::MiPB, 0);
    MatchSchedule& round1 = *playoff->ScheduleAt(0);
    const Date day1 = round1.startDate;
    role_->today = day1;
    // Copied, because playing on changes the playoff and the test still needs the pairings of
    // round 1.
    const std::vector<PlayoffVs> pairings = playoff->playoffVsListDict[1];
    const PlayoffVs drawn = pairings[0], decided = pairings[1];
    // One pairing draws 2 to 2, the others are decided in their single game.
    PlayDay(*playoff, [&](const TeamVs& vs, int) { return vs.AwayTeam == drawn.AwayTeam ? std::pair{2, 2} : std::pair{1, 0}; });

    auto series = playoff->GetTeamData(EnumValue(drawn.AwayTeam))->GetPlayoffRound(1);
    EXPECT_EQ(std::make_tuple(series->State, series->Wins, series->Loses), std::make_tuple(PlayoffRoundState::PLAYING, 0, 0));
    // The open series keeps round 1 going: its schedule moves one day on, and round 2 is not drawn
    // although the other series are over.
    EXPECT_EQ(round1.startDate, day1.AddDays(1));
    EXPECT_NE(round1.state, MatchScheduleState::END);
    EXPECT_FALSE(playoff->HasVsTeamsForRound(2));
    EXPECT_FALSE(playoff->IsMatchScoreHiddenOnUI(decided.AwayTeam, decided.HomeTeam, 1, day1));

    // The decided series drop out of the second day, so the drawn pairing is the one game left.
    std::vector<TeamVs> day2 = playoff->GetBattleTeams(round1);
    ASSERT_EQ(day2.size(), 1u);
    EXPECT_EQ(day2[0].AwayTeam, drawn.AwayTeam);
    // On day 1 the decided pairing still shows its score. On the extra day it has no game, so its
    // score is hidden, while the open pairing's stays visible.
    EXPECT_TRUE(playoff->IsMatchScoreHiddenOnUI(decided.AwayTeam, decided.HomeTeam, 1, role_->today));
    EXPECT_FALSE(playoff->IsMatchScoreHiddenOnUI(drawn.AwayTeam, drawn.HomeTeam, 1, role_->today));

    PlayDay(*playoff, AwayWins);
    EXPECT_EQ(round1.state, MatchScheduleState::END);
    EXPECT_TRUE(playoff->IsRoundEnd(1));
    EXPECT_EQ(playoff->playoffVsListDict[2].size(), 2u);
    EXPECT_EQ(playoff->GetBigScore(EnumValue(drawn.AwayTeam), 1), 1);
    // An unknown club has no series score, and neither has a club that has reached round 2 but not
    // played in it yet.
    EXPECT_EQ(playoff->GetBigScore(0, 1), std::nullopt);
    EXPECT_EQ(playoff->GetBigScore(EnumValue(drawn.AwayTeam), 2), std::nullopt);
}

TEST_F(PlayoffTest, AClutchDuelCountsAsAGameAndClosesOrMovesTheRound) {
    struct Case {
        int battleCount;
        bool roundEnds;
    };
    for (Case c : {Case{1, true}, {3, false}}) {
        SCOPED_TRACE(c.battleCount);
        FreshStart(ConfMatchEnum::MiPB);
        Schedules(ConfMatchEnum::MiPB, {c.battleCount, 1, 1}, {1, 20, 30});
        auto playoff = Start(ConfMatchEnum::MiPB, 0);
        MatchSchedule& round1 = *playoff->ScheduleAt(0);
        const Date drawDay = round1.startDate;
        role_->today = drawDay;
        const PlayoffVs mine = playoff->playoffVsListDict[1].front();
        // The first club of the first division leads the first pairing as visitor; the duel below
        // relies on this order.
        ASSERT_EQ(mine.AwayTeam, Me());
        // The role's club draws; every other visitor wins.
        PlayDay(*playoff, [&](const TeamVs& vs, int) { return vs.AwayTeam == Me() ? std::pair{3, 3} : std::pair{5, 0}; });
        ASSERT_EQ(round1.startDate, drawDay.AddDays(1));
        // The duel is a win in the series. In a single game that is enough and round 1 closes; in
        // a best of 3 it is only 1 to 0, so the round stays open.
        playoff->UpdateAfterClutch(1, mine.AwayTeam, 1, mine.HomeTeam, 0);
        EXPECT_EQ(playoff->GetBigScore(EnumValue(Me()), 1), 1);
        EXPECT_EQ(round1.state == MatchScheduleState::END, c.roundEnds);
        EXPECT_EQ(playoff->HasVsTeamsForRound(2), c.roundEnds);
        // The draw has already moved the round to the next day. A duel that ends the round leaves
        // that date alone, while one that does not moves it one day further, to two days after the
        // draw.
        EXPECT_EQ(round1.startDate, drawDay.AddDays(c.roundEnds ? 1 : 2));
        if (c.roundEnds) {
            // A decided series takes no further duel.
            playoff->UpdateAfterClutch(1, mine.AwayTeam, 1, mine.HomeTeam, 0);
            EXPECT_EQ(playoff->GetBigScore(EnumValue(Me()), 1), 1);
        }
    }
}

TEST_F(PlayoffTest, AnOpenRoundPushesTheLaterRoundsOnSoTheirDaysKeepRising) {
    // Series of up to three games with starts one day apart must run into the next round's day, so
    // the later rounds have to be pushed.
    Schedules(ConfMatchEnum::MiPB, {3, 3, 3}, {1, 2, 3});
    auto playoff = Start(ConfMatchEnum::MiPB, 0);
    role_->today = playoff->ScheduleAt(0)->startDate;
    std::mt19937 rng(5);
    Decide drawsOften = [&](const TeamVs&, int) {
        // With 0 to 2 runs a side, one game in three is a draw on average, which stretches the
        // series further.
        std::uniform_int_distribution<int> runs(0, 2);
        return std::pair{runs(rng), runs(rng)};
    };
    for (int day = 0; day < 300 && !playoff->IsAllEnd(); ++day) {
        PlayDay(*playoff, drawsOften);
        // The days must rise strictly after each played day, not just at the end, because two
        // rounds on one date could not be told apart by the lookup.
        for (int i = 1; i < playoff->ScheduleCount(); ++i)
            ASSERT_LT(playoff->ScheduleAt(i - 1)->startDate, playoff->ScheduleAt(i)->startDate) << "day " << day;
    }
    EXPECT_TRUE(playoff->IsAllEnd());
    EXPECT_NE(playoff->finalChampion, ConfTeamEnum::NONE);
}

TEST_F(PlayoffTest, TheRoleClubsRunDecidesItsEliminatedRoundMessagesAndTitles) {
    struct Case {
        ConfMatchEnum league;
        int rank;
        std::set<int> lost;
        int eliminated;
        bool champion, divChampion;
    };
    // The eliminated round is positive when the club went out in that round, 0 when it did not
    // qualify, and -1 otherwise, which covers the champion and a club beaten in the final. In CLB
    // the loser of round 3 gets a second chance in round 4 and the loser of round 4 one in round
    // 5, so losing only {3} can still win the title while {3, 4} is out in round 4.
    const Case cases[] = {
        {ConfMatchEnum::CLB, 0, {1}, 1, false, false},
        {ConfMatchEnum::CLB, 0, {2}, 2, false, false},
        {ConfMatchEnum::CLB, 0, {3}, -1, true, false},      // the first loser group, then through
        {ConfMatchEnum::CLB, 0, {3, 4}, 4, false, false},
        {ConfMatchEnum::CLB, 0, {4}, -1, true, false},      // the second loser group, then through
        {ConfMatchEnum::CLB, 0, {4, 5}, 5, false, false},
        {ConfMatchEnum::CLB, 0, {6}, -1, false, false},
        {ConfMatchEnum::MiPB, 1, {1}, 1, false, false},
        {ConfMatchEnum::MiPB, 1, {2}, 2, false, false},
        {ConfMatchEnum::MiPB, 1, {3}, -1, false, false},
        {ConfMatchEnum::MiPB, 1, {}, -1, true, false},
        {ConfMatchEnum::MPB, 2, {1}, 1, false, false},
        {ConfMatchEnum::MPB, 2, {2}, 2, false, false},
        {ConfMatchEnum::MPB, 2, {3}, 3, false, false},
        {ConfMatchEnum::MPB, 2, {4}, -1, false, true},
        {ConfMatchEnum::MPB, 3, {}, -1, true, true},
        {ConfMatchEnum::MPB, 8, {}, 0, false, false},      // not qualified
    };
    const std::map<ConfMatchEnum, ConfAchvTriggerEnum> triggers{{ConfMatchEnum::CLB, ConfAchvTriggerEnum::CLB_CHAMPION},
                                                                {ConfMatchEnum::MiPB, ConfAchvTriggerEnum::MiPB_CHAMPION},
                                                                {ConfMatchEnum::MPB, ConfAchvTriggerEnum::MPB_CHAMPION}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << EnumToString(c.league) << " rank " << c.rank << " lost " << c.lost.size());
        FreshStart(c.league);
        ShippedSchedules();
        // Starting from 3 makes both outcomes visible: qualifying sets it to 0, missing the
        // playoff raises it to 4.
        role_->coachNoPlayOffYears = 3;
        // The role's summary is kept from case to case, so titles are compared with the count
        // before this playoff.
        const int titles = summary_->GetAllStatCount(ConfRoleStatEnum::G_CHAMPION);
        auto playoff = Start(c.league, c.rank);
        const bool qualified = c.eliminated != 0;
        EXPECT_EQ(Goals(ConfPersonalGoalTypeEnum::G_GOTO_PLAYOFF), qualified ? 1 : 0);
        EXPECT_EQ(role_->coachNoPlayOffYears, qualified ? 0 : 4);
        PlayOut(*playoff, LosesIn(c.lost));

        EXPECT_EQ(playoff->EliminatedRound, c.eliminated);
        // The message is sent for a real elimination only, not for a missed playoff and not for a
        // lost final.
        EXPECT_EQ(messages_->eliminatedRounds, c.eliminated > 0 ? std::vector<int>{c.eliminated} : std::vector<int>{});
        EXPECT_EQ(playoff->finalChampion == Me(), c.champion);
        EXPECT_EQ(AchievementCounted(triggers.at(c.league)), c.champion);
        EXPECT_EQ(Goals(ConfPersonalGoalTypeEnum::G_LEAGUE_CHAMPION), c.champion ? 1 : 0);
        EXPECT_EQ(summary_->GetAllStatCount(ConfRoleStatEnum::G_CHAMPION) - titles, c.champion ? 1 : 0);
        EXPECT_EQ(Goals(ConfPersonalGoalTypeEnum::G_LEAGUE_DIV_CHAMPION), c.divChampion ? 1 : 0);
        // Once the playoff is over, the club has no next opponent, whatever its result.
        EXPECT_EQ(playoff->GetLeagueNextTeamVs(summary_->clubId, role_->today), std::nullopt);
        ASSERT_EQ(Summaries().size(), 1u);
        auto summary = std::dynamic_pointer_cast<SeasonSummaryResult>(Summaries().front());
        EXPECT_EQ(summary->ChampionTeam, playoff->GetFinalChampion());
        EXPECT_TRUE(summary->Pause);
    }
    // This list is not cleared between cases, so its size shows that the kings were asked once per
    // playoff.
    EXPECT_EQ(kings_->asked.size(), std::size(cases));
}

TEST_F(PlayoffTest, InCLBTheLoserGroupsGiveASecondChanceAndTheWinnersFinalWinnerWaits) {
    ShippedSchedules();
    auto playoff = Start(ConfMatchEnum::CLB, 0);
    int phase = 0;
    std::optional<int> away, home;
    // Before the semi-finals are decided there is no loser group pairing. Round 4 still reports
    // phase 1 with -1 for both scores, whereas round 3 has no loser group and reports phase -1.
    EXPECT_EQ(playoff->GetLosers(4, phase, away, home), std::nullopt);
    EXPECT_EQ(std::make_tuple(phase, away, home), std::make_tuple(1, std::optional(-1), std::optional(-1)));
    EXPECT_EQ(playoff->GetLosers(3, phase, away, home), std::nullopt);
    EXPECT_EQ(phase, -1);

    // The second semi-final ends first: the first one opens with a draw.
    bool semiDrawn = false;
    Decide decide = [&](const TeamVs& vs, int round) {
        // Drawing the first game of the first semi-final costs that series a day, so the second
        // one ends earlier and the order of the losers can be told from the order of the pairings.
        if (round == 3 && !semiDrawn && vs.AwayTeam == playoff->playoffVsListDict[3][0].AwayTeam) {
            semiDrawn = true;
            return std::pair{1, 1};
        }
        return LosesIn({})(vs, round);
    };
    // Sixteen clubs in eight pairings of round 1 leave four pairings for round 2.
    PlayUntilBuilt(*playoff, 2, decide);
    // A division's two round-1 pairings give one round-2 pairing led by the winner of 1st v 4th.
    EXPECT_EQ(playoff->playoffVsListDict[2].size(), 4u);
    EXPECT_EQ(playoff->playoffVsListDict[2][0].AwayTeam, playoff->playoffVsListDict[1][0].AwayTeam);
    PlayUntilBuilt(*playoff, 4, decide);
    const std::vector<PlayoffVs> semis = playoff->playoffVsListDict[3];
    const std::vector<PlayoffVs> round4 = playoff->playoffVsListDict[4];
    ASSERT_EQ(round4.size(), 2u);
    EXPECT_FALSE(round4[0].IsLoserGroup);
    EXPECT_TRUE(round4[1].IsLoserGroup);
    // The losers are listed in the order their series ended, so the second semi-final's loser
    // comes first and leads the loser group as visitor.
    EXPECT_EQ(playoff->loser1Set, (std::vector<int>{EnumValue(semis[1].HomeTeam), EnumValue(semis[0].HomeTeam)}));
    EXPECT_EQ(std::make_pair(round4[1].AwayTeam, round4[1].HomeTeam), std::make_pair(semis[1].HomeTeam, semis[0].HomeTeam));

    PlayUntilBuilt(*playoff, 5, decide);
    EXPECT_EQ(playoff->SeriesState(Me(), 4), PlayoffRoundState::WIN);
    // The role's club has won its way to the final, but the opponent comes out of round 5, so no
    // next team is known and the club is not marked as eliminated.
    EXPECT_EQ(playoff->nextMyTeamVs, ConfTeamEnum::NONE);
    EXPECT_EQ(playoff->EliminatedRound, -1);
    EXPECT_EQ(playoff->GetLeagueNextTeamVs(summary_->clubId, role_->today), std::nullopt);
    const PlayoffVs secondGroup = playoff->playoffVsListDict[5].front();
    EXPECT_TRUE(secondGroup.IsLoserGroup);
    // The loser of the winners' final leads the second loser group, in which the winner of the
    // first one is the other side.
    EXPECT_EQ(secondGroup.AwayTeam, static_cast<ConfTeamEnum>(playoff->loser2Set[0]));
    EXPECT_EQ(playoff->GetLosers(4, phase, away, home)->AwayTeam, round4[1].AwayTeam);
    // Now round 4 is complete, and the loser group's series shows the visitor's three wins against
    // none.
    EXPECT_EQ(std::make_tuple(phase, away, home), std::make_tuple(1, std::optional(3), std::optional(0)));

    PlayUntilBuilt(*playoff, 6, decide);
    // The club sat out round 5, so it has no series state there, and it enters the final in round
    // 6 as visitor.
    EXPECT_EQ(playoff->SeriesState(Me(), 5), PlayoffRoundState::NONE);
    EXPECT_EQ(playoff->playoffVsListDict[6].front().AwayTeam, Me());
    EXPECT_EQ(playoff->nextMyTeamVs, secondGroup.AwayTeam);
}

TEST_F(PlayoffTest, MiPBsFinalIsLedByTheFirstDivisionsChampionAndHasNoDivisionChampions) {
    ShippedSchedules();
    auto playoff = Start(ConfMatchEnum::MiPB, 0);
    PlayUntilBuilt(*playoff, 3, AwayWins);
    const std::vector<PlayoffVs> divisionFinals = playoff->playoffVsListDict[2];
    // Visitors win in this test, so the away side of a round 2 pairing is that division's
    // champion.
    EXPECT_EQ(playoff->playoffVsListDict[3].front().AwayTeam, divisionFinals[0].AwayTeam);
    EXPECT_EQ(playoff->playoffVsListDict[3].front().HomeTeam, divisionFinals[1].AwayTeam);
    PlayOut(*playoff, AwayWins);
    // Cleared here so that the warning found below can come only from the GetDivChampion call.
    Platform::EngineLog::ClearRecent();
    EXPECT_EQ(playoff->GetDivChampion(), std::make_pair(std::shared_ptr<TeamData>(), std::shared_ptr<TeamData>()));
    EXPECT_TRUE(Logged({"warning: ", "division champions"}));
    int phase = 0;
    std::optional<int> away, home;
    // MiPB has no loser groups, so asking for one is a programming error and throws, unlike the
    // empty answer CLB gives before its groups exist.
    EXPECT_THROW(playoff->GetLosers(4, phase, away, home), std::logic_error);
}

TEST_F(PlayoffTest, MPBsTopSeedsWaitForTheWinnersOfTheirPathsAndTheDivisionFinalsCrownDivisionChampions) {
    ShippedSchedules();
    auto playoff = Start(ConfMatchEnum::MPB, 0);
    // Rank 0 is the first seed and skips round 1: no opponent yet, but qualified and not
    // eliminated.
    EXPECT_EQ(playoff->nextMyTeamVs, ConfTeamEnum::NONE);
    EXPECT_EQ(playoff->EliminatedRound, -1);
    EXPECT_EQ(Goals(ConfPersonalGoalTypeEnum::G_GOTO_PLAYOFF), 1);
    const std::vector<PlayoffVs> round1 = playoff->playoffVsListDict[1];
    EXPECT_EQ(std::make_pair(round1[0].AwaySeed, round1[0].HomeSeed), std::make_pair(3, 6));
    // The top seed's place in round 2 is drawn from the start, while its opponent stays NONE until
    // round 1 is decided.
    EXPECT_EQ(playoff->playoffVsListDict[2][0].HomeTeam, ConfTeamEnum::NONE);

    // The home clubs (seeds 6 and 5) win round 1.
    Decide homeFirst = [](const TeamVs&, int round) { return round == 1 ? std::pair{0, 1} : std::pair{1, 0}; };
    PlayUntilBuilt(*playoff, 3, homeFirst);
    const std::vector<PlayoffVs> round2 = playoff->playoffVsListDict[2];
    // The paths are fixed: seed 1 meets the winner of 3 against 6 and seed 2 the winner of 4
    // against 5. With the home clubs winning, the opponents are seeds 6 and 5.
    EXPECT_EQ(std::make_tuple(round2[0].AwaySeed, round2[0].HomeTeam, round2[0].HomeSeed),
              std::make_tuple(1, round1[0].HomeTeam, 6));
    EXPECT_EQ(std::make_tuple(round2[1].AwaySeed, round2[1].HomeTeam, round2[1].HomeSeed),
              std::make_tuple(2, round1[1].HomeTeam, 5));
    EXPECT_EQ(playoff->playoffVsListDict[3][0].AwayTeam, Me());
    EXPECT_EQ(playoff->playoffVsListDict[3][0].AwaySeed, 1);

    // Round 4 is drawn once the division finals of round 3 are over, which is when both division
    // champions exist.
    PlayUntilBuilt(*playoff, 4, AwayWins);
    auto [first, second] = playoff->GetDivChampion();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->TeamCode(), Me());
    EXPECT_EQ(second->TeamCode(), playoff->playoffVsListDict[3][1].AwayTeam);
    // Seeds belong to a division, so the final between the two champions carries 0 for both.
    EXPECT_EQ(std::make_pair(playoff->playoffVsListDict[4][0].AwaySeed, playoff->playoffVsListDict[4][0].HomeSeed),
              std::make_pair(0, 0));
}

TEST_F(PlayoffTest, ASavedBracketReadsBackAsItWasAndADamagedOneEndsWithoutAChampion) {
    ShippedSchedules();
    auto playoff = Start(ConfMatchEnum::CLB, 0);
    // The role's club loses its semi-final and play goes on until round 5 is drawn, so both loser
    // sets have entries and the saved bracket covers the loser groups too.
    PlayUntilBuilt(*playoff, 5, LosesIn({3}));
    auto read = std::dynamic_pointer_cast<CLBPlayoffMatch>(
        Save::Decode<std::shared_ptr<MatchBase>>(Save::Encode(std::shared_ptr<MatchBase>(playoff))));
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->playoffVsListDict.size(), playoff->playoffVsListDict.size());
    for (const auto& [round, pairings] : playoff->playoffVsListDict) {
        const std::vector<PlayoffVs>& copy = read->playoffVsListDict[round];
        ASSERT_EQ(copy.size(), pairings.size());
        for (std::size_t i = 0; i < copy.size(); ++i)
            EXPECT_EQ(std::make_tuple(copy[i].AwayTeam, copy[i].HomeTeam, copy[i].IsLoserGroup),
                      std::make_tuple(pairings[i].AwayTeam, pairings[i].HomeTeam, pairings[i].IsLoserGroup));
    }
    EXPECT_EQ(read->loser1Set, playoff->loser1Set);
    EXPECT_EQ(read->loser2Set, playoff->loser2Set);
    EXPECT_EQ(std::make_tuple(read->finalChampion, read->nextMyTeamVs, read->EliminatedRound),
              std::make_tuple(playoff->finalChampion, playoff->nextMyTeamVs, playoff->EliminatedRound));
    // An intact bracket reports no faults, so the fault found below must come from the change that
    // follows.
    EXPECT_TRUE(read->SavedFaults().empty());

    // Removes the line of a club, so the standings no longer cover the clubs of the bracket.
    read->_teamDatas.erase(read->_teamDatas.begin());
    Data::MatchData store;
    store.seasons[ConfMatchEnum::CLB] = {read};
    Platform::EngineLog::ClearRecent();
    // Ends the playoff and logs the file name and the saved key concerned, so the damage can be
    // found in the save.
    store.EndUnplayable("career.dat");
    EXPECT_TRUE(Logged({"career.dat", "key 12"}));
    EXPECT_TRUE(read->IsAllEnd());
    EXPECT_TRUE(read->IsPlaying());  // the season flow closes it
    EXPECT_EQ(read->finalChampion, ConfTeamEnum::NONE);
}

TEST_F(PlayoffTest, APlayoffThatCannotStartOrGoOnIsLoggedAndEndsWithoutAChampion) {
    struct Case {
        std::string name;
        std::vector<int> rounds;  // series lengths of the configured rounds
        std::size_t firstDivisionClubs;
        bool playRound2Early;
        std::initializer_list<std::string_view> logged;
    };
    // The first two cases fail inside Start: MiPB needs three rounds, and a division needs more
    // than three clubs. The third starts normally and fails when round 2 is played before round 1
    // has filled its pairings.
    const Case cases[] = {
        {"a round missing from the table", {1, 1}, 99, false, {"ConfSchedule", "MiPB", "rounds [1, 2]"}},
        {"a short division", {1, 1, 1}, 3, false, {"division", "MiPB", "has 3 clubs"}},
        {"a due round without pairings", {1, 1, 1}, 99, true, {"MiPB", "round 2", "no complete pairing list"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshStart(ConfMatchEnum::MiPB);
        Schedules(ConfMatchEnum::MiPB, c.rounds, {1, 3, 5});
        role_->coachNoPlayOffYears = 3;
        Platform::EngineLog::ClearRecent();
        auto playoff = Start(ConfMatchEnum::MiPB, 0, c.firstDivisionClubs);
        if (c.playRound2Early) {
            MatchSchedule& round2 = *playoff->ScheduleAt(1);
            role_->today = round2.startDate;
            playoff->DoBattle(round2);
        } else {
            // A playoff that did not start must leave the role alone: no goal, the coach's count
            // still at 3 and no eliminated round.
            EXPECT_TRUE(contracts_->goals.empty());
            EXPECT_EQ(role_->coachNoPlayOffYears, 3);
            EXPECT_EQ(playoff->EliminatedRound, -1);
        }
        EXPECT_TRUE(Logged(c.logged));
        EXPECT_TRUE(playoff->IsAllEnd());
        EXPECT_TRUE(playoff->IsPlaying());  // the season flow closes it
        EXPECT_EQ(playoff->finalChampion, ConfTeamEnum::NONE);
    }
}

// Over many seeded playoffs of the three leagues, with draws and clutch duels, every playoff ends
// with one champion, every series at exactly the wins it needs, and each club's series record
// mirrors its opponent's.
TEST_F(PlayoffTest, EveryPlayoffEndsWithOneChampionAndSeriesThatAddUp) {
    for (ConfMatchEnum league : {ConfMatchEnum::CLB, ConfMatchEnum::MiPB, ConfMatchEnum::MPB}) {
        for (unsigned seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE(testing::Message() << EnumToString(league) << " seed " << seed);
            FreshStart(league);
            ShippedSchedules();
            std::mt19937 rng(seed);
            // Ranks 0 to 6 put the role's club at different places of the bracket; rank 6 lies
            // past the six seeds of MPB, so runs without the club are possible too.
            auto playoff = Start(league, static_cast<int>(rng() % 7));
            std::uniform_int_distribution<int> runs(0, 3);
            Decide random = [&](const TeamVs&, int) { return std::pair{runs(rng), runs(rng)}; };
            for (int day = 0; day < 400 && !playoff->IsAllEnd(); ++day) {
                for (const TeamVs& game : PlayDay(*playoff, random))
                    if (game.IsDraw && rng() % 2 == 0) {
                        // A game does not carry its round, so it is looked up in the bracket by
                        // both teams in the same order. If a pairing occurs in more than one
                        // round, the last one visited counts.
                        int round = 0;
                        for (const auto& [r, pairings] : playoff->playoffVsListDict)
                            for (const PlayoffVs& vs : pairings)
                                round = vs.AwayTeam == game.AwayTeam && vs.HomeTeam == game.HomeTeam ? r : round;
                        playoff->UpdateAfterClutch(round, game.AwayTeam, runs(rng), game.HomeTeam, runs(rng));
                        break;
                    }
            }
            ASSERT_TRUE(playoff->IsAllEnd());
            ASSERT_NE(playoff->finalChampion, ConfTeamEnum::NONE);
            EXPECT_EQ(Summaries().size(), 1u);
            for (const auto& [round, pairings] : playoff->playoffVsListDict) {
                // The wins needed follow from the length of the round's schedule, for example 3
                // for a best of 5.
                int needed = 0;
                for (const auto& schedule : playoff->_schedules)
                    if (schedule->CfgSchedule()->Round == round)
                        needed = PlayoffCompetition::WinsNeeded(schedule->CfgSchedule()->BattleCount);
                for (const PlayoffVs& vs : pairings) {
                    auto away = playoff->GetTeamData(EnumValue(vs.AwayTeam))->GetPlayoffRound(round);
                    auto home = playoff->GetTeamData(EnumValue(vs.HomeTeam))->GetPlayoffRound(round);
                    ASSERT_TRUE(away && home) << round;
                    // The better side stops at exactly the wins needed; more would mean that a
                    // game or duel was counted after the series was decided.
                    EXPECT_EQ(std::max(away->Wins, home->Wins), needed) << round;
                    EXPECT_LT(std::min(away->Wins, home->Wins), needed) << round;
                    EXPECT_EQ(away->State == PlayoffRoundState::WIN, away->Wins == needed) << round;
                    // One side's wins are the other's losses. Draws count for neither, so they
                    // cannot upset this balance.
                    EXPECT_EQ(std::make_pair(away->Wins, away->Loses), std::make_pair(home->Loses, home->Wins)) << round;
                }
            }
        }
    }
}

}  // namespace
}  // namespace Pellagon
