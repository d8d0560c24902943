#pragma once

#include <ostream>
#include <string_view>

namespace Pellagon::Sim {

// A test game between two clubs named by their codes (ConfTeamEnum names such as NYY): it prints
// the line score (runs by inning, runs, hits, errors) and the play-by-play by inning. A code that
// names no club with players prints an error and the valid codes, and gives false. What it prints
// is flushed before it returns. Needs the player table loaded.
bool PlayTestGame(std::string_view awayCode, std::string_view homeCode, std::ostream& out);

}  // namespace Pellagon::Sim
