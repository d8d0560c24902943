// Role selection: the saved roles, entering one, deleting one or the last.
#include "app/RoadFixture.h"
#include "career/GameLogic.h"
#include "foundation/core/ActionManager.h"
#include "state/FastLink.h"
#include "state/GameData.h"
#include "state/RecordUtil.h"
#include "state/RoleMiniData.h"
#include "ui/screens/flow/startup/SelectRoleItem.h"
#include "ui/screens/flow/startup/SelectRoleUI.h"

namespace Pellagon::Testing {
namespace {

// Every test works on the real screen through the driver: node paths are pressed and read, and
// time moves only when a test advances it. The constructor starts the UI, so roles can be made
// before the screen is first shown.
class SelectRoleTest : public RoadTest {
public:
    SelectRoleTest() { StartUI(); }
    // Clears the managers after creation, so that the next role is not made with managers still
    // holding this one. The returned id is what the tests select by.
    static int MakeRole(const std::string& name, PlayerDuty duty, Sim::Position pos) {
        const int id = GameLogic::RoleMgr().CreateRole(name, 1, pos, ConfCountryEnum::US, ConfTeamEnum::N_ALA, duty);
        GameUtil::ClearAllManager();
        return id;
    }
    // Shows the screen and gives it a second to settle before its panel is fetched. The fetched
    // panel is dereferenced unchecked, so at least one role must exist: without one the screen
    // closes itself and there is no panel to return.
    SelectRoleUI& Open() {
        UIController::Instance().ShowPanel<SelectRoleUI>();
        driver.Advance(1.0);
        return *UIController::Instance().GetPanel<SelectRoleUI>();
    }
    // Deletes whichever role is selected, so the screen must be open. The wait between the presses
    // lets the confirmation dialog appear before its button is looked up, and the second wait lets
    // the deletion and any change of screen finish.
    void ConfirmDelete() {
        Press("SelectRoleUI/deleteBtn");
        driver.Advance(0.5);
        Press("SecondaryConfirmUI/Panel/confirmBtn");
        driver.Advance(0.5);
    }
    static int Roles() { return FastLink::GameData()->GetRoleCount(); }
};

TEST_F(SelectRoleTest, WithoutARoleTheScreenGivesWayToCreation) {
    // The error count runs on across tests, so the test compares with the value taken here.
    // Opening the screen without a role must log exactly one error.
    const std::uint64_t errors = Platform::EngineLog::ErrorCount();
    UIController::Instance().ShowPanel<SelectRoleUI>();
    driver.Advance(0.2);
    EXPECT_FALSE(IsOpen("SelectRoleUI"));
    EXPECT_TRUE(IsOpen("CreateUI"));
    EXPECT_EQ(Platform::EngineLog::ErrorCount(), errors + 1);
}

TEST_F(SelectRoleTest, TheLastPlayedRoleIsSelectedAndABatterWithoutPositionEntersThroughTheChoice) {
    const int pitcher = MakeRole("Ace", PlayerDuty::PITCHER, Sim::Position::P);
    const int batter = MakeRole("Slugger", PlayerDuty::BATTER, Sim::Position::None);
    // Set before the screen opens, because the selection is made on opening. The batter was also
    // created last, and the switch to the pitcher and back below shows that the selection can
    // move.
    FastLink::GameData()->SetLastPlayedRole(batter);
    SelectRoleUI& screen = Open();
    EXPECT_EQ(screen.selectRoleId, batter);
    EXPECT_EQ(driver.ReadText("SelectRoleUI/roleInfo/line1/nameText"), "Slugger");
    EXPECT_TRUE(IsOpen("SelectRoleUI/roleInfo/line3Batter"));
    EXPECT_FALSE(IsOpen("SelectRoleUI/roleInfo/line3Pitcher"));
    EXPECT_EQ(driver.ReadText("SelectRoleUI/roleInfo/line3Batter/avgText"), "0.00");  // no at-bats
    std::vector<std::string> badges;  // the batter without a position shows none
    // Collects the text of the visible badges only. A single "P" therefore proves two things: the
    // pitcher's badge is shown and the batter's is hidden rather than left blank.
    for (SelectRoleItem* row : screen.Object().GetComponentsInChildren<SelectRoleItem>())
        if (row->posItem->Object().ActiveSelf())
            badges.push_back(row->posItem->posText->GetText());
    EXPECT_EQ(badges, std::vector<std::string>{"P"});

    // Raises the selection event directly instead of pressing a row, which tests how the screen
    // reacts to it. The information panel is read only after time has passed.
    ActionManager::SelectRoleUI::OnSelectRole.Raise(pitcher);
    driver.Advance(1.0);
    EXPECT_EQ(screen.selectRoleId, pitcher);
    EXPECT_EQ(driver.ReadText("SelectRoleUI/roleInfo/line3Pitcher/eraText"), "0.00");  // no outs

    // The enter button acts on the selected role, so the batter has to be selected again first. As
    // he has no position, entering loads him and opens the position choice.
    ActionManager::SelectRoleUI::OnSelectRole.Raise(batter);
    driver.Advance(1.0);
    Press("SelectRoleUI/enterBtn");
    EXPECT_EQ(FastLink::RoleMiniData()->roleId, batter);
    EXPECT_TRUE(IsOpen("SelectPosForBatterUI"));
}

TEST_F(SelectRoleTest, ThePitchersLineShowsTheEarnedRunAverageOfItsOutsAndTheBattersItsAverage) {
    const int pitcher = MakeRole("Ace", PlayerDuty::PITCHER, Sim::Position::P);
    const int batter = MakeRole("Slugger", PlayerDuty::BATTER, Sim::Position::LF);
    // Plays a season for one role: logs it in, because the stats go to the loaded role, adds the
    // counts, marks the records dirty and only then clears the managers, so that the next role
    // starts apart from this one.
    const auto played = [](int role, std::vector<std::pair<ConfRoleStatEnum, int>> stats) {
        GameLogic::RoleMgr().LoginRole(role);
        for (auto [stat, count] : stats)
            FastLink::RoleMiniData()->AddSeasonStatData(stat, count);
        RecordUtil::MarkAllDirty();
        GameUtil::ClearAllManager();
    };
    // 90 outs are 90 / 3 = 30 innings, and 10 earned runs over them give 10 * 9 / 30 = 3.00.
    played(pitcher, {{ConfRoleStatEnum::P_OUTS, 90}, {ConfRoleStatEnum::P_ER, 10}});  // 30 innings
    // 3 hits in 8 at-bats are 0.375, which the two decimals of the screen show as 0.38.
    played(batter, {{ConfRoleStatEnum::B_HITS, 3}, {ConfRoleStatEnum::B_AB, 8}});
    FastLink::GameData()->SetLastPlayedRole(pitcher);
    Open();
    EXPECT_EQ(driver.ReadText("SelectRoleUI/roleInfo/line3Pitcher/eraText"), "3.00");
    ActionManager::SelectRoleUI::OnSelectRole.Raise(batter);
    driver.Advance(1.0);
    EXPECT_EQ(driver.ReadText("SelectRoleUI/roleInfo/line3Batter/avgText"), "0.38");
}

TEST_F(SelectRoleTest, DeletingOneOfTwoSelectsTheOtherAndDeletingTheLastLeadsToCreation) {
    const int first = MakeRole("First", PlayerDuty::PITCHER, Sim::Position::P);
    const int second = MakeRole("Second", PlayerDuty::PITCHER, Sim::Position::P);
    // The second role is selected on opening, so the first deletion removes it and the selection
    // has to move to the first one.
    FastLink::GameData()->SetLastPlayedRole(second);
    SelectRoleUI& screen = Open();
    ASSERT_EQ(screen.selectRoleId, second);
    ConfirmDelete();
    EXPECT_EQ(Roles(), 1);
    EXPECT_EQ(screen.selectRoleId, first);
    EXPECT_TRUE(IsOpen("SelectRoleUI"));

    // The same steps now remove the role the screen moved to by itself. With none left it must
    // close, so the screen reference is not used after this point.
    ConfirmDelete();
    EXPECT_EQ(Roles(), 0);
    EXPECT_FALSE(IsOpen("SelectRoleUI"));
    EXPECT_TRUE(IsOpen("CreateUI"));
}

}  // namespace
}  // namespace Pellagon::Testing
