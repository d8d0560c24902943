#include "platform/Random.h"

#include <chrono>
#include <mutex>

namespace Pellagon::Platform {
namespace {

struct State {
    std::mutex mutex;
    std::optional<std::uint32_t> testSeed;
    std::uint32_t counter = 0;
    std::mt19937 engine{static_cast<std::uint32_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count())};
};

State& Shared() {
    static State state;
    return state;
}

}  // namespace

std::uint32_t Random::NewSeed() {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    if (s.testSeed)
        return *s.testSeed + s.counter++;
    auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // Two generators made in the same tick still differ.
    return static_cast<std::uint32_t>(now) ^ (0x9E3779B9u * ++s.counter);
}

std::mt19937 Random::NewGenerator() { return std::mt19937{NewSeed()}; }

std::uint32_t Random::CryptoSeed() {
    State& s = Shared();
    {
        std::lock_guard lock(s.mutex);
        if (s.testSeed)
            return *s.testSeed + s.counter++;
    }
    std::random_device device;
    return device();
}

float Random::Range(float min, float max) {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    if (max <= min)
        return min;
    float value = std::uniform_real_distribution<float>(min, max)(s.engine);
    return value > max ? max : value;
}

int Random::Range(int min, int max) {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    if (max <= min)
        return min;
    return std::uniform_int_distribution<int>(min, max - 1)(s.engine);
}

void Random::SetTestSeed(std::optional<std::uint32_t> seed) {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    s.testSeed = seed;
    s.counter = 0;
    if (seed)
        s.engine.seed(*seed);
}

}  // namespace Pellagon::Platform
