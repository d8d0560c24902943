#pragma once

#include "sim/PlayerGameSim.h"

namespace Pellagon::Sim {

// A player's place in the game: his batting order (-1 for a pitcher who does not bat) and the
// position he plays. Making one also sets the player's playing position.
struct PlayerInGame {
    PlayerPtr playerSim;
    int battingOrder = -1;
    Position PlayingPosition = Position::None;

    PlayerInGame() = default;
    PlayerInGame(PlayerPtr player, int order, Position pos)
        : playerSim(std::move(player)), battingOrder(order), PlayingPosition(pos) {
        playerSim->SetPlayingPosition(pos);
    }

    bool IsPitcher() const { return PlayingPosition == Position::P; }
};

// A side's active roster.
struct Depth {
    std::vector<PlayerPtr> pitchers;
    std::vector<PlayerPtr> batters;
};

// A pitcher who can still come in, with his place in the roster and his pitching value.
// The lists of these are short-lived, so they point at the team's own entry instead of sharing it.
struct AvailablePitcher {
    bool starter = false;
    const PlayerPtr* p = nullptr;
    int index = 0;
    double pitchingValue = 0;
};

}  // namespace Pellagon::Sim
