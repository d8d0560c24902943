#pragma once

#include <memory>

#include "foundation/config/records/ConfPlayer.h"
#include "sim/PlayerRating.h"

namespace Pellagon::Sim {

// The ratings of configured players, worked out once per row: they depend on the row alone (only
// the role's own player is scaled by his abilities), and a match day builds the same clubs up to
// thirty times. Rows are kept alive by the cache, so an address is never reused for another row.
class ConfPlayerRatings {
public:
    static PlayerRating Of(const std::shared_ptr<const ConfPlayer>& row);
};

}  // namespace Pellagon::Sim
