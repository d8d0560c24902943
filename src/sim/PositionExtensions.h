#pragma once

#include <optional>
#include <string_view>

#include "foundation/config/enums/PlayerDuty.h"
#include "sim/Position.h"

namespace Pellagon::Sim {

struct PositionExtensions {
    // The short display text of a position ("1B", "SP"...); a default text for any other value.
    static std::string_view GetShortName(Position pos);
    // The same, absent for a position the table has no name for.
    static std::optional<std::string_view> FindShortName(Position pos);
    static PlayerDuty ToDuty(Position pos);
};

}  // namespace Pellagon::Sim
