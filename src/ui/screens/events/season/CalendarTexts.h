#pragma once

#include <string_view>

// Fixed texts of the calendar page: its sound, localisation keys and log lines.
namespace Pellagon::CalendarTexts {

inline constexpr std::string_view PageSound = "calendar_page";
// The month names, one per month in calendar order, split at MonthSeparator.
inline constexpr std::string_view KeyMonthNames = "calendar_month_names";
inline constexpr char MonthSeparator = '|';
// The label of a month the name list lacks, filled with the month's number.
inline constexpr std::string_view KeyMonthFallback = "calendar_month_fallback";

inline constexpr std::string_view EndBeforeStart = "calendar page: end {} is before start {}; the start is shown";

}  // namespace Pellagon::CalendarTexts
