#include "sim/PositionExtensions.h"

#include "sim/SimTexts.h"

namespace Pellagon::Sim {

std::string_view PositionExtensions::GetShortName(Position pos) {
    int v = static_cast<int>(pos);
    if (v < 1 || v > 12)
        return SimTexts::PositionShortDefault;
    return SimTexts::PositionShortNames[static_cast<std::size_t>(v - 1)];
}

PlayerDuty PositionExtensions::ToDuty(Position pos) {
    return IsPitchingPosition(pos) ? PlayerDuty::PITCHER : PlayerDuty::BATTER;
}

}  // namespace Pellagon::Sim
