#pragma once

#include <cstdint>
#include <random>

namespace Pellagon::Sim {

// The simulation's pseudo-random generator: uniform doubles in [0, 1) and integers in [min, max).
// A new one is seeded from the platform's seed source, so tests that fix the platform's test seed
// get repeatable games.
class SimRandom {
public:
    SimRandom();
    explicit SimRandom(std::uint32_t seed) : engine_(seed) {}

    double NextDouble() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

    // min when max <= min.
    int Next(int min, int max) {
        if (max <= min)
            return min;
        return min + static_cast<int>(NextDouble() * static_cast<double>(max - min));
    }

    void Seed(std::uint32_t seed) { engine_.seed(seed); }

private:
    std::mt19937_64 engine_;
};

}  // namespace Pellagon::Sim
