/*
 * Plays seeded games through GameSim and checks what must hold of them, then sets up single
 * situations by hand and checks one rule at a time. The fixture loads the shipped players and
 * keeps a role in scope, NewGame hands out an initialised game, and GameSimTestAccess sets its
 * count, outs and runners or calls one of its inner steps. Tests that loop over seeds also count
 * how often the case they are about came up, so that they can't pass by never meeting it. Career
 * tests put a fake behind SimPorts::CareerEffects and read what the game reported to it. The last
 * tests check the text that PlayTestGame writes to a stream.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "SimFixtures.h"
#include "foundation/config/enums/ConfAchvTriggerEnum.h"
#include "foundation/config/enums/ConfRoleStatEnum.h"
#include <sstream>

#include "sim/GameSim.h"
#include "sim/TestGame.h"

namespace Pellagon::Sim {

// Reaches into a game to set up the situations a test needs.
class GameSimTestAccess {
public:
    // Keeps a reference, so the game must outlive the accessor and stay where it is: build the
    // accessor on the test's own local game.
    explicit GameSimTestAccess(GameSim& game) : g(game) {}
    void SetOutsIfNoErrors(int value) { g.outsIfNoErrors = value; }
    int& OutsWithoutErrors(int pid) { return g.OutsWithoutErrors(pid); }
    void Record(TeamIndexer t, PlayerGameSim* p, TeamStatEnum s, int amt, bool fielding) { g.RecordStat(t, p, s, amt, fielding); }
    // Balls come first and strikes second. Both are ints, so swapped arguments would compile and
    // set the wrong count.
    void SetCount(int balls, int strikes) {
        g.balls = balls;
        g.strikes = strikes;
    }
    int Strikes() const { return g.strikes; }
    void Foul() { g.DoFoul(); }
    int Outs() const { return g.outs; }
    void SetOuts(int outs) { g.outs = outs; }
    // Bases are indexed from zero here: 0 is first base and 2 is third. Runner::To counts from one
    // instead, with 4 for home.
    void PutRunner(int base, const PlayerPtr& p) { g.bases[static_cast<std::size_t>(base)] = OccupiedBase{p, false}; }
    bool HasRunner(int base) const { return g.bases[static_cast<std::size_t>(base)].has_value(); }
    void SetInning(int inning) { g.inning = inning; }
    void CheckRelief(bool between) { g.CheckReliefPitcher(between); }
    int NumBases(const PlayerGameSim& batter, const DoBattedBallResult& ball) { return g.GetNumBases(batter, ball); }
    float ProbHit(const PlayerGameSim& batter, Position hitTo, const DoBattedBallResult& ball) { return g.ProbHit(batter, hitTo, ball); }
    // Uses the game's current batter, so a test calls NewBatter before this.
    Runners Advance(const GetBattedBallOutcomeResult& outcome, const DoBattedBallResult& ball) {
        return g.AdvanceRunners(outcome, ball, {}, g.CurrentBatter(), false);
    }
    // The flags go by the base a runner stands on: {true, false, false} sends the runner from
    // first.
    void ProcessSteals(std::array<bool, 3> stealing) { g.ProcessSteals(stealing, {}); }
    void NewBatter() { g.Offense().AdvanceToNextBatter(); }
    Team& Offense() { return g.Offense(); }

private:
    GameSim& g;
};

namespace {

using S = TeamStatEnum;

class GameSimTest : public ::testing::Test {
protected:
    void SetUp() override { Testing::ShippedPlayers(); }

    // A member is built before SetUp runs, so the role is already in place when the players are
    // loaded and when a test makes its game.
    Testing::ScopedRole role_;  // no role: every factor 0

    // The null ability and the empty club mean that no role player takes part. Tests that need one
    // call InitData themselves.
    static GameSim NewGame(std::uint32_t seed, ConfTeamEnum away = ConfTeamEnum::NYY, ConfTeamEnum home = ConfTeamEnum::BOS) {
        GameSim game(seed);
        game.InitData(ConfMatchEnum::MPB, away, home, nullptr, std::nullopt, false, true, false);
        return game;
    }
};

// Adds up one statistic over the players of the team's game history, to be held against the total
// that the team keeps itself.
int SumOfPlayers(const Team& team, S stat) {
    int sum = 0;
    for (const PlayerPtr& p : team.GetAllPlayersInGameHistory())
        sum += p->stat.Item(stat);
    return sum;
}

// Runs are tallied in three places: the side's pts, its inning scores and its players' r. All
// three must agree, so a run that reaches only some of them fails here, with the seed in the
// trace.
TEST_F(GameSimTest, GamesPlayToTheEndWithConsistentTotals) {
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        GameSim game(seed);
        game.InitData(ConfMatchEnum::MPB, ConfTeamEnum::NYY, ConfTeamEnum::BOS, nullptr, std::nullopt, false, true, false);
        game.Run();
        ASSERT_TRUE(game.IsGameOver());
        for (const Team* team : {&game.GetHomeTeam(), &game.GetAwayTeam()}) {
            const auto& innings = team->GetInningNineScores();
            int sum = 0;
            for (int runs : innings)
                sum += runs;
            EXPECT_EQ(team->Stat().Item(S::pts), sum);
            EXPECT_EQ(team->GetHit(), SumOfPlayers(*team, S::h));
            EXPECT_EQ(team->Stat().Item(S::pts), SumOfPlayers(*team, S::r));
            // No more than nine entries, but there may be fewer: a home side that already leads
            // doesn't bat in the ninth.
            EXPECT_LE(innings.size(), 9u);
        }
        // The away side bats first in each inning, so it has its nine whatever the score.
        EXPECT_GE(game.GetAwayTeam().GetInningCount(), 9);
    }
}

TEST_F(GameSimTest, LevelGamesEndAfterNineAndLeadingHomeSideSkipsItsLastHalf) {
    // Counts the drawn games, so that the checks in the draw branch are known to have run.
    int level = 0;
    for (std::uint32_t seed = 100; seed < 160; ++seed) {
        GameSim game = NewGame(seed);
        game.Run();
        const Team& home = game.GetHomeTeam();
        const Team& away = game.GetAwayTeam();
        EXPECT_EQ(away.GetInningCount(), 9);
        if (game.IsDraw()) {
            ++level;
            EXPECT_EQ(game.MatchResultInNineInning(), MatchResult::Draw);
            // With the score level the home side can't have skipped its ninth, so both sides have
            // batted nine times.
            EXPECT_EQ(home.GetInningCount(), 9);
        } else if (game.MatchResultInNineInning() == MatchResult::HomeWin) {
            // Either the home side led after the top of the ninth, or it won in its own ninth.
            EXPECT_TRUE(home.GetInningCount() == 8 || home.GetInningPts(9) > 0) << seed;
        }
    }
    EXPECT_GT(level, 0);
}

// The log count and the home score are taken after the first Run. A second call on a finished game
// must leave both as they are.
TEST_F(GameSimTest, SecondRunChangesNothing) {
    GameSim game = NewGame(5);
    game.Run();
    const auto logs = game.GetLogger().Count();
    const int home = game.GetHomeTeam().GetRun();
    game.Run();
    EXPECT_EQ(game.GetLogger().Count(), logs);
    EXPECT_EQ(game.GetHomeTeam().GetRun(), home);
}

TEST_F(GameSimTest, RoleClubMustPlay) {
    // LAD is neither of the two sides, so a role player of that club would have no team to play
    // in. InitData must throw rather than start such a game.
    GameSim game(1);
    BattleAbility ability = Testing::MakeAbility(7, Position::CF, 60);
    EXPECT_THROW(game.InitData(ConfMatchEnum::MPB, ConfTeamEnum::NYY, ConfTeamEnum::BOS, &ability, ConfTeamEnum::LAD,
                               false, true, false),
                 std::invalid_argument);
}

// One RunStep plays a half inning. The outs credited to the fielding players are summed before and
// after it, and the difference must be three.
TEST_F(GameSimTest, EveryCompletedHalfInningHasThreeOuts) {
    for (std::uint32_t seed = 200; seed < 220; ++seed) {
        GameSim game = NewGame(seed);
        while (!game.IsGameOver()) {
            // Inning, half and fielding side are read before the step, because the step moves the
            // game on and the sides change over.
            const int inning = game.GetNowInning();
            const bool top = game.IsTopInning();
            Team& fielding = game.GetDefenseTeam();
            int outsBefore = 0;
            for (const PlayerPtr& p : fielding.GetAllPlayersInGameHistory())
                outsBefore += p->stat.Item(S::outs);
            game.RunStep();
            int outsAfter = 0;
            for (const PlayerPtr& p : fielding.GetAllPlayersInGameHistory())
                outsAfter += p->stat.Item(S::outs);
            // A winning run in the last half can end the game with fewer than three outs, so a
            // bottom half from the ninth on that ends the game isn't checked. A top half that ends
            // it still is: a home side in the lead needs all three outs first.
            const bool walkOff = game.IsGameOver() && !top && inning >= 9;
            if (!walkOff) {
                EXPECT_EQ(outsAfter - outsBefore, 3) << seed << " inning " << inning;
            }
        }
    }
}

TEST_F(GameSimTest, NoPitchingChangeInTheFirstTwoInnings) {
    // Counts the changes over whole games. Without it the test would also pass if no pitcher were
    // ever replaced.
    int changes = 0;
    for (std::uint32_t seed = 300; seed < 340; ++seed) {
        GameSim game = NewGame(seed);
        game.Run();
        for (const LogBase& record : game.GetAllLogs())
            if (std::holds_alternative<SubLog>(record))
                ++changes;
        for (int inning : {1, 2})
            for (const LogBase& record : game.GetLogs(inning))
                EXPECT_FALSE(std::holds_alternative<SubLog>(record)) << seed;
    }
    EXPECT_GT(changes, 0);
}

TEST_F(GameSimTest, FoulAddsAStrikeOnlyBelowTwo) {
    GameSim game = NewGame(1);
    GameSimTestAccess access(game);
    // Each pair is the strike count before and after the foul. The last, {2, 2}, is the edge: a
    // foul can't strike the batter out, yet it is still logged.
    for (const auto& [before, after] : std::vector<std::pair<int, int>>{{0, 1}, {1, 2}, {2, 2}}) {
        access.SetCount(1, before);
        access.Foul();
        EXPECT_EQ(access.Strikes(), after);
        // The local vector keeps the records alive for the reference taken from its last element.
        const std::vector<LogBase> logs = game.GetLogs(1);
        const LogBase& last = logs.back();
        ASSERT_TRUE(std::holds_alternative<PitchResultLog>(last));
        EXPECT_EQ(std::get<PitchResultLog>(last).type, PitchResultLogType::FoulBall);
        EXPECT_EQ(std::get<PitchResultLog>(last).strikes, after);
    }
}

TEST_F(GameSimTest, LongestFlyIsAlwaysAHomeRun) {
    GameSim game = NewGame(1);
    GameSimTestAccess access(game);
    // A weak hitter on purpose: the distance alone must decide, not the batter's ability.
    PlayerPtr weak = Testing::MakePlayer(1, "LF", 5);
    DoBattedBallResult fly{HittedBallResultType::fly, HittedBallDirect::middle, SimTexts::FlyDistances[4],
                           HittedBallSpeedType::None};
    // Repeated, so that a result which came out as four bases only by chance would show.
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(access.NumBases(*weak, fly), 4);
    // The chance of a hit is exactly 1 although a fielder is named, so the defence can't take the
    // ball away.
    EXPECT_FLOAT_EQ(access.ProbHit(*weak, Position::CF, fly), 1);
}

// Bases loaded, two out, and the runner from first is forced at second. The runner from third may
// be on his way home, but the third out on a force cancels his run.
TEST_F(GameSimTest, TwoOutForcePlayScoresNoRun) {
    GameSim game = NewGame(1);
    GameSimTestAccess access(game);
    access.NewBatter();
    for (int base = 0; base < 3; ++base)
        access.PutRunner(base, Testing::MakePlayer(50 + base, "LF", 50));
    access.SetOuts(2);
    GetBattedBallOutcomeResult choice;
    choice.result = HitResultLog::Result::FieldersChoice;
    choice.hitTo = Position::SS;
    // The order is that of the play: the shortstop fields the ball and the second baseman takes
    // the throw.
    choice.posDefense = {Position::SS, Position::_2B};
    // The index is the base the forced runner came from, counted from zero: 0 is the runner from
    // first.
    choice.fieldersChoiceOrDoublePlayIndex = 0;
    DoBattedBallResult ground{HittedBallResultType::ground, HittedBallDirect::left, SimTexts::DefaultDistance,
                              HittedBallSpeedType::normal};
    auto runners = access.Advance(choice, ground);
    EXPECT_EQ(access.Outs(), 3);
    EXPECT_EQ(game.GetAwayTeam().Stat().Item(S::pts), 0);
    // scored is optional, and an empty value counts as not scored.
    for (const Runner& runner : runners)
        EXPECT_FALSE(runner.scored.value_or(false));
}

// The forced out of a fielder's choice or double play ends the inning when it is the third: the
// runner from third may try for home, but is never thrown out for a fourth out.
TEST_F(GameSimTest, ThirdOutEndsThePlay) {
    DoBattedBallResult ground{HittedBallResultType::ground, HittedBallDirect::left, SimTexts::DefaultDistance,
                              HittedBallSpeedType::normal};
    for (auto result : {HitResultLog::Result::FieldersChoice, HitResultLog::Result::DoublePlay}) {
        // Counts how often the runner from third tried for home, separately for each of the two
        // results.
        int tries = 0;
        for (std::uint32_t seed = 1; seed <= 200; ++seed) {
            // A fresh game for each seed, because the play changes the outs and the bases and each
            // seed gives other draws.
            GameSim game = NewGame(seed);
            GameSimTestAccess access(game);
            access.NewBatter();
            access.PutRunner(0, Testing::MakePlayer(50, "LF", 50));
            access.PutRunner(2, Testing::MakePlayer(52, "LF", 50));
            access.SetOuts(2);  // for the double play, the batter is out already
            GetBattedBallOutcomeResult play;
            play.result = result;
            play.hitTo = Position::SS;
            play.posDefense = {Position::SS, Position::_2B};
            play.fieldersChoiceOrDoublePlayIndex = 0;
            Runners runners = access.Advance(play, ground);
            ASSERT_EQ(access.Outs(), 3) << seed;
            // Runners come in the order of their bases, with no gap for the empty second base: [0]
            // is from first and [1] from third.
            ASSERT_EQ(runners.size(), 2u);
            EXPECT_FALSE(runners[1].Out) << seed;  // the runner from third
            tries += runners[1].To == 4 ? 1 : 0;
        }
        // If he had just stayed on third, he could not have been out anyway. More than 20 tries in
        // 200 games show that the check above had something to test.
        EXPECT_GT(tries, 20);
    }
}

// The batter takes first on a fielder's choice, so the runner there goes on even when another
// runner is the one put out.
TEST_F(GameSimTest, RunnerOnFirstMakesRoomOnAFieldersChoice) {
    DoBattedBallResult ground{HittedBallResultType::ground, HittedBallDirect::left, SimTexts::DefaultDistance,
                              HittedBallSpeedType::normal};
    GameSim game = NewGame(1);
    GameSimTestAccess access(game);
    access.NewBatter();
    access.PutRunner(0, Testing::MakePlayer(50, "LF", 50));
    access.PutRunner(1, Testing::MakePlayer(51, "LF", 50));
    GetBattedBallOutcomeResult choice;
    choice.result = HitResultLog::Result::FieldersChoice;
    choice.hitTo = Position::SS;
    choice.posDefense = {Position::SS, Position::_3B};
    choice.fieldersChoiceOrDoublePlayIndex = 1;  // the runner from second is out at third
    Runners runners = access.Advance(choice, ground);
    ASSERT_EQ(runners.size(), 2u);
    EXPECT_TRUE(runners[1].Out);
    // The runner from first isn't the one put out, but he must still move to second, since the
    // batter needs his base.
    EXPECT_EQ(runners[0].To, 2);
    // AdvanceRunners moves only the runners. First base is left empty for the batter, and index 1,
    // second base, now holds the runner who came from first.
    EXPECT_FALSE(access.HasRunner(0));
    EXPECT_TRUE(access.HasRunner(1));
}

// AtBat counts from zero and is raised before each batter, so two NewBatter calls leave it at 1.
// If the steal makes the third out, that batter's turn is cut short and the index goes back to 0.
// The next advance then gives 1 again, so he isn't skipped.
TEST_F(GameSimTest, RunnerCaughtForTheThirdOutLeavesTheBatterToLeadOff) {
    int caught = 0;
    // Whether the runner is caught depends on the seed, so seeds are tried until three cases are
    // found or 199 have been played.
    for (std::uint32_t seed = 1; seed < 200 && caught < 3; ++seed) {
        GameSim game = NewGame(seed);
        GameSimTestAccess access(game);
        access.NewBatter();
        access.NewBatter();  // the second batter is up
        access.PutRunner(0, Testing::MakePlayer(60, "LF", 1));
        access.SetOuts(2);
        access.SetCount(1, 1);
        access.ProcessSteals({true, false, false});
        if (access.Outs() == 3) {
            ++caught;
            EXPECT_EQ(access.Offense().AtBat(), 0);  // back to the first batter, who bats again next inning
        } else {
            // Without a third out the same batter stays at the plate.
            EXPECT_EQ(access.Offense().AtBat(), 1);
        }
    }
    EXPECT_GT(caught, 0);
}

TEST_F(GameSimTest, EarnedRunAfterThirdErrorFreeOutCountsForThePitcherOnly) {
    GameSim game = NewGame(1);
    GameSimTestAccess access(game);
    PlayerPtr pitcher = game.CurrentPitcher();
    // Three outs would have been made without the errors, so the inning should have been over. The
    // run is earned against the pitcher, but not against the team.
    access.SetOutsIfNoErrors(3);
    access.Record(TeamIndexer::HOME, pitcher.get(), S::er, 1, false);
    EXPECT_EQ(pitcher->stat.Item(S::er), 1);
    EXPECT_EQ(game.GetHomeTeam().Stat().Item(S::er), 0);
    // The opposite case: with only two such outs the same record counts for the team as well.
    access.SetOutsIfNoErrors(2);
    access.Record(TeamIndexer::HOME, pitcher.get(), S::er, 1, false);
    EXPECT_EQ(game.GetHomeTeam().Stat().Item(S::er), 1);
}

// One scored run must raise the side's points and the score of the current inning, and leave two
// records: first pts for the side, then the player's own with his Pid.
TEST_F(GameSimTest, RunsReachTheSideAndTheInningWithTwoRecords) {
    GameSim game = NewGame(1);
    GameSimTestAccess access(game);
    PlayerPtr runner = game.GetAwayTeam().GetAllPlayersInGameHistory()[1];
    // The log may already hold records of the first inning, so the new ones are found relative to
    // this size.
    const auto before = game.GetLogs(1).size();
    access.Record(TeamIndexer::AWAY, runner.get(), S::r, 1, false);
    EXPECT_EQ(game.GetAwayTeam().Stat().Item(S::pts), 1);
    EXPECT_EQ(game.GetAwayTeam().GetInningPts(1), 1);
    ASSERT_EQ(game.GetLogs(1).size(), before + 2);
    EXPECT_EQ(std::get<EventStat>(game.GetLogs(1)[before]).s, S::pts);
    EXPECT_EQ(std::get<EventStat>(game.GetLogs(1)[before + 1]).pid, runner->Pid);

    // A fielding statistic is also kept by position, for the player and for the team, and adds
    // just one record, which makes three in all.
    PlayerPtr fielder = game.GetHomeTeam().GetPlayerByPosition(Position::SS)->playerSim;
    access.Record(TeamIndexer::HOME, fielder.get(), S::po, 1, true);
    EXPECT_EQ(fielder->stat.Item(S::po, Position::SS), 1);
    EXPECT_EQ(game.GetHomeTeam().Stat().Item(S::po, Position::SS), 1);
    EXPECT_EQ(game.GetLogs(1).size(), before + 3);
}

TEST_F(GameSimTest, ShootoutOnlyBreaksLevelGamesAndEndsOneNilTwoNilOrTwoOne) {
    int shootouts = 0;
    for (std::uint32_t seed = 1; seed < 400 && shootouts < 12; ++seed) {
        GameSim game = NewGame(seed);
        while (!game.IsGameOver())
            game.RunStep();  // a step-by-step game always plays the shoot-out
        if (!game.IsDraw()) {
            EXPECT_EQ(game.GetHomeTeam().GetExtraAttempt(), 0);
            // A decided game refuses a shoot-out: the call returns an empty result.
            EXPECT_FALSE(game.DoShootout(ConfMatchEnum{}, std::nullopt).has_value());
            continue;
        }
        ++shootouts;
        const int home = game.GetHomeTeam().GetExtraScore();
        const int away = game.GetAwayTeam().GetExtraScore();
        // The lower score goes first, so it doesn't matter which side won: 2-1 and 1-2 both become
        // {1, 2}.
        const std::pair<int, int> score = std::minmax(home, away);
        EXPECT_TRUE(score == std::make_pair(0, 1) || score == std::make_pair(0, 2) || score == std::make_pair(1, 2))
            << home << "-" << away;
        // IsDraw still speaks of the innings after the shoot-out. Only FinalMatchResult names the
        // side that won it.
        EXPECT_TRUE(game.IsDraw());
        EXPECT_NE(game.FinalMatchResult(), MatchResult::Draw);
        EXPECT_EQ(game.MatchResultInNineInning(), MatchResult::Draw);
    }
    EXPECT_GT(shootouts, 0);
}

TEST_F(GameSimTest, ThirtySteeringRunsApplyTheCareerEffectsOnce) {
    BattleAbility ability = Testing::MakeAbility(7, Position::CF, 95);
    // Filled before the games are run, so that anything a run reported to the career would be
    // noted.
    Testing::ScopedFill<Testing::FakeCareerEffects> effects(SimPorts::CareerEffects);
    std::unique_ptr<GameSim> kept;
    for (std::uint32_t run = 0; run < 30; ++run) {
        // Each game replaces the one before, so only the last of the thirty is kept and applied.
        kept = std::make_unique<GameSim>(1000 + run);
        kept->InitData(ConfMatchEnum::MPB, ConfTeamEnum::NYY, ConfTeamEnum::BOS, &ability, ConfTeamEnum::BOS, false,
                       true, false);
        kept->Run();
    }
    EXPECT_TRUE(effects->progress.empty());  // running changes nothing of the career
    kept->ApplyCareerEffects();
    kept->ApplyCareerEffects();  // a second call is refused

    PlayerPtr role;
    for (const PlayerPtr& p : kept->GetHomeTeam().GetAllPlayersInGameHistory())
        if (p->IsUserPlayer)
            role = p;
    ASSERT_NE(role, nullptr);
    // The whole list is compared, so the order matters: MVP, hits, home runs. Amounts of zero are
    // not reported. A role with two hits, one of them a home run, and no MVP gives {BATTER_HIT, 2,
    // true} and {BATTER_HR, 1, true}.
    std::vector<std::tuple<int, int, bool>> expected;
    if (role->IsMvp())
        expected.emplace_back(static_cast<int>(ConfAchvTriggerEnum::RATING_MVP), 1, true);
    if (role->stat.Item(S::h) > 0)
        expected.emplace_back(static_cast<int>(ConfAchvTriggerEnum::BATTER_HIT), role->stat.Item(S::h), true);
    if (role->stat.Item(S::hrHit) > 0)
        expected.emplace_back(static_cast<int>(ConfAchvTriggerEnum::BATTER_HR), role->stat.Item(S::hrHit), true);
    EXPECT_EQ(effects->progress, expected);
    // One each, although ApplyCareerEffects was called twice.
    EXPECT_EQ(effects->singleMvps, role->IsMvp() ? 1 : 0);
    EXPECT_EQ(effects->messages, role->IsMvp() ? 1 : 0);
}

TEST_F(GameSimTest, PitcherRoleStrikeoutAchievementFollowsHisPitchingStrikeouts) {
    BattleAbility ability = Testing::MakeAbility(7, Position::SP, 95);
    GameSim game(77);
    game.InitData(ConfMatchEnum::MPB, ConfTeamEnum::NYY, ConfTeamEnum::BOS, &ability, ConfTeamEnum::NYY, false, true,
                  false);
    game.Run();
    Testing::ScopedFill<Testing::FakeCareerEffects> effects(SimPorts::CareerEffects);
    game.ApplyCareerEffects();
    PlayerPtr role = game.GetAwayTeam().GetPlayerInGame(7) ? game.GetAwayTeam().GetPlayerInGame(7)->playerSim : nullptr;
    // A starter who was relieved may no longer be among the players in the game, so he is looked
    // up in the history by the Pid his ability was made with.
    for (const PlayerPtr& p : game.GetAwayTeam().GetAllPlayersInGameHistory())
        if (p->Pid == 7)
            role = p;
    ASSERT_NE(role, nullptr);
    ASSERT_GT(role->stat.Item(S::soPit), 0);
    // Other achievements may be reported as well, so the entry is searched for instead of
    // comparing the whole list.
    EXPECT_NE(std::find(effects->progress.begin(), effects->progress.end(),
                        std::make_tuple(static_cast<int>(ConfAchvTriggerEnum::PITCHER_SO), role->stat.Item(S::soPit), true)),
              effects->progress.end());
}

TEST_F(GameSimTest, WinningPitcherBelongsToTheWinningSideThatLedFromHisInningOn) {
    int credited = 0;
    for (std::uint32_t seed = 500; seed < 540; ++seed) {
        GameSim game = NewGame(seed);
        game.Run();
        // Set by GetWinningPitcher: 0 is the home side.
        int side = -1;
        PlayerPtr winner = game.GetWinningPitcher(side);
        // A game may have no winning pitcher. Such games are skipped, and the count at the end
        // limits how many there can be.
        if (!winner)
            continue;
        ++credited;
        const MatchResult result = game.FinalMatchResult();
        EXPECT_EQ(result, side == 0 ? MatchResult::HomeWin : MatchResult::AwayWin);
        // A pitcher who isn't the closer needs more than four innings for the win.
        EXPECT_TRUE(winner->IsCloser() || winner->stat.Item(S::innings) > 4);
        EXPECT_EQ(winner->stat.Item(S::wPit), 1);
        const Team& team = side == 0 ? game.GetHomeTeam() : game.GetAwayTeam();
        const Team& other = side == 0 ? game.GetAwayTeam() : game.GetHomeTeam();
        // The lead must hold from the inning in which a closer came on, or from the last inning
        // that another pitcher finished.
        const int from = winner->IsCloser() ? winner->CloserOnInning() : winner->stat.Item(S::innings);
        int lead = 0;
        // The home side may have batted once less, so only innings that both sides have are
        // compared.
        for (int k = 1; k <= std::min(team.GetInningCount(), other.GetInningCount()); ++k) {
            // The lead is a running total. With innings of 2, 0, 1 against 0, 1, 1 it is 2, 1, 1:
            // the second inning is lost, but the lead stays.
            lead += team.GetInningPts(k) - other.GetInningPts(k);
            if (k >= from) {
                EXPECT_GT(lead, 0) << "seed " << seed << " inning " << k;
            }
        }
    }
    // Leading the score, not outscoring the other side in every inning, earns the win: most
    // decided games have a winning pitcher.
    EXPECT_GT(credited, 20);
}

// A game decided in its innings has a losing pitcher: one who pitched for the losing side and
// finished the inning in which the winners went ahead for good (or was last on the mound).
TEST_F(GameSimTest, EveryGameDecidedInItsInningsHasALosingPitcherOfTheLosingSide) {
    int decided = 0;
    for (std::uint32_t seed = 500; seed < 540; ++seed) {
        GameSim game = NewGame(seed);
        game.Run();
        PlayerPtr loser = game.GetLosingPitcher();
        if (game.IsDraw()) {
            EXPECT_EQ(loser, nullptr) << "a shoot-out charges no pitcher, seed " << seed;
            continue;
        }
        ++decided;
        ASSERT_NE(loser, nullptr) << "seed " << seed;
        const bool awayLost = game.FinalMatchResult() == MatchResult::HomeWin;
        const Team& losers = awayLost ? game.GetAwayTeam() : game.GetHomeTeam();
        const Team& winners = awayLost ? game.GetHomeTeam() : game.GetAwayTeam();
        // Looked up by Pid in the losing side's history, so a pitcher of the winners would fail
        // here.
        EXPECT_NE(losers.GetPlayersInGameHistory().Find(loser->Pid), nullptr) << "seed " << seed;
        EXPECT_TRUE(IsPitchingPosition(loser->PlayingPosition())) << "seed " << seed;
        // The pitchers before him finished fewer innings than the game had: the go-ahead inning
        // was still to come.
        int before = 0;
        // Adds up the innings of the pitchers listed before him, which relies on the history
        // naming pitchers in the order they came on.
        for (const PlayerPtr& p : losers.GetAllPlayersInGameHistory()) {
            if (p == loser)
                break;
            if (IsPitchingPosition(p->PlayingPosition()))
                before += p->stat.Item(S::innings);
        }
        EXPECT_LT(before, std::min(winners.GetInningCount(), losers.GetInningCount())) << "seed " << seed;
    }
    EXPECT_GT(decided, 20);
}

// The role's season records his loss as it records his win: once for each game he is charged with.
TEST_F(GameSimTest, APitcherRolesSeasonCountsTheGamesHeWonAndLost) {
    BattleAbility ability = Testing::MakeAbility(7, Position::SP, 60);
    const std::pair<int, int> win{static_cast<int>(ConfRoleStatEnum::P_W), 1};
    const std::pair<int, int> loss{static_cast<int>(ConfRoleStatEnum::P_L), 1};
    int losses = 0;
    for (std::uint32_t seed = 700; seed < 730; ++seed) {
        GameSim game(seed);
        game.InitData(ConfMatchEnum::MPB, ConfTeamEnum::NYY, ConfTeamEnum::BOS, &ability, ConfTeamEnum::NYY, false,
                      true, false);
        game.Run();
        // A new fake for each game, so the counts below are those of one game and not of the
        // season so far.
        Testing::ScopedFill<Testing::FakeCareerEffects> effects(SimPorts::CareerEffects);
        game.ApplyCareerEffects();
        int side = -1;
        const PlayerPtr winner = game.GetWinningPitcher(side), loser = game.GetLosingPitcher();
        const bool won = winner && winner->IsUserPlayer, lost = loser && loser->IsUserPlayer;
        EXPECT_FALSE(won && lost) << "seed " << seed;
        losses += lost ? 1 : 0;
        const auto& stats = effects->seasonStats;
        // Counts the exact pair of statistic and amount 1: it must be there once if he is credited
        // and not at all otherwise.
        EXPECT_EQ(std::count(stats.begin(), stats.end(), win), won ? 1 : 0) << "seed " << seed;
        EXPECT_EQ(std::count(stats.begin(), stats.end(), loss), lost ? 1 : 0) << "seed " << seed;
    }
    EXPECT_GT(losses, 0);
}

}  // namespace
}  // namespace Pellagon::Sim

namespace Pellagon::Sim {
namespace {

// Notes what reached the stream when it was last flushed.
class FlushRecorder : public std::stringbuf {
public:
    // The stream's size at the last flush. It stays 0 if nothing is ever flushed.
    std::size_t flushedSize = 0;
    int flushes = 0;

protected:
    // Flushing an ostream ends up here. Returning 0 reports success; -1 would set the stream's
    // badbit.
    int sync() override {
        ++flushes;
        flushedSize = str().size();
        return 0;
    }
};

// The game is written whole and then flushed, so that nothing logged afterwards lands inside it.
TEST(TestGameTest, GameIsFlushedWhole) {
    Testing::ShippedPlayers();
    Testing::ScopedRole role;
    FlushRecorder buffer;
    std::ostream out(&buffer);
    ASSERT_TRUE(PlayTestGame("NYY", "BOS", out));
    // Exactly one flush: ending lines with std::endl would flush at each of them and fail here.
    EXPECT_EQ(buffer.flushes, 1);
    // Equal sizes mean that nothing was written after the flush.
    EXPECT_EQ(buffer.flushedSize, buffer.str().size());
}

TEST(TestGameTest, PrintsLineScoreOrValidCodes) {
    Testing::ShippedPlayers();
    Testing::ScopedRole role;
    std::ostringstream good;
    EXPECT_TRUE(PlayTestGame("NYY", "BOS", good));
    EXPECT_NE(good.str().find("|  R  H  E"), std::string::npos);
    EXPECT_NE(good.str().find("Inning 9"), std::string::npos);
    std::ostringstream bad;
    EXPECT_FALSE(PlayTestGame("XYZ", "BOS", bad));
    EXPECT_NE(bad.str().find("XYZ"), std::string::npos);
    // NYY wasn't passed in this call, so it can only come from the list of valid codes.
    EXPECT_NE(bad.str().find("NYY"), std::string::npos);
}

}  // namespace
}  // namespace Pellagon::Sim
