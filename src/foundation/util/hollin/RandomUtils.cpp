/*
 * Draws random numbers from one Mersenne Twister shared by the whole process. Every draw goes
 * through Draw, which takes the generator's lock, and SetSeed takes the same lock, so a reseed
 * never falls into the middle of a draw. The generator is created and seeded on first use.
 */
#include "foundation/util/hollin/RandomUtils.h"

#include "platform/Random.h"

#include <fmt/format.h>

#include <mutex>
#include <random>
#include <stdexcept>

namespace Hollin {
namespace {

// The four bytes read as a little-endian signed 32-bit integer, as the seed.
std::uint32_t CryptoSeed() {
    std::uint32_t bytes = Pellagon::Platform::Random::CryptoSeed();
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(bytes));
}

struct Generator {
    std::mutex mutex;
    std::mt19937 engine{CryptoSeed()};
};

Generator& Shared() {
    static Generator generator;
    return generator;
}

// Both ends are included, and low must not exceed high, which the distribution requires; Range
// checks this for its callers.
template <class Number>
Number Draw(Number low, Number high) {
    Generator& g = Shared();
    std::lock_guard lock(g.mutex);
    return std::uniform_int_distribution<Number>(low, high)(g.engine);
}

}  // namespace

// The largest result is INT32_MAX - 1.
std::int32_t RandomUtils::Random() { return Draw<std::int32_t>(0, INT32_MAX - 1); }

std::int32_t RandomUtils::Random(std::int32_t limit) {
    // The remainder below would otherwise divide by zero. With limit 5, a draw of 17 gives 2.
    if (limit == 0)
        throw std::invalid_argument("RandomUtils::Random: limit 0");
    return Random() % limit;
}

int RandomUtils::Range(int left, int right) {
    if (right < left)
        throw std::invalid_argument(fmt::format("RandomUtils::Range: right {} is below left {}", right, left));
    return Draw<int>(left, right);
}

bool RandomUtils::PercentageResult(int percent) {
    if (percent <= 0)
        return false;
    if (percent >= 100)
        return true;
    // The draw has 100 equally likely values; for 30 percent, the 30 values 0 to 29 succeed. The
    // early returns above use up no draw.
    return Range(0, 99) < percent;
}

void RandomUtils::SetSeed(std::optional<std::uint32_t> seed) {
    Generator& g = Shared();
    std::lock_guard lock(g.mutex);
    g.engine.seed(seed ? *seed : CryptoSeed());
}

}  // namespace Hollin
