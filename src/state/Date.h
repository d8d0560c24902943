#pragma once

#include <chrono>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "foundation/util/TimeBase.h"
#include "state/DateTicks.h"
#include "state/SaveKeys.h"

namespace Pellagon {

// The span between two dates, in the date-time's 100-nanosecond ticks.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, DateTicks::TicksPerSecond>>;

// The game calendar's date: one date-time, a UTC midnight for every date the game makes. The
// default value is the zero date, midnight of 1 January of year 1. Every operation returns a new
// value and leaves the receiver unchanged (except SetWeekDay).
class Date {
public:
    static constexpr bool SaveNilIsError = true;

    DateTicks _dt;

    Date() = default;
    // Midnight UTC of that day; std::invalid_argument when the day does not exist.
    Date(int year, int month, int day);
    explicit Date(DateTicks dateTime) : _dt(dateTime) {}
    explicit Date(DateTime dateTime) : _dt(DateTicks::FromTimePoint(dateTime)) {}
    operator DateTicks() const { return _dt; }
    // The device calendar's date-time; std::out_of_range for a date it cannot hold (before 1678
    // or after 2261, the zero date among them).
    DateTime ToDateTime() const;

    Date Clone() const { return *this; }

    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfWeek() const;  // Sunday 0 .. Saturday 6
    int DayOfYear() const;  // 1 ..
    std::int64_t Ticks() const { return _dt.Ticks; }
    int GetMonthDays() const { return DaysInMonth(Year(), Month()); }
    bool SameMonthDay(int month, int day) const { return Month() == month && Day() == day; }

    static int DaysInMonth(int year, int month);
    static bool IsLeapYear(int year);

    Date AddDays(int days) const;
    Date AddMonths(int months) const;  // the day is clipped to the target month's last day
    Date AddYears(int years) const;    // 29 February becomes 28 February in a common year
    Date AddMinute(int minutes) const;
    Date AddSeconds(int seconds) const;
    Date Yesterday() const { return AddDays(-1); }
    Date Tomorrow() const { return AddDays(1); }

    TimeSpan Subtract(const Date& other) const { return TimeSpan{_dt.Ticks - other._dt.Ticks}; }
    Date Subtract(TimeSpan span) const { return Plus(-span.count()); }
    friend TimeSpan operator-(const Date& a, const Date& b) { return a.Subtract(b); }
    friend Date operator-(const Date& d, TimeSpan span) { return d.Subtract(span); }
    friend Date operator+(const Date& d, TimeSpan span) { return d.Plus(span.count()); }

    friend bool operator==(const Date& a, const Date& b) { return a._dt == b._dt; }
    friend auto operator<=>(const Date& a, const Date& b) { return a._dt <=> b._dt; }
    int CompareTo(const Date& other) const { return Compare(*this, other); }
    static int Compare(const Date& a, const Date& b) { return a < b ? -1 : (a == b ? 0 : 1); }
    bool Equals(const Date& other) const { return *this == other; }
    static bool Equals(const Date& a, const Date& b) { return a == b; }
    std::size_t GetHashCode() const { return std::hash<std::int64_t>{}(_dt.Ticks); }

    // Short and long date texts of the device's culture (the game ships one: month/day/year).
    std::string ToShortString() const;
    std::string ToString() const { return ToShortString(); }
    std::string ToLongString() const;
    // Custom format tokens: yyyy yy MMMM MMM MM M dddd ddd dd d HH H hh h mm m ss s tt, text in
    // quotes, and \ before a literal character. The three stored-date formats print as the
    // display format instead; "d" and "D" are the short and long date texts.
    std::string ToString(std::string_view format) const;
    std::string ToDateTimeString() const;

    int ToInt() const { return Year() * 10000 + Month() * 100 + Day(); }
    std::string ToIntString() const { return std::to_string(ToInt()); }

    // Parsing takes the numeric tokens of ToString(format) and literal characters. Parse tries
    // the date-time text, the stored-date formats and the short date text in turn.
    static Date Parse(std::string_view text);  // std::invalid_argument when it is no date
    static Date ParseExact(std::string_view text, std::string_view format);
    static Date ParseExact(std::string_view text, std::span<const std::string_view> formats);
    static std::optional<Date> TryParse(std::string_view text);
    static std::optional<Date> TryParseExact(std::string_view text, std::string_view format);
    static std::optional<Date> TryParseExact(std::string_view text, std::span<const std::string_view> formats);

    // The device's local date, at midnight.
    static Date Today();

    // 1 January of `year` moved by weekDay + 7 * weekNum - ((dow + 6) mod 7) - 8 days, dow being
    // that 1 January's weekday: week 1, day 1 is the Monday on or before 1 January.
    void SetWeekDay(int year, int weekNum, int weekDay);

    // (year, month, day) when it is not before today, else that month and day in the year after
    // today's year.
    static Date GetNextDate(const Date& today, int year, int month, int day);

private:
    Date Plus(std::int64_t ticks) const;
};

SAVE_KEYS(Date, KEY(0, _dt));

class DateTimeExtensions {
public:
    static Date ToDate(DateTime dateTime) { return Date(dateTime); }
    // The date itself when it is not before today, else its month and day in the year after
    // today's year.
    static Date GetNextDate(const Date& today, const Date& date);
};

}  // namespace Pellagon

template <>
struct std::hash<Pellagon::Date> {
    std::size_t operator()(const Pellagon::Date& d) const { return d.GetHashCode(); }
};
