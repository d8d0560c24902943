#pragma once

#include <cstdint>
#include <optional>

namespace Pellagon {

// The shared generator of the game rules, seeded from the clock on first use and never saved.
// The main thread and the round's worker thread both draw from it, so every draw is locked.
class RandUtil {
public:
    // min + (max - min) * a uniform draw in [0, 1): never max itself when max > min.
    static float Range(float min, float max);
    // A uniform integer in [min, max); min when both are equal; [max, min) when max < min.
    static int Range(int min, int max);

    // Test seam: a fixed seed makes the draws repeat; nullopt seeds from the clock again.
    static void SetSeed(std::optional<std::uint32_t> seed);
};

}  // namespace Pellagon
