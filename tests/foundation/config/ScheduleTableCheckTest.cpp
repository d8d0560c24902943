/*
 * Runs the two schedule checks on small tables written in the tests and compares the number they
 * return with the error lines they log. Where rows are added, the log is cleared between the
 * loading and the check, so that only lines of the check are counted.
 */
#include "foundation/config/ScheduleTableCheck.h"
#include "foundation/config/records/ConfSchedule.h"
#include "foundation/queries/QueryTables.h"
#include "platform/AppPaths.h"

namespace Pellagon {
namespace {

class ScheduleTableCheckTest : public Testing::QueryTablesTest {};

TEST_F(ScheduleTableCheckTest, RowsOnTheFirstDayOrOnADayTheirStageHasAlreadyAreLoggedByIdAndColumn) {
    Add<ConfSchedule>(
        "Id,MatchId,Stage,DaySinceStart\n"
        "11,1001,1,1\n"
        "12,1001,1,0\n"    // the day the competition starts
        "13,1001,1,1\n"    // row 11's day
        "14,1001,2,1\n"    // another stage may share the day
        "15,1002,1,1\n"    // and so may another competition
        "16,1001,1,-3\n");
    log.Clear();
    // Days count from 1, so row 12 on day 0 and row 16 on day -3 are refused. Row 13 repeats the
    // competition, stage and day of row 11. That makes three, and rows 14 and 15 differ in stage
    // or competition.
    EXPECT_EQ(ScheduleTableCheck::LogUnplayableDays(), 3);
    EXPECT_EQ(log.Errors().size(), 3u);
    EXPECT_TRUE(log.Logged("error: ", {"ConfSchedule row 12", "DaySinceStart", "day 0"}));
    EXPECT_TRUE(log.Logged("error: ", {"ConfSchedule row 13", "DaySinceStart", "row 11", "day 1"}));
    EXPECT_TRUE(log.Logged("error: ", {"ConfSchedule row 16", "DaySinceStart"}));
}

TEST_F(ScheduleTableCheckTest, PlayoffRoundsMissingDoubledOrOnNoLaterDayAreLoggedByIdAndColumn) {
    Add<ConfSchedule>(
        "Id,MatchId,Stage,DaySinceStart,Round\n"
        "21,1001,2,1,1\n"
        "22,1001,2,8,2\n"
        "23,1001,2,9,2\n"     // round 2 again
        "24,1001,2,8,3\n"     // before round 2's day
        "31,1002,2,1,2\n"     // round 1 missing
        "41,1003,2,1,1\n"
        "42,1003,2,5,3\n"     // round 2 missing
        "51,1001,1,3,0\n");   // a regular season has no rounds
    log.Clear();
    // Each of rows 23, 24, 31 and 42 counts once. The repeated round in row 23 does not move the
    // sequence on: round 3 stays due, so row 24 has the right round and is reported for its day
    // only.
    EXPECT_EQ(ScheduleTableCheck::LogPlayoffRoundsOutOfOrder(), 4);
    EXPECT_TRUE(log.Logged("error: ", {"ConfSchedule row 23", "Round", "round 2", "round 3 is due"}));
    EXPECT_TRUE(log.Logged("error: ", {"ConfSchedule row 24", "DaySinceStart", "day 8"}));
    EXPECT_TRUE(log.Logged("error: ", {"ConfSchedule row 31", "Round", "round 1 is due"}));
    EXPECT_TRUE(log.Logged("error: ", {"ConfSchedule row 42", "Round", "round 2 is due"}));
}

TEST_F(ScheduleTableCheckTest, TheShippedTableAndAnUnloadedOneGiveNothing) {
    // These two calls must come before the load below, as they cover the case where no table is
    // registered.
    EXPECT_EQ(ScheduleTableCheck::LogUnplayableDays(), 0);
    EXPECT_EQ(ScheduleTableCheck::LogPlayoffRoundsOutOfOrder(), 0);
    Platform::AppPaths::SetResourcesDir(Platform::AppPaths::SourceDir() / "resources");
    manager.LoadTable<ConfSchedule>(ConfTableName<ConfSchedule>());
    // Makes sure that real rows were read; an empty table would also give 0 from both checks and
    // prove nothing.
    ASSERT_GT(manager.GetTable<ConfSchedule>()->GetList().size(), 100u);
    log.Clear();
    EXPECT_EQ(ScheduleTableCheck::LogUnplayableDays(), 0);
    EXPECT_EQ(ScheduleTableCheck::LogPlayoffRoundsOutOfOrder(), 0);
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
}  // namespace Pellagon
