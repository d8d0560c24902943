/*
 * Gathers the simulation's fixed counts as compile-time constants.
 */
#pragma once

namespace Pellagon::Sim {

// The fixed counts of a game.
struct SimConstants {
    static constexpr int NUM_STARTING_PITCHERS = 5;
    static constexpr int NUM_STARTERS = 5;
    // An index, not a count: counted from 0, it is the sixth place, just past five starters at
    // 0..4.
    static constexpr int CLOSER_INDEX = 5;
    static constexpr int NUM_ACTIVE_PITCHERS = 15;
    static constexpr int NUM_ACTIVE_BATTERS = 14;
    static constexpr int NUM_OUTS_PER_INNING = 3;
    static constexpr int NUM_STRIKES_PER_OUT = 3;
    static constexpr int NUM_BALLS_PER_WALK = 4;
    static constexpr int NUM_BATTERS_PER_SIDE = 9;
    static constexpr int NUM_NORMAL_INNINGS = 9;
};

}  // namespace Pellagon::Sim
