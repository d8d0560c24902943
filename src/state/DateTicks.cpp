/*
 * Converts between the system clock's time points, counted from 1970, and ticks counted from year
 * 1, by shifting with UnixEpochTicks.
 */
#include "state/DateTicks.h"

namespace Pellagon {
namespace {
using TickDuration = std::chrono::duration<std::int64_t, std::ratio<1, DateTicks::TicksPerSecond>>;
}

DateTicks DateTicks::FromTimePoint(std::chrono::system_clock::time_point time) {
    auto sinceEpoch = std::chrono::duration_cast<TickDuration>(time.time_since_epoch());
    return DateTicks{UnixEpochTicks + sinceEpoch.count()};
}

// Dates before 1970 give a negative offset; Date::ToDateTime checks the range before calling this.
std::chrono::system_clock::time_point DateTicks::ToTimePoint() const {
    return std::chrono::system_clock::time_point{std::chrono::duration_cast<std::chrono::system_clock::duration>(
        TickDuration{Ticks - UnixEpochTicks})};
}

}  // namespace Pellagon
