/*
 * Converts a fielder number by a range-checked cast, so Position's values 1 to 12 must keep
 * matching the fielder numbers.
 */
#include "sim/PosIndex2Position.h"

#include <fmt/format.h>

#include "foundation/core/BaseDebug.h"
#include "sim/SimTexts.h"

namespace Pellagon::Sim {

Position PosIndex2Position::operator[](int number) const {
    if (number >= 1 && number <= 12)
        return static_cast<Position>(number);
    BaseDebug::LogError(fmt::format("{}{}", SimTexts::Log::BadPosIndex, number));
    return Position::P;
}

}  // namespace Pellagon::Sim
