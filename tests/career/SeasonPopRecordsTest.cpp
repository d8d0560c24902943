// The records of the round's results and standings, built from seeded regular seasons played day
// by day, and the playoff results' record without a playoff to read.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <stdexcept>

#include "career/popups/LPlayoffRoundResultUIProperties.h"
#include "career/popups/LRegularEndUIProperties.h"
#include "career/popups/LRegularRoundRankUIProperties.h"
#include "career/popups/LRegularRoundResultUIProperties.h"
#include "competitions/BattleResult.h"
#include "competitions/CompetitionFixture.h"
#include "competitions/PlayoffCompetition.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/extensions/ConfClubExtensions.h"
#include "foundation/config/records/ConfDivision.h"
#include "foundation/config/records/ConfSchedule.h"
#include "foundation/config/records/ConfTeam.h"
#include "platform/EngineLog.h"
#include "state/DayEventResults.h"
#include "state/RoleData.h"

namespace Pellagon {
namespace {

constexpr ConfMatchEnum Leagues[] = {ConfMatchEnum::CLB, ConfMatchEnum::MiPB, ConfMatchEnum::MPB};
constexpr int DaysToPlay = 200;  // past every configured regular season

// Runs on the loaded club, division and schedule tables instead of hand-made rows, so expectations
// are worked out from those tables or from the scripted games.
class SeasonPopRecordsTest : public Testing::CompetitionTest {
protected:
    void TearDown() override {
        // The switch is shared by the whole process, so it is turned back on for the tests that
        // follow.
        Platform::EngineLog::SetStderrEnabled(true);
        CompetitionTest::TearDown();
    }
    void SetUp() override {
        CompetitionTest::SetUp();
        // This silences the console only: errors are still counted and kept among the recent
        // lines, which the test of the unreadable matchup reads.
        Platform::EngineLog::SetStderrEnabled(false);
        // Discards whatever tables are in place, including rows a test put in with UseConfigRows,
        // before the three needed ones are loaded.
        ConfigManger::Destroy();
        auto& config = ConfigManger::Instance();
        config.LoadTable<ConfTeam>(ConfTableName<ConfTeam>());
        config.LoadTable<ConfDivision>(ConfTableName<ConfDivision>());
        config.LoadTable<ConfSchedule>(ConfTableName<ConfSchedule>());
        Manager().DayEventResult = std::make_shared<Data::DayEventResults>();
    }

    // The league's seasons started today, the role's club the last of the second division.
    void StartLeague(ConfMatchEnum league) {
        auto& config = ConfigManger::Instance();
        summary_->leagueLevel = league;
        // Index 1 is the second division, so the league must have at least two. The tables have to
        // be loaded by now.
        summary_->clubId = config.GetTeamsByDivision(league, config.GetConfMatchDivisions(league)[1]->Id).back()->Id;
        // Without this, starting a league again would leave its earlier seasons in the list beside
        // the new ones.
        role_->matchData().ClearMatches(league);
        for (const auto& season : role_->matchData().CreateRegularMatchs(league))
            season->StartSeason(role_->today);
    }

    // The results of the day's schedule of the first season that plays; nullptr on a day without.
    std::shared_ptr<BattleResult> PlayDay(ConfMatchEnum league) {
        // The date moves on before any game is looked for, so the first call after StartLeague
        // plays the day after the start.
        role_->today = role_->today.AddDays(1);
        std::shared_ptr<BattleResult> shown;
        for (const auto& match : role_->matchData().GetMatchList(league)) {
            auto schedule = match->PickMatchingSchedule(role_->today);
            if (!schedule)
                continue;
            // The date is read before the battle and put on the copy afterwards, so the result
            // carries the day that was played whatever DoBattle does to the schedule.
            const Date day = schedule->startDate;
            match->DoBattle(*schedule);
            // Every season still plays its game of the day; only the result is limited to the
            // first. The records built from it can thus show the other divisions as well.
            if (!shown) {
                auto record = std::make_shared<Data::BattleData>();
                record->matchId = EnumValue(league);
                record->stage = 1;
                auto kept = std::make_shared<MatchSchedule>(*schedule);
                kept->startDate = day;
                shown = std::make_shared<BattleResult>(ConfDivisionEnum{}, kept, record, BattleExp{}, 0);
            }
        }
        return shown;
    }

    Testing::ScopedFill<Testing::FakeContractGoals> contracts_{CompetitionsPorts::ContractGoals};
    Testing::ScopedFill<Testing::FakeSeasonKings> kings_{CompetitionsPorts::SeasonKings};
};

TEST_F(SeasonPopRecordsTest, EachDaysGamesStandOnceUnderTheAwayClubsDivisionWithTheirScores) {
    for (ConfMatchEnum league : Leagues) {
        SCOPED_TRACE(EnumToString(league));
        // A new script for each league also drops the games recorded for the one before.
        matchDay_ = Testing::ScriptedMatchDay(7);
        StartLeague(league);
        int days = 0;
        for (int d = 0; d < DaysToPlay; ++d) {
            auto battle = PlayDay(league);
            if (!battle)
                continue;
            ++days;
            const int scheduleId = battle->MatchSchedule->scheduleId;
            std::map<std::pair<ConfTeamEnum, ConfTeamEnum>, std::pair<int, int>> scripted;
            // matchDay_ gathers the games of all days so far, so they are narrowed to this day's
            // schedule. The pair of clubs is the key, which lets a score be looked up from a shown
            // row.
            for (const auto& game : matchDay_.games)
                if (game.scheduleId == scheduleId)
                    scripted[{game.away, game.home}] = {game.awayScore, game.homeScore};

            LRegularRoundResultUIProperties results(*battle);
            EXPECT_EQ(results.MatchId, league);
            EXPECT_EQ(results.ClubScheduleItemDtoList.size(), scripted.size());
            std::set<ConfTeamEnum> seen;
            int myDivision = 0;
            for (const auto& game : results.ClubScheduleItemDtoList) {
                EXPECT_EQ(EnumValue(game.Division), ConfClubExtensions::Division(game.AwayTeamCode));
                // Each club may enter the set once in either role, so a club that is away in one
                // game and home in another on the same day fails here too.
                EXPECT_TRUE(seen.insert(game.AwayTeamCode).second && seen.insert(game.HomeTeamCode).second)
                    << "a club plays twice on " << scheduleId;
                auto at = scripted.find({game.AwayTeamCode, game.HomeTeamCode});
                // Stops the test on a game that was never played, since the next line reads
                // through the iterator.
                ASSERT_NE(at, scripted.end());
                EXPECT_EQ(std::pair(game.AwayScore, game.HomeScore), at->second);
                if (game.AwayTeamCode == summary_->TeamCode() || game.HomeTeamCode == summary_->TeamCode())
                    myDivision = EnumValue(game.Division);
            }
            EXPECT_EQ(results.MyMatchingDiv, myDivision);  // the away club's division of the role's game, else 0
            EXPECT_EQ(results.MyDefaultDivision, summary_->Division());

            LRegularRoundRankUIProperties standings(*battle);
            std::set<ConfTeamEnum> clubs;
            for (const TeamRankData& club : standings.TeamRankDataList) {
                EXPECT_TRUE(clubs.insert(club.TeamCode).second) << EnumToString(club.TeamCode);
                EXPECT_EQ(ConfClubExtensions::Config(club.TeamCode)->MatchId, EnumValue(league));
            }
        }
        // Guards against an empty pass: if no day had a schedule, none of the checks in the loop
        // would have run.
        EXPECT_GT(days, 10);
    }
}

// Playoffs started from regular seasons whose lines rank each division's clubs in table order,
// every game decided by a seeded draw: each day's record holds exactly the pairs that played that
// day, those still playing and those whose series ended with it, and no pair decided before.
TEST_F(SeasonPopRecordsTest, EachPlayoffDayShowsExactlyThePairsThatPlayedIt) {
    auto& config = ConfigManger::Instance();
    for (ConfMatchEnum league : Leagues) {
        SCOPED_TRACE(EnumToString(league));
        // A fixed seed, renewed for each league, so one league's draws don't depend on how many
        // the league before it used.
        std::mt19937 draw(11);
        summary_->leagueLevel = league;
        role_->matchData().ClearMatches(league);
        for (const auto& season : role_->matchData().CreateRegularMatchs(league)) {
            int wins = 60;
            for (const auto& club : config.GetTeamsByDivision(league, season->Division)) {
                auto line = std::make_shared<TeamData>(club->Id);
                line->gamePlayedWin = wins;
                // wins is lowered after its use here, so the first club gets 60-0, the second
                // 59-1, and so on down the table without ties.
                line->gamePlayedLose = 60 - wins--;
                season->_teamDatas.push_back(line);
            }
        }
        summary_->clubId = config.GetTeamsByDivision(league, config.GetConfMatchDivisions(league).front()->Id)[0]->Id;
        // Must come after the lines above are filled in, as the standings decide who enters the
        // playoff. The new match is the last in the list.
        auto playoff = std::dynamic_pointer_cast<PlayoffCompetition>(role_->matchData().CreatePlayoffMatch(league).back());
        ASSERT_NE(playoff, nullptr);
        playoff->StartSeason(role_->today);
        int days = 0;
        // The date advances in the loop header, so a day skipped with continue still counts. The
        // limit of 400 keeps a playoff that never finishes from hanging the test.
        for (int d = 0; d < 400 && !playoff->IsAllEnd(); ++d, role_->today = role_->today.AddDays(1)) {
            auto schedule = playoff->PickMatchingSchedule(role_->today);
            if (!schedule)
                continue;
            // The pairs are taken before the results are entered, because the update can end a
            // series and change who plays next.
            std::vector<TeamVs> games = playoff->GetBattleTeams(*schedule);
            // The remainder by 6 keeps scores from 0 to 5; a draw of 13 gives 1.
            for (TeamVs& vs : games)
                vs.SetScore(int(draw() % 6), int(draw() % 6));
            playoff->UpdatePlayoffBattleResult(*schedule, games);
            auto day = std::make_shared<Data::BattleData>();
            day->matchId = EnumValue(league);
            day->stage = 2;
            // Setting the date on a copy leaves the playoff's own schedule untouched.
            auto kept = std::make_shared<MatchSchedule>(*schedule);
            kept->startDate = role_->today;
            // Built after the update, so a series decided today is already over and must
            // nevertheless appear.
            LPlayoffRoundResultUIProperties record(BattleResult(ConfDivisionEnum{}, kept, day, BattleExp{}, 0));
            std::set<std::pair<ConfTeamEnum, ConfTeamEnum>> played, shown;
            for (const TeamVs& vs : games)
                played.insert({vs.AwayTeam, vs.HomeTeam});
            for (const auto& pair : record.ClubScheduleItemDtoList) {
                shown.insert({pair.AwayTeamCode, pair.HomeTeamCode});
                const int away = ConfClubExtensions::Division(pair.AwayTeamCode);
                // A pair from one division is listed under that division, and a pair from two
                // under CrossDivision.
                EXPECT_EQ(EnumValue(pair.Division),
                          away == ConfClubExtensions::Division(pair.HomeTeamCode) ? away
                                                                                  : LPlayoffRoundResultUIProperties::CrossDivision);
            }
            EXPECT_EQ(shown, played) << "day " << d;
            ++days;
        }
        // Tells a finished playoff from a loop that merely ran into its limit of days.
        EXPECT_TRUE(playoff->IsAllEnd());
        EXPECT_GT(days, 3);
    }
}

TEST_F(SeasonPopRecordsTest, AnUnreadableMatchupShowsNoGameOfThatDivisionAndNamesIt) {
    StartLeague(ConfMatchEnum::MPB);
    std::vector<ConfSchedule> rows;
    // UseConfigRows replaces the table, so the loaded rows are copied and the broken one is added
    // to them.
    for (const auto& row : ConfigManger::Instance().GetTable<ConfSchedule>()->GetList())
        rows.push_back(*row);
    // The reference remains valid because nothing is added to rows after this.
    ConfSchedule& broken = rows.emplace_back();
    broken.Id = 1003999;
    broken.MatchId = EnumValue(ConfMatchEnum::MPB);
    broken.Stage = 1;
    ListString matchups(1);
    // "x" is no number, so the away side can't be turned into a club.
    matchups[0] = "x:1";
    broken.RoundMatchups = matchups;
    Testing::UseConfigRows<ConfSchedule>(rows);
    auto schedule = std::make_shared<MatchSchedule>();
    schedule->scheduleId = broken.Id;
    auto day = std::make_shared<Data::BattleData>();
    day->stage = 1;
    // Taken just before the record is built, so errors logged earlier don't enter the comparison.
    const auto errors = Platform::EngineLog::ErrorCount();
    LRegularRoundResultUIProperties results(BattleResult(ConfDivisionEnum{}, schedule, day, BattleExp{}, 0));
    EXPECT_TRUE(results.ClubScheduleItemDtoList.empty());
    EXPECT_EQ(Platform::EngineLog::ErrorCount(), errors + 2);  // one per division, each named
    EXPECT_NE(Platform::EngineLog::RecentLines().back().find("1003999"), std::string::npos);
}

TEST_F(SeasonPopRecordsTest, APlayoffRecordWithoutAPlayoffFailsNamingTheLeagueAndTheRound) {
    // This row becomes the whole schedule table, and no playoff is created, so the record knows
    // its league and round but finds no match to read.
    ConfSchedule row;
    row.Id = 1003201;
    row.MatchId = EnumValue(ConfMatchEnum::MPB);
    row.Stage = 2;
    row.Round = 3;
    Testing::UseConfigRows<ConfSchedule>({row});
    auto schedule = std::make_shared<MatchSchedule>();
    schedule->scheduleId = row.Id;
    auto day = std::make_shared<Data::BattleData>();
    day->matchId = row.MatchId;
    day->stage = 2;
    // Built outside the try block, so that an exception caught below comes from the record and not
    // from the battle result.
    const BattleResult battle(ConfDivisionEnum{}, schedule, day, BattleExp{}, 0);
    try {
        LPlayoffRoundResultUIProperties record(battle);
        // Reached only if the constructor didn't throw. An exception of a type not derived from
        // runtime_error isn't caught here and fails the test as well.
        FAIL() << "built without a playoff";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("MPB"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("round 3"), std::string::npos) << e.what();
    }
}

TEST_F(SeasonPopRecordsTest, TheMiPBEndTakesTheRolesHalfSeasonQualifiers) {
    summary_->clubId = EnumValue(ConfTeamEnum::A_BUF);
    // The two clubs are expected back in the order in which they are added here.
    role_->AddHalfRegularTopTeam(ConfTeamEnum::A_BUF);
    role_->AddHalfRegularTopTeam(ConfTeamEnum::A_CHA);
    LRegularEndMiPBUIProperties record(Date(2030, 7, 1), {}, LRegularEndMiPBUIProperties::UIType::First);
    EXPECT_EQ(record.League, ConfMatchEnum::MiPB);
    EXPECT_EQ(record.MyDivision, ConfClubExtensions::Division(ConfTeamEnum::A_BUF));
    EXPECT_EQ(record.AllPQTeamList, (std::vector{ConfTeamEnum::A_BUF, ConfTeamEnum::A_CHA}));
}

}  // namespace
}  // namespace Pellagon
