#pragma once

#include "foundation/util/TimeBase.h"

#include <cstdint>
#include <string>

namespace Pellagon {

// The game's clocks: the start-up clock of the real-time cool-downs, the device clock and Unix
// stamps, and the clock texts.
class TimeUtils : public BasicTimeUtils<TimeUtils> {
public:
    static std::int32_t GetNowUtcSeconds();
    static std::int64_t GetNowUtcMilliseconds();

    // Hours (not capped), minutes and seconds, two digits each, joined by the pair separator.
    static std::string GetTimeString(std::int64_t seconds);
    static std::string FormatMMDDForUI(int month, int day);
};

}  // namespace Pellagon
