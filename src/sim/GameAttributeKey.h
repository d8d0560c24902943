#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace Pellagon::Sim {

// The simulation's named tuning factors, every one 1.0. A game resolves them once (Factors) so
// that the pitch loop reads plain numbers.
class GameAttributeKey {
public:
    static inline bool disableInjuries = false;

    static const GameAttributeKey& Inst();

    // The factor of a key, 0 for an unknown key (which switches its probability off).
    float get(std::string_view key) const;

    struct Factors {
        float foul, ground, line, fly, power, steal, throwOut, strike, balk, wildPitch, passedBall,
            hitByPitch, swing, contact, hit;
    };
    Factors Resolve() const;

private:
    GameAttributeKey();
    std::unordered_map<std::string, float> factorDict;
};

}  // namespace Pellagon::Sim
