#include "foundation/util/RandUtil.h"

#include "platform/Random.h"

#include <cmath>
#include <mutex>
#include <random>

namespace Pellagon {
namespace {

struct Generator {
    std::mutex mutex;
    std::mt19937 engine{Platform::Random::NewSeed()};
};

Generator& Shared() {
    static Generator generator;
    return generator;
}

}  // namespace

float RandUtil::Range(float min, float max) {
    std::uint32_t bits;
    {
        Generator& g = Shared();
        std::lock_guard lock(g.mutex);
        bits = g.engine();
    }
    // 24 random bits give a float in [0, 1) without rounding up to 1.
    float unit = static_cast<float>(bits >> 8) * 0x1.0p-24f;
    float value = min + (max - min) * unit;
    // Rounding of the product may still land on max; keep the upper bound open.
    if (max > min && value >= max)
        return std::nextafter(max, min);
    return value;
}

int RandUtil::Range(int min, int max) {
    if (min == max)
        return min;
    long long low = std::min(min, max);
    long long high = std::max(min, max) - 1LL;
    Generator& g = Shared();
    std::lock_guard lock(g.mutex);
    return static_cast<int>(std::uniform_int_distribution<long long>(low, high)(g.engine));
}

void RandUtil::SetSeed(std::optional<std::uint32_t> seed) {
    Generator& g = Shared();
    std::lock_guard lock(g.mutex);
    g.engine.seed(seed ? *seed : Platform::Random::NewSeed());
}

}  // namespace Pellagon
