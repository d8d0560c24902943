#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "foundation/core/BaseDebug.h"
#include "sim/Position.h"
#include "sim/SimRandom.h"
#include "sim/SimTexts.h"

namespace Pellagon::Sim {

// The simulation's static helpers: its own generator and picks, curves, clamping, position codes.
// The generator is one per thread, so two games on two threads never share one unlocked; while a
// seeded game runs on the thread, it is that game's (GameRandomContext).
class SimHelper {
public:
    static SimRandom& Rnd();
    // Test seam: reseeds this thread's generator.
    static void SetSeed(std::uint32_t seed) { Rnd().Seed(seed); }
    // This thread's generators (this one and GaussianUtils') are made anew at their next use, as
    // a new thread's are: work that reuses a thread draws as it did on a thread of its own.
    static void RenewThreadGenerators();

    static float rand() { return static_cast<float>(Rnd().NextDouble()); }
    static float sigmoid(float x, float a, float b);
    static float staminaFactor(float pFatigue, float endu);
    static float bound(float x, float min, float max) { return x < min ? min : (x > max ? max : x); }
    static Position Str2Pos(std::string_view text);

    // A uniform element; an empty list is a programming error.
    template <typename T>
    static T choice(std::span<const T> arr) {
        if (arr.empty())
            throw std::out_of_range(std::string(SimTexts::ChoiceEmpty));
        return arr[static_cast<std::size_t>(Rnd().Next(0, static_cast<int>(arr.size())))];
    }
    template <typename T>
    static T choice(const std::vector<T>& arr) { return choice(std::span<const T>(arr)); }

    // A weighted pick: the first element whose running weight total exceeds sum × u, else the last.
    // Weights are used as given (zero and negative included). Empty or mismatched lists log an
    // error and give the element type's default.
    template <typename T>
    static T choice(std::span<const T> arr, std::span<const float> weights) {
        if (arr.empty() || weights.empty() || arr.size() != weights.size()) {
            BaseDebug::LogError(fmt::format(SimTexts::ChoiceWeightsMismatch, arr.size(), weights.size()));
            return T{};
        }
        float sum = 0;
        for (float w : weights)
            sum += w;
        float target = sum * static_cast<float>(Rnd().NextDouble());
        float running = 0;
        for (std::size_t i = 0; i < arr.size(); ++i) {
            running += weights[i];
            if (running > target)
                return arr[i];
        }
        return arr.back();
    }
    template <typename T>
    static T choice(const std::vector<T>& arr, const std::vector<float>& weights) {
        return choice(std::span<const T>(arr), std::span<const float>(weights));
    }
};

// The Gaussian-like draw of pitch quality: the sum of three uniform draws on [-1, 1) (variance 1).
class GaussianUtils {
public:
    static SimRandom& Random();
    static void SetSeed(std::uint32_t seed) { Random().Seed(seed); }
    static float gauss(float mu, float sigma);
};

}  // namespace Pellagon::Sim
