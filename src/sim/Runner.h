#pragma once

#include <array>
#include <optional>

namespace Pellagon::Sim {

// A runner's move in one play, for the log. Bases 1..3, 4 is home.
struct Runner {
    int Pid = 0;
    int From = 0;
    int To = 0;
    bool Out = false;
    std::optional<bool> scored;
};

// For first, second and third base: the id of the runner there, or -1.
using BaseOccupants = std::array<int, 3>;

}  // namespace Pellagon::Sim
