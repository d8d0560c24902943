/*
 * Loads a club's configured players, turns each row into a game player and has the depth charts
 * generated from them, throwing if the club has no rows.
 */
#include "sim/TeamGameSim.h"

#include <stdexcept>

#include "sim/ConfPlayerRatings.h"
#include "sim/DepthGen.h"
#include "sim/SimConfig.h"
#include "sim/SimTexts.h"

namespace Pellagon::Sim {

TeamGameSim::TeamGameSim(ConfTeamEnum code, int myPid) : teamCode(code) { InitFromConfData(myPid); }

void TeamGameSim::InitFromConfData(int myPid) {
    const auto& rows = SimConfig::GetConfPlayerListByTeam(teamCode);
    if (rows.empty())
        throw std::runtime_error(std::string(SimTexts::ClubWithoutPlayers) + EnumToString(teamCode));
    std::vector<PlayerPtr> players;
    players.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        // The role's own row is built from its list index and id, while other rows take their
        // ratings from ConfPlayerRatings.
        players.push_back(row->Id == myPid ? std::make_shared<PlayerGameSim>(*row, static_cast<int>(i), myPid)
                                           : std::make_shared<PlayerGameSim>(*row, ConfPlayerRatings::Of(row)));
    }
    depth = DepthGen::Inst().GenDepth(players);
}

}  // namespace Pellagon::Sim
