/*
 * Reads a pitch type's row and name; the row is tested before use, so a missing one gives nullopt
 * and not an exception.
 */
#include "foundation/config/extensions/ConfPitchBallEnumExtensions.h"

#include "foundation/config/ConfigManger.h"

namespace Pellagon {

ConfRow<ConfPitchBall> ConfPitchBallEnumExtensions::Config(ConfPitchBallEnum pitch) {
    return ConfigManger::Instance().GetConfPitchBallById(pitch);
}

std::optional<std::string> ConfPitchBallEnumExtensions::Name(ConfPitchBallEnum pitch) {
    ConfRow<ConfPitchBall> row = Config(pitch);
    return row ? std::optional(row->Name()) : std::nullopt;
}

}  // namespace Pellagon
