#pragma once

#include <string>
#include <string_view>

#include "foundation/config/enums/ConfTeamEnum.h"
#include "state/TeamRankData.h"

namespace Pellagon {

// The standings columns every standings row writes the same way: the win rate, the games behind
// the group's leader with its placeholder for the leader, and the club's short name.
class StandingsFormat {
public:
    // ((leader's wins - club's wins) + (club's losses - leader's losses)) / 2; negative for a club
    // ahead of the leader by record.
    static float GamesBehind(const TeamRankData& leader, const TeamRankData& club);
    static std::string Rate(float ptc);
    static std::string GamesBehindText(float gb);
    // The club's ShortName; without a ConfTeam row an error naming the row's owner and a
    // placeholder name.
    static std::string ShortName(ConfTeamEnum club, std::string_view owner);
};

}  // namespace Pellagon
