/*
 * Supplies the simulation's random streams, curves and position-code lookup. One stream serves
 * general picks and the other the Gaussian-like draws, so extra draws from one do not shift the
 * other. Each comes from the thread's current game if there is one, otherwise from a thread-local
 * generator.
 */
#include "sim/SimHelper.h"

#include "foundation/config/ConfigTexts.h"
#include "sim/GameRandomContext.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace Pellagon::Sim {

namespace {

// Made at first use, from the platform's seed source.
struct ThreadGenerators {
    std::optional<SimRandom> helper;
    std::optional<SimRandom> gauss;
};
thread_local ThreadGenerators threadGenerators;

SimRandom& MadeAtFirstUse(std::optional<SimRandom>& generator) {
    if (!generator)
        generator.emplace();
    return *generator;
}

}  // namespace

SimRandom& SimHelper::Rnd() {
    if (GameRandomContext* game = GameRandomContext::Current())
        return game->helper;
    return MadeAtFirstUse(threadGenerators.helper);
}

void SimHelper::RenewThreadGenerators() {
    // Touches the thread's own generators only; those of a running game keep their sequence.
    threadGenerators.helper.reset();
    threadGenerators.gauss.reset();
}

float SimHelper::sigmoid(float x, float a, float b) {
    // Gives 0.5 at x = b; a sets the steepness, and a negative a makes the curve fall.
    return static_cast<float>(1.0 / (1.0 + std::exp(-(static_cast<double>(x) - b) * a)));
}

float SimHelper::staminaFactor(float pFatigue, float endu) {
    // Fatigue up to 30 costs nothing. At fatigue 70, endu 1 gives 40 / 50 = 0.8 and a factor of
    // 0.92, while endu 0 gives 40 / 10 = 4 and 0.6.
    float quotient = std::max(0.0f, pFatigue - 30.0f) / (endu * 40.0f + 10.0f);
    return static_cast<float>(std::max(0.0, 1.0 - 0.1 * quotient));
}

Position SimHelper::Str2Pos(std::string_view text) {
    // The codes are ASCII; the locale's tolower is needlessly slow for every player of every game.
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    auto sameIgnoringCase = [&](std::string_view code) {
        // The sizes are compared first because std::equal reads as many characters of text as code
        // has.
        return code.size() == text.size() &&
               std::equal(code.begin(), code.end(), text.begin(), [&](char a, char b) { return lower(a) == lower(b); });
    };
    // The configured tables' position codes are declared once, with the configuration.
    for (const ConfigTexts::PositionCode& entry : ConfigTexts::PositionCodes)
        if (sameIgnoringCase(entry.code))
            return entry.position;
    throw std::invalid_argument(std::string(SimTexts::UnknownPositionCode) + std::string(text));
}

SimRandom& GaussianUtils::Random() {
    if (GameRandomContext* game = GameRandomContext::Current())
        return game->gauss;
    return MadeAtFirstUse(threadGenerators.gauss);
}

float GaussianUtils::gauss(float mu, float sigma) {
    SimRandom& r = Random();
    // Three numbers are taken per call; another count would change the later draws of a seeded
    // game. The result stays within three sigma of mu.
    double u1 = r.NextDouble();
    double u2 = r.NextDouble();
    double u3 = r.NextDouble();
    return static_cast<float>(((2 * u1 - 1) + (2 * u2 - 1) + (2 * u3 - 1)) * sigma + mu);
}

}  // namespace Pellagon::Sim
