/*
 * Rates a player at a position by weighting composite ratings into an offensive and a defensive
 * score and combining the two. Ovr drives the chain: GetScore runs once with the shared offensive
 * weights and once with the position's own, Blend mixes the results, and Scale and RoundOvr turn
 * the mix into a whole number. The weight tables are built on first use and only read afterwards.
 * FittestPos repeats the calculation over its list of positions and keeps the best.
 */
#include "sim/OvrCal.h"

#include <algorithm>
#include <cmath>

#include "sim/PlayerRating.h"

namespace Pellagon::Sim {
namespace {

using K = PlayerCompositeAttribute;

// Weights need not add up to 1, as GetScore divides by their sum; only their proportions within a
// position matter.
std::array<RatingWeights, PositionSlots> BuildDefense() {
    std::array<RatingWeights, PositionSlots> table;
    auto set = [&](Position pos, RatingWeights weights) { table[PositionIndex(pos)] = std::move(weights); };
    set(Position::SP, {{K::PowerPitcher, 1, 1}, {K::FinessePitcher, 2, 1}, {K::WorkhorsePitcher, 1, 1}});
    set(Position::RP, {{K::PowerPitcher, 1, 1}, {K::FinessePitcher, 2, 1}});
    set(Position::C, {{K::CatcherDefense, 2, 1}, {K::Arm, 1, 1}});
    set(Position::_1B, {{K::FirstBaseDefense, 2, 1}, {K::InfieldRange, 0.5f, 1}, {K::GroundBallDefense, 1, 1},
                        {K::Arm, 0.5f, 1}});
    set(Position::_2B, {{K::InfieldRange, 1, 1}, {K::GroundBallDefense, 2, 1}, {K::Arm, 1, 1}});
    set(Position::_3B, {{K::InfieldRange, 0.5f, 1}, {K::GroundBallDefense, 2, 1}, {K::Arm, 2, 1}});
    set(Position::SS, {{K::InfieldRange, 2, 1}, {K::GroundBallDefense, 2, 1}, {K::Arm, 2, 1}});
    set(Position::LF, {{K::OutfieldRange, 2, 1}, {K::FlyBallDefense, 2, 1}, {K::Arm, 1, 1}});
    set(Position::CF, {{K::OutfieldRange, 4, 1}, {K::FlyBallDefense, 3, 1}, {K::Arm, 1, 1}});
    set(Position::RF, {{K::OutfieldRange, 2, 1}, {K::FlyBallDefense, 2, 1}, {K::Arm, 2, 1}});
    return table;  // DH keeps an empty table; P and None have none
}

}  // namespace

const RatingWeights& OvrCal::InfoOffense() {
    static const RatingWeights table{
        {K::PowerHitter, 1, 1}, {K::ContactHitter, 1, 1}, {K::Eye, 1, 1}, {K::Speed, 0.2f, 1}};
    return table;
}

const RatingWeights* OvrCal::InfoDefense(Position pos) {
    static const std::array<RatingWeights, PositionSlots> table = BuildDefense();
    if (pos == Position::P || pos == Position::None)
        return nullptr;
    return &table[PositionIndex(pos)];
}

// A weighted mean. For a catcher with CatcherDefense 0.6 and Arm 0.9, the weights 2 and 1 give
// (1.2 + 0.9) / 3 = 0.7.
float OvrCal::GetScore(const std::array<float, CompositeCount>& compositeRatings, const RatingWeights& weights) {
    float weightSum = 0;
    float total = 0;
    for (const RatingWeight& w : weights) {
        int k = static_cast<int>(w.key);
        // A key outside the array is skipped before its weight is added, so it does not pull the
        // mean down.
        if (k < 0 || k >= CompositeCount)
            continue;
        float c = compositeRatings[static_cast<std::size_t>(k)];
        weightSum += w.weight;
        // Every shipped exponent is 1, where both powers are exact and cost nothing.
        float scale = 1;
        float powered = c;
        if (w.exponent != 1) {
            // The scale keeps 100 fixed under any exponent: for exponent 2 it is 0.01, so 100
            // stays 100 and 50 becomes 25.
            scale = static_cast<float>(100.0 / std::pow(100.0, static_cast<double>(w.exponent)));
            powered = static_cast<float>(std::pow(static_cast<double>(c), static_cast<double>(w.exponent)));
        }
        total += w.weight * scale * powered;
    }
    // An empty table, such as the one DH has, scores 0 here instead of dividing zero by zero.
    return weightSum == 0 ? 0 : total / weightSum;
}

int OvrCal::Ovr(const PlayerRating& ratings, Position pos) {
    const auto& composites = ratings.Composites();
    float off = GetScore(composites, InfoOffense());
    const RatingWeights* defense = InfoDefense(pos);
    float def = defense != nullptr ? GetScore(composites, *defense) : 0;
    return Scale(pos, Blend(pos, off, def));
}

double OvrCal::Blend(Position pos, double off, double def) {
    switch (pos) {
    case Position::C: return 0.7 * off + 0.375 * def;
    case Position::_1B: return 0.7 * off + 0.04 + 0.2 * def;
    case Position::_2B:
    case Position::_3B:
    case Position::CF: return 0.7 * off + 0.05 + 0.2 * def;
    case Position::SS: return 0.7 * off + 0.315 * def;
    case Position::LF: return 0.7 * off + 0.0975 + 0.1 * def;
    case Position::DH: return 0.7 * off;
    case Position::SP: return def;
    case Position::RP: return 0.9 * def;
    // Covers RF as well as P and None. Ovr passes a defensive score of 0 for the last two, which
    // leaves 0.7 * off + 0.1.
    default: return 0.7 * off + 0.1 + 0.1 * def;
    }
}

// A blend of 0.42 for a shortstop gives 70 - 20 = 50, and 0.6 for a starter gives 75 - 10 = 65. P
// is not counted as a pitcher here and uses the fielders' line.
int OvrCal::Scale(Position pos, double blend) {
    bool pitcher = pos == Position::SP || pos == Position::RP;
    double divisor = pitcher ? 80 : 60;
    double offset = pitcher ? -10 : -20;
    return RoundOvr(pos, blend * 100 * 100 / divisor + offset);
}

int OvrCal::RoundOvr(Position pos, double g) {
    // The deduction comes before rounding, so in left field 49.9 becomes 47.9 and then 48, while
    // 50 stays 50. Clamping comes last and catches what the offset or the deduction pushes below
    // zero.
    if ((pos == Position::LF || pos == Position::RF) && g < 50)
        g -= 2;
    return static_cast<int>(std::clamp(std::nearbyint(g), 0.0, 100.0));
}

const std::array<Position, 11> FittestPos::PositionList{
    Position::C,  Position::_1B, Position::_2B, Position::SS, Position::_3B, Position::LF,
    Position::CF, Position::RF,  Position::P,   Position::SP, Position::RP};

Position FittestPos::Pos(const PlayerRating& ratings) {
    Position best = Position::C;
    int bestOvr = 0;
    for (Position p : PositionList) {
        int ovr = OvrCal::Ovr(ratings, p);
        // Only a strictly better rating replaces the current one, so a tie goes to the position
        // listed earlier, and a player rated 0 everywhere stays a catcher. Reordering PositionList
        // changes the answers.
        if (ovr > bestOvr) {
            bestOvr = ovr;
            best = p;
        }
    }
    return best;
}

}  // namespace Pellagon::Sim
