#pragma once

#include "foundation/config/NamedEnum.h"

// The simulation's positions. The saved state and the configuration read them too, so they are
// declared on this floor, under the simulation's name.
namespace Pellagon::Sim {

// Field and roster positions. P is the pitching spot on the field; SP and RP are the roster
// positions of starting and relief pitchers. Inside the simulation fielder numbers are these values.
PELLAGON_NAMED_ENUM(Position, (None, -1), (C, 1), (_1B, 2), (_2B, 3), (SS, 4), (_3B, 5), (LF, 6), (CF, 7),
                    (RF, 8), (P, 9), (DH, 10), (SP, 11), (RP, 12))

constexpr bool IsPitchingPosition(Position pos) {
    return pos == Position::P || pos == Position::SP || pos == Position::RP;
}

}  // namespace Pellagon::Sim
