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

thread_local std::mt19937* t_engine = nullptr;

// Runs draw on this thread's engine, or on the shared generator under its lock.
template <class Draw>
auto WithEngine(Draw&& draw) {
    if (t_engine)
        return draw(*t_engine);
    Generator& g = Shared();
    std::lock_guard lock(g.mutex);
    return draw(g.engine);
}

}  // namespace

float RandUtil::Range(float min, float max) {
    std::uint32_t bits = WithEngine([](std::mt19937& engine) { return engine(); });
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
    return WithEngine([&](std::mt19937& engine) {
        return static_cast<int>(std::uniform_int_distribution<long long>(low, high)(engine));
    });
}

void RandUtil::SetSeed(std::optional<std::uint32_t> seed) {
    Generator& g = Shared();
    std::lock_guard lock(g.mutex);
    g.engine.seed(seed ? *seed : Platform::Random::NewSeed());
}

RandUtil::ThreadEngine::ThreadEngine(std::mt19937& engine) : previous_(t_engine) { t_engine = &engine; }

RandUtil::ThreadEngine::~ThreadEngine() { t_engine = previous_; }

}  // namespace Pellagon
