/*
 * Pins down the calendar date: its fields, arithmetic, comparison, texts and saved bytes. A date
 * is a value, so the arithmetic methods return a new one and leave the receiver alone, while
 * SetWeekDay changes the object it is called on. Dates that do not exist are refused when built or
 * parsed, but month and year steps clip to the last day of the month. The saved form is checked
 * byte for byte and then by reading it back.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "state/Date.h"
#include "state/SaveCodec.h"

namespace Pellagon {
namespace {

std::string Hex(const std::string& bytes) {
    std::string out;
    // Going through unsigned char keeps bytes from 0x80 up at two digits; a signed char would be
    // formatted as a negative number.
    for (unsigned char c : bytes)
        out += fmt::format("{:02x}", c);
    return out;
}

TEST(DateTest, CalendarFieldsAndIntegerForm) {
    Date d(2025, 12, 31);
    EXPECT_EQ(d.Year(), 2025);
    EXPECT_EQ(d.Month(), 12);
    EXPECT_EQ(d.Day(), 31);
    EXPECT_EQ(d.DayOfYear(), 365);
    EXPECT_EQ(d.DayOfWeek(), 3);  // a Wednesday
    // The integer is year * 10000 + month * 100 + day. The zero date is 1 January of year 1 and so
    // gives 10101.
    EXPECT_EQ(d.ToInt(), 20251231);
    EXPECT_EQ(Date(2025, 3, 1).ToIntString(), "20250301");
    EXPECT_EQ(Date().ToInt(), 10101);
    EXPECT_EQ(Date(2024, 2, 1).GetMonthDays(), 29);
    EXPECT_TRUE(Date(2024, 2, 29).SameMonthDay(2, 29));
}

TEST(DateTest, ImpossibleDatesAreArgumentErrors) {
    EXPECT_THROW(Date(2025, 2, 29), std::invalid_argument);
    EXPECT_THROW(Date(2025, 13, 1), std::invalid_argument);
    EXPECT_THROW(Date(2025, 4, 31), std::invalid_argument);
    EXPECT_THROW(Date(0, 1, 1), std::invalid_argument);
    // The zero date is the earliest one, so there is no day before it.
    EXPECT_THROW(Date().AddDays(-1), std::out_of_range);
}

TEST(DateTest, ArithmeticClipsToTheMonthAndKeepsTheReceiver) {
    struct Case {
        Date from;
        Date got;
        Date want;
    };
    Date jan31(2025, 1, 31);
    // 31 January plus one month has no 31st to land on and becomes the 28th, or the 29th in 2024.
    // Plus 23 months it reaches December 2026, which has 31 days, so nothing is clipped.
    const Case cases[] = {
        {jan31, jan31.AddMonths(1), Date(2025, 2, 28)},
        {Date(2024, 1, 31), Date(2024, 1, 31).AddMonths(1), Date(2024, 2, 29)},
        {jan31, jan31.AddMonths(-2), Date(2024, 11, 30)},
        {jan31, jan31.AddMonths(23), Date(2026, 12, 31)},
        {Date(2024, 2, 29), Date(2024, 2, 29).AddYears(1), Date(2025, 2, 28)},
        {Date(2024, 12, 31), Date(2024, 12, 31).Tomorrow(), Date(2025, 1, 1)},
        {Date(2025, 3, 1), Date(2025, 3, 1).Yesterday(), Date(2025, 2, 28)},
        {Date(2025, 3, 1), Date(2025, 3, 1).AddDays(365), Date(2026, 3, 1)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.want) << c.from.ToInt() << " gave " << c.got.ToInt();
    EXPECT_EQ(jan31, Date(2025, 1, 31));
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::days>(Date(2025, 3, 1) - Date(2025, 2, 1)).count(), 28);
    EXPECT_EQ(Date(2025, 3, 1).AddSeconds(90).ToDateTimeString(), "2025-03-01 00:01:30");
}

TEST(DateTest, NextOccurrenceAndWeekDays) {
    Date today(2025, 5, 10);
    // By 10 May the 1st of March has passed, so the next one lies a year on. A date equal to today
    // counts as the next.
    EXPECT_EQ(Date::GetNextDate(today, 2025, 3, 1), Date(2026, 3, 1));
    EXPECT_EQ(Date::GetNextDate(today, 2025, 5, 10), Date(2025, 5, 10));
    // 29 February 2024 has passed and 2025 has none. This throws, where AddYears would clip to the
    // 28th.
    EXPECT_THROW(Date::GetNextDate(Date(2024, 3, 1), 2024, 2, 29), std::invalid_argument);

    Date week;
    // The week that holds Wednesday 1 January 2025 begins on Monday 30 December, so the result
    // lies in the year before the one passed in.
    week.SetWeekDay(2025, 1, 1);
    EXPECT_EQ(week, Date(2024, 12, 30));
    EXPECT_EQ(week.DayOfWeek(), 1);
}

TEST(DateTest, ComparisonAndHashFollowTheInstant) {
    Date a(2025, 6, 1), b(2025, 6, 1), later(2025, 6, 2);
    EXPECT_TRUE(a == b);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_TRUE(a < later && later > a && a <= b && a != later);
    EXPECT_EQ(a.CompareTo(later), -1);
    EXPECT_EQ(Date::Compare(later, a), 1);
    EXPECT_EQ(Date::Compare(a, b), 0);
}

TEST(DateTest, TextsAndParsing) {
    Date d(2025, 3, 7);
    EXPECT_EQ(d.ToShortString(), "3/7/2025");
    EXPECT_EQ(d.ToLongString(), "Friday, March 7, 2025");
    EXPECT_EQ(d.ToString("yyyy-MM-dd"), "03/07/2025");  // a stored format shows as the display one
    EXPECT_EQ(d.ToString("dd MMM yy"), "07 Mar 25");
    EXPECT_EQ(Date::Parse("2025-03-07"), d);
    // The short text puts the month first, and parsing reads it the same way, so 3/7 stays 7
    // March.
    EXPECT_EQ(Date::Parse(d.ToShortString()), d);
    EXPECT_EQ(Date::ParseExact("07.03.2025", "dd.MM.yyyy"), d);
    // TryParse reports a bad text with an empty result, where Parse throws.
    EXPECT_FALSE(Date::TryParse("2025-02-30").has_value());
    EXPECT_FALSE(Date::TryParse("soon").has_value());
    EXPECT_THROW(Date::Parse("2025-3"), std::invalid_argument);
}

TEST(DateTest, SavedFormIsTheShortestTimestamp) {
    // [timestamp]: the zero date needs the 12-byte form (seconds before 1970).
    EXPECT_EQ(Hex(Save::Encode(Date())), "91c70cff00000000fffffff1886e0900");
    // 1 March 2025 = 1740787200 s: the 4-byte form.
    EXPECT_EQ(Hex(Save::Encode(Date(2025, 3, 1))), "91d6ff67c24e00");
    // After 2106 the 8-byte form.
    EXPECT_EQ(Hex(Save::Encode(Date(2107, 1, 1))), "91d7ff0000000101b01100");

    // The list takes in both ends of the range and a day just before 1970, whose count of seconds
    // is negative.
    for (Date d : {Date(), Date(2025, 3, 1), Date(1969, 12, 31), Date(2107, 1, 1), Date(9999, 12, 31)})
        EXPECT_EQ(Save::Decode<Date>(Save::Encode(d)), d) << d.ToInt();
}

TEST(DateTest, SavedFormErrors) {
    // The lengths are passed because the last literal holds zero bytes, at which a string made
    // from the pointer alone would end.
    EXPECT_EQ(Save::Decode<Date>(std::string("\x90", 1)), Date());  // no key 0: the zero date
    EXPECT_THROW(Save::Decode<Date>(std::string("\xc0", 1)), Save::SaveFormatError);
    EXPECT_THROW(Save::Decode<Date>(std::string("\x91\x05", 2)), Save::SaveFormatError);
    // A timestamp past year 9999.
    EXPECT_THROW(Save::Decode<Date>(std::string("\x91\xc7\x0c\xff\0\0\0\0\x7f\0\0\0\0\0\0\0", 16)),
                 Save::SaveFormatError);
}

}  // namespace
}  // namespace Pellagon
