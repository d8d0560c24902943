/*
 * Drives a game from setup to its final state. InitData builds both teams and opens the first
 * half-inning; Run and RunStep then call SimSide, which plays plate appearances until the side is
 * out or the home side wins in its last turn, and either ends the game or swaps the sides. Events
 * are counted through RecordStat, which keeps player, team and log in step, and the end-of-game
 * checks read the score back from the team stats. InitData, Run and RunStep open a Scope first so
 * that a seeded game's helper draws are repeatable too.
 */
#include "sim/GameSim.h"

#include <stdexcept>

#include <fmt/format.h>

#include "foundation/core/BaseDebug.h"
#include "sim/SimPorts.h"
#include "sim/SimTexts.h"
#include "state/BattleAbility.h"

namespace Pellagon::Sim {

using S = TeamStatEnum;

GameSim::GameSim() : g(GameAttributeKey::Inst().Resolve()) {}

GameSim::GameSim(std::uint32_t seed)
    : rnd(seed), randomContext_(std::make_unique<GameRandomContext>(seed)), g(GameAttributeKey::Inst().Resolve()) {}

void GameSim::InitData(ConfMatchEnum matchId, ConfTeamEnum awayTeam, ConfTeamEnum homeTeam, BattleAbility* myAbility,
                       std::optional<ConfTeamEnum> myTeamCode, bool playoffs, bool dH, bool allStar) {
    GameRandomContext::Scope seeded(randomContext_.get());
    // Checked before any member is written, so a rejected club leaves the game unchanged.
    if (myTeamCode && *myTeamCode != awayTeam && *myTeamCode != homeTeam)
        throw std::invalid_argument(fmt::format(SimTexts::RoleClubNotPlaying, EnumToString(*myTeamCode),
                                                EnumToString(awayTeam), EnumToString(homeTeam)));
    MatchId = matchId;
    auto abilityFor = [&](ConfTeamEnum club) { return myTeamCode && *myTeamCode == club ? myAbility : nullptr; };
    // The slots follow TeamIndexer, home 0 and away 1, because TeamOf casts the side straight to
    // an index.
    teams[0] = std::make_unique<Team>(homeTeam, dH, allStar, playoffs, abilityFor(homeTeam));
    teams[1] = std::make_unique<Team>(awayTeam, dH, allStar, playoffs, abilityFor(awayTeam));
    allStarGame = allStar;
    offenseT = TeamIndexer::AWAY;
    defenseT = TeamIndexer::HOME;
    ResetNewInning();
}

void GameSim::Run() {
    GameRandomContext::Scope seeded(randomContext_.get());
    if (_isGameOver) {
        BaseDebug::LogError(std::string(SimTexts::RunAfterGameOver));
        return;
    }
    while (!_isGameOver)
        _isGameOver = SimSide();
    if (SimPorts::Role.Get()->DisallowMatchDraw())
        DoShootout(ConfMatchEnum{}, std::nullopt);
    CalculateMVP();
    CalPitcherW();
    ranToEnd = true;
}

void GameSim::RunStep() {
    GameRandomContext::Scope seeded(randomContext_.get());
    if (_isGameOver) {
        BaseDebug::Log(std::string(SimTexts::StepAfterGameOver));
        return;
    }
    // Advances one half-inning per call. Unlike Run, it goes to DoShootout without asking the Role
    // port, and it neither picks the MVP and winning pitcher nor sets ranToEnd.
    _isGameOver = SimSide();
    if (_isGameOver)
        DoShootout(ConfMatchEnum{}, std::nullopt);
}

MatchResult GameSim::MatchResultInNineInning() const {
    // Compares S::pts, which RecordStat raises for runs; points counted under S::sPts have no
    // effect here.
    int home = Pts(TeamIndexer::HOME);
    int away = Pts(TeamIndexer::AWAY);
    return away > home ? MatchResult::AwayWin : home > away ? MatchResult::HomeWin : MatchResult::Draw;
}

MatchResult GameSim::FinalMatchResult() const {
    int home = GetHomeTeam().GetRun();
    int away = GetAwayTeam().GetRun();
    return away > home ? MatchResult::AwayWin : home > away ? MatchResult::HomeWin : MatchResult::Draw;
}

bool GameSim::IsDraw() const { return Pts(TeamIndexer::HOME) == Pts(TeamIndexer::AWAY); }

int GameSim::Pts(TeamIndexer side) const { return TeamOf(side).Stat().Item(S::pts); }

std::array<int, 3> GameSim::OccupiedBases() const {
    return {bases[0] ? 1 : 0, bases[1] ? 1 : 0, bases[2] ? 1 : 0};
}

BaseOccupants GameSim::BaseIds() const {
    BaseOccupants ids{};
    for (std::size_t i = 0; i < 3; ++i)
        ids[i] = bases[i] ? bases[i]->p->Pid : -1;
    return ids;
}

const PlayerPtr& GameSim::Fielder(Position pos) const {
    // An empty pointer with static lifetime, so the returned reference stays valid when the
    // position is vacant and callers can simply test it.
    static const PlayerPtr nobody;
    const PlayerInGame* player = TeamOf(defenseT).GetPlayerByPosition(pos);
    return player != nullptr ? player->playerSim : nobody;
}

const PlayerPtr& GameSim::CurrentPitcher() const {
    const PlayerPtr& pitcher = Fielder(Position::P);
    if (!pitcher) {
        std::string message = fmt::format(SimTexts::NoCurrentPitcher, EnumToString(TeamOf(defenseT).TeamCode()));
        BaseDebug::LogError(message);
        throw std::runtime_error(message);
    }
    return pitcher;
}

const PlayerPtr& GameSim::CurrentBatter() const {
    const Team& offense = TeamOf(offenseT);
    try {
        return offense.GetBatter().playerSim;
    } catch (const std::out_of_range&) {
        std::string message = fmt::format(SimTexts::NoCurrentBatter, EnumToString(offense.TeamCode()));
        BaseDebug::LogError(message);
        throw std::runtime_error(message);
    }
}

const PlayerPtr& GameSim::Catcher() const {
    const PlayerPtr& catcher = Fielder(Position::C);
    if (!catcher)
        throw std::runtime_error(fmt::format(SimTexts::NoCatcher, EnumToString(TeamOf(defenseT).TeamCode())));
    return catcher;
}

std::vector<PlayerPtr> GameSim::AllParticipants() const {
    std::vector<PlayerPtr> players = GetHomeTeam().GetAllPlayersInGameHistory();
    std::vector<PlayerPtr> away = GetAwayTeam().GetAllPlayersInGameHistory();
    players.insert(players.end(), away.begin(), away.end());
    return players;
}

void GameSim::RecordStat(TeamIndexer t, PlayerGameSim* p, TeamStatEnum s, int amt, bool isFielding) {
    SimStat& side = TeamOf(t).Stat();
    const int n = side.PtsQtrsCount();
    const int team = static_cast<int>(t);
    if (p != nullptr) {
        if (isFielding)
            p->stat.Add(s, p->PlayingPosition(), amt);
        else
            p->stat.Add(s, amt);
    }
    // The player's own stat is already written; this switch decides what the team and the log
    // receive. Fielding events are stored by position and return early, so they are logged once.
    switch (s) {
    case S::poSo:
    case S::gpF:
    case S::gsF:
    case S::cgF: break;
    case S::er:
        // The team's earned runs depend on outsIfNoErrors, counted across its pitchers, while
        // DoScore has tested the pitcher's own count. A relief pitcher can therefore be charged an
        // earned run that the team is not.
        if (outsIfNoErrors < 3)
            side.Add(S::er, amt);
        break;
    case S::r:
        // A run becomes team points twice over, in the total and in the current inning's slot n -
        // 1. It is logged under id 0 for the team, and again below under the runner's Pid.
        side.Add(S::pts, amt);
        side.AddPtsAt(n - 1, amt);
        logger.LogStat(inning, team, 0, S::pts, amt);
        break;
    default:
        if (isFielding && p != nullptr) {
            side.Add(s, p->PlayingPosition(), amt);
            logger.LogStat(inning, team, p->Pid, s, amt);
            return;
        }
        side.Add(s, amt);
        break;
    }
    if (p != nullptr)
        logger.LogStat(inning, team, p->Pid, s, amt);
    else if (s == S::sAtt || s == S::sPts)
        logger.LogStat(inning, team, 0, s, amt);
}

bool GameSim::SimSide() {
    PlayerPtr pitcher = CurrentPitcher();
    pitcher->StartPitch({Pts(defenseT), Pts(offenseT)});
    logger.CreateSideLog(SideLogType::SideStart, inning, static_cast<int>(offenseT), pitcher->Pid);
    if (inning > 1)
        CheckReliefPitcher(true);
    while (true) {
        SimPlateAppearance();
        // Tested after each plate appearance and before the outs, so the home side's winning run
        // in the ninth ends the game at once.
        if (GameIsOverDuringInning())
            return true;
        if (outs >= SimConstants::NUM_OUTS_PER_INNING)
            break;
        CheckReliefPitcher(false);
    }
    logger.CreateSideLog(SideLogType::SideOver, inning, std::nullopt, std::nullopt);

    const SimStat& home = GetHomeTeam().Stat();
    const SimStat& away = GetAwayTeam().Stat();
    if (offenseT == TeamIndexer::AWAY) {
        // A home side already ahead does not bat again: at 3-2 after the top of the ninth the game
        // is over.
        if (inning >= NUM_INNINGS && home.Item(S::pts) > away.Item(S::pts))
            return true;
    } else {
        if (inning >= NUM_INNINGS && home.Item(S::pts) != away.Item(S::pts))
            return true;
        // With MAX_OVER_TIMES at 0 a level score after the bottom of the ninth ends the game here.
        // The inning number rises only after the home half, so both halves share it.
        if (inning >= NUM_INNINGS) {
            if (overtimes >= MAX_OVER_TIMES)
                return true;
            ++overtimes;
        }
        ++inning;
    }
    PossessionChange();
    ResetNewInning();
    return false;
}

bool GameSim::GameIsOverDuringInning() const {
    return offenseT == TeamIndexer::HOME && inning >= NUM_INNINGS &&
           GetWinner(GetHomeTeam().Stat(), GetAwayTeam().Stat()) == static_cast<int>(TeamIndexer::HOME);
}

int GameSim::GetWinner(const SimStat& home, const SimStat& away) {
    // S::sPts matters only when the runs are level. The results 0 and 1 equal the TeamIndexer
    // values, and -1 means nobody leads.
    if (home.Item(S::pts) != away.Item(S::pts))
        return home.Item(S::pts) > away.Item(S::pts) ? 0 : 1;
    if (home.Item(S::sPts) != away.Item(S::sPts))
        return home.Item(S::sPts) > away.Item(S::sPts) ? 0 : 1;
    return -1;
}

void GameSim::PossessionChange() {
    PlayerGameSim::ScoreVs score{Pts(defenseT), Pts(offenseT)};
    // Has to run before the swap, while Defense() is still the side that pitched and the score
    // pair is seen from its view.
    for (const auto& [id, player] : Defense().GetPlayersInGameHistory()) {
        PlayerGameSim& p = *player.playerSim;
        if (!p.InPitching())
            continue;
        p.stat.Add(S::innings, 1);
        p.EndPitch(score);
    }
    std::swap(offenseT, defenseT);
}

void GameSim::ResetNewInning() {
    // Called once offenseT names the side about to bat, so the new inning slot goes to that side.
    Offense().Stat().NewQtr();
    outsIfNoErrors = 0;
    outsIfNoErrorsByPitcherPid.clear();
    bases = {};
    outs = 0;
    runnersOutInThisPlay.clear();
    balls = strikes = 0;
}

}  // namespace Pellagon::Sim
