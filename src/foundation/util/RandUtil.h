#pragma once

#include <cstdint>
#include <optional>
#include <random>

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

    // While one lives, this thread draws from `engine` instead of the shared generator, so that a
    // seeded game replays whichever thread runs it. The engine is the caller's, one thread's at a
    // time, so its draws take no lock. Scopes nest.
    class ThreadEngine {
    public:
        explicit ThreadEngine(std::mt19937& engine);
        ~ThreadEngine();
        ThreadEngine(const ThreadEngine&) = delete;
        ThreadEngine& operator=(const ThreadEngine&) = delete;

    private:
        std::mt19937* previous_;
    };
};

}  // namespace Pellagon
