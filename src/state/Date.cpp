/*
 * Turns a tick count into calendar fields and text and back, for a date that stores nothing but
 * its ticks. Field reads, month and year steps and formatting go through ToCivil, and results
 * built from a year, month and day return through FromCivil. Steps of fixed length (days, minutes,
 * seconds) add ticks in Plus instead. Text is read by ParseWith, which returns nothing on a
 * mismatch; the TryParse functions pass that on, and the Parse functions turn it into an
 * exception.
 */
#include "state/Date.h"

#include <fmt/format.h>

#include <array>
#include <limits>
#include <stdexcept>
#include <vector>

#include "platform/Clock.h"
#include "state/StateTexts.h"

namespace Pellagon {
namespace {

using namespace std::chrono;

// Days from 1 January of year 1 to 1 January 1970.
constexpr std::int64_t DaysToUnixEpoch = DateTicks::UnixEpochTicks / DateTicks::TicksPerDay;

// Indexed by month - 1; the three-letter forms are cut from these names, so they need no table of
// their own.
constexpr std::array<std::string_view, 12> MonthNames = {"January", "February", "March",     "April",
                                                         "May",     "June",     "July",      "August",
                                                         "September", "October", "November", "December"};
// Sunday must stay first, because the index is weekday::c_encoding(), which counts from Sunday as
// 0.
constexpr std::array<std::string_view, 7> DayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                      "Thursday", "Friday", "Saturday"};

// Needs ticks of zero or more: the division rounds toward zero, so a negative count would land on
// the wrong day. Day 0 is 1 January of year 1, and the subtraction moves it to the 1970 base that
// sys_days counts from.
year_month_day ToCivil(std::int64_t ticks) {
    std::int64_t days = ticks / DateTicks::TicksPerDay;
    return year_month_day{sys_days{std::chrono::days{days - DaysToUnixEpoch}}};
}

std::int64_t TimeOfDay(std::int64_t ticks) { return ticks % DateTicks::TicksPerDay; }

// The inverse of ToCivil and TimeOfDay: whole days plus the ticks since midnight give back the
// same tick count.
DateTicks FromCivil(const year_month_day& ymd, std::int64_t timeOfDay) {
    std::int64_t days = sys_days{ymd}.time_since_epoch().count() + DaysToUnixEpoch;
    return DateTicks{days * DateTicks::TicksPerDay + timeOfDay};
}

void CheckYear(int year) {
    if (year < 1 || year > 9999)
        throw std::out_of_range(fmt::format("Date: year {} outside 1..9999", year));
}

// Month and year steps land here with the old day number. 31 January plus one month asks for 31
// February, which is not ok(), so the month's last day is returned. The month must already be
// 1..12, since only the day is repaired.
year_month_day ClipDay(int y, unsigned m, unsigned d) {
    // Comes before year{y} is built, because std::chrono::year can only hold -32767..32767.
    CheckYear(y);
    year_month_day ymd{year{y}, month{m}, day{d}};
    if (ymd.ok())
        return ymd;
    return year_month_day{year_month_day_last{year{y}, month_day_last{month{m}}}};
}

// --- formatting ----------------------------------------------------------------------------

std::size_t RunLength(std::string_view format, std::size_t at) {
    std::size_t n = 1;
    while (at + n < format.size() && format[at + n] == format[at])
        ++n;
    return n;
}

// The width is a minimum with zero fill: 5 at width 2 gives "05", while 2024 at width 3 stays
// "2024".
std::string Pad(int value, std::size_t width) { return fmt::format("{:0{}}", value, width); }

std::string FormatTicks(std::int64_t ticks, std::string_view format) {
    year_month_day ymd = ToCivil(ticks);
    int y = static_cast<int>(ymd.year());
    int mo = static_cast<int>(static_cast<unsigned>(ymd.month()));
    int d = static_cast<int>(static_cast<unsigned>(ymd.day()));
    int dow = static_cast<int>(weekday{sys_days{ymd}}.c_encoding());
    // Fractions of a second are dropped here, so no token can print them.
    std::int64_t secondsOfDay = TimeOfDay(ticks) / DateTicks::TicksPerSecond;
    int hour = static_cast<int>(secondsOfDay / 3600);
    int minute = static_cast<int>(secondsOfDay / 60 % 60);
    int second = static_cast<int>(secondsOfDay % 60);
    // The 12-hour clock has no zero: hours 0 and 12 both show 12, and 13 shows 1.
    int hour12 = hour % 12 == 0 ? 12 : hour % 12;

    std::string out;
    for (std::size_t i = 0; i < format.size();) {
        char c = format[i];
        if (c == '\'' || c == '"') {
            std::size_t close = format.find(c, i + 1);
            // An unclosed quote takes the rest of the format as literal text; i then passes the
            // end and the loop stops.
            std::size_t end = close == std::string_view::npos ? format.size() : close;
            out.append(format.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        // A backslash that ends the format has nothing to escape and is printed as itself by the
        // default case.
        if (c == '\\' && i + 1 < format.size()) {
            out.push_back(format[i + 1]);
            i += 2;
            continue;
        }
        std::size_t n = RunLength(format, i);
        switch (c) {
        // One or two letters print the year within its century, so 2005 is "5" for y and "05" for
        // yy; longer runs print the full year.
        case 'y': out += n <= 2 ? Pad(y % 100, n) : Pad(y, n); break;
        case 'M':
            out += n >= 4 ? std::string(MonthNames[mo - 1])
                   : n == 3 ? std::string(MonthNames[mo - 1].substr(0, 3))
                            : Pad(mo, n);
            break;
        case 'd':
            out += n >= 4 ? std::string(DayNames[dow])
                   : n == 3 ? std::string(DayNames[dow].substr(0, 3))
                            : Pad(d, n);
            break;
        // The width is capped at 2, but the whole run is consumed below, so HHH prints the same as
        // HH.
        case 'H': out += Pad(hour, std::min<std::size_t>(n, 2)); break;
        case 'h': out += Pad(hour12, std::min<std::size_t>(n, 2)); break;
        case 'm': out += Pad(minute, std::min<std::size_t>(n, 2)); break;
        case 's': out += Pad(second, std::min<std::size_t>(n, 2)); break;
        case 't': out += std::string(hour < 12 ? "AM" : "PM").substr(0, n == 1 ? 1 : 2); break;
        default: out.append(n, c); break;
        }
        i += n;
    }
    return out;
}

// --- parsing -------------------------------------------------------------------------------

std::optional<int> TakeNumber(std::string_view text, std::size_t& pos, std::size_t minDigits, std::size_t maxDigits) {
    std::size_t start = pos;
    int value = 0;
    while (pos < text.size() && pos - start < maxDigits && text[pos] >= '0' && text[pos] <= '9')
        value = value * 10 + (text[pos++] - '0');
    if (pos - start < minDigits)
        return std::nullopt;
    return value;
}

std::optional<Date> ParseWith(std::string_view text, std::string_view format) {
    // Fields that the format does not name keep these values: "5" read with "d" is midnight of 5
    // January of year 1.
    int y = 1, mo = 1, d = 1, hour = 0, minute = 0, second = 0;
    std::size_t pos = 0;
    for (std::size_t i = 0; i < format.size();) {
        char c = format[i];
        std::size_t n = RunLength(format, i);
        int* target = nullptr;
        // A run of two or more letters takes exactly that many digits, which lets unseparated
        // numbers split correctly: "20240305" with yyyyMMdd gives 2024, 3 and 5.
        std::size_t minDigits = n, maxDigits = n;
        switch (c) {
        case 'y': target = &y; minDigits = n <= 2 ? n : 4; maxDigits = n <= 2 ? 2 : 4; break;
        case 'M': target = &mo; break;
        case 'd': target = &d; break;
        case 'H': target = &hour; break;
        case 'm': target = &minute; break;
        case 's': target = &second; break;
        default: break;
        }
        if (target != nullptr) {
            // A single letter accepts one or two digits, so M/d reads both "3/5" and "12/31".
            if (n == 1) {
                minDigits = 1;
                maxDigits = 2;
            }
            if ((c == 'M' || c == 'd') && n > 2)
                return std::nullopt;  // month and day names are not parsed
            auto value = TakeNumber(text, pos, minDigits, maxDigits);
            if (!value)
                return std::nullopt;
            *target = (c == 'y' && n <= 2) ? 2000 + *value : *value;
            i += n;
            continue;
        }
        // Everything else must match the text character by character. That includes quotes,
        // backslashes, h and t, which have a meaning only when formatting.
        for (std::size_t k = 0; k < n; ++k, ++pos)
            if (pos >= text.size() || text[pos] != c)
                return std::nullopt;
        i += n;
    }
    // Text left over after the format is used up is a mismatch, not something to ignore.
    if (pos != text.size() || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    // The month test has to stand before DaysInMonth, which throws on a bad month, whereas this
    // function reports failure by returning nothing.
    if (y < 1 || y > 9999 || mo < 1 || mo > 12 || d < 1 || d > Date::DaysInMonth(y, mo))
        return std::nullopt;
    Date date(y, mo, d);
    // At most 86399 seconds are added to a midnight, so the result stays on the same day and
    // inside the calendar.
    return date.AddSeconds(hour * 3600 + minute * 60 + second);
}

}  // namespace

Date::Date(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        throw std::invalid_argument(fmt::format("Date: {}-{}-{} is not a date", year, month, day));
    _dt = FromCivil(year_month_day{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                   std::chrono::day{static_cast<unsigned>(day)}},
                    0);
}

int Date::Year() const { return static_cast<int>(ToCivil(_dt.Ticks).year()); }
int Date::Month() const { return static_cast<int>(static_cast<unsigned>(ToCivil(_dt.Ticks).month())); }
int Date::Day() const { return static_cast<int>(static_cast<unsigned>(ToCivil(_dt.Ticks).day())); }

int Date::DayOfWeek() const {
    return static_cast<int>(weekday{sys_days{ToCivil(_dt.Ticks)}}.c_encoding());
}

// Counts the days since 1 January and adds one: 1 February is 31 days later, so it is day 32.
int Date::DayOfYear() const {
    year_month_day ymd = ToCivil(_dt.Ticks);
    auto first = sys_days{year_month_day{ymd.year(), January, std::chrono::day{1}}};
    return static_cast<int>((sys_days{ymd} - first).count()) + 1;
}

// Only the month is checked; the constructor and ParseWith test the year before they call this.
int Date::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12)
        throw std::invalid_argument(fmt::format("Date: month {} outside 1..12", month));
    return static_cast<int>(static_cast<unsigned>(
        year_month_day_last{std::chrono::year{year}, month_day_last{std::chrono::month{static_cast<unsigned>(month)}}}
            .day()));
}

bool Date::IsLeapYear(int year) { return std::chrono::year{year}.is_leap(); }

// Checks the range for the day, minute, second and TimeSpan steps. Stepping back from the zero
// date throws, as does passing the last tick of year 9999.
Date Date::Plus(std::int64_t ticks) const {
    std::int64_t result = _dt.Ticks + ticks;
    if (result < 0 || result > DateTicks::MaxTicks)
        throw std::out_of_range(fmt::format("Date: moving {} by {} ticks leaves the calendar", ToInt(), ticks));
    return Date(DateTicks{result});
}

Date Date::AddDays(int days) const { return Plus(static_cast<std::int64_t>(days) * DateTicks::TicksPerDay); }
Date Date::AddMinute(int minutes) const { return Plus(static_cast<std::int64_t>(minutes) * DateTicks::TicksPerMinute); }
Date Date::AddSeconds(int seconds) const { return Plus(static_cast<std::int64_t>(seconds) * DateTicks::TicksPerSecond); }

Date Date::AddMonths(int months) const {
    year_month_day ymd = ToCivil(_dt.Ticks);
    // Counts months from year 0 with January as 0. 15 March 2024 minus 5 months is 24288 + 2 - 5 =
    // 24285, which splits into year 2023 and month 10.
    int total = static_cast<int>(ymd.year()) * 12 + static_cast<int>(static_cast<unsigned>(ymd.month())) - 1 + months;
    // Rounds down for negative totals too, so m stays in 1..12 and ClipDay is left to reject the
    // year.
    int y = total >= 0 ? total / 12 : (total - 11) / 12;
    auto m = static_cast<unsigned>(total - y * 12 + 1);
    return Date(FromCivil(ClipDay(y, m, static_cast<unsigned>(ymd.day())), TimeOfDay(_dt.Ticks)));
}

// The clipped day is not remembered: 29 February 2024 plus one year, then plus three, ends on 28
// February 2028.
Date Date::AddYears(int years) const {
    year_month_day ymd = ToCivil(_dt.Ticks);
    return Date(FromCivil(ClipDay(static_cast<int>(ymd.year()) + years, static_cast<unsigned>(ymd.month()),
                                  static_cast<unsigned>(ymd.day())),
                          TimeOfDay(_dt.Ticks)));
}

std::string Date::ToShortString() const { return FormatTicks(_dt.Ticks, StateTexts::ShortDateFormat); }
std::string Date::ToLongString() const { return FormatTicks(_dt.Ticks, StateTexts::LongDateFormat); }
std::string Date::ToDateTimeString() const { return FormatTicks(_dt.Ticks, StateTexts::DateTimeFormat); }

std::string Date::ToString(std::string_view format) const {
    if (format.empty())
        return ToShortString();
    // Must be tested before the custom tokens, where a lone d would print the day number.
    if (format == "d")
        return ToShortString();
    if (format == "D")
        return ToLongString();
    for (std::string_view stored : StateTexts::StoredDateFormats)
        if (format == stored)
            return FormatTicks(_dt.Ticks, StateTexts::DisplayDateFormat);
    return FormatTicks(_dt.Ticks, format);
}

std::optional<Date> Date::TryParseExact(std::string_view text, std::string_view format) {
    return ParseWith(text, format);
}

// The first format that fits wins, so the order of the list decides how an ambiguous text is read.
std::optional<Date> Date::TryParseExact(std::string_view text, std::span<const std::string_view> formats) {
    for (std::string_view format : formats)
        if (auto date = ParseWith(text, format))
            return date;
    return std::nullopt;
}

std::optional<Date> Date::TryParse(std::string_view text) {
    std::vector<std::string_view> formats{StateTexts::DateTimeFormat};
    formats.insert(formats.end(), StateTexts::StoredDateFormats.begin(), StateTexts::StoredDateFormats.end());
    formats.push_back(StateTexts::ShortDateFormat);
    return TryParseExact(text, formats);
}

Date Date::Parse(std::string_view text) {
    if (auto date = TryParse(text))
        return *date;
    throw std::invalid_argument(fmt::format("Date: '{}' is not a date", text));
}

Date Date::ParseExact(std::string_view text, std::string_view format) {
    if (auto date = TryParseExact(text, format))
        return *date;
    throw std::invalid_argument(fmt::format("Date: '{}' does not match '{}'", text, format));
}

Date Date::ParseExact(std::string_view text, std::span<const std::string_view> formats) {
    if (auto date = TryParseExact(text, formats))
        return *date;
    throw std::invalid_argument(fmt::format("Date: '{}' matches none of the formats", text));
}

DateTime Date::ToDateTime() const {
    constexpr std::int64_t nanosPerTick = 100;
    std::int64_t sinceEpoch = _dt.Ticks - DateTicks::UnixEpochTicks;
    // Has to run before ToTimePoint, whose conversion to a nanosecond clock multiplies by 100 and
    // could overflow. Dividing the limits keeps the test itself from overflowing.
    if (sinceEpoch > std::numeric_limits<std::int64_t>::max() / nanosPerTick ||
        sinceEpoch < std::numeric_limits<std::int64_t>::min() / nanosPerTick)
        throw std::out_of_range(fmt::format("Date: {} is outside the device calendar", ToInt()));
    return _dt.ToTimePoint();
}

Date Date::Today() {
    Date now(DateTicks::FromTimePoint(Platform::Clock::LocalNow()));
    // Cuts the time of day off, so two calls on the same day compare equal.
    return Date(DateTicks{now._dt.Ticks - TimeOfDay(now._dt.Ticks)});
}

void Date::SetWeekDay(int year, int weekNum, int weekDay) {
    Date first(year, 1, 1);
    // (dow + 6) % 7 counts the days since Monday. 1 January 2025 is a Wednesday, so week 1, day 1
    // moves 1 + 7 - 2 - 8 = -2 days, to 30 December 2024.
    int dow = first.DayOfWeek();
    *this = first.AddDays(weekDay + 7 * weekNum - ((dow + 6) % 7) - 8);
}

Date Date::GetNextDate(const Date& today, int year, int month, int day) {
    return DateTimeExtensions::GetNextDate(today, Date(year, month, day));
}

// Today itself counts as not before today. With today 10 May 2024, 3 March 2020 becomes 3 March
// 2025: the new year comes from today, not from the date passed in.
Date DateTimeExtensions::GetNextDate(const Date& today, const Date& date) {
    if (!(date < today))
        return date;
    return Date(today.Year() + 1, date.Month(), date.Day());
}

}  // namespace Pellagon
