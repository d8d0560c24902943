/*
 * Checks the game's data tables and localisation texts in two ways: by reading the files through
 * DataValidator and LocalisationTable, and by running the AutoLoadConf loader inside a
 * Platform::Engine. Where both readers are used, they report into one DataValidator, so it is
 * built first, handed to the LocalisationTable, and its fault list is read last. The shipped files
 * must leave that list empty, while each fixture must produce the fault its FaultCase names, which
 * shows that the checks do fire. The calendar test works on the rows themselves instead of on
 * faults.
 */
#include "foundation/config/AutoLoadConf.h"
#include "foundation/config/ConfTables.h"
#include "foundation/config/ConfigFixtures.h"
#include "foundation/config/ConfigLogCapture.h"
#include "foundation/data/DataValidator.h"
#include "foundation/data/FaultCase.h"
#include "foundation/data/GameDataChecks.h"
#include "foundation/data/LocalisationTable.h"
#include "foundation/i18n/i18nManager.h"

#include "platform/AppPaths.h"
#include "platform/Engine.h"
#include "platform/EngineLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Pellagon::DataTests {
namespace {

const std::filesystem::path Fixtures =
    Platform::AppPaths::SourceDir() / "tests" / "foundation" / "data" / "fixtures2";

TEST(GameData, ShippedTablesAndTextsHaveNoFault) {
    DataValidator data({DataValidator::ShippedFolder()});
    LocalisationTable i18n({LocalisationTable::ShippedFolder()}, data);
    CheckGameData(data, i18n);
    EXPECT_TRUE(data.Faults().empty()) << data.Report();
}

TEST(GameData, ShippedCalendarGivesTheOffSeasonItsLongRounds) {
    // A round spans 28 days from October to February only where no timeline entry of the role's
    // league lies within the next 28 days; every league needs such a stretch.
    DataValidator data({DataValidator::ShippedFolder()});
    // Timeline rows name an event, not a league, so this map from event Id to MatchId links the
    // two.
    std::map<int, int> eventMatch;
    for (const auto& row : data.Rows<ConfEvent>())
        eventMatch[row.record.Id] = row.record.MatchId;
    for (int league : {1001, 1002, 1003}) {
        std::set<int> busy;  // days of the year, 1 January = 0, that carry an entry of the league
        // An EventId without an event row makes operator[] insert 0, which equals none of the
        // three leagues, so such an entry marks no day as busy.
        for (const auto& row : data.Rows<ConfTimeline>())
            if (eventMatch[row.record.EventId] == league) {
                // mktime fills in tm_yday from month and day. tm_mon counts from 0, hence the
                // minus one below: month 10, day 1 becomes tm_mon 9 and gives tm_yday 273.
                std::tm date{};
                date.tm_year = 101;  // a year without 29 February
                date.tm_mon = row.record.Month - 1;
                date.tm_mday = row.record.Day;
                std::mktime(&date);
                busy.insert(date.tm_yday);
            }
        int longestFree = 0, free = 0;
        // The range crosses the year end, so the modulo maps it back to tm_yday values: day 364 is
        // 31 December and day 365 becomes 0, 1 January. Without it no entry in January or February
        // would match.
        for (int day = 273; day < 273 + 150; ++day) {  // 1 October to the end of February
            free = busy.contains(day % 365) ? 0 : free + 1;
            longestFree = std::max(longestFree, free);
        }
        // 29 is a start day plus the 28 days after it. With only 28 free days in a row, the 28th
        // day after the first would already lie outside the run.
        EXPECT_GE(longestFree, 29) << "league " << league;
    }
}

TEST(GameData, HeadlessStartLoadsEveryTableWithoutALoggedProblem) {
    // Locals are destroyed in reverse order, so the engine and its scene go before the log capture
    // and the resources.
    Testing::ConfigResources resources(Platform::AppPaths::SourceDir() / "resources");
    Testing::ConfigLogCapture log;
    i18nManager::Destroy();
    i18nManager::Instance().LoadTxtByLanguage();
    Platform::Engine engine;
    AutoLoadConf& loader = engine.ActiveScene().CreateObject("loader").AddComponent<AutoLoadConf>();
    loader.StartRoutine(loader.LoadConf());
    // The limit of 100 frames makes a routine that never ends fail the count check below instead
    // of hanging the test.
    for (int frame = 0; frame < 100 && engine.Routines().Count() > 0; ++frame)
        engine.Frame();

    EXPECT_EQ(engine.Routines().Count(), 0u);
    EXPECT_EQ(ConfigManger::Instance().Tables().size(), ConfTables::Count);
    for (const auto& [type, table] : ConfigManger::Instance().Tables())
        EXPECT_FALSE(table->TableNameOrPath().empty());
    std::vector<std::string> problems = Platform::EngineLog::RecentLines();
    std::erase_if(problems, [](const std::string& line) { return line.starts_with("info"); });
    // front() is evaluated only when the expectation fails, and then the vector has at least one
    // element.
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_EQ(i18nManager::Instance().i18n("match_name_1001"), "College Baseball League");
    i18nManager::Destroy();

    DataValidator faults({DataValidator::ShippedFolder()});
    LocalisationTable i18n({LocalisationTable::ShippedFolder()}, faults);
    // The LocalisationTable constructor reports only languages the header lacks, so this
    // comparison is what catches an extra column.
    EXPECT_EQ(i18n.Languages(), GameConst::LanguageSupportList);
    EXPECT_TRUE(faults.Faults().empty()) << faults.Report();
}

class GameDataFault : public FaultTest {};

// Each fixture folder replaces one or two shipped tables with a faulty copy.
TEST_P(GameDataFault, IsReportedWithTableRowAndColumn) {
    const FaultCase& expected = GetParam();
    std::filesystem::path fixture = Fixtures / expected.fixture;
    // The fixture folder comes last because LocalisationTable takes the last folder that has its
    // file. A fixture without a localisation file leaves the shipped one in use.
    DataValidator data({DataValidator::ShippedFolder(), fixture});
    LocalisationTable i18n({LocalisationTable::ShippedFolder(), fixture}, data);
    CheckGameData(data, i18n);
    EXPECT_TRUE(Reports(data, expected)) << "faults found:\n" << data.Report();
}

INSTANTIATE_TEST_SUITE_P(
    EachFault, GameDataFault,
    testing::Values(
        FaultCase{"incomplete_table", FaultKind::IncompleteTable, "ConfHonor", "", "Id"},
        FaultCase{"extra_fixed_id", FaultKind::IncompleteTable, "ConfEventType", "", "Id"},
        FaultCase{"two_key_goals", FaultKind::IncompleteTable, "ConfPersonalGoal", "", "GoalType"},
        FaultCase{"uncovered_rank", FaultKind::IncompleteTable, "ConfContract", "", "Ranks"},
        FaultCase{"not_rising", FaultKind::NotRising, "ConfAbilityLevel", "line 4 (Id 3)", "TotalExp"},
        FaultCase{"grade_order", FaultKind::NotRising, "ConfPitchBallLevel", "line 4 (Id 3)", "Grade"},
        FaultCase{"missing_age_row", FaultKind::MissingAgeRow, "ConfMatchCD", "", "Age"},
        FaultCase{"bad_energy_cost", FaultKind::BadEnergyCost, "ConfScheduleStage", "", "HpCost"},
        FaultCase{"bad_matchup", FaultKind::BadMatchup, "ConfSchedule", "line 3 (Id 1001102)", "RoundMatchups"},
        FaultCase{"club_twice", FaultKind::ScheduleClash, "ConfSchedule", "line 2 (Id 1001101)", "RoundMatchups"},
        FaultCase{"same_day", FaultKind::ScheduleClash, "ConfSchedule", "line 3 (Id 1001102)", "DaySinceStart"},
        FaultCase{"short_playoff_round", FaultKind::ScheduleClash, "ConfSchedule", "line 3 (Id 1003202)",
                  "DaySinceStart"},
        FaultCase{"code_only_event", FaultKind::MissingReference, "ConfTimeline", "line 2 (Id 1)", "EventId"},
        FaultCase{"bad_reward", FaultKind::BadReward, "ConfMiscReward", "line 2 (Id 1)", "Rewards"},
        FaultCase{"unknown_item", FaultKind::BadReward, "Conf7Days", "line 3 (Id 2)", "PayRewards"},
        FaultCase{"bad_price", FaultKind::BadPrice, "ConfShopBox", "line 2 (Id 1)", "TenDiamondEncode"},
        FaultCase{"missing_key", FaultKind::MissingKey, "ConfPrestige", "line 3 (Id 2)", "Name"},
        FaultCase{"missing_translation", FaultKind::MissingTranslation, "Localization", "line 3", ""},
        FaultCase{"empty_translation", FaultKind::MissingTranslation, "Localization", "", "zh-CN"}),
    [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.fixture); });

}  // namespace
}  // namespace Pellagon::DataTests
