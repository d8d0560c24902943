#pragma once

#include <cstdint>

namespace Pellagon {

// The stage of a competition; national tournaments use REGULAR only.
enum class MatchStage : std::int32_t {
    None = 0,
    REGULAR = 1,
    PLAYOFF = 2,
};

// The state of a competition and of each of its schedules. A competition is 0 (no named value)
// until it starts.
enum class MatchScheduleState : std::int32_t {
    INIT = 1,
    PLAYING = 2,
    END = 3,
};

}  // namespace Pellagon
