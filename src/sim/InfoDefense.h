#pragma once

#include <array>
#include <string>
#include <string_view>

#include "foundation/util/OrderedMap.h"
#include "sim/Position.h"

namespace Pellagon::Sim {

// Per-position fielding weights, keyed by fielding factor; the hit chance of a ball in play reads
// the range, glove and arm weights of the fielder's position.
class InfoDefense {
public:
    // The weight of a factor at a position; an unknown position or key logs an error and gives 0.
    float Get0(Position pos, std::string_view key) const;

private:
    using Table = OrderedMap<Position, OrderedMap<std::string_view, std::array<float, 2>>>;
    // Every game reads the same constant weights.
    static const Table& Shared();
};

// The weights of one fielder, filled from InfoDefense by the hit chance.
struct DefenseWeights {
    float infieldRange = 0;
    float outfieldRange = 0;
    float groundBallDefense = 0;
    float flyBallDefense = 0;
    float arm = 0;
};

}  // namespace Pellagon::Sim
