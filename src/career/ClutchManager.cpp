/*
 * Settles a level game with one duel and records the outcome. CoachDo leaves the decision to the
 * simulation's shoot-out, while IDoPitched and IDoBatted decide it here and then tell the
 * simulation who won. For those two, SelectOpponent supplies the other team and a drawn equipment
 * level, the opponent's bat or pitch is drawn in answer to the role's choice, and BatterWins
 * compares the two sides. A duel that was played ends in WriteFinalScore, which reads the runs
 * back from the simulation and so has to come after it.
 */
#include "career/ClutchManager.h"

#include <fmt/format.h>

#include <stdexcept>

#include "career/CareerTexts.h"
#include "competitions/BattleResult.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/enums/PlayerDuty.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/core/DevData.h"
#include "foundation/util/RandUtil.h"
#include "sim/GameSim.h"
#include "sim/Team.h"
#include "state/FastLink.h"
#include "state/LoadedRole.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"
#include "state/rules/GameUtil.h"
#include "state/rules/NationalUtil.h"

namespace Pellagon {
namespace {

// Chance in 100 that the opponent picks what the role's choice handles worst.
constexpr int WeakPickChance = 80;
constexpr float CoachWinPercent = 0.3f;
// Each matchup point raises the batter's weight by 15% of its base and lowers the pitcher's by the
// same share.
constexpr float MatchupEffect = 0.15f;

constexpr LoadedRole Loaded{"ClutchManager"};


bool HasDuty(PlayerDuty duty, std::string_view operation) { return Loaded.Summary(operation).duty == EnumValue(duty); }

// Grows with the level but flattens out below 50: level 5 gives 12.5, level 15 gives 25 and level
// 45 gives 37.5. Early levels therefore count for more than late ones.
float BaseWeight(int level) { return static_cast<float>(level) / (static_cast<float>(level) + 15.0f) * 50.0f; }

// Drawn anew on each call, so a duel has to keep the level it got. Leagues not listed get a fixed
// 1.
int OpponentEquipLevel(ConfMatchEnum league) {
    switch (league) {
        case ConfMatchEnum::MPB: return RandUtil::Range(10, 20);
        case ConfMatchEnum::MiPB: return RandUtil::Range(0, 5);
        case ConfMatchEnum::CLB: return RandUtil::Range(0, 2);
        default: return 1;
    }
}

bool IsBat(ConfArmorEnum kind) {
    return kind == ConfArmorEnum::BAT_SPEED || kind == ConfArmorEnum::BAT_HEAVY || kind == ConfArmorEnum::BAT_CONTROL;
}

Sim::MatchResult ResultOf(int awayRuns, int homeRuns) {
    if (awayRuns > homeRuns)
        return Sim::MatchResult::AwayWin;
    return homeRuns > awayRuns ? Sim::MatchResult::HomeWin : Sim::MatchResult::Draw;
}

}  // namespace

bool ClutchManager::InClutch(const Sim::GameSim& sim) const {
    return sim.GetAwayTeam().GetRun() == sim.GetHomeTeam().GetRun() && sim.IsUserInGame(Loaded.Summary("InClutch").roleId);
}

bool ClutchManager::DisallowMatchDraw() const { return Loaded.Summary("DisallowMatchDraw").leagueLevel == ConfMatchEnum::CLB; }

// Names the price only; neither IDoPitched nor IDoBatted takes the card itself.
std::vector<ItemData> ClutchManager::GetClutchCostItems() const { return {ItemData(ConfGoodsEnum::CLUTCH_CARD, 1)}; }

std::optional<Sim::DoClutchResult> ClutchManager::CoachDo(BattleResult& battleResult, Sim::GameSim& sim) {
    if (!StillLevel(sim, "CoachDo"))
        return std::nullopt;
    std::optional<Sim::DoClutchResult> result = sim.DoShootout(battleResult.MatchId(), CoachWinPercent);
    // The shoot-out may give no result; the battle data then stays untouched.
    if (result)
        WriteFinalScore(battleResult, sim);
    return result;
}

std::optional<Sim::DoClutchResult> ClutchManager::IDoPitched(BattleResult& battleResult, Sim::GameSim& sim,
                                                             ConfPitchBallEnum usePitch) {
    // The duty is tested first, so a role of the other duty is turned away before StillLevel can
    // log a warning.
    if (!HasDuty(PlayerDuty::PITCHER, "IDoPitched") || !StillLevel(sim, "IDoPitched"))
        return std::nullopt;
    Sim::Team* opponent = nullptr;
    int opponentLevel = 0;
    SelectOpponent(sim, opponent, opponentLevel);
    Sim::PlayerPtr batter = opponent->SelectClutchBatterInGame();
    ConfigManger& config = ConfigManger::Instance();
    // The random bat of the remaining draws does not depend on the pitch.
    ConfArmorEnum bat = RandUtil::Range(0, 100) < WeakPickChance ? config.SelectBadBat(usePitch) : GameUtil::RandBat();
    int matchup = config.Bat2PitchType(bat, usePitch);
    int myLevel = Loaded.Role("IDoPitched").GetEquipLevel(ConfArmorEnum::BALL);
    int me = Loaded.Summary("IDoPitched").roleId;
    // The opponent bats here, so its level goes first and a true answer means the role loses. The
    // DevData switch can force a loss but not a win.
    bool lose = BatterWins(opponentLevel, myLevel, matchup) || DevData::clutchILose;
    Sim::DoClutchResult result = lose ? sim.IamPitcherLose(me, batter) : sim.IamPitcherWin(me, batter);
    WriteFinalScore(battleResult, sim);
    return result;
}

std::optional<Sim::DoClutchResult> ClutchManager::IDoBatted(BattleResult& battleResult, Sim::GameSim& sim,
                                                            ConfArmorEnum useBat) {
    if (!HasDuty(PlayerDuty::BATTER, "IDoBatted"))
        return std::nullopt;
    // ConfArmorEnum also holds kinds such as BALL, which must not reach the bat lookups below.
    if (!IsBat(useBat)) {
        BaseDebug::LogWarning(fmt::format(CareerTexts::LogClutchNotABat, EnumValue(useBat)));
        return std::nullopt;
    }
    if (!StillLevel(sim, "IDoBatted"))
        return std::nullopt;
    Sim::Team* opponent = nullptr;
    int opponentLevel = 0;
    SelectOpponent(sim, opponent, opponentLevel);
    Sim::PlayerPtr pitcher = opponent->SelectClutchPitcherInGame();
    ConfigManger& config = ConfigManger::Instance();
    ConfPitchBallEnum pitch =
        RandUtil::Range(0, 100) < WeakPickChance ? config.SelectBadPitchType(useBat) : GameUtil::RandPitchBall();
    int matchup = config.Bat2PitchType(useBat, pitch);
    // The level of the very bat chosen counts, so a well-matched bat of low level can still lose.
    int myLevel = Loaded.Role("IDoBatted").GetEquipLevel(useBat);
    int me = Loaded.Summary("IDoBatted").roleId;
    // The mirror of IDoPitched: the role's level takes the batter's place, and the switch can only
    // force a win.
    bool win = BatterWins(myLevel, opponentLevel, matchup) || DevData::clutchIWin;
    Sim::DoClutchResult result = win ? sim.IamBatterWin(me, pitcher) : sim.IamBatterLose(me, pitcher);
    WriteFinalScore(battleResult, sim);
    return result;
}

void ClutchManager::SelectOpponent(Sim::GameSim& sim, Sim::Team*& opponentTeam, int& opponentEquipLevel) const {
    const Data::RoleMiniData& summary = Loaded.Summary("SelectOpponent");
    const ConfTeamEnum mySide = LoadedRole::PlayerSide(sim.MatchId);
    // The role's side is compared with the away team alone; any other case is taken as the role
    // playing at home, so the game must be one its side takes part in. The pointer handed out
    // refers to a team owned by the simulation.
    bool iAmAway = sim.GetAwayTeam().TeamCode() == mySide;
    opponentTeam = iAmAway ? &sim.GetHomeTeam() : &sim.GetAwayTeam();
    opponentEquipLevel = OpponentEquipLevel(summary.leagueLevel);
}

// Level 5 against level 10 gives 12.5 to 20. A matchup of 1 makes it 14.375 to 17 and the pitcher
// holds; a matchup of 2 makes it 16.25 to 14 and the batter wins. Equal weights go to the pitcher,
// so two sides at level 0 end that way whatever the matchup.
bool ClutchManager::BatterWins(int batterLevel, int pitcherLevel, int matchup) {
    float batter = BaseWeight(batterLevel) * (1.0f + MatchupEffect * static_cast<float>(matchup));
    float pitcher = BaseWeight(pitcherLevel) * (1.0f - MatchupEffect * static_cast<float>(matchup));
    return batter > pitcher;
}

// Also keeps a game from being settled twice: once a duel has left the score at 4 to 3, the next
// attempt is refused.
bool ClutchManager::StillLevel(const Sim::GameSim& sim, const char* operation) {
    int away = sim.GetAwayTeam().GetRun(), home = sim.GetHomeTeam().GetRun();
    if (away == home)
        return true;
    BaseDebug::LogWarning(fmt::format(CareerTexts::LogClutchNotLevel, operation, away, home));
    return false;
}

void ClutchManager::WriteFinalScore(BattleResult& battleResult, Sim::GameSim& sim) {
    const Sim::Team& away = sim.GetAwayTeam();
    const Sim::Team& home = sim.GetHomeTeam();
    int awayRuns = away.GetRun(), homeRuns = home.GetRun();
    Sim::MatchResult result = ResultOf(awayRuns, homeRuns);
    // A game without a schedule, or whose schedule has no configured row, is recorded under
    // schedule id 0.
    auto configured = battleResult.MatchSchedule ? battleResult.MatchSchedule->CfgSchedule() : nullptr;
    int scheduleId = configured ? configured->Id : 0;
    Data::BattleData& day = *battleResult.BattleData;
    // Both sides get the same result value, seen from the game and not from the team; the last
    // argument tells away from home.
    day.SetTeamScoreResult(EnumValue(away.TeamCode()), away.GetInGamePlayersOvr(), scheduleId, awayRuns, result, true);
    day.SetTeamScoreResult(EnumValue(home.TeamCode()), home.GetInGamePlayersOvr(), scheduleId, homeRuns, result, false);
}

}  // namespace Pellagon
