#pragma once

#include "foundation/config/enums/ConfTeamEnum.h"
#include "sim/DepthChart.h"
#include "sim/SimStat.h"

namespace Pellagon::Sim {

// A side's club in a game: its code, the side's counters and its depth chart.
class TeamGameSim {
public:
    // Throws std::runtime_error naming the club when it has no configured players.
    TeamGameSim(ConfTeamEnum teamCode, int myPid);

    ConfTeamEnum teamCode;
    SimStat stat;
    DepthChart depth;

private:
    void InitFromConfData(int myPid);
};

}  // namespace Pellagon::Sim
