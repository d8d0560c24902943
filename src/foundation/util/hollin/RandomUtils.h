#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace Hollin {

// The makers' generator, seeded from the platform's cryptographic source. Draws are locked, so
// either thread may use it.
class RandomUtils {
public:
    // A non-negative 32-bit integer.
    static std::int32_t Random();
    static std::int32_t Random(std::int32_t limit);
    // A uniform integer from left to right, both included; throws when right < left.
    static int Range(int left, int right);
    static bool PercentageResult(int percent);

    // The first element at which the running sum of weights reaches a draw in 1..total; the empty
    // value of T when the total is 0 or less.
    template <class T>
    static T WeightRandom(const std::vector<T>& list, const std::function<int(const T&)>& weightFunc) {
        long long total = 0;
        for (const T& item : list)
            total += weightFunc(item);
        if (total <= 0)
            return T{};
        int drawn = Range(1, static_cast<int>(total));
        long long sum = 0;
        for (const T& item : list) {
            sum += weightFunc(item);
            if (sum >= drawn)
                return item;
        }
        return T{};
    }

    // Test seam: a fixed seed; nullopt reseeds from the cryptographic source.
    static void SetSeed(std::optional<std::uint32_t> seed);
};

}  // namespace Hollin
