/*
 * Plays match days through the battle manager and checks which simulated run is kept and what the
 * day does to the role, the standings and the schedules. Most tests put the club's scores into
 * script_, play a day, then compare the number of runs with the number kept. The later tests draw
 * thousands of generated scores and check their range and odds, then play whole days of three
 * leagues and compare the team lines before and after.
 */
#include <gtest/gtest.h>

#include "MatchDayFixture.h"
#include "competitions/CLBRegularMatch.h"
#include "foundation/config/enums/ConfAchvTriggerEnum.h"
#include "foundation/config/enums/ConfRoleStatEnum.h"

#include <map>
#include <set>
#include <tuple>

namespace Pellagon {
namespace {

using Battle::BattleManager;
using Sim::MatchResult;

// The helpers build on each other: StartSeasons gives the season, ClubSchedule finds the club's
// first game in it and moves today to that day, and PlayFirstDay plays it.
class BattleManagerTest : public Testing::MatchDayTest {
protected:
    static int ResultCount() { return static_cast<int>(FastLink::Result()->GetAllEvents().size()); }
    // The role's CLB regular seasons, started today; the club's first schedule is played.
    std::shared_ptr<MatchBase> StartSeasons() {
        auto seasons = role_->matchData().CreateRegularMatchs(ConfMatchEnum::CLB);
        for (const auto& season : seasons)
            season->StartSeason(role_->today);
        // Every division's season is started, but only the first is returned. It has to be the one
        // with the role's club, or ClubSchedule throws.
        return seasons.front();
    }
    // The club's opponent in the schedule; NONE when the club rests.
    ConfTeamEnum Opponent(const MatchBase& season, const MatchSchedule& schedule) const {
        for (const TeamVs& vs : season.GetBattleTeams(schedule))
            if (vs.AwayTeam == club_ || vs.HomeTeam == club_)
                return vs.AwayTeam == club_ ? vs.HomeTeam : vs.AwayTeam;
        return ConfTeamEnum::NONE;
    }
    // The first schedule the club plays in; today becomes its day.
    MatchSchedule& ClubSchedule(const MatchBase& season) {
        for (const auto& schedule : season._schedules)
            if (Opponent(season, *schedule) != ConfTeamEnum::NONE) {
                // This changes the role's day as well as finding the schedule, so a test that
                // reads today afterwards gets the day of the game.
                role_->today = schedule->startDate;
                return *schedule;
            }
        throw std::logic_error("the club plays no schedule");
    }
    std::shared_ptr<BattleResult> PlayFirstDay(const std::shared_ptr<MatchBase>& season) {
        // The arguments are evaluated before the call begins, so today is already the day of the
        // schedule when the game is played.
        return BattleManager::Instance().DoBattle(*season, ClubSchedule(*season));
    }
};

TEST_F(BattleManagerTest, APlayoffRejectsAWideWinAndKeepsANineToFourWin) {
    role_->matchData().CreateRegularMatchs(ConfMatchEnum::CLB);
    // The second club of the division is the opponent, which holds only while the role's own club
    // is not in that place.
    ConfTeamEnum opponent = static_cast<ConfTeamEnum>(
        ConfigManger::Instance().GetTeamsByDivision(ConfMatchEnum::CLB, 100101).at(1)->Id);
    auto playoff = Playoff(opponent);
    // Scores are given as the club's, then the opponent's. Both are wins, so only the margin can
    // reject the first: 11-3 is a gap of 8 and is played again, 9-4 a gap of 5 and is kept.
    script_ = {{11, 3}, {9, 4}};
    DrawWant(true, ConfMatchEnum::CLB, opponent);
    auto result = Play(*playoff);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(runs_, 2);
    EXPECT_EQ(kept_, 1);
    auto [mine, theirs] = Lines(*result->BattleData);
    EXPECT_EQ(std::make_pair(mine->CurrentRoundScore, theirs->CurrentRoundScore), std::make_pair(9, 4));
    EXPECT_EQ(playoff->GetBigScore(EnumValue(club_), 1), 1);  // the series goes on
    // A CLB playoff game costs 12 energy; the regular season games in these tests cost 10 and the
    // CBC game 15.
    EXPECT_EQ(role_->energy, 100 - 12);
    EXPECT_EQ(ResultCount(), 1);
}

TEST_F(BattleManagerTest, WithAWinWantedAndNoWinInThirtyRunsTheThirtiethStands) {
    auto season = StartSeasons();
    // The schedule is looked up here and not through PlayFirstDay, because the wanted win is set
    // up for a particular opponent.
    MatchSchedule& schedule = ClubSchedule(*season);
    script_ = std::vector<Score>(29, Score{0, 1});
    // The last score is also a loss, but it differs from the 29 before it, so finding 2-5 in the
    // record proves that the thirtieth run was kept and not an earlier one.
    script_.push_back({2, 5});
    DrawWant(true, ConfMatchEnum::CLB, Opponent(*season, schedule));
    auto result = BattleManager::Instance().DoBattle(*season, schedule);
    EXPECT_EQ(runs_, BattleManager::MaxRuns);
    EXPECT_EQ(kept_, 1);
    auto [mine, theirs] = Lines(*result->BattleData);
    EXPECT_EQ(std::make_tuple(mine->CurrentRoundScore, theirs->CurrentRoundScore, mine->gamePlayedLose),
              std::make_tuple(2, 5, 1));
    EXPECT_EQ(schedule.state, MatchScheduleState::END);
}

TEST_F(BattleManagerTest, ALeagueDrawStandsAtOnceAndLeavesNoWinHistory) {
    auto season = StartSeasons();
    script_ = {{3, 3}};
    auto result = PlayFirstDay(season);
    EXPECT_EQ(runs_, 1);
    EXPECT_EQ(kept_, 1);
    auto [mine, theirs] = Lines(*result->BattleData);
    // A draw keeps its score in the line but adds no game played to either club.
    EXPECT_EQ(std::make_tuple(mine->gamePlayed, theirs->gamePlayed, mine->CurrentRoundScore), std::make_tuple(0, 0, 3));
    for (const auto& [matchId, year, club, won] : winHistory_->updates)
        EXPECT_NE(club, club_);
    // Every other pairing of the four divisions had a generated score: two clubs each.
    EXPECT_EQ(static_cast<int>(winHistory_->updates.size()), result->BattleData->TeamCount() - 2);
}

TEST_F(BattleManagerTest, AnInjuredRolePlaysOneUnsteeredRunPaysTheCostAndGetsNothingElse) {
    auto season = StartSeasons();
    injured_ = true;
    // With this switch on, a 1-4 loss would be played again for a healthy role. A single run shows
    // that the switch was not consulted.
    DevData::mustBeWin = true;  // the injury comes first
    script_ = {{1, 4}};
    summary_->Fans = 1000;
    auto result = PlayFirstDay(season);
    EXPECT_EQ(runs_, 1);
    EXPECT_EQ(kept_, 1);
    EXPECT_EQ(result->BattleData->absenceReason, PlayerAbsenceReason::Injured);
    EXPECT_EQ(role_->energy, 90);
    EXPECT_EQ(result->BattleExp.TotalExp, 0);
    EXPECT_EQ(role_->FreeExp, 0);
    EXPECT_EQ(result->BattleData->viewer, 0);
    EXPECT_EQ(summary_->Fans, 1000);
    EXPECT_EQ(ResultCount(), 1);
}

struct SwitchCase {
    const char* name;
    // The flag belongs to the whole process, so it has to be off again before another test plays a
    // game.
    std::atomic<bool>* flag;
    Testing::MatchDayTest::Score never;  // the club's only score, which never meets the switch
};

class DeveloperSwitchTest : public BattleManagerTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(DeveloperSwitchTest, ASwitchNeverMetStopsAfterThirtyRunsAndIsNamed) {
    auto season = StartSeasons();
    *GetParam().flag = true;
    // One scripted score serves all the runs, so the switch stays unmet until the limit of thirty.
    script_ = {GetParam().never};
    Platform::EngineLog::ClearRecent();
    PlayFirstDay(season);
    EXPECT_EQ(runs_, BattleManager::MaxRuns);
    EXPECT_EQ(kept_, 1);
    // The log must name the switch and the number of runs, since the score that was kept does not
    // satisfy the switch.
    EXPECT_TRUE(LogHas({GetParam().name, "30"}));
}

// Each score is the opposite of what its switch asks for: 2-1 is no draw and no loss, and 1-2 is
// no win. The name is also used as the suffix of the test.
INSTANTIATE_TEST_SUITE_P(Switches, DeveloperSwitchTest,
                         ::testing::Values(SwitchCase{"draw", &DevData::draw, {2, 1}},
                                           SwitchCase{"mustBeWin", &DevData::mustBeWin, {1, 2}},
                                           SwitchCase{"mustBeLose", &DevData::mustBeLose, {2, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BattleManagerTest, ASwitchThatIsMetStandsAtOnce) {
    auto season = StartSeasons();
    DevData::mustBeLose = true;
    // The first two runs are wins and are thrown away. The third is a loss, so it stands after 3
    // runs, well before the limit.
    script_ = {{2, 1}, {2, 1}, {0, 6}};
    auto result = PlayFirstDay(season);
    EXPECT_EQ(runs_, 3);
    EXPECT_EQ(Lines(*result->BattleData).first->gamePlayedLose, 1);
}

TEST_F(BattleManagerTest, ANationalNonMemberPlaysWithoutTheRoleAndTheDayStillCounts) {
    // The role has a national team code but no call-up, so its team plays and the role is absent
    // as NotInvited.
    role_->NationalTeamCode = ConfTeamEnum::Z_AMERICA;
    auto cbc = std::make_shared<Testing::FixedPairings<CBCMatch>>(ConfMatchEnum::CBC, 1, 0);
    cbc->pairings = {TeamVs(ConfTeamEnum::Z_AMERICA, ConfTeamEnum::Z_EUROPE, 0, 0),
                     TeamVs(ConfTeamEnum::Z_ASIA, ConfTeamEnum::Z_OTHERREGION, 0, 0)};
    AddSchedule(*cbc, 2001101);
    script_ = {{5, 2}};
    auto result = Play(*cbc);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(kept_, 1);
    EXPECT_EQ(result->BattleData->absenceReason, PlayerAbsenceReason::NotInvited);
    EXPECT_EQ(result->BattleData->UserPlayer(), nullptr);
    EXPECT_EQ(role_->energy, 85);
    EXPECT_EQ(ResultCount(), 1);
    // Playing one match does not look for finished playoffs; CheckTodayBattle does that for the
    // day.
    EXPECT_EQ(seasons_->finishedPlayoffChecks, 0);
    const std::vector<CBCVS>* played = cbc->GetRoundResult(1);
    ASSERT_NE(played, nullptr);
    ASSERT_EQ(played->size(), 2u);
    EXPECT_EQ(std::make_pair((*played)[0].AwayScore, (*played)[0].HomeScore), std::make_pair(5, 2));
    // The second pairing does not involve the role's team and gets a generated score, which is
    // never a draw, so the two numbers must differ.
    EXPECT_NE((*played)[1].AwayScore, (*played)[1].HomeScore);
}

TEST_F(BattleManagerTest, TheRolesGameIsRecordedLineByLineWithPaddedInnings) {
    auto season = StartSeasons();
    // No score is scripted, so the expected values are read from the simulator that the result
    // carries.
    auto result = PlayFirstDay(season);
    const Data::BattleData& day = *result->BattleData;
    ASSERT_NE(day.UserPlayer(), nullptr);
    EXPECT_EQ(result->Simulator->GetAwayTeam().GetRun(), day.TeamAt(0)->CurrentRoundScore);
    auto [mine, theirs] = Lines(day);
    const auto& lines = mine->GetPlayers(day.scheduleId, role_->today);
    // The club may be the away or the home side, so its team code picks which simulated side to
    // count. The record must hold one line for each player in that side's game history.
    EXPECT_EQ(lines.size(), (EnumValue(mine->TeamCode()) == EnumValue(result->Simulator->GetAwayTeam().TeamCode())
                                 ? result->Simulator->GetAwayTeam()
                                 : result->Simulator->GetHomeTeam())
                                .GetAllPlayersInGameHistory()
                                .size());
    // The side with fewer innings is padded, so both lists have the same length and can be shown
    // under each other.
    EXPECT_EQ(mine->GetInningNineCount(), theirs->GetInningNineCount());
    EXPECT_EQ(role_->energy, 90);
    EXPECT_GT(result->BattleExp.TotalExp, 0);
    EXPECT_EQ(role_->FreeExp, result->BattleExp.TotalExp);
    EXPECT_GT(day.viewer, 0);
    EXPECT_EQ(messages_->battleMessages, 1);
    EXPECT_FALSE(contracts_->goals.empty());
    EXPECT_EQ(contracts_->goals.front(), std::make_pair(ConfPersonalGoalTypeEnum::G_GAME_PLAYED, 1));
    EXPECT_EQ(summary_->GetStatData(role_->today.Year()).GetData(ConfRoleStatEnum::G_GAMEPLAY), 1);
}

TEST_F(BattleManagerTest, ExperienceAddsTheStartersBonusTheRatingAndTheLastCheer) {
    auto day = std::make_shared<Data::BattleData>();
    day->scheduleId = 1001101;  // 30 experience
    // The role's line is looked up through this club, so the record needs it before any experience
    // is worked out. The team line is added by hand, without a season.
    day->SetMyBattleClubId(club_);
    auto line = std::make_shared<TeamData>(EnumValue(club_));
    auto player = PlayerData::Create(summary_->roleId, EnumValue(club_), 1, 1, false, true);
    // The line has to carry today's date, because a line of another day does not count as the
    // role's game.
    player->SetPitcher("6.0", 3, 1, 1, 1, 5, 5.0f, false, role_->today);
    line->AddPlayer(1001101, player);
    day->_teams.Add(line);
    BattleExp plain = BattleManager::Instance().CalculateExp(*day);
    EXPECT_EQ(std::make_tuple(plain.BaseExp, plain.InGameBonus, plain.TotalExp), std::make_tuple(30, 1.0f, 69));
    role_->cheerleaderData.SetCheerId(10);
    role_->cheerleaderData.SetLeftRounds(1);
    // Working out experience is not a mere query: it uses up a round of the cheer. The same record
    // gives 69 without a cheer and 72 with one, and the last round goes from 1 to 0, which sends
    // the message.
    BattleExp cheered = BattleManager::Instance().CalculateExp(*day);
    EXPECT_EQ(cheered.TotalExp, 72);
    EXPECT_EQ(role_->cheerleaderData.LeftRounds, 0);
    EXPECT_EQ(messages_->luckyBallMessages, 1);
}

// A regular season's schedule that can never be played ends, so the season can; a playoff's stays
// open for its bracket.
TEST_F(BattleManagerTest, AnEmptyMatchupListIsLoggedGivesNoResultAndEndsOnlyARegularSchedule) {
    std::shared_ptr<MatchBase> regular =
        std::make_shared<Testing::FixedPairings<CLBRegularMatch>>(ConfMatchEnum::CLB, 1, 100101);
    // Both matches are held as MatchBase pointers so that the two tuples below have one type, as a
    // braced list in a loop needs.
    std::shared_ptr<MatchBase> playoff = std::make_shared<Testing::FixedPairings<CLBPlayoffMatch>>(ConfMatchEnum::CLB, 2, 0);
    for (const auto& [match, scheduleId, after] :
         {std::make_tuple(regular, 1001101, MatchScheduleState::END),
          std::make_tuple(playoff, 1001201, MatchScheduleState::PLAYING)}) {
        // The pairings are never filled in, so the matchup list of this schedule is empty.
        MatchSchedule& schedule = AddSchedule(*match, scheduleId);
        Platform::EngineLog::ClearRecent();
        EXPECT_EQ(Play(*match), nullptr);
        EXPECT_TRUE(LogHas({"CLB", std::to_string(scheduleId)})) << scheduleId;
        EXPECT_EQ(schedule.state, after) << scheduleId;
    }
    EXPECT_EQ(ResultCount(), 0);
}

TEST_F(BattleManagerTest, APairingOfAClubWithoutARowIsLoggedAndTheRestIsPlayed) {
    auto season = StartSeasons();
    auto fixed = std::make_shared<Testing::FixedPairings<CLBRegularMatch>>(ConfMatchEnum::CLB, 1, season->Division);
    fixed->pairings = season->GetBattleTeams(*season->FirstSchedule());
    // Club 99999 has no row, while its opponent is a real club that already plays in the first
    // pairing.
    fixed->pairings.emplace_back(static_cast<ConfTeamEnum>(99999), fixed->pairings.front().HomeTeam, 0, 0);
    AddSchedule(*fixed, 1001101);
    Platform::EngineLog::ClearRecent();
    auto result = Play(*fixed);
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(LogHas({"CLB", "1001101", "99999"}));
    // Only the added pairing is left out: with n real pairings the list has n + 1 entries and the
    // record 2n lines.
    EXPECT_EQ(result->BattleData->TeamCount(), 2 * static_cast<int>(fixed->pairings.size() - 1));
}

TEST_F(BattleManagerTest, TheNextScheduleIsLookedForSevenDaysAhead) {
    // These are the two sides of the limit: a game 7 days ahead is found, one 8 days ahead is not.
    for (int ahead : {7, 8}) {
        auto fixed = std::make_shared<Testing::FixedPairings<CLBRegularMatch>>(ConfMatchEnum::CLB, 1, 100101);
        fixed->pairings = {TeamVs(ConfTeamEnum::NONE, club_, 0, 0)};
        AddSchedule(*fixed, 1001101).startDate = role_->today.AddDays(ahead);
        // Each pass clears the league first, or the match from the first pass, 7 days ahead, would
        // still be found in the second.
        role_->matchData().ClearMatches(ConfMatchEnum::CLB);
        role_->matchData().CreateRegularMatchs(ConfMatchEnum::CLB).push_back(fixed);
        auto next = BattleManager::Instance().GetNextSchedule(EnumValue(club_));
        EXPECT_EQ(next != nullptr, ahead == 7) << ahead;
        // The id after the club's own is in no pairing, so nothing is found for it even when the
        // game is near enough.
        EXPECT_EQ(BattleManager::Instance().GetNextSchedule(EnumValue(club_) + 1), nullptr) << ahead;
    }
    // A playoff's open schedule is the next one even when the club's series is over.
    auto playoff = std::make_shared<Testing::FixedPairings<CLBPlayoffMatch>>(ConfMatchEnum::CLB, 2, 0);
    AddSchedule(*playoff, 1001201).startDate = role_->today.AddDays(3);
    role_->matchData().CreatePlayoffMatch(ConfMatchEnum::CLB).push_back(playoff);
    // This playoff has no pairings at all, so its schedule is found by its state and date and not
    // by the club.
    EXPECT_EQ(BattleManager::Instance().GetNextSchedule(EnumValue(club_)), playoff->_schedules.back());
}

TEST_F(BattleManagerTest, ADayChecksThePlayoffAndTournamentEndsFirstAndDropsLowerLeagues) {
    role_->matchData().CreateRegularMatchs(ConfMatchEnum::CLB);
    auto mipb = role_->matchData().CreateRegularMatchs(ConfMatchEnum::MiPB);
    // The role now plays in MiPB, so the day drops the CLB seasons as those of a lower league and
    // keeps its own.
    summary_->matchId = ConfMatchEnum::MiPB;
    BattleManager::Instance().CheckTodayBattle();
    EXPECT_EQ(seasons_->finishedPlayoffChecks, 1);
    EXPECT_TRUE(role_->matchData().GetMatchList(ConfMatchEnum::CLB).empty());
    EXPECT_FALSE(role_->matchData().GetMatchList(ConfMatchEnum::MiPB).empty());
    EXPECT_EQ(ResultCount(), 0);
}

TEST_F(BattleManagerTest, AWinOfTheRolesClubBringsFansOfItsViewers) {
    auto season = StartSeasons();
    summary_->Fans = 1000;
    script_ = {{5, 2}};
    auto result = PlayFirstDay(season);
    ASSERT_NE(result, nullptr);
    const int viewers = result->BattleData->viewer;
    const int audience = result->BattleData->Schedule()->Audience;
    // With an audience of 3000 the viewers lie between 1050 and 3049. A tenth of them, rounded
    // down, become fans: 105 to 304.
    EXPECT_GE(viewers, audience / 3 + 50);
    EXPECT_LT(viewers, audience + 50);
    EXPECT_EQ(summary_->Fans, 1000 + viewers / 10);
    bool reported = false;
    // A day may report other achievements as well, so the calls are searched for this one and no
    // order is assumed.
    for (const auto& call : achievements_->calls)
        reported |= call.trigger == EnumValue(ConfAchvTriggerEnum::FANS_NUMBER) && call.delta == viewers / 10;
    EXPECT_TRUE(reported);
}

// A season of one schedule: the day plays it, ends the season and counts the role's game.
TEST_F(BattleManagerTest, ADayEndsAFinishedSeasonAndCountsTheRolesGame) {
    // These seasons serve only to find the division and a rival in it. They are cleared and
    // created again below, and the one-game season then takes the first place.
    auto seasons = role_->matchData().CreateRegularMatchs(ConfMatchEnum::CLB);
    auto mine = seasons.front();
    ConfTeamEnum rival = static_cast<ConfTeamEnum>(
        ConfigManger::Instance().GetTeamsByDivision(ConfMatchEnum::CLB, mine->Division).at(1)->Id);
    auto fixed = std::make_shared<Testing::FixedPairings<CLBRegularMatch>>(ConfMatchEnum::CLB, 1, mine->Division);
    fixed->pairings = {TeamVs(rival, club_, 0, 0)};
    AddSchedule(*fixed, 1001101);
    role_->matchData().ClearMatches(ConfMatchEnum::CLB);
    // The new season is put into the role's own list, where CheckTodayBattle finds it. The other
    // divisions stay in the list but were never started, so exactly one season end is expected.
    role_->matchData().CreateRegularMatchs(ConfMatchEnum::CLB).front() = fixed;
    BattleManager::Instance().CheckTodayBattle();
    ASSERT_NE(fixed->TodayBattleResult, nullptr);
    ASSERT_EQ(seasons_->ends.size(), 1u);
    EXPECT_EQ(seasons_->ends[0].stage, MatchStage::REGULAR);
    EXPECT_EQ(seasons_->ends[0].division, mine->Division);
    bool counted = false;
    for (const auto& call : achievements_->calls)
        counted |= call.trigger == EnumValue(ConfAchvTriggerEnum::CLB_PLAYGAME) && call.delta == 1;
    EXPECT_TRUE(counted);
    // The standings rows of the role's league, competition after competition.
    std::vector<TeamRankData> rows = BattleManager::Instance().GetTeamRankDatas();
    // The lines are added up over every CLB season, including those that were not played today,
    // because the standings have a row for each.
    std::size_t lines = 0;
    for (const auto& season : role_->matchData().GetMatchList(ConfMatchEnum::CLB))
        lines += season->GetTeamDatas().size();
    EXPECT_EQ(rows.size(), lines);
    EXPECT_EQ(BattleManager::Instance().GetTeamRoundScoreDatas(*fixed->_schedules.back()).size(), 1u);
}

}  // namespace
}  // namespace Pellagon

namespace Pellagon {
namespace {

using Battle::BattleManager;

// What 10,000 seeded generated scores of a competition and stage must show.
struct ScoreCase {
    const char* name;
    ConfMatchEnum matchId;
    MatchStage stage;
    int cap, blowoutBottom, blowoutTop;
    double blowoutChance;
};

class GeneratedScoreTest : public Testing::MatchDayTest, public ::testing::WithParamInterface<ScoreCase> {};

// A close score stays within 0 .. cap (the cap only as a raised tie of cap - 1) and within 5 runs
// in a playoff; a blowout lies between its bottom and top against 0 .. min(high, cap) - 1.
TEST_P(GeneratedScoreTest, ScoresFollowTheTableAndAreNeverDrawn) {
    const ScoreCase& c = GetParam();
    const bool playoff = c.stage == MatchStage::PLAYOFF;
    const ConfTeamEnum away = ConfTeamEnum::NYY, home = ConfTeamEnum::BOS;
    int blowouts = 0, awayHigh = 0;
    for (int i = 0; i < 10000; ++i) {
        // Starting at -1 means that an output which is never written fails the checks on draws and
        // on the lower bound.
        int a = -1, h = -1;
        BattleManager::Instance().FakeSimTeamScore(c.stage, c.matchId, away, home, a, h);
        ASSERT_NE(a, h);
        const int high = std::max(a, h), low = std::min(a, h);
        ASSERT_GE(low, 0);
        // With a cap of 11, a tie of 10-10 is raised to 11-10, so 11 is close only against 10. An
        // 11-4 can only be a blowout.
        const bool closeScore = high < c.cap || (high == c.cap && low == c.cap - 1);
        const bool closeMargin = !playoff || high - low <= 5;
        // With a cap of 11, 15-10 is a possible blowout and 15-11 is not, because the loser stays
        // below the lower of the winner's score and the cap.
        const bool blowout = high >= c.blowoutBottom && high <= c.blowoutTop && low < std::min(high, c.cap);
        ASSERT_TRUE((closeScore && closeMargin) || blowout) << a << "-" << h;
        // Blowouts that look like close scores, such as 10-6 in a CLB playoff, are not counted.
        // The share is therefore checked only from above: a chance of 0.2 allows up to 2400 of the
        // 10000.
        blowouts += !(closeScore && closeMargin);
        awayHigh += a > h;
    }
    // Scores out of the close range come from blowouts only, at about their chance.
    EXPECT_LE(blowouts / 10000.0, c.blowoutChance * 1.2);
    const float awayPrestige = ConfigManger::Instance().GetConfTeamByID(away)->PrestigeRatio;
    const float homePrestige = ConfigManger::Instance().GetConfTeamByID(home)->PrestigeRatio;
    // The winner is drawn by prestige. Two clubs of equal prestige would give 0.5, and a share
    // from 0.48 to 0.52 would pass.
    EXPECT_NEAR(awayHigh / 10000.0, awayPrestige / (awayPrestige + homePrestige), 0.02);
}

INSTANTIATE_TEST_SUITE_P(
    Competitions, GeneratedScoreTest,
    ::testing::Values(ScoreCase{"CLBRegular", ConfMatchEnum::CLB, MatchStage::REGULAR, 11, 11, 20, 0.2},
                      ScoreCase{"CLBPlayoff", ConfMatchEnum::CLB, MatchStage::PLAYOFF, 11, 10, 10, 0.2},
                      ScoreCase{"MiPBRegular", ConfMatchEnum::MiPB, MatchStage::REGULAR, 10, 10, 18, 0.1},
                      ScoreCase{"MPBPlayoff", ConfMatchEnum::MPB, MatchStage::PLAYOFF, 9, 9, 10, 0.05},
                      ScoreCase{"Tournament", ConfMatchEnum::WBC, MatchStage::REGULAR, 9, 9, 15, 0.05}),
    [](const auto& info) { return std::string(info.param.name); });

// This runs once and without a parameter, although the fixture takes one, so GetParam must not be
// called here.
TEST_F(GeneratedScoreTest, TheBlowoutsOfACLBSeasonReachTheirWholeRange) {
    std::set<int> highs;
    for (int i = 0; i < 10000; ++i) {
        int a = 0, h = 0;
        BattleManager::Instance().FakeSimTeamScore(MatchStage::REGULAR, ConfMatchEnum::CLB, ConfTeamEnum::NYY,
                                                   ConfTeamEnum::BOS, a, h);
        highs.insert(std::max(a, h));
    }
    EXPECT_EQ(*highs.begin(), 1);
    EXPECT_EQ(*highs.rbegin(), 20);
    // With 1 as the lowest and 20 as the highest, a size of 20 means that every winning score
    // between them came up. 0 cannot, because a winner has at least one run.
    EXPECT_EQ(highs.size(), 20u);
}

// Over seeded days of every league: every pairing of a played schedule has exactly one result,
// every club line grows by the games it played, and the two sides of every game agree.
TEST_F(GeneratedScoreTest, EveryPairingOfAPlayedDayHasOneResultThatBothSidesAgreeOn) {
    for (ConfMatchEnum league : {ConfMatchEnum::CLB, ConfMatchEnum::MiPB, ConfMatchEnum::MPB}) {
        UseLeague(league);
        // All three leagues are cleared, so the seasons of the league before do not take part in
        // the days of this one.
        for (ConfMatchEnum other : {ConfMatchEnum::CLB, ConfMatchEnum::MiPB, ConfMatchEnum::MPB})
            role_->matchData().ClearMatches(other);
        int simulated = 0;
        auto seasons = role_->matchData().CreateRegularMatchs(league);
        for (const auto& season : seasons)
            season->StartSeason(role_->today);
        for (int day = 0; day < 6; ++day) {
            // Each league and day has its own fixed seed, set before anything is played, so a
            // failing day can be repeated with the same scores.
            BattleManager::SeedForTest(static_cast<std::uint32_t>(100 * EnumValue(league) + day));
            std::map<int, std::tuple<int, int, int>> before;  // club -> wins, losses, games with a result
            // The season's lines are running totals that playing changes in place, so they are
            // copied by value before the day is played.
            for (const auto& season : seasons)
                for (const auto& line : season->GetTeamDatas())
                    before[line->teamCode] = {line->gamePlayedWin, line->gamePlayedLose, line->gamePlayed};
            // The first season's date stands for all of them: every division must have a result on
            // this day.
            role_->today = seasons.front()->ScheduleAt(day)->startDate;
            FastLink::Result()->Reset();
            BattleManager::Instance().CheckTodayBattle();
            for (const auto& season : seasons) {
                auto result = std::dynamic_pointer_cast<BattleResult>(season->TodayBattleResult);
                ASSERT_NE(result, nullptr) << EnumToString(league) << " day " << day;
                const Data::BattleData& record = *result->BattleData;
                // A simulator is present only where the role's game was played in full. The check
                // after the six days makes sure that this happened at least once in each league.
                simulated += result->Simulator != nullptr;
                std::map<int, int> games;
                // Two lines make one game, the away club at the even index and the home club after
                // it.
                for (int k = 0; k < record.TeamCount(); k += 2) {
                    const auto& away = record.TeamAt(k);
                    const auto& home = record.TeamAt(k + 1);
                    ++games[away->teamCode];
                    ++games[home->teamCode];
                    const int drawn = away->CurrentRoundScore == home->CurrentRoundScore;
                    auto [aw, al, ag] = before[away->teamCode];
                    auto [hw, hl, hg] = before[home->teamCode];
                    const bool awayWon = away->CurrentRoundScore > home->CurrentRoundScore;
                    EXPECT_EQ(away->gamePlayedWin - aw, awayWon && !drawn);
                    EXPECT_EQ(home->gamePlayedWin - hw, !awayWon && !drawn);
                    // On a draw awayWon is false as well, so drawn has to be tested too, or the
                    // away club would be expected to have lost.
                    EXPECT_EQ(away->gamePlayedLose - al, !awayWon && !drawn);
                    EXPECT_EQ(home->gamePlayedLose - hl, awayWon && !drawn);
                    // A decided game adds 1 to gamePlayed and a draw adds 0. Adding drawn, which
                    // is 1 for a draw, gives exactly one game in both cases.
                    EXPECT_EQ(away->gamePlayed - ag + drawn, 1);
                    EXPECT_EQ(home->gamePlayed - hg + drawn, 1);
                }
                for (const auto& [club, count] : games)
                    EXPECT_EQ(count, 1) << club;
                // Two lines for each pairing of the schedule means that no game was left out of
                // the record.
                EXPECT_EQ(static_cast<std::size_t>(record.TeamCount()),
                          2 * season->GetBattleTeams(*season->ScheduleAt(day)).size());
            }
        }
        EXPECT_GT(simulated, 0) << EnumToString(league);
    }
}

}  // namespace
}  // namespace Pellagon
