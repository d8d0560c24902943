#pragma once

#include <array>
#include <optional>

#include "sim/InlineList.h"

namespace Pellagon::Sim {

// A runner's move in one play, for the log. Bases 1..3, 4 is home.
struct Runner {
    int Pid = 0;
    int From = 0;
    int To = 0;
    bool Out = false;
    std::optional<bool> scored;
};

// The runners of one play, those on base before it.
using Runners = InlineList<Runner, 3>;
// The fielders who handled a ball, as position values in order: the one reached and at most two throws.
using FieldingChain = InlineList<int, 3>;

// For first, second and third base: the id of the runner there, or -1.
using BaseOccupants = std::array<int, 3>;

}  // namespace Pellagon::Sim
