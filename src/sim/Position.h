#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "foundation/config/enums/Position.h"

// What the simulation alone reads of the positions.
namespace Pellagon::Sim {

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

constexpr bool IsOutfield(Position pos) {
    return pos == Position::LF || pos == Position::CF || pos == Position::RF;
}
constexpr bool IsInfield(Position pos) {
    return pos == Position::_1B || pos == Position::_2B || pos == Position::_3B || pos == Position::SS;
}

}  // namespace Pellagon::Sim
