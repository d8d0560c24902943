#pragma once

#include <memory>

#include "competitions/BattleData.h"
#include "sim/GameSim.h"
#include "state/TeamData.h"
#include "ui/shell/frame/ScreenProperties.h"

namespace Pellagon {

// The game the step-by-step view shows: its simulation and sides, and the two team lines its
// line score reads (the opened game's, or after a reset the test game's own).
class SimDevBattleUIProperties : public UIFramework::PanelProperties {
public:
    int LeagueType = 0;
    Sim::Team* AwayTeam = nullptr;
    Sim::Team* HomeTeam = nullptr;
    std::shared_ptr<Sim::GameSim> sim;
    std::shared_ptr<TeamData> awaryTeamData;
    std::shared_ptr<TeamData> homeTeamData;

    SimDevBattleUIProperties() = default;
    SimDevBattleUIProperties(int leagueType, std::shared_ptr<Sim::GameSim> simulation,
                             const std::shared_ptr<Data::BattleData>& battleData);

    // A new test game at its start between the first two top-league clubs.
    void ResetGame();
    // The team lines of the shown simulation as far as it has been played.
    void TakeLinesFromGame();
};

}  // namespace Pellagon
