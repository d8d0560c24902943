/*
 * Settles a level game with a duel, then credits what the finished game earned. DoShootout picks
 * the duel players and draws the winner, while the four Iam... calls take the outcome from the
 * caller; both routes book runs, hits and outs through RecordShootout and return a DoClutchResult
 * laid out as home and away. CalculateMVP and CalPitcherW store mvp, winningPitcher and
 * losingPitcher, and ApplyCareerEffects reads all three, so both have to run before it.
 * ApplyCareerEffects refuses to run before ranToEnd is set or a second time.
 */
#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "foundation/config/enums/ConfAchvTriggerEnum.h"
#include "foundation/config/enums/ConfRoleStatEnum.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/util/RandUtil.h"
#include "sim/GameSim.h"
#include "sim/SimHelper.h"
#include "sim/SimPorts.h"
#include "sim/SimTexts.h"

// After the ninth inning: the shoot-out, the clutch duel, the MVP, the winning pitcher and the
// effects of the game on the role's career.
namespace Pellagon::Sim {
namespace {

using S = TeamStatEnum;
using K = PlayerCompositeAttribute;

struct DuelSide {
    // The order matters: HandleClutchResult fills this struct with brace lists as hitter, pitcher,
    // runner.
    PlayerPtr hitter, pitcher, runner;
};

// Splits the team's game history by PlayingPosition: true keeps those at Position::P, false
// everybody else. The history order is kept, which decides ties in OneOfBestFive.
std::vector<PlayerPtr> Participants(const Team& team, bool pitchers) {
    std::vector<PlayerPtr> list;
    for (const PlayerPtr& p : team.GetAllPlayersInGameHistory())
        if ((p->PlayingPosition() == Position::P) == pitchers)
            list.push_back(p);
    return list;
}

// The hitter is left out so that one player cannot both hit and run; the list therefore needs a
// second fielder.
PlayerPtr RandomRunner(const std::vector<PlayerPtr>& fielders, const PlayerPtr& hitter) {
    std::vector<PlayerPtr> others;
    for (const PlayerPtr& p : fielders)
        if (p != hitter)
            others.push_back(p);
    return SimHelper::choice(others);
}

// One of the best five by a rating sum.
PlayerPtr OneOfBestFive(std::vector<PlayerPtr> players, K first, K second) {
    if (players.empty())
        throw std::runtime_error(std::string(SimTexts::NoDuelPlayer));
    // Passing the same rating twice means "this rating alone": GetBestPitcher does so, and the
    // rating is then counted once instead of doubled.
    auto score = [&](const PlayerPtr& p) { return p->Composite(first) + (second == first ? 0 : p->Composite(second)); };
    // players is a copy, so the caller's order stays untouched. The stable sort leaves equal
    // scores in their incoming order, so the same list and the same draw give the same player.
    std::stable_sort(players.begin(), players.end(), [&](const PlayerPtr& a, const PlayerPtr& b) { return score(a) > score(b); });
    // Fewer than five candidates shrink the draw: with three players the index is 0, 1 or 2. This
    // relies on the integer Range leaving out its upper bound.
    int count = std::min<int>(5, static_cast<int>(players.size()));
    return players[static_cast<std::size_t>(RandUtil::Range(0, count))];
}

PlayerPtr GetBestBatter(const std::vector<PlayerPtr>& players) { return OneOfBestFive(players, K::PowerHitter, K::ContactHitter); }
PlayerPtr GetBestPitcher(const std::vector<PlayerPtr>& players) { return OneOfBestFive(players, K::Pitcher, K::Pitcher); }

TeamIndexer Other(TeamIndexer side) { return side == TeamIndexer::HOME ? TeamIndexer::AWAY : TeamIndexer::HOME; }

}  // namespace

// Returns nullopt unless the score is level. Otherwise each side sends a random hitter, a
// different random runner and its pitcher, a winner is drawn, and the scores are booked for both
// sides.
std::optional<DoClutchResult> GameSim::DoShootout(ConfMatchEnum matchId, std::optional<float> winPercent) {
    GameRandomContext::Scope seeded(randomContext_.get());
    if (Pts(TeamIndexer::HOME) != Pts(TeamIndexer::AWAY))
        return std::nullopt;
    logger.CreateShootoutLog(inning, ShootoutLogType::ShootoutStart, 1);
    // The level score has been checked above, so both counters can restart here; from now on they
    // hold the shoot-out alone. Clearing them before that check would make every game look tied.
    for (TeamIndexer side : {TeamIndexer::HOME, TeamIndexer::AWAY}) {
        TeamOf(side).Stat().Set(S::sPts, 0);
        TeamOf(side).Stat().Set(S::sAtt, 0);
    }

    std::array<DuelSide, 2> sides;
    std::array<float, 2> strength{};
    for (TeamIndexer side : {TeamIndexer::HOME, TeamIndexer::AWAY}) {
        // The side doubles as array index: slot 0 is home and slot 1 away, as the reads of
        // strength and sides further down assume.
        const auto s = static_cast<std::size_t>(side);
        std::vector<PlayerPtr> fielders;
        for (const auto& [id, player] : TeamOf(side).GetPlayersInGame()) {
            // Only the first pitcher met is kept. A further pitcher falls through both branches
            // and does not end up among the fielders.
            if (player.IsPitcher() && !sides[s].pitcher)
                sides[s].pitcher = player.playerSim;
            else if (!player.IsPitcher())
                fielders.push_back(player.playerSim);
        }
        sides[s].hitter = SimHelper::choice(fielders);
        sides[s].runner = RandomRunner(fielders, sides[s].hitter);
        strength[s] = sides[s].hitter->Composite(K::PowerHitter) + sides[s].pitcher->Composite(K::Pitcher) +
                      sides[s].runner->Composite(K::Speed);
    }
    const float home = strength[0];
    const float away = strength[1];
    const float m = home + away;

    bool awayWins = false;
    // The given win chance counts only with a nonzero match id and a value present; otherwise the
    // strengths alone decide.
    if (static_cast<int>(matchId) != 0 && winPercent) {
        const int playerClub = SimPorts::Role.Get()->PlayerSide(static_cast<int>(matchId));
        float draw = RandUtil::Range(0.0f, 100.0f);
        if (playerClub != 0 && static_cast<int>(GetAwayTeam().TeamCode()) == playerClub)
            awayWins = draw < (*winPercent + away / m * 0.3f) * 100;
        else
            awayWins = draw < ((1 - *winPercent) + home / m * 0.3f) * 100;
    } else {
        // Each side wins in proportion to its share of the total strength. With home 120 and away
        // 80 the draw runs up to 200 and away wins below 80, a 40 percent chance.
        awayWins = away > RandUtil::Range(0.0f, m);
    }

    // The winner gets 1 or 2 with equal chance, and the loser a score below that, so a tie cannot
    // come out. A 1 leaves the loser 0; a 2 leaves 0 or 1. That makes 1:0 half of the results, 2:0
    // and 2:1 a quarter each.
    const int winnerScore = RandUtil::Range(0, 100) < 50 ? 1 : 2;
    const int loserScore = RandUtil::Range(0, winnerScore);
    const TeamIndexer winner = awayWins ? TeamIndexer::AWAY : TeamIndexer::HOME;
    const TeamIndexer loser = Other(winner);
    DuelSide& w = sides[static_cast<std::size_t>(winner)];
    DuelSide& l = sides[static_cast<std::size_t>(loser)];
    // Each call books one side's attack against the other side's pitcher, so both calls are needed
    // for a complete record.
    RecordShootout(winner, *w.hitter, *w.runner, winnerScore, loser, *l.pitcher);
    RecordShootout(loser, *l.hitter, *l.runner, loserScore, winner, *w.pitcher);

    DoClutchResult result;
    const DuelSide& h = sides[0];
    const DuelSide& a = sides[1];
    result.SetHomeInfo(awayWins ? loserScore : winnerScore, h.hitter->Pid, h.pitcher->Pid, h.runner->Pid);
    result.SetAwayInfo(awayWins ? winnerScore : loserScore, a.hitter->Pid, a.pitcher->Pid, a.runner->Pid);
    return result;
}

void GameSim::RecordShootout(TeamIndexer atk, PlayerGameSim& hitter, PlayerGameSim& runner, int score, TeamIndexer def,
                             PlayerGameSim& pitcher) {
    // The shoot-out writes its counters directly: they are no plays of the game.
    TeamOf(def).Stat().Add(S::sAtt, 1);
    // The three outs are booked before the early return, because the pitcher gets them whether or
    // not a run scored.
    pitcher.stat.Add(S::outs, 3);
    if (score <= 0)
        return;
    TeamOf(atk).Stat().Add(S::sPts, score);
    TeamOf(atk).Stat().Add(S::h, 1);
    hitter.stat.Add(S::h, 1);
    // One run means the hit brought the runner home. Two runs mean a home run, where the hitter
    // scores as well, so the players' runs add up to the team's. This holds for scores of 0, 1 and
    // 2 only.
    runner.stat.Add(S::r, 1);
    pitcher.stat.Add(S::hPit, 1);
    pitcher.stat.Add(S::rPit, score);
    if (score == 2) {
        hitter.stat.Add(S::r, 1);
        hitter.stat.Add(S::hrHit, 1);
        pitcher.stat.Add(S::hrHitPit, 1);
    }
}

bool GameSim::IsUserInGame(int myPid) const {
    for (const PlayerPtr& p : AllParticipants())
        if (p->Pid == myPid)
            return true;
    return false;
}

// The four entry points differ only in two flags: first whether the user pitches, then whether the
// user wins. The outcome is given here, not drawn.
DoClutchResult GameSim::IamPitcherWin(int myPid, const PlayerPtr& opponent) { return HandleClutchResult(myPid, true, true, opponent); }
DoClutchResult GameSim::IamPitcherLose(int myPid, const PlayerPtr& opponent) { return HandleClutchResult(myPid, true, false, opponent); }
DoClutchResult GameSim::IamBatterWin(int myPid, const PlayerPtr& opponentPitcher) {
    return HandleClutchResult(myPid, false, true, opponentPitcher);
}
DoClutchResult GameSim::IamBatterLose(int myPid, const PlayerPtr& opponentPitcher) {
    return HandleClutchResult(myPid, false, false, opponentPitcher);
}

// Finds the user's side by pid, fills the other duel places, then books a score that fits the
// given outcome. Unlike DoShootout it neither checks for a tie nor clears the team counters, so
// the duel runs are added to what is there. Throws when the pid is on neither side.
DoClutchResult GameSim::HandleClutchResult(int myPid, bool iAmPitcher, bool iWin, const PlayerPtr& opponent) {
    GameRandomContext::Scope seeded(randomContext_.get());
    std::optional<TeamIndexer> mine;
    PlayerPtr me;
    // Home is searched first and the first match stays, since mine is tested before each
    // comparison.
    for (TeamIndexer side : {TeamIndexer::HOME, TeamIndexer::AWAY})
        for (const PlayerPtr& p : TeamOf(side).GetAllPlayersInGameHistory())
            if (!mine && p->Pid == myPid) {
                mine = side;
                me = p;
            }
    if (!mine)
        throw std::runtime_error(fmt::format(SimTexts::ClutchPlayerMissing, myPid));
    const TeamIndexer theirs = Other(*mine);
    const Team& myTeam = TeamOf(*mine);
    const Team& theirTeam = TeamOf(theirs);

    DuelSide my;
    DuelSide their;
    // The user and the opponent always face each other: a pitching user meets the opponent as
    // hitter, a batting user as pitcher. The two remaining places go to one of the best five of
    // each side.
    if (iAmPitcher) {
        my = {GetBestBatter(Participants(myTeam, false)), me, nullptr};
        their = {opponent, GetBestPitcher(Participants(theirTeam, true)), nullptr};
    } else {
        my = {me, GetBestPitcher(Participants(myTeam, true)), nullptr};
        their = {GetBestBatter(Participants(theirTeam, false)), opponent, nullptr};
    }
    // Runners are chosen last because the hitter has to be known to be left out.
    my.runner = RandomRunner(Participants(myTeam, false), my.hitter);
    their.runner = RandomRunner(Participants(theirTeam, false), their.hitter);

    // Same score draw as in DoShootout: f is the winner's score and g2 the lower one of the loser.
    const int f = RandUtil::Range(0, 100) < 50 ? 1 : 2;
    const int g2 = RandUtil::Range(0, f);
    const int myScore = iWin ? f : g2;
    const int theirScore = iWin ? g2 : f;
    RecordShootout(*mine, *my.hitter, *my.runner, myScore, theirs, *their.pitcher);
    RecordShootout(theirs, *their.hitter, *their.runner, theirScore, *mine, *my.pitcher);

    DoClutchResult result;
    const bool mineIsHome = *mine == TeamIndexer::HOME;
    const DuelSide& home = mineIsHome ? my : their;
    const DuelSide& away = mineIsHome ? their : my;
    result.SetHomeInfo(mineIsHome ? myScore : theirScore, home.hitter->Pid, home.pitcher->Pid, home.runner->Pid);
    result.SetAwayInfo(mineIsHome ? theirScore : myScore, away.hitter->Pid, away.pitcher->Pid, away.runner->Pid);
    // The flag goes to all three players of a side, not just to the user and the opponent.
    for (const PlayerPtr& p : {my.hitter, my.runner, my.pitcher})
        p->SetClutch(iWin);
    for (const PlayerPtr& p : {their.hitter, their.runner, their.pitcher})
        p->SetClutch(!iWin);
    return result;
}

// Returns the first pitcher in the winners' history who qualifies and writes his side to
// teamIndexer. Without one, as after a draw, the result is nullptr and teamIndexer stays -1.
PlayerPtr GameSim::GetWinningPitcher(int& teamIndexer) const {
    teamIndexer = -1;
    const MatchResult final = FinalMatchResult();
    for (TeamIndexer side : {TeamIndexer::AWAY, TeamIndexer::HOME}) {
        // Only the side that won the game has a winning pitcher.
        const bool won = final == (side == TeamIndexer::AWAY ? MatchResult::AwayWin : MatchResult::HomeWin);
        if (!won)
            continue;
        const Team& team = TeamOf(side);
        const Team& other = TeamOf(Other(side));
        // Only innings that both teams have are compared.
        const int n = std::min(team.GetInningCount(), other.GetInningCount());
        for (const PlayerPtr& p : team.GetAllPlayersInGameHistory()) {
            // The inning from which the lead must hold: a closer's entry inning, or the innings
            // count of a starter with at least five. Other pitchers are passed over.
            int from = 0;
            if (p->IsCloser())
                from = p->CloserOnInning();
            else if (p->Pos() == Position::SP && p->stat.Item(S::innings) > 4)
                from = p->stat.Item(S::innings);
            else
                continue;
            // Led the score (runs so far, not the runs of each inning alone) after every
            // inning from his on.
            bool alwaysLed = true;
            int lead = 0;
            // Earlier innings add to the lead but are not tested. With from = 6 and leads of 0, 1,
            // 2, 1, 3 after innings 5 to 9 the pitcher qualifies; a level score after inning 7
            // would rule him out. If from is beyond n, no inning is tested and he qualifies.
            for (int k = 1; k <= n && alwaysLed; ++k) {
                lead += team.GetInningPts(k) - other.GetInningPts(k);
                alwaysLed = k < from || lead > 0;
            }
            if (alwaysLed) {
                teamIndexer = static_cast<int>(side);
                return p;
            }
        }
    }
    return nullptr;
}

PlayerPtr GameSim::GetLosingPitcher() const {
    const MatchResult final = FinalMatchResult();
    if (final == MatchResult::Draw)
        return nullptr;
    const TeamIndexer winnerSide = final == MatchResult::AwayWin ? TeamIndexer::AWAY : TeamIndexer::HOME;
    const Team& winners = TeamOf(winnerSide);
    const Team& losers = TeamOf(Other(winnerSide));
    const int n = std::min(winners.GetInningCount(), losers.GetInningCount());
    // goAheadInning is where the winners took the lead they never gave back; a level score or
    // deficit resets it. Leads of 1, 0, 2, 3 set it to 1, clear it, set it to 3 and keep it there.
    int lead = 0, goAheadInning = 0;
    for (int k = 1; k <= n; ++k) {
        lead += winners.GetInningPts(k) - losers.GetInningPts(k);
        if (lead <= 0)
            goAheadInning = 0;
        else if (goAheadInning == 0)
            goAheadInning = k;
    }
    if (goAheadInning == 0)
        return nullptr;
    // Every finished inning counts to the pitcher on the mound at its end, and pitchers enter in
    // turn, so the innings so far in order of entry say who pitched the go-ahead inning. A
    // walk-off inning is never finished: the last pitcher has it.
    int finished = 0;
    PlayerPtr last;
    for (const PlayerPtr& p : losers.GetAllPlayersInGameHistory()) {
        if (!IsPitchingPosition(p->PlayingPosition()))
            continue;
        last = p;
        // With a go-ahead inning of 3 and pitchers of 2 and 3 innings, the sum goes 2, then 5, so
        // the second pitcher is returned.
        finished += p->stat.Item(S::innings);
        if (finished >= goAheadInning)
            return p;
    }
    return last;
}

void GameSim::CalculateMVP() {
    const MatchResult result = MatchResultInNineInning();
    // Starting at 0 with a strict comparison means a score of 0 or less earns nothing, and equal
    // scores stay with the player met first, home before away.
    float best = 0;
    mvp = nullptr;
    for (TeamIndexer side : {TeamIndexer::HOME, TeamIndexer::AWAY}) {
        const bool won = result == (side == TeamIndexer::HOME ? MatchResult::HomeWin : MatchResult::AwayWin);
        // Winning is worth a higher base score. If the result is a win for neither side, both
        // teams use 500.
        const int teamScore = won ? 700 : 500;
        for (const PlayerPtr& p : TeamOf(side).GetAllPlayersInGameHistory()) {
            if (p->Pid == 0)
                continue;
            float score = p->CalMvpScore(teamScore);
            if (score > best) {
                best = score;
                mvp = p;
            }
        }
    }
    if (mvp)
        mvp->SetMVP();
}

void GameSim::CalPitcherW() {
    int side = -1;
    winningPitcher = GetWinningPitcher(side);
    // side is still -1 when there is no winning pitcher, so it may be cast to a TeamIndexer only
    // inside this check.
    if (winningPitcher)
        RecordStat(static_cast<TeamIndexer>(side), winningPitcher.get(), S::wPit, 1, false);
    losingPitcher = GetLosingPitcher();
}

void GameSim::ApplyCareerEffects() {
    GameRandomContext::Scope seeded(randomContext_.get());
    if (!ranToEnd) {
        BaseDebug::LogError(std::string(SimTexts::CareerEffectsBeforeEnd));
        return;
    }
    if (careerEffectsApplied) {
        BaseDebug::LogError(std::string(SimTexts::CareerEffectsTwice));
        return;
    }
    // The local shared_ptr keeps the object alive for as long as the reference below is used.
    std::shared_ptr<CareerEffects> career = SimPorts::CareerEffects.Get();
    CareerEffects& effects = *career;
    // Set before the first effect, so a failure halfway cannot lead to a second run that counts
    // the earlier effects twice.
    careerEffectsApplied = true;
    if (mvp && mvp->IsUserPlayer) {
        effects.UpdateProgress(static_cast<int>(ConfAchvTriggerEnum::RATING_MVP), 1, true);
        effects.GetSingleMvp();
        effects.AddSingleMvp();
        effects.CreateBattleMvpMessage();
    }
    if (winningPitcher && winningPitcher->IsUserPlayer) {
        effects.AddSeasonStatData(static_cast<int>(ConfRoleStatEnum::P_W), 1);
        effects.UpdateProgress(static_cast<int>(ConfAchvTriggerEnum::PITCHER_WinP), 1, true);
    }
    if (losingPitcher && losingPitcher->IsUserPlayer)
        effects.AddSeasonStatData(static_cast<int>(ConfRoleStatEnum::P_L), 1);
    for (const PlayerPtr& p : AllParticipants()) {
        if (!p->IsUserPlayer)
            continue;
        // Zero counts are not reported, so a player without a hit triggers no progress update.
        auto report = [&](ConfAchvTriggerEnum trigger, int value) {
            if (value > 0)
                effects.UpdateProgress(static_cast<int>(trigger), value, true);
        };
        if (IsPitchingPosition(p->Pos())) {
            report(ConfAchvTriggerEnum::PITCHER_SO, p->stat.Item(S::soPit));
        } else {
            report(ConfAchvTriggerEnum::BATTER_HIT, p->stat.Item(S::h));
            report(ConfAchvTriggerEnum::BATTER_HR, p->stat.Item(S::hrHit));
        }
        // Stops after the first user player; the loop expects a single one.
        break;
    }
}

}  // namespace Pellagon::Sim
