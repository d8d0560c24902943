#pragma once

#include <memory>

#include "competitions/BattleData.h"
#include "sim/GameSim.h"
#include "state/TeamData.h"
#include "ui/shell/frame/ScreenProperties.h"

namespace Pellagon {

// The game whose key plays are listed: its simulation and the two team lines of the day's record
// for the record's own side (nullptr when the record has no pairing with it).
class PlayStepUIProperties : public UIFramework::PanelProperties {
public:
    std::shared_ptr<Sim::GameSim> sim;
    std::shared_ptr<TeamData> awaryTeamData;
    std::shared_ptr<TeamData> homeTeamData;

    PlayStepUIProperties() = default;
    PlayStepUIProperties(std::shared_ptr<Sim::GameSim> simulation, const std::shared_ptr<Data::BattleData>& battleData);
};

}  // namespace Pellagon
