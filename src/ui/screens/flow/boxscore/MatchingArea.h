#pragma once

#include <map>
#include <vector>

#include "sim/PlayerGameSim.h"
#include "ui/screens/flow/boxscore/rows/SimDevPlayerInGame.h"

namespace Pellagon {

// Places the players now in the game on the field markers, one player per position.
class MatchingArea {
public:
    std::vector<SimDevPlayerInGame*> PlayersInGame;
    std::map<Sim::Position, Sim::PlayerPtr> playerDataDict;  // the first player given for a position

    explicit MatchingArea(std::vector<SimDevPlayerInGame*> markers) : PlayersInGame(std::move(markers)) {}

    // Any pitcher stands at P.
    void SetPlayer(Sim::Position pos, const Sim::PlayerPtr& player);
    // A position without its marker is logged naming it; nothing is shown for it.
    void UpdatePlayerInGame(Sim::Position pos, const Sim::PlayerPtr& player);
};

}  // namespace Pellagon
