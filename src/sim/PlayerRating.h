#pragma once

#include <array>
#include <cstdint>

#include "sim/FactorConst.h"
#include "sim/Position.h"

namespace Pellagon {
struct ConfPlayer;
class BattleAbility;
}  // namespace Pellagon

namespace Pellagon::Sim {

// A player's ratings in a game: the raw attributes (0..100) and the height, the composites derived
// from them, and the OVR at every position.
class PlayerRating {
public:
    float Fuzz = 0;
    float Ovr = 0;  // OVR at the player's own position

    float Item(SingleAttribute key) const;
    void Set(SingleAttribute key, float value);
    float Hgt() const { return raw_[static_cast<int>(SingleAttribute::hgt)]; }

    // Throws std::out_of_range for Hgt, which has no weights.
    float Item(PlayerCompositeAttribute key) const {
        const int i = static_cast<int>(key);
        if (i < 0 || i >= CompositeCount)
            ThrowNoComposite(key);
        return composites_[static_cast<std::size_t>(i)];
    }
    // Throws std::out_of_range naming the position when it has no OVR entry.
    float Item(Position pos) const;
    bool ContainsKey(Position pos) const { return hasOvr_[PositionIndex(pos)]; }
    int OvrAt(Position pos) const { return static_cast<int>(Item(pos)); }
    // The OVR at a position, 0 when there is none.
    int OvrOrZero(Position pos) const { return hasOvr_[PositionIndex(pos)] ? ovrs_[PositionIndex(pos)] : 0; }

    // isMe scales every attribute by the role's ability factor.
    void InitFromConfPlayer(const ConfPlayer& confPlayer, bool isMe);
    void InitFromBattleAbility(const BattleAbility& battleAbility);
    PlayerRating DeepCopy() const { return *this; }

    // Every composite, PowerPitcher .. Speed.
    const std::array<float, CompositeCount>& Composites() const { return composites_; }

private:
    void Init(const std::array<float, 12>& attributes, bool scale, float heightInches, Position pos);
    void RefreshComposites();
    [[noreturn]] static void ThrowNoComposite(PlayerCompositeAttribute key);

    std::array<float, FactorConst::SingleAttributeCount> raw_{};
    std::array<float, CompositeCount> composites_{};
    std::array<std::int32_t, PositionSlots> ovrs_{};
    std::array<bool, PositionSlots> hasOvr_{};
};

}  // namespace Pellagon::Sim
