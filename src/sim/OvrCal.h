#pragma once

#include <array>
#include <tuple>
#include <vector>

#include "sim/FactorConst.h"
#include "sim/Position.h"

namespace Pellagon::Sim {

class PlayerRating;

// (composite, weight, exponent) in table order.
struct RatingWeight {
    PlayerCompositeAttribute key;
    float weight;
    float exponent;
};
using RatingWeights = std::vector<RatingWeight>;

// The overall rating (0..100): an offensive score shared by every position blended with a
// defensive score weighted per position.
class OvrCal {
public:
    static const RatingWeights& InfoOffense();
    // The defensive weights of a position; nullptr for P and None.
    static const RatingWeights* InfoDefense(Position pos);

    static int Ovr(const PlayerRating& ratings, Position pos);
    static float GetScore(const std::array<float, CompositeCount>& compositeRatings, const RatingWeights& weights);
    // The blend of off and def for a position, before scaling (the "a" of the blend table).
    static double Blend(Position pos, double off, double def);
    // Scales a blend onto 0..100: the LF/RF adjustment, rounding halves to even and clamping.
    static int Scale(Position pos, double blend);
    // The last two steps alone: the LF/RF adjustment of a scaled value g, rounding and clamping.
    static int RoundOvr(Position pos, double g);
};

// The position where a rating scores best; nothing in the game asks for it.
class FittestPos {
public:
    static const std::array<Position, 11> PositionList;
    static Position Pos(const PlayerRating& ratings);
};

}  // namespace Pellagon::Sim
