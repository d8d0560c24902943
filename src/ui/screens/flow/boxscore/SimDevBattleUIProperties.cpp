/*
 * Holds the game on show and derives its two team lines, either from a day's record or from the
 * simulation itself.
 */
#include "ui/screens/flow/boxscore/SimDevBattleUIProperties.h"

#include "competitions/BattleManager.h"
#include "sim/Team.h"

namespace Pellagon {
namespace {

std::shared_ptr<TeamData> LineOf(const Sim::Team& side) {
    // A fresh object each time, so lines taken from a record are replaced and not written to.
    // SetHRE takes hits before runs.
    auto line = std::make_shared<TeamData>(EnumValue(side.TeamCode()));
    line->SetInningScores(side.GetInningNineScores(), 0, 0);
    line->SetHRE(side.GetHit(), side.GetRun(), side.GetError());
    return line;
}

}  // namespace

SimDevBattleUIProperties::SimDevBattleUIProperties(int leagueType, std::shared_ptr<Sim::GameSim> simulation,
                                                   const std::shared_ptr<Data::BattleData>& battleData)
    : LeagueType(leagueType), sim(std::move(simulation)) {
    if (sim) {
        AwayTeam = &sim->GetAwayTeam();
        HomeTeam = &sim->GetHomeTeam();
    }
    if (battleData)
        std::tie(awaryTeamData, homeTeamData) = battleData->GetPlayerVsTeamPair(EnumValue(battleData->myBattleClubId));
}

void SimDevBattleUIProperties::ResetGame() {
    sim = Battle::BattleManager::Instance().CreateABattle(ConfMatchEnum::CLB, ConfTeamEnum::NYY, ConfTeamEnum::BAL,
                                                          nullptr, std::nullopt);
    // Both sides are raw pointers into the simulation, so they have to be aimed at the new one
    // before TakeLinesFromGame dereferences them.
    AwayTeam = &sim->GetAwayTeam();
    HomeTeam = &sim->GetHomeTeam();
    TakeLinesFromGame();
}

void SimDevBattleUIProperties::TakeLinesFromGame() {
    awaryTeamData = LineOf(*AwayTeam);
    homeTeamData = LineOf(*HomeTeam);
}

}  // namespace Pellagon
