#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace Pellagon::Platform {

// The device's random sources. At run time every generator is seeded from the clock; a test may
// fix the seeds so that a run repeats.
class Random {
public:
    // A new generator, time-seeded (or, under a test seed, seeded from the next number of the
    // test sequence).
    static std::mt19937 NewGenerator();
    static std::uint32_t NewSeed();

    // The platform's cryptographic random source: 4 bytes.
    static std::uint32_t CryptoSeed();

    // The engine's random range: floats include both ends; integers exclude the upper bound.
    static float Range(float min, float max);
    static int Range(int min, int max);

    // Test seam: a fixed first seed, or nullopt for time seeding again.
    static void SetTestSeed(std::optional<std::uint32_t> seed);
};

}  // namespace Pellagon::Platform
