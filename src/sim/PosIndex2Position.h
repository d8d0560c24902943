#pragma once

#include "sim/Position.h"

namespace Pellagon::Sim {

// A fielder number to its position: 1..12 map to the position of the same value; any other
// number logs an error and gives P.
struct PosIndex2Position {
    Position operator[](int number) const;
};

}  // namespace Pellagon::Sim
