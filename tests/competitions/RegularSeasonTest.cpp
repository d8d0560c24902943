/*
 * Plays regular seasons of three leagues through the match classes, with a scripted match day
 * supplying and logging the games, and checks that they end with records that agree with that log.
 * Configuration rows must be in place first, because StartLeague looks up its club there and
 * creates the league's seasons. PlayDays then moves the role's date on until nothing is playing,
 * and Ledgers and LineOf give the two sides of the comparison. Further cases look at opening day
 * pairings, at a hand-made table with awkward days, and at loading a career with damaged
 * competitions.
 */
#include <gtest/gtest.h>

#include <map>

#include "CompetitionFixture.h"
#include "competitions/CLBRegularMatch.h"
#include "foundation/config/CellText.h"
#include "foundation/config/extensions/ConfClubExtensions.h"
#include "foundation/config/ScheduleTableCheck.h"
#include "state/RoleDataExtensions.h"
#include "state/SaveFiles.h"

namespace Pellagon {
namespace {

using Testing::Club;
using Testing::Division;
using Testing::UseConfigRows;

constexpr ConfMatchEnum Leagues[] = {ConfMatchEnum::CLB, ConfMatchEnum::MiPB, ConfMatchEnum::MPB};
// Far more days than any configured season takes.
constexpr int DaysToPlay = 400;

// Regular seasons played day by day the way a career plays them: the season starts after the
// day's games, each day every running competition plays the schedule of that day, and a season
// whose regular schedules have ended is ended, as the season manager ends it.
class RegularSeasonTest : public Testing::CompetitionTest {
protected:
    void UseShippedTables() {
        // Destroying comes before the reference is taken, since a reference from an earlier
        // Instance call would point at the old object.
        ConfigManger::Destroy();
        auto& config = ConfigManger::Instance();
        config.LoadTable<ConfTeam>(ConfTableName<ConfTeam>());
        config.LoadTable<ConfDivision>(ConfTableName<ConfDivision>());
        config.LoadTable<ConfSchedule>(ConfTableName<ConfSchedule>());
    }

    // Takes the first club of the league's first division as the role's own. The indexing is
    // unchecked, so the loaded tables must give the league a division and that division a club.
    Data::MatchData::MatchList StartLeague(ConfMatchEnum league) {
        summary_->leagueLevel = league;
        auto& config = ConfigManger::Instance();
        summary_->clubId = config.GetTeamsByDivision(league, config.GetConfMatchDivisions(league)[0]->Id)[0]->Id;
        Data::MatchData::MatchList seasons = role_->matchData().CreateRegularMatchs(league);
        for (const auto& season : seasons)
            season->StartSeason(role_->today);
        return seasons;
    }

    // The day limit makes a season that never ends fail its state check instead of looping
    // forever.
    void PlayDays(int days) {
        for (int day = 0; day < days && role_->matchData().HasPlayingMatch(); ++day) {
            // The date moves before anything is played, so a season started on day D has its first
            // chance to play on D+1.
            role_->today = role_->today.AddDays(1);
            for (const auto& match : role_->matchData().GetPlayingMatches()) {
                // A null schedule means no games for this competition today. Each competition is
                // asked once a day, so it plays one schedule a day at most.
                if (auto schedule = match->PickMatchingSchedule(role_->today))
                    match->DoBattle(*schedule);
                // Checked after the day's battle, and on days without one too, so a season can end
                // on the same day as its last game.
                if (match->Stage == 1 && match->IsRegularEnd())
                    match->EndSeason();
            }
        }
    }

    // Every game the scripted match day gave each club: played, won, lost.
    struct Ledger {
        // A level score raises paired alone, so paired can exceed won plus lost.
        int paired = 0, won = 0, lost = 0;
    };
    // Rebuilt from the game log on each call, without reading the season's own records. Clubs that
    // had no game have no entry.
    std::map<ConfTeamEnum, Ledger> Ledgers() const {
        std::map<ConfTeamEnum, Ledger> ledgers;
        for (const auto& game : matchDay_.games) {
            ++ledgers[game.away].paired;
            ++ledgers[game.home].paired;
            if (game.awayScore != game.homeScore) {
                // With away 3 and home 5 the comparison is false, so home gets the win here and
                // away gets the loss below.
                ++ledgers[game.awayScore > game.homeScore ? game.away : game.home].won;
                ++ledgers[game.awayScore > game.homeScore ? game.home : game.away].lost;
            }
        }
        return ledgers;
    }

    // The club's line in the season of its own division.
    std::shared_ptr<TeamData> LineOf(ConfMatchEnum league, ConfTeamEnum club) const {
        auto season = seasons_->GetMatchByDivision(league, ConfClubExtensions::DivisionEnum(club));
        return season ? season->GetTeamData(EnumValue(club)) : nullptr;
    }
};

TEST_F(RegularSeasonTest, EverySeededSeasonOfEveryLeagueEndsWithEachGameRecordedOnBothSides) {
    UseShippedTables();
    for (ConfMatchEnum league : Leagues) {
        for (unsigned seed = 1; seed <= 4; ++seed) {
            SCOPED_TRACE(EnumToString(league) + " seed " + std::to_string(seed));
            // A new script starts a new log, so the ledgers count this season's games alone.
            matchDay_ = Testing::ScriptedMatchDay(seed);
            // The last seed's seasons go first, so that looking one up by division finds the new
            // one.
            role_->matchData().ClearMatches(league);
            Data::MatchData::MatchList seasons = StartLeague(league);
            PlayDays(DaysToPlay);

            std::size_t configured = ConfigManger::Instance().GetConfSchedulesByMatchId(EnumValue(league), 1).size();
            for (const auto& season : seasons) {
                EXPECT_EQ(season->state, MatchScheduleState::END);
                EXPECT_EQ(season->ScheduleCount(), static_cast<int>(configured));
                EXPECT_TRUE(season->IsAllEnd());
            }
            int wins = 0, losses = 0;
            for (const auto& [club, ledger] : Ledgers()) {
                auto line = LineOf(league, club);
                ASSERT_NE(line, nullptr) << EnumToString(club);
                EXPECT_EQ(line->gamePlayedWin, ledger.won) << EnumToString(club);
                EXPECT_EQ(line->gamePlayedLose, ledger.lost) << EnumToString(club);
                // A level game is left out of gamePlayed, yet the next check still expects a
                // schedule unit for it.
                EXPECT_EQ(line->gamePlayed, ledger.won + ledger.lost);
                EXPECT_EQ(static_cast<int>(line->_scheduleUnitDict.size()), ledger.paired) << EnumToString(club);
                wins += line->gamePlayedWin;
                losses += line->gamePlayedLose;
            }
            // Each decided game gives one win and one loss, so the totals over the whole league
            // must match.
            EXPECT_EQ(wins, losses);
            for (const auto& game : matchDay_.games) {
                EXPECT_EQ(LineOf(league, game.away)->GetScheduleUnit(game.scheduleId)->Score, game.awayScore);
                EXPECT_EQ(LineOf(league, game.home)->GetScheduleUnit(game.scheduleId)->Score, game.homeScore);
            }
            // Without games the loops above would check nothing and pass, so a minimum is
            // demanded.
            EXPECT_GT(matchDay_.games.size(), 100u);
        }
    }
}

// The role's club heads its division's list of clubs, so the shipped days must not give that
// place the opening day's rest.
TEST_F(RegularSeasonTest, TheRolesClubPlaysOnItsDivisionsOpeningDayWhicheverClubItIs) {
    UseShippedTables();
    auto& config = ConfigManger::Instance();
    for (ConfMatchEnum league : Leagues) {
        summary_->leagueLevel = league;
        for (const auto& division : config.GetConfMatchDivisions(league))
            for (const auto& club : config.GetTeamsByDivision(league, division->Id)) {
                // Set before the seasons are created, because the club's place in the list depends
                // on it. Each club therefore needs a cleared league and newly created seasons.
                summary_->clubId = club->Id;
                role_->matchData().ClearMatches(league);
                auto season = role_->matchData().CreateRegularMatchs(league);
                for (const auto& match : season)
                    match->StartSeason(role_->today);
                auto own = std::find_if(season.begin(), season.end(),
                                        [&](const auto& match) { return match->Division == division->Id; });
                ASSERT_NE(own, season.end());
                // Only the pairings are read; no game is played, so the role's date stays the same
                // for every club.
                std::vector<TeamVs> opening = (*own)->GetBattleTeams(*(*own)->FirstSchedule());
                EXPECT_TRUE(std::any_of(opening.begin(), opening.end(), [&](const TeamVs& vs) {
                    return EnumValue(vs.AwayTeam) == club->Id || EnumValue(vs.HomeTeam) == club->Id;
                })) << EnumToString(league) << " club " << club->Id;
            }
    }
}

// Four clubs and four rows of two matchups give 8 games. Each row names the numbers 1 to 4 once,
// so each club should finish with 4 schedule units.
TEST_F(RegularSeasonTest, ATableWithAClashAndAFirstDayRowStillPlaysEveryGameAndEnds) {
    constexpr int East = 100101;
    constexpr ConfTeamEnum Clubs[] = {ConfTeamEnum::NYY, ConfTeamEnum::BAL, ConfTeamEnum::LAD, ConfTeamEnum::ATL};
    std::vector<ConfTeam> clubs;
    for (ConfTeamEnum club : Clubs)
        clubs.push_back(Club(club, East, 1, ConfMatchEnum::CLB));
    UseConfigRows<ConfTeam>(clubs);
    UseConfigRows<ConfDivision>({Division(East, ConfMatchEnum::CLB)});
    std::vector<ConfSchedule> rows;
    // The first element spells out the tuple type, which lets the others be plain braces. Row 1
    // falls on day 0, and rows 2 and 3 share day 2.
    for (auto [id, day, matchups] : {std::tuple{1, 0, "1:2|3:4"}, {2, 2, "1:3|2:4"}, {3, 2, "4:1|3:2"},
                                     {4, 3, "2:1|4:3"}}) {
        ConfSchedule row;
        row.Id = id;
        row.MatchId = EnumValue(ConfMatchEnum::CLB);
        row.Stage = 1;
        row.DaySinceStart = day;
        std::vector<std::string> entries = CellText::Split(matchups, '|');
        row.RoundMatchups = ListString(2);
        (*row.RoundMatchups)[0] = entries[0];
        (*row.RoundMatchups)[1] = entries[1];
        rows.push_back(row);
    }
    UseConfigRows<ConfSchedule>(rows);
    Platform::EngineLog::ClearRecent();
    // The two days reported fit the row on day 0 and the day that two rows share.
    EXPECT_EQ(ScheduleTableCheck::LogUnplayableDays(), 2);

    auto seasons = StartLeague(ConfMatchEnum::CLB);
    PlayDays(DaysToPlay);
    ASSERT_EQ(seasons.size(), 1u);
    EXPECT_EQ(seasons[0]->state, MatchScheduleState::END);
    EXPECT_TRUE(seasons[0]->IsAllEnd());
    EXPECT_EQ(matchDay_.games.size(), 8u);
    for (ConfTeamEnum club : Clubs)
        EXPECT_EQ(seasons[0]->GetTeamData(EnumValue(club))->_scheduleUnitDict.size(), 4u) << EnumToString(club);
}

TEST_F(RegularSeasonTest, ADamagedCompetitionInTheCareerFileIsEndedAndTheRestLoads) {
    UseShippedTables();
    Data::MatchData::MatchList seasons = StartLeague(ConfMatchEnum::CLB);
    // Seasons 1 to 3 are damaged, each in its own way, and season 0 stays intact for comparison.
    ASSERT_GE(seasons.size(), 4u);
    seasons[1]->_schedules[3]->scheduleId = 1002101;  // a MiPB row
    seasons[2]->UpdateTeam(std::make_shared<TeamData>(999));  // no club
    seasons[3]->state = static_cast<MatchScheduleState>(1);
    // A value outside the competitions shows that the rest of the role still loads. 3.5 is exact
    // in binary, so comparing with == is sound.
    role_->Fatigue = 3.5f;
    Data::RoleDataExtensions::MarkDirty(*role_);

    // Cleared just before loading, so the error count below covers the load alone.
    Platform::EngineLog::ClearRecent();
    Manager().LoadRoleData(role_->RoleId);
    auto loaded = Manager().RoleData;
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Fatigue, 3.5f);
    auto back = loaded->matchData().GetMatchList(ConfMatchEnum::CLB);
    // Damaged competitions stay in the list, ended, which keeps the indexes below lined up with
    // the seasons above.
    ASSERT_EQ(back.size(), seasons.size());
    EXPECT_TRUE(back[0]->IsPlaying());
    for (std::size_t i = 1; i < 4; ++i)
        EXPECT_EQ(back[i]->state, MatchScheduleState::END) << i;
    std::string file = Data::SaveFiles::Career(role_->RoleId);
    // One error line for each of the three damaged competitions, and none for the intact ones.
    ASSERT_EQ(Testing::ErrorLines(), 3);
    std::vector<std::string> lines = Platform::EngineLog::RecentLines();
    for (std::string_view key : {"key 3", "key 4", "key 6"}) {
        // File, league and key must all stand in the same line; finding them spread over several
        // lines does not count.
        bool named = std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(file) != std::string::npos && line.find("CLB") != std::string::npos &&
                   line.find(key) != std::string::npos;
        });
        EXPECT_TRUE(named) << key;
    }
    // An ended competition is never played.
    EXPECT_EQ(back[1]->PickMatchingSchedule(back[1]->_schedules[0]->startDate), nullptr);
}

}  // namespace
}  // namespace Pellagon
