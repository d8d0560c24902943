#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>

namespace Pellagon {

// A date-time as the device's calendar reads it. Local and UTC readings share the type; Unix stamps
// are counted from the local-time epoch, so a local reading gives the usual Unix time.
using DateTime = std::chrono::system_clock::time_point;

// The clocks of one TimeUtils class: the local-time epoch, taken once, and the start-up clock,
// the device's UTC time at start moved on by the monotonic tick counter, so that changing the
// device's clock while the game runs does not move it. Safe from any thread.
class TimeBase {
public:
    TimeBase();

    void Startup();
    DateTime UTCNowByStartup() const;
    std::int64_t UTCTimeStampByStartup() const;
    static DateTime AddMMWhithUtcStart(std::int64_t ms);

    std::int64_t Now() const;
    std::int64_t NowEx() const;
    std::int64_t ToUnixStamp(DateTime dateTime) const;
    std::int64_t ToUnixStampEx(DateTime dateTime) const;
    DateTime ToDateTime(std::int64_t seconds) const;
    DateTime ToDateTimeEx(std::int64_t ms) const;
    std::int64_t TimeOfToday() const;
    // Midnight of the last Sunday, today when today is Sunday.
    std::int64_t TimeOfWeek() const;
    static bool IsToday(DateTime dateTime);
    static DateTime UtcNow();
    // Whole days of end - start, cut toward zero.
    static int GetDays(DateTime start, DateTime end);

    static std::string FormatDateTime(std::int64_t seconds);
    std::string FormatStartTimeToEndTime(std::int64_t startTime, std::int64_t endTime) const;
    std::string FomateDataWithSlash(std::int64_t ms) const;

private:
    DateTime unixStartTimeLocal;
    // Milliseconds from 1970 UTC at which the tick counter read 0. The tick counter is 64-bit, so
    // the clock never wraps however long the device has run.
    std::atomic<std::int64_t> startupTimeMs;
};

// Each TimeUtils class keeps its own clocks; Tag tells them apart.
template <class Tag>
class BasicTimeUtils {
public:
    static void Startup() { Own().Startup(); }
    static DateTime UTCNowByStartup() { return Own().UTCNowByStartup(); }
    static std::int64_t UTCTimeStampByStartup() { return Own().UTCTimeStampByStartup(); }
    static DateTime AddMMWhithUtcStart(std::int64_t ms) { return TimeBase::AddMMWhithUtcStart(ms); }
    static std::int64_t Now() { return Own().Now(); }
    static std::int64_t NowEx() { return Own().NowEx(); }
    static std::int64_t ToUnixStamp(DateTime dateTime) { return Own().ToUnixStamp(dateTime); }
    static std::int64_t ToUnixStampEx(DateTime dateTime) { return Own().ToUnixStampEx(dateTime); }
    static DateTime ToDateTime(std::int64_t seconds) { return Own().ToDateTime(seconds); }
    static DateTime ToDateTimeEx(std::int64_t ms) { return Own().ToDateTimeEx(ms); }
    static std::int64_t TimeOfToday() { return Own().TimeOfToday(); }
    static std::int64_t TimeOfWeek() { return Own().TimeOfWeek(); }
    static bool IsToday(DateTime dateTime) { return TimeBase::IsToday(dateTime); }
    static DateTime UtcNow() { return TimeBase::UtcNow(); }
    static int GetDays(DateTime start, DateTime end) { return TimeBase::GetDays(start, end); }
    static std::string FormatDateTime(std::int64_t seconds) { return TimeBase::FormatDateTime(seconds); }
    static std::string FormatStartTimeToEndTime(std::int64_t startTime, std::int64_t endTime) {
        return Own().FormatStartTimeToEndTime(startTime, endTime);
    }
    static std::string FomateDataWithSlash(std::int64_t ms) { return Own().FomateDataWithSlash(ms); }

private:
    // Built on first use, which fixes the local-time epoch for the process.
    static TimeBase& Own() {
        static TimeBase base;
        return base;
    }
};

}  // namespace Pellagon
