#pragma once

#include <array>
#include <cstdint>

namespace Pellagon::Sim {

// The simulation's pseudo-random generator: uniform doubles in [0, 1) and integers in [min, max).
// A new one is seeded from the platform's seed source, so tests that fix the platform's test seed
// get repeatable games. The engine is xoshiro256** (Blackman and Vigna): a game draws thousands of
// numbers, and this engine is several times quicker than a Mersenne Twister with as good a spread.
class SimRandom {
public:
    SimRandom();
    explicit SimRandom(std::uint32_t seed) { Seed(seed); }

    double NextDouble() { return static_cast<double>(NextBits() >> 11) * 0x1.0p-53; }

    // min when max <= min.
    int Next(int min, int max) {
        if (max <= min)
            return min;
        return min + static_cast<int>(NextDouble() * static_cast<double>(max - min));
    }

    // The four words of state come from splitmix64 over the seed, as the engine's authors advise.
    void Seed(std::uint32_t seed) {
        std::uint64_t x = seed;
        for (std::uint64_t& word : state_) {
            x += 0x9e3779b97f4a7c15ULL;
            std::uint64_t z = x;
            z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
            z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
            word = z ^ (z >> 31);
        }
    }

private:
    static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    std::uint64_t NextBits() {
        const std::uint64_t result = Rotl(state_[1] * 5, 7) * 9;
        const std::uint64_t t = state_[1] << 17;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= t;
        state_[3] = Rotl(state_[3], 45);
        return result;
    }

    std::array<std::uint64_t, 4> state_{};
};

}  // namespace Pellagon::Sim
