#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "foundation/util/OrderedMap.h"

namespace Pellagon::Sim {

class PlayerRating;

// The composite ratings, each a weighted mean of raw attributes scaled to 0..1. Hgt has no weights.
enum class PlayerCompositeAttribute : std::int32_t {
    PowerPitcher = 0,
    FinessePitcher = 1,
    ControlPitcher = 2,
    Pitcher = 3,
    WorkhorsePitcher = 4,
    OutfieldRange = 5,
    InfieldRange = 6,
    FirstBaseDefense = 7,
    CatcherDefense = 8,
    GroundBallDefense = 9,
    FlyBallDefense = 10,
    Arm = 11,
    PowerHitter = 12,
    ContactHitter = 13,
    Eye = 14,
    Speed = 15,
    Hgt = 16,
};
inline constexpr int CompositeCount = 16;  // PowerPitcher .. Speed
std::string_view CompositeName(PlayerCompositeAttribute key);

class FactorConst {
public:
    // The raw attributes.
    enum class SingleAttribute : std::int32_t {
        ppw = 0, ctl = 1, mov = 2, hgt = 3, endu = 4, spd = 5, fly = 6,
        gnd = 7, cat = 8, hpw = 9, thr = 10, con = 11, eye = 12,
    };
    static constexpr int SingleAttributeCount = 13;

    struct CompositeWeight {
        std::vector<SingleAttribute> Ratings;
        std::vector<double> Weights;
    };

    struct CompositeWeights {
        OrderedMap<PlayerCompositeAttribute, CompositeWeight> Weights;
        // Throws std::out_of_range naming the key when it has no entry.
        const CompositeWeight& Item(PlayerCompositeAttribute key) const;
        std::vector<PlayerCompositeAttribute> Keys() const;
    };

    // The shared table, built on first use and never changed.
    static const CompositeWeights& CompositeFactor();

    static float CompositeRating(const PlayerRating& ratings, std::span<const SingleAttribute> components,
                                 std::span<const double> weights, bool fuzz);
    static float FuzzRating(float rating, float fuzz);
};

using SingleAttribute = FactorConst::SingleAttribute;

}  // namespace Pellagon::Sim
