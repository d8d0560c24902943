#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "foundation/config/NamedEnum.h"

namespace Pellagon::Sim {

// Field and roster positions. P is the pitching spot on the field; SP and RP are the roster
// positions of starting and relief pitchers. Inside the simulation fielder numbers are these values.
PELLAGON_NAMED_ENUM(Position, (None, -1), (C, 1), (_1B, 2), (_2B, 3), (SS, 4), (_3B, 5), (LF, 6), (CF, 7),
                    (RF, 8), (P, 9), (DH, 10), (SP, 11), (RP, 12))

// Every position, None included, in value order.
inline constexpr std::array<Position, 13> AllPositions{
    Position::None, Position::C,  Position::_1B, Position::_2B, Position::SS,
    Position::_3B,  Position::LF, Position::CF,  Position::RF,  Position::P,
    Position::DH,   Position::SP, Position::RP};

// Dense index 0..13 for per-position arrays (None is 0).
constexpr int PositionIndex(Position pos) {
    int v = static_cast<int>(pos);
    return v < 0 ? 0 : v;
}
inline constexpr int PositionSlots = 13;

constexpr bool IsPitchingPosition(Position pos) {
    return pos == Position::P || pos == Position::SP || pos == Position::RP;
}
constexpr bool IsOutfield(Position pos) {
    return pos == Position::LF || pos == Position::CF || pos == Position::RF;
}
constexpr bool IsInfield(Position pos) {
    return pos == Position::_1B || pos == Position::_2B || pos == Position::_3B || pos == Position::SS;
}

}  // namespace Pellagon::Sim
