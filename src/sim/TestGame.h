#pragma once

#include <memory>
#include <ostream>
#include <string_view>

#include "foundation/config/enums/ConfTeamEnum.h"

namespace Pellagon::Sim {

// A test game between two clubs named by their codes (ConfTeamEnum names such as NYY): it prints
// the line score (runs by inning, runs, hits, errors) and the play-by-play by inning. A code that
// names no club with players prints an error and the valid codes, and gives false. What it prints
// is flushed before it returns. Needs the player table loaded.
bool PlayTestGame(std::string_view awayCode, std::string_view homeCode, std::ostream& out);

class GameSim;
// The test game of two clubs at its start, played by the top league's rules.
std::shared_ptr<GameSim> NewTestGame(ConfTeamEnum awayTeam, ConfTeamEnum homeTeam);

}  // namespace Pellagon::Sim
