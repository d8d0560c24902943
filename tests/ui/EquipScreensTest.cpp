// The pitch-type, bat and equipment upgrade screens and their widgets on the shipped templates and
// tables, over a counting equipment manager.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "CareerScreenFixture.h"
#include "career/GameLogic.h"
#include "fakes/ManagerFakes.h"
#include "foundation/config/records/ConfArmor.h"
#include "foundation/config/records/ConfArmorEffect.h"
#include "foundation/config/records/ConfArmorLevel.h"
#include "foundation/config/records/ConfPitchBall.h"
#include "foundation/config/records/ConfPitchBallLevel.h"
#include "foundation/core/ActionManager.h"
#include "foundation/config/enums/ConfMainMsgTypeEnum.h"
#include "state/MessageBase.h"
#include "state/RewardUtil.h"
#include "standins/ShownTips.h"
#include "ui/screens/career/equip/BatUpgradeUI.h"
#include "ui/screens/career/equip/EquipItem.h"
#include "ui/screens/career/equip/EquipUpgradeUI.h"
#include "ui/screens/career/equip/PitchBallItem.h"
#include "ui/screens/career/equip/PitchBallUI.h"
#include "ui/screens/career/equip/PitchBallUpgradeUI.h"
#include "ui/shell/icons/IconUtil.h"

namespace Pellagon::Testing {
namespace {

using Armor = ConfArmorEnum;

// Levels by kind; an upgrade is refused at the kind's configured maximum, else raises the level by
// one and tells the screens, as the manager does. Every call is counted.
class CountingEquipManager : public IEquipManager {
public:
    // Reading a kind that was never set adds it at level 0, so a test has to set the levels it
    // depends on.
    std::map<Armor, int> levels;
    std::optional<UpdateEquipError> answer;  // set: every call answers this and changes nothing
    // Counts calls of UpdateEquip, refused ones included; reading a level does not count. Zero
    // therefore proves that a screen stopped an upgrade by itself.
    int calls = 0;

    void InitData(PlayerDuty) override {}
    int GetEquipLevel(Armor armor) override { return levels[armor]; }
    // The forced answer comes before the maximum check, so a test can get a refusal at any level.
    // The level is raised before the event because listeners read it back through GetEquipLevel.
    // Materials are neither checked nor spent here, so a shortage is noticed only by the screen or
    // given as the forced answer.
    UpdateEquipError UpdateEquip(Armor armor) override {
        ++calls;
        if (answer)
            return *answer;
        if (levels[armor] >= ConfigManger::Instance().GetArmorMaxLevel(armor))
            return UpdateEquipError::MaxLevel;
        ++levels[armor];
        ActionManager::Equip::OnEquipLevelChange.Raise();
        return UpdateEquipError::Success;
    }
    int GetAllEquipAbilityAddon() override { return 0; }
    void DestroyInstance() override {}
};

class EquipScreensTest : public CareerScreenTest {
protected:
    // The base fixture comes first because summary_ and the tables are used right after it. A
    // pitcher in MiPB is the pair for which the pitch strip is open, so tests of locks change the
    // duty or league themselves. The error baseline is read last, which keeps errors from loading
    // out of the counts.
    void SetUp() override {
        CareerScreenTest::SetUp();
        ConfigManger& config = ConfigManger::Instance();
        config.LoadTable<ConfPitchBall>("ConfPitchBall");
        config.LoadTable<ConfPitchBallLevel>("ConfPitchBallLevel");
        config.LoadTable<ConfArmor>("ConfArmor");
        config.LoadTable<ConfArmorLevel>("ConfArmorLevel");
        config.LoadTable<ConfArmorEffect>("ConfArmorEffect");
        GameLogic::Substitute<IEquipManager>(equipment_);
        summary_->duty = EnumValue(PlayerDuty::PITCHER);
        summary_->leagueLevel = ConfMatchEnum::MiPB;
        errorsBefore_ = Platform::EngineLog::ErrorCount();
    }
    void TearDown() override {
        // Takes this test's manager out before the base fixture cleans up, so nothing later reads
        // its levels.
        GameLogic::Substitute<IEquipManager>(nullptr);
        CareerScreenTest::TearDown();
    }

    // Plenty of every material any level asks for.
    void Rich() {
        // Goods and other resources lie in separate maps of the fake, so the type decides where
        // the amount goes. Amounts are set and not added, so a material named by many rows ends at
        // the same number.
        auto grant = [this](const std::string& material) {
            for (const ItemData& item : RewardUtil::StrToRewards(material))
                if (item.ResType == ConfResTypeEnum::GOODS)
                    items_->goods[item.Id] = 10'000;
                else
                    items_->resources[item.Id] = 10'000'000;
        };
        // Walks the rows as they are at the time of the call. A screen that is already open needs
        // a refresh afterwards to show the new stock.
        for (const auto& row : ConfigManger::Instance().GetTable<ConfArmorLevel>()->GetList())
            grant(row->UpgradeMaterial);
        for (const auto& row : ConfigManger::Instance().GetTable<ConfPitchBallLevel>()->GetList())
            grant(row->UpgradeMaterial);
    }
    // Properties are optional: the ball and bat screens open without them, while the equipment
    // screen needs the kind and level. Tests keep the returned reference over a hide and a second
    // showing, so they rely on the controller giving back the same screen object.
    template <class Screen>
    Screen& Show(std::shared_ptr<UIFramework::IScreenProperties> properties = nullptr) {
        controller_->ShowPanel<Screen>(std::move(properties));
        engine_.Frame();
        Screen* screen = controller_->GetPanel<Screen>();
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    // Replaces the ball's level rows: (level, grade) in order, each costing one coin.
    static void SetBallLevels(const std::vector<std::pair<int, std::string>>& rows) {
        // The old rows are cleared first, so the given list is the whole table. Id and Level are
        // set to the same number. ProcessData has to follow because the rows are pushed straight
        // into the list.
        auto& table = *ConfigManger::Instance().GetTable<ConfPitchBallLevel>();
        table.ClearData();
        for (const auto& [level, grade] : rows) {
            auto row = std::make_shared<ConfPitchBallLevel>();
            row->Id = level;
            row->Level = level;
            row->Grade = grade;
            row->UpgradeMaterial = "1:1:1";
            table.GetList().push_back(row);
        }
        table.ProcessData();
    }
    template <class Record>
    static void DropRows(std::function<bool(const Record&)> dropped) {
        // Erases every row the predicate accepts, then processes the table again because its list
        // was changed directly. The predicate must name all the fields that matter: a test on the
        // level alone would drop that level for each kind of equipment.
        auto& table = *ConfigManger::Instance().GetTable<Record>();
        std::erase_if(table.GetList(), [&](const auto& row) { return dropped(*row); });
        table.ProcessData();
    }
    // The lit length of the bar in half segments.
    static int LitHalves(const PitchBallUpgradeUI& screen) {
        // A lit segment narrowed below full width counts 1, a full one 2, and an inactive one
        // nothing. Two full segments and a narrowed third give 2 + 2 + 1 = 5; five full ones give
        // 10, a full bar.
        int halves = 0;
        for (const Platform::UI::Image* segment : screen.progressFills)
            if (segment->Object().ActiveSelf())
                halves += Platform::UI::RectOf(segment->Object()).LocalScale().x < 1 ? 1 : 2;
        return halves;
    }
    std::vector<std::string> Tips() const { return ShownTips(driver_); }
    // Each comparison adds 0 or 1, so messages of other types leave the count alone.
    std::size_t ArmorMessages() const {
        std::size_t count = 0;
        for (const auto& message : role_->AllMessage())
            count += message->MsgType == ConfMainMsgTypeEnum::MSG_ARMOR;
        return count;
    }

    std::shared_ptr<CountingEquipManager> equipment_ = std::make_shared<CountingEquipManager>();
    ScopedFill<FakeItemManager> items_{StatePorts::ItemMgr};
};

TEST_F(EquipScreensTest, TheBarLightsHalfSegmentsInGradesOfTenAndWholeOnesInGradesOfFive) {
    // The shipped grades are ten levels each; the last is final.
    const std::vector<std::pair<int, int>> tens = {{1, 0}, {2, 1}, {3, 2}, {10, 9}, {11, 0}, {20, 9}, {31, 1}, {40, 10}};
    equipment_->levels[Armor::BALL] = 1;
    PitchBallUpgradeUI& screen = Show<PitchBallUpgradeUI>();
    // In a grade of ten the count is the number of levels already gained in it: level 10 gives 9,
    // and level 11 starts again at 0. The last grade counts its first level as well, so 31 gives 1
    // and 40 fills the bar with 10.
    for (const auto& [level, halves] : tens) {
        equipment_->levels[Armor::BALL] = level;
        screen.RefreshUI();
        EXPECT_EQ(LitHalves(screen), halves) << "level " << level;
    }
    EXPECT_EQ(screen.nowRateText->GetText(), "S");
    EXPECT_NE(screen.nextRateText->GetText(), "S") << "the text after the final grade";

    // C and B have five levels each, A only one and S five. A is left out of the list below
    // because its length fits neither kind of bar; it is used at the end for the error.
    SetBallLevels({{1, "C"}, {2, "C"}, {3, "C"}, {4, "C"}, {5, "C"}, {6, "B"}, {7, "B"}, {8, "B"}, {9, "B"}, {10, "B"},
                   {11, "A"}, {12, "S"}, {13, "S"}, {14, "S"}, {15, "S"}, {16, "S"}});
    const std::vector<std::pair<int, int>> fives = {{1, 0}, {3, 4}, {5, 8}, {6, 0}, {10, 8}, {12, 2}, {16, 10}};
    // With five levels each gain is worth a whole segment, two halves: level 3 gives (3 - 1) * 2 =
    // 4. The last grade again counts its first level, so 12 gives 2 and 16 gives 10.
    for (const auto& [level, halves] : fives) {
        equipment_->levels[Armor::BALL] = level;
        screen.RefreshUI();
        EXPECT_EQ(LitHalves(screen), halves) << "level " << level;
    }
    EXPECT_EQ(NewErrors(), 0u);

    // Refreshing at level 10 first puts the bar at 8. The failed refresh at 11 must leave exactly
    // that value.
    equipment_->levels[Armor::BALL] = 10;
    screen.RefreshUI();
    equipment_->levels[Armor::BALL] = 11;  // the grade A spans one level
    screen.RefreshUI();
    EXPECT_EQ(NewErrors(), 1u);
    EXPECT_TRUE(Logged({"\"A\"", "neither 5 nor 10"}));
    EXPECT_EQ(LitHalves(screen), 8) << "the segments keep their state";
}

TEST_F(EquipScreensTest, TabsChangeOnlyTheTextsEveryShowingStartsOnTheFastballAndTheMaximumShowsItsTextAlone) {
    Rich();
    equipment_->levels[Armor::BALL] = 12;
    PitchBallUpgradeUI& screen = Show<PitchBallUpgradeUI>();
    EXPECT_EQ(screen.nameText->GetText(), ConfigManger::Instance().GetConfPitchBallById(ConfPitchBallEnum::FOUR)->Name());
    // A copy, because the panel's own list may change with the next refresh. The sizes are
    // compared again after the tab press.
    const std::vector<ItemData> cost = screen.costPanel->itemDataList;
    ASSERT_FALSE(cost.empty());
    EXPECT_EQ(screen.ownPanel->itemDataList.size(), cost.size());
    // Level 12 lies in the second grade. The bar and the grade text describe the shared ball
    // level, so choosing another pitch must leave both as they are.
    const int lit = LitHalves(screen);

    Click("PitchBallUpgradeUI/panel/tabs/SL");
    EXPECT_EQ(screen.nameText->GetText(), ConfigManger::Instance().GetConfPitchBallById(ConfPitchBallEnum::SL)->Name());
    EXPECT_EQ(screen.descText->GetText(), ConfigManger::Instance().GetConfPitchBallById(ConfPitchBallEnum::SL)->Desc());
    EXPECT_TRUE(Shown("PitchBallUpgradeUI/panel/tabs/SL/selectedImage"));
    EXPECT_FALSE(Shown("PitchBallUpgradeUI/panel/tabs/FOUR/selectedImage"));
    EXPECT_EQ(screen.costPanel->itemDataList.size(), cost.size());
    EXPECT_EQ(LitHalves(screen), lit);
    EXPECT_EQ(screen.nowLevelText->GetText(), "B");

    // Leaves SL selected and shows the screen again, so the selected FOUR proves that the choice
    // is reset. Level 40 is the top of the shipped rows, where the text stands in place of the
    // panels and the button.
    controller_->HidePanel<PitchBallUpgradeUI>();
    equipment_->levels[Armor::BALL] = 40;
    Show<PitchBallUpgradeUI>();
    EXPECT_TRUE(Shown("PitchBallUpgradeUI/panel/tabs/FOUR/selectedImage"));
    EXPECT_TRUE(Shown("PitchBallUpgradeUI/panel/maxLevelText"));
    for (const char* hidden : {"ownPanel", "costPanel", "upgradeBtn"})
        EXPECT_FALSE(Shown(std::string("PitchBallUpgradeUI/panel/") + hidden)) << hidden;
    EXPECT_EQ(NewErrors(), 0u);
}

TEST_F(EquipScreensTest, AnUpgradeInTheGradeFlashesTheLastSegmentAndOneIntoTheNextGradeZoomsItsText) {
    Rich();
    // From 5 to 6 the grade stays the same and the bar goes from 4 halves to 5. The segment that
    // changes is the third one, at index 2, and it is the one that flashes.
    equipment_->levels[Armor::BALL] = 5;
    PitchBallUpgradeUI& screen = Show<PitchBallUpgradeUI>();
    Click("PitchBallUpgradeUI/panel/upgradeBtn");
    EXPECT_EQ(equipment_->levels[Armor::BALL], 6);
    EXPECT_EQ(LitHalves(screen), 5);
    const Platform::UI::Image* last = screen.progressFills[2];
    // Early enough to catch the first fade. After a further second the flashes must be over and
    // the segment fully opaque, while the grade text keeps its scale of 1.
    driver_.Advance(0.05);
    EXPECT_LT(last->color.a, 1.0f) << "fading out";
    driver_.Advance(1.0);
    EXPECT_NEAR(last->color.a, 1.0f, 1e-3) << "five flashes, then lit";
    EXPECT_FLOAT_EQ(Platform::UI::RectOf(screen.nowLevelText->Object()).LocalScale().x, 1);

    // From 10 to 11 the grade changes from C to B and the bar empties. The scale and alpha are
    // read straight after the press, while the zoom is still running; 0.9 s later both have
    // settled at 1.
    equipment_->levels[Armor::BALL] = 10;
    screen.RefreshUI();
    Click("PitchBallUpgradeUI/panel/upgradeBtn");
    EXPECT_EQ(screen.nowLevelText->GetText(), "B");
    EXPECT_EQ(LitHalves(screen), 0);
    EXPECT_GT(Platform::UI::RectOf(screen.nowLevelText->Object()).LocalScale().x, 2) << "zooming in from 5";
    EXPECT_LT(screen.nowLevelText->color.a, 1.0f);
    driver_.Advance(0.9);
    EXPECT_NEAR(Platform::UI::RectOf(screen.nowLevelText->Object()).LocalScale().x, 1, 1e-3);
    EXPECT_NEAR(screen.nowLevelText->color.a, 1, 1e-3);
}

TEST_F(EquipScreensTest, TheManagersRefusalsAreTipsAndChangeNothing) {
    equipment_->levels[Armor::BALL] = 7;
    PitchBallUpgradeUI& screen = Show<PitchBallUpgradeUI>();
    // The answer is set before each press, so the two refusals come in a known order. The tips are
    // compared as a whole list, which also catches a missing or repeated one.
    for (UpdateEquipError refusal : {UpdateEquipError::MaterialNotEnough, UpdateEquipError::MaxLevel}) {
        equipment_->answer = refusal;
        screen.OnClickUpgradeButton();
    }
    engine_.Frame();
    EXPECT_EQ(Tips(), (std::vector<std::string>{"The materials ran short; nothing was upgraded.",
                                                "This is already at its highest level."}));
    EXPECT_EQ(equipment_->levels[Armor::BALL], 7);
    EXPECT_EQ(NewErrors(), 0u);
}

TEST_F(EquipScreensTest, BadBallRowsAreErrorsNamingTheTableAndTheScreenGoesOn) {
    equipment_->levels[Armor::BALL] = 3;
    PitchBallUpgradeUI& screen = Show<PitchBallUpgradeUI>();
    // Level 3 lights 2 halves and a good level 4 would light 3. An unchanged count therefore shows
    // that the unknown grade never reached the bar.
    const int lit = LitHalves(screen);

    // A grade outside the chain: the texts and the bar stay.
    std::const_pointer_cast<ConfPitchBallLevel>(ConfigManger::Instance().GetConfPitchBallLevel(4))->Grade = "X";
    equipment_->levels[Armor::BALL] = 4;
    screen.RefreshUI();
    EXPECT_EQ(NewErrors(), 1u);
    EXPECT_TRUE(Logged({"ConfPitchBallLevel", "level 4", "\"X\""}));
    EXPECT_EQ(screen.nowLevelText->GetText(), "C");
    EXPECT_EQ(LitHalves(screen), lit);

    // A missing row below the maximum: empty panels and a refused upgrade that reaches no manager.
    DropRows<ConfPitchBallLevel>([](const ConfPitchBallLevel& row) { return row.Level == 4; });
    // The error counts in this test add up: the unknown grade makes 1, the missing row 2, the
    // refused upgrade 3 and the missing pitch row 4. A step that logged twice would break every
    // later check.
    screen.RefreshUI();
    EXPECT_EQ(NewErrors(), 2u);
    EXPECT_TRUE(Logged({"ConfPitchBallLevel", "BALL level 4"}));
    EXPECT_TRUE(screen.costPanel->itemDataList.empty());
    EXPECT_FALSE(Shown("PitchBallUpgradeUI/panel/ownPanel"));
    // The handler is called directly, so the refusal does not depend on whether the button can be
    // pressed. The zero count shows that the row is looked up before the manager is asked.
    screen.OnClickUpgradeButton();
    EXPECT_EQ(equipment_->calls, 0);
    EXPECT_EQ(NewErrors(), 3u);

    // A pitch type without its row: no texts, one error naming the table and the id.
    DropRows<ConfPitchBall>([](const ConfPitchBall& row) { return row.Id == EnumValue(ConfPitchBallEnum::CB); });
    screen.SelectItemInfo(ConfPitchBallEnum::CB);
    EXPECT_EQ(NewErrors(), 4u);
    EXPECT_TRUE(Logged({"ConfPitchBall has no row 4"}));
    EXPECT_EQ(screen.nameText->GetText(), "");
    EXPECT_EQ(screen.descText->GetText(), "");
}

TEST_F(EquipScreensTest, TheStripIsLockedForBattersAndBelowTheSecondLeagueAndItsTapSaysWhy) {
    struct Case {
        PlayerDuty duty;
        ConfMatchEnum league;
        std::optional<std::string> tip;  // none: the tap opens the upgrade
    };
    // The open case has to stay last. It leaves the upgrade screen open, and nothing closes it
    // between cases, so a locked case after it would fail its check that the screen is not open.
    const std::vector<Case> cases = {
        {PlayerDuty::BATTER, ConfMatchEnum::MPB, "Pitch types are for pitchers."},
        {PlayerDuty::PITCHER, ConfMatchEnum::CLB, "This upgrade opens in a higher league."},
        {PlayerDuty::TWO_WAY, ConfMatchEnum::CLB, "This upgrade opens in a higher league."},
        {PlayerDuty::PITCHER, ConfMatchEnum::MiPB, std::nullopt},
    };
    // The strip is built from its template alone, without the screen around it. Template errors
    // are checked before the component is taken from the root.
    auto made = Platform::UI::UITemplates::LoadRow(engine_.ActiveScene(), "PitchBallItem", &controller_->Object());
    ASSERT_TRUE(made.errors.empty());
    PitchBallItem& strip = *made.root->GetComponent<PitchBallItem>();
    for (const Case& c : cases) {
        summary_->duty = EnumValue(c.duty);
        summary_->leagueLevel = c.league;
        // No event tells the strip that the duty or league changed. Switching it off and on makes
        // it read them again for this case.
        made.root->SetActive(false);
        made.root->SetActive(true);
        EXPECT_EQ(strip.lockPanel->ActiveSelf(), c.tip.has_value()) << c.tip.value_or("open");
        strip.pitchBallItem->onClick.Raise();
        engine_.Frame();
        if (c.tip) {
            ASSERT_FALSE(Tips().empty());
            EXPECT_EQ(Tips().back(), *c.tip);
            EXPECT_FALSE(IsOpen("PitchBallUpgradeUI"));
        } else {
            EXPECT_TRUE(IsOpen("PitchBallUpgradeUI"));
        }
    }
}

TEST_F(EquipScreensTest, ChipColoursFollowTheBallLevelInStepsOfFiveWhileTheStripShows) {
    equipment_->levels[Armor::BALL] = 4;
    auto made = Platform::UI::UITemplates::LoadRow(engine_.ActiveScene(), "PitchBallItem", &controller_->Object());
    ASSERT_TRUE(made.errors.empty());
    PitchBallItem& strip = *made.root->GetComponent<PitchBallItem>();
    const PitchBallTypeItem& chip = *strip.pitchBallTypeItemList[3];
    EXPECT_EQ(chip.nameText->GetText(), "CB") << "the chips in the enum's order";
    // The colour index is the level divided by five, rounded down: 4 gives 0 and 5 gives 1. Level
    // 400 would give 80, far past the list, and has to end on the last colour.
    EXPECT_EQ(chip.bgImage->color.Hex(), chip.colorList[0].Hex());
    equipment_->levels[Armor::BALL] = 5;
    ActionManager::Equip::OnEquipLevelChange.Raise();
    EXPECT_EQ(chip.bgImage->color.Hex(), chip.colorList[1].Hex());
    equipment_->levels[Armor::BALL] = 400;
    ActionManager::Equip::OnEquipLevelChange.Raise();
    EXPECT_EQ(chip.bgImage->color.Hex(), chip.colorList.back().Hex()) << "clamped to the last colour";

    summary_->duty = EnumValue(PlayerDuty::BATTER);
    ActionManager::Equip::OnEquipLevelChange.Raise();
    EXPECT_EQ(chip.bgImage->color.Hex(), Platform::Color::White().Hex());
    // The chip is white from the batter step before the strip is hidden. As a pitcher at level 400
    // a listening strip would take the last colour again, so staying white proves that it no
    // longer reacts.
    made.root->SetActive(false);
    summary_->duty = EnumValue(PlayerDuty::PITCHER);
    ActionManager::Equip::OnEquipLevelChange.Raise();
    EXPECT_EQ(chip.bgImage->color.Hex(), Platform::Color::White().Hex()) << "a hidden strip does not follow";
}

TEST_F(EquipScreensTest, TheBatScreenOpensOnTheSpeedBatAndAFailedMaterialsCheckNeverReachesTheManager) {
    summary_->duty = EnumValue(PlayerDuty::BATTER);
    // Three positions at once: one bat in the middle of its levels, one at the maximum of 30 and
    // one a single level below it, kept for the double press at the end.
    equipment_->levels = {{Armor::BAT_SPEED, 3}, {Armor::BAT_HEAVY, 30}, {Armor::BAT_CONTROL, 29}};
    BatUpgradeUI& screen = Show<BatUpgradeUI>();
    EXPECT_EQ(screen.batterSelectedBatType, Armor::BAT_SPEED);
    EXPECT_TRUE(Shown("BatUpgradeUI/panel/upgradeBtn"));

    Click("BatUpgradeUI/panel/bats/BAT_HEAVY");
    EXPECT_EQ(screen.batterSelectedBatType, Armor::BAT_HEAVY);
    EXPECT_TRUE(Shown("BatUpgradeUI/panel/bats/BAT_HEAVY/selectedImg"));
    EXPECT_FALSE(Shown("BatUpgradeUI/panel/bats/BAT_SPEED/selectedImg"));
    EXPECT_TRUE(Shown("BatUpgradeUI/panel/maxLevelText")) << "a bat ends at 30";
    for (const char* hidden : {"ownPanel", "costPanel", "upgradeBtn"})
        EXPECT_FALSE(Shown(std::string("BatUpgradeUI/panel/") + hidden)) << hidden;
    // The heavy bat was selected when the screen was hidden, so the speed bat after the second
    // showing proves the reset.
    controller_->HidePanel<BatUpgradeUI>();
    Show<BatUpgradeUI>();
    EXPECT_EQ(screen.batterSelectedBatType, Armor::BAT_SPEED);
    EXPECT_TRUE(Shown("BatUpgradeUI/panel/bats/BAT_SPEED/selectedImg"));

    // The stock is still empty here. The tip must come from the screen's own check, with no call
    // counted in the manager.
    Click("BatUpgradeUI/panel/upgradeBtn");
    EXPECT_EQ(equipment_->calls, 0);
    EXPECT_EQ(Tips().back(), "Not enough materials for this upgrade.");

    Rich();
    // The stock was filled while the screen was open, so the panels are refreshed before the next
    // press.
    screen.RefreshOwnAndCost();
    Click("BatUpgradeUI/panel/upgradeBtn");
    EXPECT_EQ(equipment_->calls, 1);
    EXPECT_EQ(equipment_->levels[Armor::BAT_SPEED], 4);
    const auto& levelText = *screen.batTypeItems[0]->batLevelTxt;
    EXPECT_NE(levelText.GetText().find('4'), std::string::npos);
    driver_.Advance(0.05);
    EXPECT_GT(Platform::UI::RectOf(levelText.Object()).LocalScale().x, 1) << "the level text pulses";

    // Two quick presses on the last level: one upgrade, then the manager's maximum refusal.
    Click("BatUpgradeUI/panel/bats/BAT_CONTROL");
    // No frame runs between the two presses. The first takes the bat from 29 to 30, the second
    // meets the manager's maximum; both are counted, so the calls go from 1 to 3 while the level
    // rises only once.
    screen.OnClickUpgradeButton();
    screen.OnClickUpgradeButton();
    EXPECT_EQ(equipment_->levels[Armor::BAT_CONTROL], 30);
    EXPECT_EQ(equipment_->calls, 3);
    engine_.Frame();
    EXPECT_EQ(Tips().back(), "This is already at its highest level.");
    EXPECT_EQ(NewErrors(), 0u);
}

TEST_F(EquipScreensTest, TheBreakButtonStandsOnTheLastLevelOfEachTenAndAQualityRiseAddsOneMessage) {
    Rich();
    // Level 9 is the last before a full ten, where the break button replaces the upgrade button.
    // The step to 10 brings the upgrade button back, with 10 and 11 as the levels compared.
    equipment_->levels[Armor::GLOVE] = 9;
    EquipUpgradeUI& screen = Show<EquipUpgradeUI>(std::make_shared<EquipUpgradeUIProperties>(Armor::GLOVE, 9));
    EXPECT_TRUE(Shown("EquipUpgradeUI/panel/breakBtn"));
    EXPECT_FALSE(Shown("EquipUpgradeUI/panel/upgradeBtn"));
    const std::vector<ItemData> own = screen.ownPanel->itemDataList;
    Click("EquipUpgradeUI/panel/breakBtn");
    EXPECT_EQ(equipment_->levels[Armor::GLOVE], 10);
    EXPECT_TRUE(Shown("EquipUpgradeUI/panel/upgradeBtn"));
    EXPECT_FALSE(Shown("EquipUpgradeUI/panel/breakBtn"));
    EXPECT_EQ(screen.lowEquip->levelLabel->GetText(), "Lv.10");
    EXPECT_EQ(screen.highEquip->levelLabel->GetText(), "Lv.11");
    EXPECT_EQ(screen.ownPanel->itemDataList.size(), own.size()) << "the first break's materials, set once";
    EXPECT_EQ(ArmorMessages(), 0u);

    // The quality changes on the first level of a new ten, not on the break itself: 9 to 10 adds
    // no message, 10 to 11 adds one and 11 to 12 none.
    Click("EquipUpgradeUI/panel/upgradeBtn");
    EXPECT_EQ(ArmorMessages(), 1u) << "10 to 11 raises the quality";
    Click("EquipUpgradeUI/panel/upgradeBtn");
    EXPECT_EQ(equipment_->levels[Armor::GLOVE], 12);
    EXPECT_EQ(ArmorMessages(), 1u) << "11 to 12 does not";

    controller_->HidePanel<EquipUpgradeUI>();
    // The level is given twice, to the manager and in the properties, and the two have to agree.
    // 40 is the maximum, so the icon and the effects switch to their maximum panels.
    equipment_->levels[Armor::GLOVE] = 40;
    Show<EquipUpgradeUI>(std::make_shared<EquipUpgradeUIProperties>(Armor::GLOVE, 40));
    EXPECT_TRUE(Shown("EquipUpgradeUI/panel/equipIconMaxPanel"));
    EXPECT_TRUE(Shown("EquipUpgradeUI/panel/maxLevelText"));
    for (const char* hidden : {"equipIconNormalPanel", "costPanel", "upgradeBtn", "breakBtn"})
        EXPECT_FALSE(Shown(std::string("EquipUpgradeUI/panel/") + hidden)) << hidden;
    // Rows without an effect stay inactive and say nothing about the maximum, so they are skipped.
    for (const EquipEffectItem* effect : screen.equipEffectItemList)
        if (effect->Object().ActiveSelf()) {
            EXPECT_TRUE(effect->maxPanel->ActiveSelf());
            EXPECT_FALSE(effect->normalPanel->ActiveSelf());
        }
    EXPECT_EQ(NewErrors(), 0u);
}

TEST_F(EquipScreensTest, EffectsComeUnlockedFirstAndALockedOneNamesItsLevel) {
    auto& effects = *ConfigManger::Instance().GetTable<ConfArmorEffect>();
    effects.ClearData();
    // The ids are out of step with the unlock levels, so keeping the table's order would give 10,
    // 1, 20. At level 5 only the effect with unlock level 1 is open, and it has to come first,
    // followed by 10 and 20.
    for (auto [id, unlock] : {std::pair{1, 10}, std::pair{2, 1}, std::pair{3, 20}}) {
        auto row = std::make_shared<ConfArmorEffect>();
        row->Id = id;
        row->ArmorType = EnumValue(Armor::SHOES);
        row->UnlockLevel = unlock;
        row->_name = "armor_effect_name_4";
        row->_desc = "armor_effect_desc_4";
        effects.GetList().push_back(row);
    }
    effects.ProcessData();
    equipment_->levels[Armor::SHOES] = 5;
    EquipUpgradeUI& screen = Show<EquipUpgradeUI>(std::make_shared<EquipUpgradeUIProperties>(Armor::SHOES, 5));
    std::vector<int> order;
    for (const EquipEffectItem* effect : screen.equipEffectItemList)
        if (effect->Object().ActiveSelf())
            order.push_back(effect->equipEffectItemDto.UnlockLevel);
    EXPECT_EQ(order, (std::vector<int>{1, 10, 20}));
    const EquipEffectItem& open = *screen.equipEffectItemList[0];
    EXPECT_TRUE(open.normalPanel->ActiveSelf());
    // The text shows the gain of the next level, the next value less the present one, with one
    // decimal.
    EXPECT_EQ(open.addText->GetText(), "+" + fmt::format("{:.1f}", open.equipEffectItemDto.NextLevelNum -
                                                                        open.equipEffectItemDto.NowNum));
    EXPECT_FALSE(screen.equipEffectItemList[1]->unlockPanel->Object().ActiveSelf());

    // After the ordering, effect1 is the one that unlocks at 10. Its tap gives a tip, while
    // effect0, already open, leads to the help screen.
    Click("EquipUpgradeUI/panel/effects/effect1/lockPanel");
    EXPECT_EQ(Tips().back(), "Unlocks at level 10.");
    Click("EquipUpgradeUI/panel/effects/effect0/unlockPanel");
    EXPECT_TRUE(IsOpen("HelpTipsUI"));
}

TEST_F(EquipScreensTest, AMissingArmorLevelRowEmptiesThePanelsAndRefusesTheUpgradeWithAnError) {
    Rich();
    // Type and level are both tested, since other kinds have a level 6 of their own. The stock was
    // filled beforehand, so a shortage of materials cannot be the reason for the refusal.
    DropRows<ConfArmorLevel>([](const ConfArmorLevel& row) { return row.Type == EnumValue(Armor::GUARD) && row.Level == 6; });
    equipment_->levels[Armor::GUARD] = 6;
    EquipUpgradeUI& screen = Show<EquipUpgradeUI>(std::make_shared<EquipUpgradeUIProperties>(Armor::GUARD, 6));
    EXPECT_EQ(NewErrors(), 1u);
    EXPECT_TRUE(Logged({"ConfArmorLevel", "GUARD level 6"}));
    EXPECT_TRUE(screen.costPanel->itemDataList.empty());
    EXPECT_FALSE(Shown("EquipUpgradeUI/panel/ownPanel"));
    // The press adds the second error and must stop before the manager and before any material is
    // taken.
    Click("EquipUpgradeUI/panel/upgradeBtn");
    EXPECT_EQ(equipment_->calls, 0);
    EXPECT_EQ(NewErrors(), 2u);
    EXPECT_TRUE(items_->reduced.empty());
}

TEST_F(EquipScreensTest, APieceWithoutItsArmorRowShowsNoNameWithOneErrorNamingTheTableAndTheId) {
    // Only the row that holds the name goes; the level rows stay. The single error therefore
    // belongs to the title, and the 4 in its text is the id of GUARD.
    DropRows<ConfArmor>([](const ConfArmor& row) { return row.Id == EnumValue(Armor::GUARD); });
    equipment_->levels[Armor::GUARD] = 3;
    EquipUpgradeUI& screen = Show<EquipUpgradeUI>(std::make_shared<EquipUpgradeUIProperties>(Armor::GUARD, 3));
    EXPECT_EQ(screen.titleText->GetText(), "");
    EXPECT_EQ(NewErrors(), 1u);
    EXPECT_TRUE(Logged({"ConfArmor has no row 4"}));
}

TEST_F(EquipScreensTest, TheIconLocksBatsByDutyAndLeagueFollowsLevelsAndOpensTheUpgrades) {
    equipment_->levels = {{Armor::BAT_SPEED, 4}, {Armor::SHOES, 7}};
    auto made = Platform::UI::UITemplates::LoadRow(engine_.ActiveScene(), "EquipItem", &controller_->Object());
    ASSERT_TRUE(made.errors.empty());
    EquipItem& icon = *made.root->GetComponent<EquipItem>();
    // The kind is set before the icon is switched off and on, because the icon reads the duty, the
    // league and its kind when it becomes active. The frame then lets the change settle before the
    // checks.
    auto showAs = [&](PlayerDuty duty, ConfMatchEnum league, Armor kind) {
        summary_->duty = EnumValue(duty);
        summary_->leagueLevel = league;
        icon.armorId = EnumValue(kind);
        made.root->SetActive(false);
        made.root->SetActive(true);
        engine_.Frame();
    };
    // Each case has one cause: the pitcher is locked even in MPB, so the duty decides, and the
    // batter has the right duty but plays in CLB, so the league does.
    const std::vector<std::tuple<PlayerDuty, ConfMatchEnum, std::string>> locked = {
        {PlayerDuty::PITCHER, ConfMatchEnum::MPB, "Bats are for batters."},
        {PlayerDuty::BATTER, ConfMatchEnum::CLB, "This upgrade opens in a higher league."},
    };
    for (const auto& [duty, league, tip] : locked) {
        showAs(duty, league, Armor::BAT_SPEED);
        EXPECT_TRUE(icon.lockBatPanel->Object().ActiveSelf());
        EXPECT_FALSE(icon.normalPanel->Object().ActiveSelf());
        icon.lockBatPanel->onClick.Raise();
        engine_.Frame();
        EXPECT_EQ(Tips().back(), tip);
    }
    showAs(PlayerDuty::BATTER, ConfMatchEnum::MiPB, Armor::BAT_SPEED);
    ASSERT_TRUE(icon.normalPanel->Object().ActiveSelf());
    EXPECT_FALSE(icon.levelLabel->Object().ActiveSelf()) << "a bat shows no level";
    icon.normalPanel->onClick.Raise();
    engine_.Frame();
    EXPECT_TRUE(IsOpen("BatUpgradeUI"));
    controller_->HidePanel<BatUpgradeUI>();

    // The same duty and league that lock a bat leave the shoes open, so the locks apply to bats
    // alone.
    showAs(PlayerDuty::PITCHER, ConfMatchEnum::CLB, Armor::SHOES);
    EXPECT_EQ(icon.levelLabel->GetText(), "Lv.7");
    // The icon stays active here, so the new text comes from the event. The upgrade screen opened
    // afterwards must get level 8 as well, not the 7 the icon was shown with.
    equipment_->levels[Armor::SHOES] = 8;
    ActionManager::Equip::OnEquipLevelChange.Raise();
    EXPECT_EQ(icon.levelLabel->GetText(), "Lv.8");
    icon.normalPanel->onClick.Raise();
    engine_.Frame();
    ASSERT_TRUE(IsOpen("EquipUpgradeUI"));
    EXPECT_EQ(controller_->GetPanel<EquipUpgradeUI>()->properties->ArmorId, Armor::SHOES);
    EXPECT_EQ(controller_->GetPanel<EquipUpgradeUI>()->properties->Level, 8);
    EXPECT_EQ(NewErrors(), 0u);
}

TEST_F(EquipScreensTest, ThePitchListShowsLocksQualityProgressAndLights) {
    PitchBallUI& screen = Show<PitchBallUI>();
    auto rows = std::make_shared<std::vector<PitchBallTechItemData>>();
    const auto& pitches = ConfigManger::Instance().GetAllConfPitchBalls();
    // The list's size before each addition picks the pitch, so the first three pitches get the
    // levels 0, 15 and 38 in turn.
    for (int level : {0, 15, 38})
        rows->emplace_back(*pitches[static_cast<std::size_t>(rows->size())], level);
    screen.techDatas = *rows;
    EXPECT_TRUE(screen.techListView->SetData(rows));
    engine_.Frame();
    std::vector<PitchBallTechItem*> shown = screen.Object().GetComponentsInChildren<PitchBallTechItem>();
    ASSERT_GE(shown.size(), 3u);
    auto lights = [](const PitchBallTechItem& row) {
        int lit = 0;
        for (const Platform::GameObject* light : row.progressLights)
            lit += light->ActiveSelf();
        return lit;
    };
    // Looked up by name, so the checks do not depend on the order in which the child components
    // are found.
    std::map<std::string, const PitchBallTechItem*> byName;
    for (const PitchBallTechItem* row : shown)
        byName[row->nameText->GetText()] = row;
    const PitchBallTechItem& locked = *byName.at((*rows)[0].Name);
    const PitchBallTechItem& mid = *byName.at((*rows)[1].Name);
    const PitchBallTechItem& high = *byName.at((*rows)[2].Name);
    // Level 0 means not learned: the lock shows and the progress is hidden. Level 15 is the fifth
    // of the ten from 11 to 20, hence 50.0%, two lights and quality 2. Level 38 lies in the fourth
    // ten, hence quality 4.
    EXPECT_TRUE(locked.lockImage->ActiveSelf());
    EXPECT_FALSE(locked.progressPanel->ActiveSelf());
    EXPECT_FALSE(mid.lockImage->ActiveSelf());
    EXPECT_EQ(mid.progressValueText->GetText(), "50.0%");
    EXPECT_EQ(lights(mid), 2);
    EXPECT_EQ(mid.qualityImage->sprite, IconUtil::GetQualityBg(2).name);
    EXPECT_EQ(lights(high), 4);
    EXPECT_EQ(high.qualityImage->sprite, IconUtil::GetQualityBg(4).name);
    Click("PitchBallUI/panel/closeButton");
    EXPECT_FALSE(IsOpen("PitchBallUI"));
}

}  // namespace
}  // namespace Pellagon::Testing
