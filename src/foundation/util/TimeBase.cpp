/*
 * Keeps two time bases and derives stamps, dates and texts from them. The stamp and date
 * conversions work against the local-time epoch, while the start-up clock adds the current tick
 * count to a stored UTC anchor. Day and week starts are found by flooring a local reading before
 * it is converted to a stamp.
 */
#include "foundation/util/TimeBase.h"

#include "foundation/util/UtilTexts.h"
#include "foundation/util/Utility.h"
#include "platform/Clock.h"

#include <fmt/format.h>

namespace Pellagon {
namespace {

using namespace std::chrono;

std::int64_t MillisSinceEpoch(DateTime dateTime) {
    return duration_cast<milliseconds>(dateTime.time_since_epoch()).count();
}

std::string DateText(DateTime dateTime) {
    year_month_day date{floor<days>(dateTime)};
    return fmt::format(fmt::runtime(UtilTexts::DateFormat), static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
}

}  // namespace

TimeBase::TimeBase()
    : unixStartTimeLocal(DateTime{} + Platform::Clock::LocalOffset()),
      startupTimeMs(MillisSinceEpoch(Platform::Clock::UtcNow()) - Platform::Clock::TickMillis()) {}

// Takes the anchor afresh, so a device clock changed since the last anchor takes effect from here.
void TimeBase::Startup() {
    startupTimeMs = MillisSinceEpoch(Platform::Clock::UtcNow()) - Platform::Clock::TickMillis();
}

DateTime TimeBase::UTCNowByStartup() const {
    return DateTime{} + milliseconds(startupTimeMs.load() + Platform::Clock::TickMillis());
}

std::int64_t TimeBase::UTCTimeStampByStartup() const { return MillisSinceEpoch(UTCNowByStartup()); }

// Counts from the UTC epoch with no local offset, unlike ToDateTimeEx.
DateTime TimeBase::AddMMWhithUtcStart(std::int64_t ms) { return DateTime{} + milliseconds(ms); }

std::int64_t TimeBase::Now() const { return ToUnixStamp(Platform::Clock::LocalNow()); }

std::int64_t TimeBase::NowEx() const { return ToUnixStampEx(Platform::Clock::LocalNow()); }

std::int64_t TimeBase::ToUnixStamp(DateTime dateTime) const {
    return duration_cast<seconds>(dateTime - unixStartTimeLocal).count();
}

std::int64_t TimeBase::ToUnixStampEx(DateTime dateTime) const {
    return duration_cast<milliseconds>(dateTime - unixStartTimeLocal).count();
}

DateTime TimeBase::ToDateTime(std::int64_t secondsSinceEpoch) const {
    return unixStartTimeLocal + seconds(secondsSinceEpoch);
}

DateTime TimeBase::ToDateTimeEx(std::int64_t ms) const { return unixStartTimeLocal + milliseconds(ms); }

std::int64_t TimeBase::TimeOfToday() const { return ToUnixStamp(floor<days>(Platform::Clock::LocalNow())); }

std::int64_t TimeBase::TimeOfWeek() const {
    sys_days today = floor<days>(Platform::Clock::LocalNow());
    // Stepping back by the weekday number reaches Sunday: on a Wednesday that is 3 days.
    return ToUnixStamp(today - days(weekday{today}.c_encoding()));  // Sunday is 0
}

bool TimeBase::IsToday(DateTime dateTime) {
    return floor<days>(dateTime) == floor<days>(Platform::Clock::LocalNow());
}

DateTime TimeBase::UtcNow() { return Platform::Clock::UtcNow(); }

// Counts spans of 24 hours, not midnights crossed: 23:00 to 01:00 gives 0, and 47 hours give 1.
int TimeBase::GetDays(DateTime start, DateTime end) {
    return static_cast<int>(duration_cast<days>(end - start).count());
}

std::string TimeBase::FormatDateTime(std::int64_t seconds) {
    // 90061 seconds split into 1 day, 1 hour, 1 minute and 1 second.
    return Utility::FormatStr(UtilTexts::DurationFormat, seconds / 86400, seconds % 86400 / 3600,
                              seconds % 3600 / 60, seconds % 60);
}

std::string TimeBase::FormatStartTimeToEndTime(std::int64_t startTime, std::int64_t endTime) const {
    return Utility::SafeFormat(UtilTexts::DateRangeFormat, DateText(ToDateTimeEx(startTime)),
                               DateText(ToDateTimeEx(endTime)));
}

std::string TimeBase::FomateDataWithSlash(std::int64_t ms) const { return DateText(ToDateTimeEx(ms)); }

}  // namespace Pellagon
