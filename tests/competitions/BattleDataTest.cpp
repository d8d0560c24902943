/*
 * Checks that a day's battle record and the seasons behind it hold the same team lines, and that
 * scores, innings, player lines and clutch duels reach them. The fixture sets up clubs, divisions
 * and one schedule row, then creates the regular seasons; the tests build records from pairings
 * and read the effects through both the record and the season. A second fixture adds pitchers and
 * batters for the clutch duel, and the last test wraps a record in a battle result.
 */
#include <gtest/gtest.h>

#include "competitions/BattleData.h"
#include "competitions/BattleResult.h"
#include "competitions/CompetitionKinds.h"
#include "state/MatchData.h"
#include "state/NationalMatch.h"
#include "state/SaveFiles.h"
#include "competitions/CompetitionsPorts.h"
#include "state/rules/RulesFixture.h"
#include "fakes/ManagerFakes.h"
#include "fakes/ScopedFill.h"

namespace Pellagon {
namespace {

using Data::BattleData;
using Sim::MatchResult;
using Testing::Club;
using Testing::Division;
using Testing::UseConfigRows;

constexpr int East = 100101, South = 100102, West = 100103;
// A and B belong to East, C and D to South, so A against C crosses divisions while C against D
// stays within one.
constexpr ConfTeamEnum A = ConfTeamEnum::NYY, B = ConfTeamEnum::LAD, C = ConfTeamEnum::BOS, D = ConfTeamEnum::SF,
                       Lonely = ConfTeamEnum::CHC;

// A CLB role of club A with a regular season for East and South; West has clubs but no season.
class BattleDataTest : public Testing::RoleRulesTest {
protected:
    void SetUp() override {
        RoleRulesTest::SetUp();
        summary_->clubId = EnumValue(A);
        summary_->leagueLevel = ConfMatchEnum::CLB;
        UseConfigRows<ConfTeam>({Club(A, East, 1, ConfMatchEnum::CLB), Club(B, East, 1, ConfMatchEnum::CLB),
                                 Club(C, South, 1, ConfMatchEnum::CLB), Club(D, South, 1, ConfMatchEnum::CLB),
                                 Club(Lonely, West, 1, ConfMatchEnum::CLB)});
        // The rows must be in place before the seasons are created below. West gets none, so a
        // line of Lonely has no season to join.
        UseConfigRows<ConfDivision>({Division(East, ConfMatchEnum::CLB), Division(South, ConfMatchEnum::CLB)});
        ConfSchedule schedule;
        schedule.Id = 11;
        schedule.MatchId = EnumValue(ConfMatchEnum::CLB);
        schedule.Stage = 1;
        UseConfigRows<ConfSchedule>({schedule});
        seasons_ = role_->matchData().CreateRegularMatchs(ConfMatchEnum::CLB);
    }

    std::shared_ptr<MatchBase> Season(int division) const {
        return seasonMgr_->GetMatchByDivision(ConfMatchEnum::CLB, static_cast<ConfDivisionEnum>(division));
    }
    // The record is created for East and schedule 11 whatever clubs are paired, so a club of
    // another division has to be placed by its own row and not by the division given here.
    static std::shared_ptr<BattleData> Regular(std::vector<TeamVs> pairings) {
        return BattleData::CreateInLeagueRegular(EnumValue(ConfMatchEnum::CLB), 1, East, 11, pairings);
    }
    // The line is always an MVP line of the role, so when a query says otherwise the reason can
    // only be its day.
    std::shared_ptr<PlayerData> RoleLine(const Date& day) const {
        auto line = std::make_shared<PlayerData>();
        line->playerId = summary_->roleId;
        line->LastMatchDate = day;
        line->IsMvp = true;
        return line;
    }

    Testing::ScopedFill<CompetitionKinds> kinds_{StatePorts::MatchKinds};
    // Members are built before SetUp runs, so both ports are filled by the time the seasons are
    // created.
    Testing::ScopedFill<Testing::FakeSeasonManager> seasonMgr_{CompetitionsPorts::SeasonMgr};
    Data::MatchData::MatchList seasons_;
};

TEST_F(BattleDataTest, ACrossDivisionPairingWritesEachClubIntoItsOwnDivisionsSeason) {
    auto day = Regular({TeamVs(A, C, 0, 0), TeamVs(B, D, 0, 0)});
    // Lines stand in pairing order, away before home: A is 0, C is 1, B is 2 and D is 3. The
    // indices in the other tests rest on this.
    ASSERT_EQ(day->TeamCount(), 4);
    // New lines join the season of their club's division and are the record's own lines.
    EXPECT_EQ(Season(East)->GetTeamData(EnumValue(A)), day->TeamAt(0));
    EXPECT_EQ(Season(South)->GetTeamData(EnumValue(C)), day->TeamAt(1));
    EXPECT_EQ(Season(East)->GetTeamData(EnumValue(C)), nullptr);

    day->SetTeamScoreResult(EnumValue(A), 55.5f, 11, 5, MatchResult::AwayWin, true);
    day->SetTeamScoreResult(EnumValue(C), 0, 11, 3, MatchResult::AwayWin, false);
    // A draw sets the score but is not counted as a game played, so B ends with a score of 2 and
    // gamePlayed 0.
    day->SetTeamScoreResult(EnumValue(B), 0, 11, 2, MatchResult::Draw, true);
    auto a = Season(East)->GetTeamData(EnumValue(A));
    auto c = Season(South)->GetTeamData(EnumValue(C));
    EXPECT_EQ(std::make_tuple(a->gamePlayed, a->gamePlayedWin, a->CurrentRoundScore), std::make_tuple(1, 1, 5));
    EXPECT_EQ(std::make_tuple(c->gamePlayed, c->gamePlayedLose, c->CurrentRoundScore), std::make_tuple(1, 1, 3));
    EXPECT_FLOAT_EQ(a->GetScheduleUnit(11)->TeamOvr, 55.5f);
    auto b = Season(East)->GetTeamData(EnumValue(B));
    EXPECT_EQ(std::make_tuple(b->gamePlayed, b->CurrentRoundScore), std::make_tuple(0, 2));

    // The next day's record of another schedule finds the same lines and starts their game afresh.
    auto next = BattleData::CreateInLeagueRegular(EnumValue(ConfMatchEnum::CLB), 1, East, 12, {TeamVs(C, A, 0, 0)});
    // Equal pointers mean that C's line is reused, although C is now the away side. Only the score
    // of the day is reset, from 3 to 0; the one game played stays.
    EXPECT_EQ(next->TeamAt(0), c);
    EXPECT_EQ(std::make_tuple(c->CurrentRoundScore, c->gamePlayed), std::make_tuple(0, 1));
}

TEST_F(BattleDataTest, AClubWithoutACompetitionOfItsDivisionIsLoggedAndKeptInTheRecordOnly) {
    // Clearing first makes the count below cover this record's creation alone, so one line means
    // that A caused no error.
    Platform::EngineLog::ClearRecent();
    auto day = Regular({TeamVs(A, Lonely, 0, 0)});
    EXPECT_EQ(day->TeamCount(), 2);
    EXPECT_EQ(Testing::ErrorLines(), 1);
    std::string line = Platform::EngineLog::RecentLines().back();
    for (std::string_view part : {"CHC", "100103", "CLB"})
        EXPECT_NE(line.find(part), std::string::npos) << line;
    // The home side wins, so Lonely's line counts the win even though no season holds that line.
    day->SetTeamScoreResult(EnumValue(Lonely), 0, 11, 4, MatchResult::HomeWin, false);
    EXPECT_EQ(day->TeamAt(1)->gamePlayedWin, 1);
}

TEST_F(BattleDataTest, APlayoffsLinesAreMergedIntoTheRegularSeasonsSoTheyShareTheSeries) {
    auto regularA = std::make_shared<TeamData>(EnumValue(A));
    regularA->SetScheduleUnit(3, 7, 0);
    Season(East)->UpdateTeam(regularA);
    auto& playoff = role_->matchData().CreatePlayoffMatch(ConfMatchEnum::CLB).back();
    auto bracketA = regularA->Clone();
    // Round 1 is given to the clone only. The regular line can be expected to hold the same
    // PlayoffRound object only after the record is created, so that a later change to the series
    // shows in both lines.
    bracketA->_playoffRoundDict.Set(1, std::make_shared<PlayoffRound>());
    playoff->UpdateTeam(bracketA);

    auto day = BattleData::Create(*playoff, 40, {TeamVs(A, C, 1, 4)});
    EXPECT_EQ(day->TeamAt(0), bracketA);
    EXPECT_EQ(regularA->_playoffRoundDict.at(1), bracketA->_playoffRoundDict.at(1));
    // The merge adds the series without losing what the regular line had: schedule 3 still has its
    // score of 7.
    EXPECT_EQ(regularA->GetScheduleUnit(3)->Score, 7);
    // C had no line in the bracket, so its new one joins the South season as well as the record.
    EXPECT_EQ(Season(South)->GetTeamData(EnumValue(C)), day->TeamAt(1));
}

TEST_F(BattleDataTest, QueriesFindTheRolesPairingGameAndLineOfToday) {
    auto day = Regular({TeamVs(C, D, 0, 0), TeamVs(B, A, 0, 0)});
    day->SetMyBattleClubId(A);
    auto [away, home] = day->GetPlayerVsTeamPair(EnumValue(A));
    EXPECT_EQ(away, day->TeamAt(2));
    EXPECT_EQ(home, day->TeamAt(3));
    EXPECT_EQ(day->GetPlayerVsTeamPair(EnumValue(Lonely)).first, nullptr);
    EXPECT_TRUE(day->IsPlayerTeam());
    EXPECT_TRUE(day->HasPlayerTeam(EnumValue(C)));
    EXPECT_FALSE(day->HasPlayerTeam(EnumValue(Lonely)));

    day->SetTeamScoreResult(EnumValue(B), 0, 11, 2, MatchResult::HomeWin, true);
    day->SetTeamScoreResult(EnumValue(A), 0, 11, 3, MatchResult::HomeWin, false);
    EXPECT_TRUE(day->IsPlayerTeamWin());

    // A line of an earlier day under the same schedule is not today's game.
    day->AddPlayer(11, EnumValue(A), RoleLine(role_->today.AddDays(-1)));
    // Role, club and schedule all match here and the line is marked MVP, so its date alone makes
    // both answers false.
    EXPECT_FALSE(day->HasPlayer());
    EXPECT_FALSE(day->IsPlayerMvp());
    day->AddPlayer(11, EnumValue(A), RoleLine(role_->today));
    EXPECT_TRUE(day->HasPlayer());
    EXPECT_TRUE(day->IsPlayerMvp());
    EXPECT_FALSE(day->IsPlayerStarter());
    // Both lines have the role's player id, so the second replaced the first. Two entries would
    // leave yesterday's game beside today's.
    EXPECT_EQ(day->TeamAt(3)->_playerDict.at(11).size(), 1u);
}

TEST_F(BattleDataTest, NoClubOfTheRoleMeansNoWinAndAMissingSideOfTheInningsIsLogged) {
    auto day = Regular({TeamVs(C, D, 0, 0)});
    EXPECT_FALSE(day->IsPlayerTeam());
    EXPECT_FALSE(day->IsPlayerTeamWin());
    Platform::EngineLog::ClearRecent();
    // Lonely is not in this record. The away half is still stored for C, and only the home half is
    // dropped, with a warning that names the club.
    day->SetInningNineScores(EnumValue(C), {1, 0, 2}, 0, 0, EnumValue(Lonely), {0, 0, -1}, 1, 1);
    EXPECT_EQ(day->TeamAt(0)->_inningNineScoreList, (std::vector<int>{1, 0, 2}));
    std::string warning = Platform::EngineLog::RecentLines().back();
    EXPECT_NE(warning.find("CHC"), std::string::npos) << warning;
    day->SetHRE(EnumValue(D), 7, 3, 1);
    EXPECT_EQ(std::make_tuple(day->TeamAt(1)->H, day->TeamAt(1)->R, day->TeamAt(1)->E), std::make_tuple(7, 3, 1));
}

class ClutchRecordingTest : public BattleDataTest {
protected:
    void SetUp() override {
        BattleDataTest::SetUp();
        // Players 1 and 2 belong to A, the away side, and 3 and 4 to C. In a duel the first id of
        // each side is its pitcher and the second its batter.
        day_ = Regular({TeamVs(A, C, 0, 0)});
        for (auto [club, pid] : {std::pair{A, 1}, {A, 2}, {C, 3}, {C, 4}}) {
            auto line = std::make_shared<PlayerData>();
            line->playerId = pid;
            day_->AddPlayer(11, EnumValue(club), line);
        }
    }
    std::shared_ptr<PlayerData> Line(int index, int pid) const { return day_->TeamAt(index)->GetPlayer(11, pid); }
    // The lists are not the scores: {4} goes with a score of 1 and leaves the side with one hit
    // and one run.
    void Clutch(int awayScore, std::vector<int> awayRuns, int homeScore, std::vector<int> homeRuns, int stage = 1) {
        day_->UpdateTeamDataAfterClutch(EnumValue(ConfMatchEnum::CLB), stage, 1, EnumValue(A), 1, 2, false, awayScore,
                                        awayRuns, EnumValue(C), 3, 4, false, homeScore, homeRuns);
    }
    std::filesystem::path CareerFile() const {
        return RecordUtil::MakeFileDirPath(StateTexts::RecordDir, Data::SaveFiles::Career(summary_->roleId));
    }

    std::shared_ptr<BattleData> day_;
};

TEST_F(ClutchRecordingTest, AHomeRunOfTheHomeSideReachesBothLinesAndTheCareerFileIsSaved) {
    Clutch(0, {}, 1, {4});
    auto away = day_->TeamAt(0), home = day_->TeamAt(1);
    EXPECT_EQ(Line(1, 4)->Hbat, 1);
    EXPECT_EQ(Line(1, 4)->Rbat, 1);
    // What batter 4 of the home side gains is charged to pitcher 1 of the away side: one hit and
    // one run. Both pitchers are credited with a full inning, whether they gave up a run or not.
    EXPECT_EQ(std::make_tuple(Line(0, 1)->Hpit, Line(0, 1)->Rpit), std::make_tuple(1, 1));
    EXPECT_EQ(Line(0, 1)->IPpit, "1.0");
    EXPECT_EQ(Line(1, 3)->IPpit, "1.0");
    EXPECT_EQ(std::make_tuple(home->H, home->R, home->ExtraInningScore, home->ExtraInningAtt),
              std::make_tuple(1, 1, 1, 1));
    // The away side did not score, but its extra inning is still counted, so ExtraInningAtt is 1
    // beside a score of 0.
    EXPECT_EQ(std::make_tuple(away->H, away->R, away->ExtraInningScore, away->ExtraInningAtt),
              std::make_tuple(0, 0, 0, 1));
    EXPECT_EQ(Line(0, 2)->Hbat, 0);
    EXPECT_TRUE(std::filesystem::exists(CareerFile()));
}

TEST_F(ClutchRecordingTest, AClubWithoutALineChangesNothingAndSavesNothing) {
    day_->UpdateTeamDataAfterClutch(EnumValue(ConfMatchEnum::CLB), 1, 1, EnumValue(A), 1, 2, true, 2, {1, 2},
                                    EnumValue(Lonely), 3, 4, false, 0, {});
    // A has valid lines and a score of 2, yet nothing of it is written. Both clubs must be found
    // before either line changes, or the record would hold half a duel.
    EXPECT_EQ(day_->TeamAt(0)->ExtraInningAtt, 0);
    EXPECT_EQ(Line(0, 2)->HRbat, 0);
    EXPECT_FALSE(std::filesystem::exists(CareerFile()));
}

// Records what the running tournament is told of the clutch duel.
class TestWBC : public NationalMatch {
public:
    // PLAYING makes this the running tournament; a duel is passed on to a tournament in that
    // state.
    TestWBC() : NationalMatch(ConfMatchEnum::WBC, 1, 0) { state = MatchScheduleState::PLAYING; }
    void DoBattle(MatchSchedule&) override {}
    void UpdateAfterClutch(int round, ConfTeamEnum away, int awayScore, ConfTeamEnum home, int homeScore) override {
        told = std::make_tuple(round, away, awayScore, home, homeScore);
    }
    // It starts zeroed, so a duel that is never passed on fails the comparison, which expects
    // round 3.
    std::tuple<int, ConfTeamEnum, int, ConfTeamEnum, int> told{};
};

TEST_F(ClutchRecordingTest, TheRunningTournamentIsToldOfANationalClutchDuel) {
    auto wbc = std::make_shared<TestWBC>();
    role_->matchData().seasons[ConfMatchEnum::WBC] = {wbc};
    auto national = BattleData::Create(*wbc, 90, {TeamVs(A, C, 0, 0)});
    national->UpdateTeamDataAfterClutch(EnumValue(ConfMatchEnum::WBC), 1, 3, EnumValue(A), 1, 2, false, 2, {1, 2},
                                        EnumValue(C), 3, 4, false, 1, {3});
    EXPECT_EQ(wbc->told, std::make_tuple(3, A, 2, C, 1));
}

TEST_F(BattleDataTest, ABattleResultCarriesItsCompetitionAndMarksABattleDayWithoutPausing) {
    auto schedule = std::make_shared<MatchSchedule>();
    schedule->Init(11, role_->today, role_->today, MatchScheduleState::PLAYING);
    auto result = std::make_shared<BattleResult>(ConfDivisionEnum::EAST, schedule, Regular({TeamVs(A, C, 0, 0)}),
                                                 BattleExp{}, 0);
    EXPECT_EQ(result->MatchId(), ConfMatchEnum::CLB);
    // The result asks for a pause on its own, but adding it to the day's results sets only
    // HasBattle and leaves the day's Pause off.
    EXPECT_TRUE(result->Pause);
    EXPECT_TRUE(result->HasPlayerTeamInBattle(EnumValue(C)));
    EXPECT_FALSE(result->HasPlayerInBattle());
    Data::DayEventResults results;
    results.SafeAdd(result);
    EXPECT_TRUE(results.HasBattle);
    EXPECT_FALSE(results.Pause);
    // The result shares the schedule and looks its competition up when asked. Schedule 11 has a
    // row and gives CLB; 999 has none, so the same call now throws.
    schedule->scheduleId = 999;
    EXPECT_THROW(result->MatchId(), std::logic_error);
}

}  // namespace
}  // namespace Pellagon
