#pragma once

#include <cstdint>
#include <optional>

#include "foundation/util/RandUtil.h"
#include "foundation/util/hollin/RandomUtils.h"
#include "platform/Random.h"
#include "sim/SimHelper.h"

namespace Pellagon::Testing {

// Seeds every random seam of the game through one call, so that a test repeats. Each seam takes its
// own offset of the seed, the ones the recorded games were played with; seed + 2 is left to the
// game's own generator, which its caller seeds (GameSim(seed + 2)). The simulation's helpers are
// seeded on the calling thread. nullopt returns every seam to its run-time seeding.
inline void SeedRandom(std::optional<std::uint32_t> seed) {
    auto from = [&](std::uint32_t offset) { return seed ? std::optional(*seed + offset) : std::nullopt; };
    // Unseeded first, so that the others reseed from the clock.
    if (!seed)
        Platform::Random::SetTestSeed(std::nullopt);
    RandUtil::SetSeed(from(3));
    Hollin::RandomUtils::SetSeed(from(5));
    Sim::SimHelper::SetSeed(seed ? *seed : Platform::Random::NewSeed());
    Sim::GaussianUtils::SetSeed(seed ? *seed + 1 : Platform::Random::NewSeed());
    // Seeded last, so that the generators the others make on first use take none of its numbers.
    if (seed)
        Platform::Random::SetTestSeed(from(4));
}

}  // namespace Pellagon::Testing
