#pragma once

#include "foundation/core/CoreTexts.h"

#include <string_view>

// Fixed texts of the shared helpers: time and number formats, separators, ordinals, colour prefixes
// and log texts. Formats use fmt's positional fields.
namespace Pellagon::UtilTexts {

// Separators of the small list and dictionary texts; the group separator is the one that joins the
// entries of the crash report's role snapshot.
inline constexpr std::string_view GroupSeparator = CoreTexts::splitStr;
inline constexpr std::string_view PairSeparator = ":";

// Time left.
inline constexpr std::string_view DayFormat = "{0}d {1}h {2}m";
inline constexpr std::string_view HourFormat = "{0}h {1}m {2}s";
inline constexpr std::string_view MinuteFormat = "{0}m {1}s";
inline constexpr std::string_view SecondFormat = "{0}s";
inline constexpr std::string_view PlaceFormat = "{0:02}:{1:02}:{2:02}";
inline constexpr std::string_view ShortDayFormat = "{0}d";
inline constexpr std::string_view ZerofillPrefix = "0";
inline constexpr std::string_view HourUnit = "h";
inline constexpr std::string_view MinuteUnit = "m";
inline constexpr std::string_view SecondUnit = "s";

// Two-digit numbers of clock texts, and what stands for a number that cannot be shown.
inline constexpr std::string_view NumberFormat = "{:02}";
inline constexpr std::string_view NumberPlaceholder = "00";

// Ordinals of 1, 2, 3 and every other rank.
inline constexpr std::string_view Ordinal1 = "{0}st";
inline constexpr std::string_view Ordinal2 = "{0}nd";
inline constexpr std::string_view Ordinal3 = "{0}rd";
inline constexpr std::string_view OrdinalN = "{0}th";

inline constexpr std::string_view PercentFormat = "{:.0f}%";
inline constexpr std::string_view FloatStr1Format = "{:.1f}";
inline constexpr char ThousandsSeparator = ',';
// Characters a displayed count carries besides its digits.
inline constexpr std::string_view FormattedLongPattern = "[,\\s]";

inline constexpr std::string_view ColorPrefix = "#";
inline constexpr std::string_view ColorPrefixAlt = "0x";
inline constexpr std::string_view ColorHexFormat = "{:02X}{:02X}{:02X}{:02X}";

// Dates and durations.
inline constexpr std::string_view DurationFormat = "{0}d {1:02}:{2:02}:{3:02}";
inline constexpr std::string_view DateFormat = "{0:04}/{1:02}/{2:02}";
inline constexpr std::string_view DateRangeFormat = "{0} - {1}";
inline constexpr std::string_view MonthDaySeparator = "/";

// Log texts.
inline constexpr std::string_view KeepInRangeCrossed = "KeepInRange: max {1} is below min {0} (target {2})";
inline constexpr std::string_view NotAnInteger = "not an integer: ";
inline constexpr std::string_view NotANumber = "not a number: ";
inline constexpr std::string_view BadItemTriples = "bad item list: ";
inline constexpr std::string_view BadIntListPart = "bad number in list: ";
inline constexpr std::string_view SafeFormatFailed = "format failed: ";
inline constexpr std::string_view SafeFormatArgCount = " with argument count ";
inline constexpr std::string_view RandomNumbersMin = "GetRandomNumbers: range ";
inline constexpr std::string_view RandomNumbersMax = " to ";
inline constexpr std::string_view RandomNumbersCount = " holds fewer numbers than ";
inline constexpr std::string_view MoveElementCount = "MoveElement: index outside the list of ";
inline constexpr std::string_view MoveElementFrom = ", from ";
inline constexpr std::string_view MoveElementTo = ", to ";
inline constexpr std::string_view BadColor = "not a colour: ";

}  // namespace Pellagon::UtilTexts
