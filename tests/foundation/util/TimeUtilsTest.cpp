/*
 * Checks the clock, calendar and time-text helpers against a device clock that moves only when a
 * test moves it. The fixture installs one FixedClock at kTuesday as the shared source, and tests
 * shift it with Advance or SetUtc and read the helpers again. Tests of the startup clocks call
 * Startup first, since those clocks count on from the moment it captured.
 */
#include "foundation/util/TimeUtils.h"
#include "foundation/util/Utility.h"
#include "foundation/util/hollin/TimeUtils.h"
#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace Pellagon {
namespace {

using namespace std::chrono;

// 2023-11-14 22:13:20 UTC, a Tuesday.
const DateTime kTuesday = DateTime{} + seconds(1700000000);

class TimeUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock = std::make_shared<Platform::FixedClock>(kTuesday);
        Platform::Clock::SetSource(clock);
        TimeUtils::Now();  // the first use fixes the local-time epoch: UTC on the fixed clock
    }
    // The source is set through a static call and would outlive the fixture, so it is taken out
    // before the next test.
    void TearDown() override { Platform::Clock::SetSource(nullptr); }

    std::shared_ptr<Platform::FixedClock> clock;
};

TEST_F(TimeUtilsTest, StartupClockIgnoresChangesOfTheDeviceClock) {
    TimeUtils::Startup();
    clock->Advance(milliseconds(1500));  // real time passes: both clocks move
    DateTime byStartup = TimeUtils::UTCNowByStartup();
    EXPECT_EQ(byStartup, kTuesday + milliseconds(1500));
    clock->SetUtc(kTuesday + days(1));  // the player moves the device's date
    EXPECT_EQ(TimeUtils::UTCNowByStartup(), byStartup);
    EXPECT_EQ(TimeUtils::UtcNow(), kTuesday + days(1));
    EXPECT_EQ(TimeUtils::UTCTimeStampByStartup(), 1700000001500);
}

TEST_F(TimeUtilsTest, EachTimeUtilsClassKeepsItsOwnStartupClock) {
    TimeUtils::Startup();
    // SetUtc leaves the first startup clock where it was, so only the Startup after it picks up
    // the five hours; a shared base would make both expectations read the same time.
    clock->SetUtc(kTuesday + hours(5));
    Hollin::TimeUtils::Startup();
    EXPECT_EQ(TimeUtils::UTCNowByStartup(), kTuesday);
    EXPECT_EQ(Hollin::TimeUtils::UTCNowByStartup(), kTuesday + hours(5));
}

TEST_F(TimeUtilsTest, UnixStampsRoundTrip) {
    EXPECT_EQ(TimeUtils::ToUnixStamp(TimeUtils::ToDateTime(1700000000)), 1700000000);
    EXPECT_EQ(TimeUtils::ToUnixStampEx(TimeUtils::ToDateTimeEx(1700000000123)), 1700000000123);
    EXPECT_EQ(TimeUtils::Now(), 1700000000);
    EXPECT_EQ(TimeUtils::NowEx(), 1700000000000);
    EXPECT_EQ(TimeUtils::GetNowUtcSeconds(), 1700000000);
    EXPECT_EQ(Hollin::TimeUtils::GetNowUtcTameStamp(), 1700000000);
    EXPECT_EQ(TimeUtils::AddMMWhithUtcStart(1500), DateTime{} + milliseconds(1500));
}

TEST_F(TimeUtilsTest, DaysAreCutTowardZero) {
    // 23:00 on day 19000. Adding 26 hours lands at 01:00 on day 19002, two midnights later but
    // only one whole day. Backwards the same span is -1, where rounding down would give -2.
    DateTime lateEvening = DateTime{} + days(19000) + hours(23);
    EXPECT_EQ(TimeUtils::GetDays(lateEvening, lateEvening + hours(26)), 1);
    EXPECT_EQ(TimeUtils::GetDays(lateEvening + hours(26), lateEvening), -1);
    EXPECT_EQ(TimeUtils::GetDays(lateEvening, lateEvening + hours(23)), 0);
}

TEST_F(TimeUtilsTest, TodayAndWeekStartAtLocalMidnight) {
    // 1700000000 % 86400 is 80000, the seconds since midnight (22:13:20), which leaves 1699920000.
    const std::int64_t tuesdayMidnight = 1700000000 - 1700000000 % 86400;
    EXPECT_EQ(TimeUtils::TimeOfToday(), tuesdayMidnight);
    EXPECT_EQ(TimeUtils::TimeOfWeek(), tuesdayMidnight - 2 * 86400);  // Sunday 12 November
    clock->SetUtc(DateTime{} + seconds(tuesdayMidnight - 2 * 86400 + 3600));  // Sunday, 01:00
    EXPECT_EQ(TimeUtils::TimeOfWeek(), tuesdayMidnight - 2 * 86400);
    EXPECT_TRUE(TimeUtils::IsToday(DateTime{} + seconds(tuesdayMidnight - 2 * 86400 + 80000)));
    EXPECT_FALSE(TimeUtils::IsToday(kTuesday));
}

TEST_F(TimeUtilsTest, WeekAndDayOfTheLocalDate) {
    EXPECT_EQ(Utility::GetDayOfWeek(), 1);  // Tuesday, counted from Monday 0
    // Weeks turn on Monday and a partial first week counts: Sunday 1 January 2023 is week 1 alone
    // and Monday starts week 2. 14 November lies 45 full weeks after that Monday, so 2 + 45 = 47.
    EXPECT_EQ(Utility::GetWeekOfYear(), 47);
    clock->SetUtc(DateTime{} + sys_days{2023y / January / 1}.time_since_epoch());  // a Sunday
    EXPECT_EQ(Utility::GetWeekOfYear(), 1);
    clock->SetUtc(DateTime{} + sys_days{2023y / January / 2}.time_since_epoch());  // the Monday after
    EXPECT_EQ(Utility::GetWeekOfYear(), 2);
}

TEST_F(TimeUtilsTest, ClockTexts) {
    EXPECT_EQ(TimeUtils::GetTimeString(3725), "01:02:05");
    EXPECT_EQ(TimeUtils::GetTimeString(360000), "100:00:00");
    EXPECT_EQ(TimeUtils::FormatMMDDForUI(3, 7), "03/07");
    EXPECT_EQ(TimeUtils::FomateDataWithSlash(1700000000000), "2023/11/14");
    EXPECT_EQ(TimeUtils::FormatStartTimeToEndTime(1700000000000, 1700000000000 + 86400000),
              "2023/11/14 - 2023/11/15");
    EXPECT_EQ(TimeUtils::FormatDateTime(90061), "1d 01:01:01");
}

}  // namespace
}  // namespace Pellagon
