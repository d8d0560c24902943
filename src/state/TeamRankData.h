#pragma once

#include "foundation/config/enums/ConfTeamEnum.h"

namespace Pellagon {

// One standings row, built unsorted; callers sort the rows themselves. Not saved.
class TeamRankData {
public:
    ConfTeamEnum TeamCode = ConfTeamEnum::NONE;
    int Wins = 0;
    int Losses = 0;

    TeamRankData(ConfTeamEnum teamCode, int wins, int losses) : TeamCode(teamCode), Wins(wins), Losses(losses) {}

    // Wins / (Wins + Losses); 0 without games.
    float Ptc() const {
        if (Wins + Losses == 0)
            return 0;
        return static_cast<float>(Wins) / static_cast<float>(Wins + Losses);
    }
    // The club's configured division and group; 0 without a row.
    int Division() const;
    int Group() const;
};

}  // namespace Pellagon
