#pragma once

#include "foundation/util/RandUtil.h"
#include "sim/SimRandom.h"

#include <cstdint>
#include <optional>
#include <random>

namespace Pellagon::Sim {

// The generators a seeded game draws from besides its own: the helpers' (SimHelper,
// GaussianUtils) and the rules' shared one (RandUtil), each derived from the game's seed. While a
// Scope lives, the helpers of its thread draw from them; without one they draw from the thread's
// own clock-seeded generators, as the games of the match day do.
class GameRandomContext {
public:
    // The offsets are the ones the tests' one seeding call gives each seam beside a game seeded
    // with its seed + 2, so the games recorded that way play as before.
    explicit GameRandomContext(std::uint32_t gameSeed)
        : helper(gameSeed - 2), gauss(gameSeed - 1), rules(gameSeed + 1) {}

    // The context of the game this thread is running, or nullptr.
    static GameRandomContext* Current();

    // Makes `context` this thread's context (nullptr: leaves the thread as it is). Scopes nest.
    class Scope {
    public:
        explicit Scope(GameRandomContext* context);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        GameRandomContext* previous_;
        bool active_;
        std::optional<RandUtil::ThreadEngine> rules_;
    };

    SimRandom helper;
    SimRandom gauss;
    std::mt19937 rules;
};

}  // namespace Pellagon::Sim
