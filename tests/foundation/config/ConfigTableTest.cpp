// Configuration tables and the registry: loading, the id index and the failures that leave a table
// empty.
#include "foundation/config/ConfigFixtures.h"
#include "foundation/config/ConfigLogCapture.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfAbility.h"
#include "foundation/config/records/ConfClubTarget.h"
#include "foundation/config/records/ConfName.h"
#include "foundation/config/records/ConfPosition.h"
#include "foundation/config/records/ConfRoles.h"
#include "foundation/config/records/ConfTeam.h"
#include "foundation/config/records/ConfTeamCoach.h"

#include <gtest/gtest.h>

namespace Pellagon {
namespace {

using Testing::ConfigFixtures;
using Testing::ConfigLogCapture;
using Testing::ConfigResources;

// The members are built in the order written: the resource folder is chosen first, then the log is
// emptied, so lines logged by the folder change are not counted. The manager is a single shared
// instance, and the tests count on it having no tables when they start.
class ConfigTableTest : public ::testing::Test {
protected:
    ConfigResources resources{ConfigFixtures("tables")};
    ConfigLogCapture log;
    ConfigManger& manager = ConfigManger::Instance();
};

TEST_F(ConfigTableTest, RepeatedIdKeepsTheFirstRowAndEveryRowStaysListed) {
    manager.LoadTable<ConfTeamCoach>("ConfTeamCoach");
    ConfigTable<ConfTeamCoach>* table = manager.GetTable<ConfTeamCoach>();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->TableNameOrPath(), "config/ConfTeamCoach");
    ASSERT_EQ(table->GetList().size(), 3u);
    // Three rows hold id 5 twice and id 6 once. The lookup gives the first row with id 5, the list
    // keeps all three, and the repeated row costs one error that names the table and the id.
    EXPECT_EQ(table->GetByID(5)->Name, "First");
    EXPECT_EQ(table->GetByID(6)->Name, "Third");
    EXPECT_EQ(table->GetByID(7), nullptr);
    EXPECT_EQ(table->GetByIDS(5, "N_ALA"), nullptr);  // no record type has a composite key
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_TRUE(log.Logged("error: ", {"config/ConfTeamCoach", "id 5"}));
}

TEST_F(ConfigTableTest, MissingOrEmptyResourceLeavesTheTableRegisteredAndEmpty) {
    manager.LoadTable<ConfName>("ConfName");    // no such file
    manager.LoadTable<ConfRoles>("ConfRoles");  // an empty file: no header to read
    // The two tables have different types, so they are cast to their common base to fit in one
    // list. The assert comes before the calls below, which would otherwise go through a null
    // pointer.
    for (IConfigTable* table : {static_cast<IConfigTable*>(manager.GetTable<ConfName>()),
                                static_cast<IConfigTable*>(manager.GetTable<ConfRoles>())})
        ASSERT_NE(table, nullptr);
    EXPECT_TRUE(manager.GetTable<ConfName>()->GetList().empty());
    EXPECT_EQ(manager.GetTable<ConfName>()->GetByID(0), nullptr);
    EXPECT_TRUE(manager.GetTable<ConfRoles>()->GetList().empty());
    // A missing file leaves two lines, a warning and an error that says it does not exist. A file
    // that is there but empty is told apart by its "no header" error.
    EXPECT_TRUE(log.Logged("warning: ", {"config/ConfName"}));
    EXPECT_TRUE(log.Logged("error: ", {"config/ConfName", "does not exist"}));
    EXPECT_TRUE(log.Logged("error: ", {"config/ConfRoles", "no header"}));
}

TEST_F(ConfigTableTest, SecondLoadOfARegisteredTypeKeepsTheFirstTable) {
    EXPECT_EQ(manager.GetTable<ConfTeamCoach>(), nullptr);
    manager.LoadTable<ConfTeamCoach>("ConfTeamCoach");
    ConfigTable<ConfTeamCoach>* first = manager.GetTable<ConfTeamCoach>();
    // The record type decides which table is meant, not the resource name. This load asks for the
    // same type under another name, so it changes nothing: the same pointer, path and three rows
    // remain, and the registry still counts one table.
    manager.LoadTable<ConfTeamCoach>("ConfName");
    EXPECT_EQ(manager.GetTable<ConfTeamCoach>(), first);
    EXPECT_EQ(first->TableNameOrPath(), "config/ConfTeamCoach");
    EXPECT_EQ(first->GetList().size(), 3u);
    EXPECT_EQ(manager.Tables().size(), 1u);
}

TEST_F(ConfigTableTest, GameRecordsReadEveryKindOfCell) {
    manager.LoadTable<ConfTeam>("ConfTeam");
    manager.LoadTable<ConfClubTarget>("ConfClubTarget");
    manager.LoadTable<ConfAbility>("ConfAbility");
    manager.LoadTable<ConfPosition>("ConfPosition");

    ConfRow<ConfTeam> team = manager.GetTable<ConfTeam>()->GetByID(301);
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(team->Code, "NYY");
    EXPECT_EQ(team->Division, 100301);
    EXPECT_FLOAT_EQ(team->PrestigeRatio, 0.95f);
    // Both cells are tested before use because the next line goes through the pointer; the assert
    // ends the test when either is null.
    ASSERT_TRUE(team->PitcherBonus && team->BatterBonus);
    EXPECT_EQ(team->PitcherBonus->Array(), (std::vector<int>{3, 2, 1, 1, 1, 0}));

    ConfRow<ConfClubTarget> target = manager.GetTable<ConfClubTarget>()->GetByID(1);
    ASSERT_NE(target, nullptr);
    ASSERT_TRUE(target->Rank);
    EXPECT_TRUE(target->Rank->IsInRange(3));
    EXPECT_FALSE(target->Rank->IsInRange(4));
    EXPECT_EQ(target->Goal(), "target_goal_1");
    EXPECT_EQ(target->FailDlg(), "dlg_fail");

    ConfRow<ConfAbility> ability = manager.GetTable<ConfAbility>()->GetByID(7);
    ASSERT_NE(ability, nullptr);
    ASSERT_TRUE(ability->Positons && ability->PitcerBatttleattrs && ability->BatterBattleattrs);
    EXPECT_TRUE(ability->Positons->Contains("RP"));
    EXPECT_EQ(ability->PitcerBatttleattrs->Length(), 2);
    // The cell is present, as asserted above, yet has length 0: a list without elements is an
    // object of its own and not a null.
    EXPECT_EQ(ability->BatterBattleattrs->Length(), 0);
    EXPECT_EQ(ability->ShortName(), "ab_short");

    const auto& positions = manager.GetTable<ConfPosition>()->GetList();
    ASSERT_EQ(positions.size(), 2u);
    EXPECT_EQ(positions[0]->posName, StringEnum("C"));
    EXPECT_FALSE(positions[1]->posName);  // an empty StringEnum cell is refused and logged
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_TRUE(log.Logged("error: ", {"config/ConfPosition", "line 3", "'posName'"}));
}

}  // namespace
}  // namespace Pellagon
