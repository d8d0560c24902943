#pragma once

#include <chrono>
#include <compare>
#include <cstdint>

namespace Pellagon {

// A date-time as the saved calendar keeps it: 100-nanosecond ticks since midnight, 1 January of year 1, UTC.
// The default value is that first instant (the zero date).
struct DateTicks {
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerDay = 86'400 * TicksPerSecond;
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;
    // 31 December 9999, 23:59:59.9999999.
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

    std::int64_t Ticks = 0;

    static DateTicks FromTimePoint(std::chrono::system_clock::time_point time);
    std::chrono::system_clock::time_point ToTimePoint() const;

    auto operator<=>(const DateTicks&) const = default;
};

}  // namespace Pellagon
