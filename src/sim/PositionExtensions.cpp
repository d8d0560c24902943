/*
 * Finds a position's short text by its numeric value and sorts positions into pitcher or batter
 * duty.
 */
#include "sim/PositionExtensions.h"

#include "sim/SimTexts.h"

namespace Pellagon::Sim {

std::string_view PositionExtensions::GetShortName(Position pos) {
    return FindShortName(pos).value_or(SimTexts::PositionShortDefault);
}

std::optional<std::string_view> PositionExtensions::FindShortName(Position pos) {
    const int v = static_cast<int>(pos);
    // The table begins at value 1, so 1 reads entry 0, while 0 has no name.
    if (v < 1 || v > static_cast<int>(SimTexts::PositionShortNames.size()))
        return std::nullopt;
    return SimTexts::PositionShortNames[static_cast<std::size_t>(v - 1)];
}

PlayerDuty PositionExtensions::ToDuty(Position pos) {
    return IsPitchingPosition(pos) ? PlayerDuty::PITCHER : PlayerDuty::BATTER;
}

}  // namespace Pellagon::Sim
