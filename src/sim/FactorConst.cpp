/*
 * Turns a player's single ratings into composite ratings between 0 and 1. A table built on first
 * use pairs each composite with its component ratings and their weights; CompositeRating takes
 * such a pair and works out the weighted share of the maximum, optionally shifting the ratings by
 * the player's fuzz first.
 */
#include "sim/FactorConst.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "sim/PlayerRating.h"
#include "sim/SimHelper.h"
#include "sim/SimTexts.h"

namespace Pellagon::Sim {
namespace {

using A = SingleAttribute;
using K = PlayerCompositeAttribute;

FactorConst::CompositeWeights BuildTable() {
    FactorConst::CompositeWeights table;
    // Ratings and weights are matched by index, so both lists of an entry need the same length.
    auto add = [&](K key, std::vector<A> ratings, std::vector<double> weights) {
        table.Weights.Set(key, {std::move(ratings), std::move(weights)});
    };
    add(K::PowerPitcher, {A::ppw}, {1});
    add(K::FinessePitcher, {A::ctl, A::mov}, {1, 1});
    add(K::ControlPitcher, {A::ctl}, {1});
    add(K::Pitcher, {A::ppw, A::mov, A::ctl}, {1, 1, 0.5});
    add(K::WorkhorsePitcher, {A::endu}, {1});
    add(K::OutfieldRange, {A::spd, A::fly, A::hgt}, {1, 0.2, 0.1});
    add(K::InfieldRange, {A::spd, A::gnd, A::hgt}, {1, 0.2, 0.2});
    add(K::FirstBaseDefense, {A::hgt, A::gnd}, {2, 1});
    add(K::CatcherDefense, {A::cat}, {1});
    add(K::GroundBallDefense, {A::gnd, A::spd}, {1, 0.2});
    add(K::FlyBallDefense, {A::fly, A::spd}, {1, 0.2});
    add(K::Arm, {A::thr}, {1});
    add(K::PowerHitter, {A::hpw}, {1});
    add(K::ContactHitter, {A::con, A::hpw}, {1, 0.2});
    add(K::Eye, {A::eye}, {1});
    add(K::Speed, {A::spd}, {1});
    return table;
}

}  // namespace

// The names are looked up by the enum's number, so their order must follow the enum.
std::string_view CompositeName(PlayerCompositeAttribute key) {
    static constexpr std::string_view names[] = {
        "PowerPitcher",     "FinessePitcher", "ControlPitcher", "Pitcher",       "WorkhorsePitcher",
        "OutfieldRange",    "InfieldRange",   "FirstBaseDefense", "CatcherDefense", "GroundBallDefense",
        "FlyBallDefense",   "Arm",            "PowerHitter",    "ContactHitter", "Eye",
        "Speed",            "Hgt"};
    int i = static_cast<int>(key);
    return i >= 0 && i <= 16 ? names[i] : "Unknown";
}

// Throws with the composite's name when the table has no entry for it.
const FactorConst::CompositeWeight& FactorConst::CompositeWeights::Item(PlayerCompositeAttribute key) const {
    if (const CompositeWeight* entry = Weights.Find(key))
        return *entry;
    throw std::out_of_range(fmt::format(SimTexts::NoCompositeWeight, CompositeName(key)));
}

std::vector<PlayerCompositeAttribute> FactorConst::CompositeWeights::Keys() const {
    std::vector<PlayerCompositeAttribute> keys;
    for (const auto& [key, weight] : Weights)
        keys.push_back(key);
    return keys;
}

// Initialised once, even with concurrent first calls, and constant afterwards.
const FactorConst::CompositeWeights& FactorConst::CompositeFactor() {
    static const CompositeWeights table = BuildTable();
    return table;
}

// Example for Pitcher with ppw 70, mov 60 and ctl 50: the sum is 70 + 60 + 25 = 155, the total
// 250, the result 0.62. If the number of weights differs from the number of components, each
// component weighs 1. At least one component is needed, as the total is the divisor.
float FactorConst::CompositeRating(const PlayerRating& ratings, std::span<const SingleAttribute> components,
                                   std::span<const double> weights, bool fuzz) {
    bool weighted = weights.size() == components.size();
    float sum = 0;
    float total = 0;
    for (std::size_t i = 0; i < components.size(); ++i) {
        float r = ratings.Item(components[i]);
        // Height is exempt from fuzz.
        if (fuzz && components[i] != SingleAttribute::hgt)
            r = FuzzRating(r, ratings.Fuzz);
        float w = weighted ? static_cast<float>(weights[i]) : 1.0f;
        sum += r * w;
        total += w * 100;
    }
    return SimHelper::bound(sum / total, 0, 1);
}

// Bounded before rounding: 98 with fuzz 5 gives 100. In the default rounding mode halves go to the
// even number, so 70.5 becomes 70.
float FactorConst::FuzzRating(float rating, float fuzz) {
    return std::nearbyint(SimHelper::bound(rating + fuzz, 0, 100));
}

}  // namespace Pellagon::Sim
