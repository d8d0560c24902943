#include "foundation/config/ScheduleTableCheck.h"
#include "foundation/config/records/ConfSchedule.h"
#include "foundation/queries/QueryTables.h"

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
    EXPECT_EQ(ScheduleTableCheck::LogUnplayableDays(), 3);
    EXPECT_EQ(log.Errors().size(), 3u);
    EXPECT_TRUE(log.Logged("error: ", {"ConfSchedule row 12", "DaySinceStart", "day 0"}));
    EXPECT_TRUE(log.Logged("error: ", {"ConfSchedule row 13", "DaySinceStart", "row 11", "day 1"}));
    EXPECT_TRUE(log.Logged("error: ", {"ConfSchedule row 16", "DaySinceStart"}));
}

TEST_F(ScheduleTableCheckTest, TheShippedTableAndAnUnloadedOneGiveNothing) {
    EXPECT_EQ(ScheduleTableCheck::LogUnplayableDays(), 0);
    Platform::AppPaths::SetResourcesDir(std::filesystem::path(PELLAGON_SOURCE_DIR) / "resources");
    manager.LoadTable<ConfSchedule>(ConfTableName<ConfSchedule>());
    ASSERT_GT(manager.GetTable<ConfSchedule>()->GetList().size(), 100u);
    log.Clear();
    EXPECT_EQ(ScheduleTableCheck::LogUnplayableDays(), 0);
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
}  // namespace Pellagon
