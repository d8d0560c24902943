// Queries on the timeline, events, schedules, energy costs, cool-downs, ages and key-step texts.
#include "foundation/config/records/ConfAge.h"
#include "foundation/config/records/ConfEvent.h"
#include "foundation/config/records/ConfMatchCD.h"
#include "foundation/config/records/ConfPlayStep.h"
#include "foundation/config/records/ConfSchedule.h"
#include "foundation/config/records/ConfScheduleStage.h"
#include "foundation/config/records/ConfTimeline.h"
#include "foundation/queries/QueryTables.h"

#include <algorithm>

namespace Pellagon {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The key-step query goes by the member's name, so a small enum declared here is enough to test
// it.
PELLAGON_NAMED_ENUM(StepKind, (Single, 0), (HomeRun), (StolenBase))

class CalendarQueriesTest : public Testing::QueryTablesTest {};

TEST_F(CalendarQueriesTest, SevenDayWindowAcrossTheYearEndListsValidRowsInTableOrder) {
    Add<ConfTimeline>(
        "Id,EventId,Month,Day,Invalid\n"
        "1,10,1,3,false\n"    // offset 3
        "2,10,12,31,false\n"  // the start day itself: never listed
        "3,10,1,1,false\n"    // offset 1
        "4,10,1,2,true\n"     // invalid
        "5,10,1,6,false\n"    // offset 6, the last day of the window
        "6,10,1,7,false\n");  // offset 7: past the window
    // A window of 7 covers offsets 1 to 6, as the start day counts but is never listed; a window
    // of 1 is therefore empty. Row 1 (3 January) comes before row 3 (1 January) because the
    // table's order is kept and not the date order.
    EXPECT_THAT(Ids(manager.GetTimelineIn7Days(2023, 12, 31, 7)), ElementsAre(1, 3, 5));
    EXPECT_THAT(manager.GetTimelineIn7Days(2023, 12, 31, 1), IsEmpty());
    EXPECT_THAT(manager.GetTimelineIn7Days(2023, 12, 31, -3), IsEmpty());
    // A span of more than a year lists a row once per matching day.
    std::vector<int> overAYear = Ids(manager.GetTimelineIn7Days(2023, 12, 31, 400));
    // Row 3 is 1 January. Counted from 31 December 2023 it falls at offset 1 and, 2024 being a
    // leap year, again at 367, both within 400.
    EXPECT_EQ(std::count(overAYear.begin(), overAYear.end(), 3), 2);
    // The invalid row is still found by the other queries.
    EXPECT_EQ(manager.GetAllTimeline().size(), 6u);
    EXPECT_EQ(manager.GetTimelineById(4)->Day, 2);
}

TEST_F(CalendarQueriesTest, SevenDayWindowOfADateThatDoesNotExistIsAnError) {
    Add<ConfTimeline>("Id,EventId,Month,Day\n1,10,3,1\n");
    EXPECT_THAT(Ids(manager.GetTimelineIn7Days(2024, 2, 28, 3)), ElementsAre(1)) << "28 Feb + 2 days in a leap year is 1 Mar";
    // Day 257 would turn into 1, a valid day, if it were cut to eight bits, so the range has to be
    // checked on the full number.
    for (auto [month, day] : {std::pair{2, 30}, {13, 1}, {0, 5}, {4, 0}, {1, 257}})
        EXPECT_THROW(manager.GetTimelineIn7Days(2023, month, day, 7), std::invalid_argument) << month << "/" << day;
}

// The addresses are compared because callers receive a reference to the cached list. It has to
// stay valid while other competitions and stages are added, and an empty result is cached in the
// same way.
TEST_F(CalendarQueriesTest, SchedulesPerCompetitionAndStageAreOneCachedList) {
    Add<ConfSchedule>("Id,MatchId,Stage\n1,1001,1\n2,1001,2\n3,1002,1\n4,1001,1\n");
    const auto& regular = manager.GetConfSchedulesByMatchId(1001, 1);
    EXPECT_THAT(Ids(regular), ElementsAre(1, 4));
    EXPECT_EQ(&manager.GetConfSchedulesByMatchId(1001, 1), &regular);
    EXPECT_THAT(Ids(manager.GetConfSchedulesByMatchId(1001, 2)), ElementsAre(2));

    const auto& none = manager.GetConfSchedulesByMatchId(1003, 1);
    EXPECT_THAT(none, IsEmpty());
    EXPECT_EQ(&manager.GetConfSchedulesByMatchId(1003, 1), &none);
    EXPECT_EQ(&manager.GetConfSchedulesByMatchId(1001, 1), &regular) << "a new entry keeps the lists handed out";
}

// The first request for Id 2 finds nothing, and that answer is kept even after the row has been
// added and the table processed again. Rows must therefore be in place before anyone asks for
// their Id.
TEST_F(CalendarQueriesTest, ScheduleByIdRemembersAMiss) {
    Add<ConfSchedule>("Id,MatchId,Stage\n1,1001,1\n");
    EXPECT_EQ(manager.GetConfScheduleById(2), nullptr);
    ConfigTable<ConfSchedule>& table = *manager.GetTable<ConfSchedule>();
    auto late = std::make_shared<ConfSchedule>();
    late->Id = 2;
    table.GetList().push_back(late);
    table.ProcessData();
    EXPECT_EQ(manager.GetConfScheduleById(2), nullptr);
    EXPECT_EQ(manager.GetConfScheduleById(1)->MatchId, 1001);
}

// Rows 1 and 2 share competition and stage; the first one counts, so the cost is 10 and not 99.
TEST_F(CalendarQueriesTest, UnconfiguredCompetitionOrStageCostsNothingWithAnErrorEachTime) {
    Add<ConfScheduleStage>("Id,MatchId,Stage,HpCost\n1,1001,1,10\n2,1001,1,99\n3,1001,2,15\n");
    EXPECT_EQ(manager.GetHpCost(1001, 1), 10);
    EXPECT_EQ(manager.GetHpCost(1001, 2), 15);
    EXPECT_TRUE(log.Errors().empty());

    // Each pair is asked for twice and must be logged twice: the miss is reported again and not
    // silenced after the first time.
    for (int ask = 0; ask < 2; ++ask) {
        EXPECT_EQ(manager.GetHpCost(4242, 1), 0);
        EXPECT_EQ(manager.GetHpCost(1001, 3), 0);
    }
    EXPECT_EQ(log.Count("error: ", {"4242", "1"}), 2u);
    EXPECT_EQ(log.Count("error: ", {"1001", "3"}), 2u);
}

TEST_F(CalendarQueriesTest, AgeWithoutACoolDownWarnsAndGivesNone) {
    Add<ConfMatchCD>("Id,CdTime,Age\n1,3600,18\n2,7200,19\n");
    EXPECT_EQ(manager.GetConfMatchCDByAge(19)->CdTime, 7200);
    EXPECT_TRUE(log.Errors().empty());
    // A missing age is reported as a warning, and the caller must be ready for null.
    EXPECT_EQ(manager.GetConfMatchCDByAge(45), nullptr);
    EXPECT_TRUE(log.Logged("warning: ", {"45"}));
}

TEST_F(CalendarQueriesTest, MaximumAgeNeedsAnAgeRow) {
    Add<ConfAge>("Id,Age\n1,18\n2,41\n3,40\n");
    EXPECT_EQ(manager.GetMaxAge(), 41);
    EXPECT_EQ(manager.GetConfAgeByAge(40)->Id, 3);

    // Starts a second registry on a folder to which the test adds no rows. The calls below go
    // through Instance() to reach that registry, and a maximum over no ages throws instead of
    // returning 0.
    Testing::FreshRegistry empty(folder.Path() / "empty");
    ConfigManger::Instance().LoadTable<ConfAge>("ConfAge");
    EXPECT_THROW(ConfigManger::Instance().GetMaxAge(), std::runtime_error);
}

// The first match in table order wins: "homerun" in row 1 is taken for HomeRun although row 3 has
// the exact spelling. A step without a row gives null.
TEST_F(CalendarQueriesTest, KeyStepTextsMatchTheStepNameInAnyLetterCase) {
    Add<ConfPlayStep>("Id,StepType,Name\n1,homerun,hr\n2,Single,single\n3,HomeRun,second\n");
    EXPECT_EQ(manager.GetConfPlayStepById(StepKind::HomeRun)->Id, 1);
    EXPECT_EQ(manager.GetConfPlayStepById(StepKind::Single)->Id, 2);
    EXPECT_EQ(manager.GetConfPlayStepById(StepKind::StolenBase), nullptr);
}

// By type alone, the first row of any competition is returned. With competition and stage added,
// rows 3 and 4 both fit and the earlier one is taken; a type without rows gives null.
TEST_F(CalendarQueriesTest, EventsAreFoundByTypeCompetitionAndStage) {
    Add<ConfEvent>("Id,EventTypeId,MatchId,Stage\n1,2001,1001,1\n2,2001,1002,1\n3,2001,1002,2\n4,2001,1002,2\n");
    EXPECT_EQ(manager.GetEventByType(ConfEventTypeEnum::LeagueStart)->Id, 1);
    EXPECT_EQ(manager.GetEventByMatchAndType(ConfEventTypeEnum::LeagueStart, 1002, 2)->Id, 3);
    EXPECT_EQ(manager.GetEventByMatchAndType(ConfEventTypeEnum::OpeningDay, 1002, 2), nullptr);
}

}  // namespace
}  // namespace Pellagon
