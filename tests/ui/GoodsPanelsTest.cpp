// The cost, own and reward panels with their cells, on their shipped row templates, and the count
// format every one of them writes.
#include "AnimTestFixture.h"

#include "fakes/FoundationFakes.h"
#include "fakes/ManagerFakes.h"
#include "fakes/ScopedFill.h"
#include "foundation/FoundationPorts.h"
#include "foundation/core/ActionManager.h"
#include "foundation/util/Utility.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UITemplates.h"
#include "state/DataManager.h"
#include "state/GameData.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"
#include "state/StatePorts.h"
#include "ui/screens/ScreenTexts.h"
#include "ui/screens/ScreenTypes.h"
#include "ui/screens/career/widgets/CostPanel.h"
#include "ui/screens/career/widgets/CostPanelGoodsItem2.h"
#include "ui/screens/career/widgets/OwnPanel.h"
#include "ui/screens/career/widgets/RewardItem.h"
#include "ui/screens/career/widgets/RewardItemExtensions.h"
#include "ui/screens/career/widgets/RewardPanel.h"

#include <limits>
#include <random>
#include <regex>

namespace Pellagon::Testing {
namespace {

using R = ConfResTypeEnum;
// The id in an ItemData is a plain int whose meaning depends on the kind beside it: {RESOUCE,
// kMoney, 30} asks for 30 money, while {GOODS, 3, 2} asks for two of goods number 3.
constexpr int kMoney = static_cast<int>(ConfResourceEnum::MONEY);
constexpr int kDiamond = static_cast<int>(ConfResourceEnum::DIAMOND);

// Starts a test from fresh game data with one empty role, and from fakes in place of the item
// manager and the icon source. Tests write owned counts straight into the fake's resources and
// goods, then either call SetData or raise a change event to make the widgets read them.
class GoodsPanelsTest : public AnimTest {
public:
    GoodsPanelsTest() {
        // Load looks for a widget component on the row it makes, so the screen types are
        // registered before a row is loaded.
        RegisterScreenTypes();
        Platform::UI::UITemplates::ClearCache();
        // Drops what an earlier test left in the singleton; the Instance() call below then starts
        // from a new one.
        Data::DataManager::Destroy();
        Data::DataManager::Instance().GameData = std::make_shared<GameData>();
        Data::DataManager::Instance().AddRoleData(std::make_shared<Data::RoleMiniData>(), std::make_shared<Data::RoleData>());
    }
    // A destructor body runs before members are destroyed, so the data goes while both fakes are
    // still in their ports.
    ~GoodsPanelsTest() override { Data::DataManager::Destroy(); }

    // Makes the row under the fixture's canvas and returns the widget on its root, which belongs
    // to the scene and not to the caller. Load errors are reported with EXPECT because ASSERT
    // cannot be used in a function that returns a value.
    template <class Widget>
    Widget& Load(const std::string& row) {
        auto made = Platform::UI::UITemplates::LoadRow(engine.ActiveScene(), row, &canvas);
        EXPECT_TRUE(made.errors.empty()) << row;
        return *made.root->GetComponent<Widget>();
    }
    static std::string TextOf(const Platform::UI::Text* text) { return text->GetText(); }
    // Reads the panel's fade, which is separate from its active flag: a panel can be active with
    // alpha 0.
    static float Alpha(Platform::Component& panel) {
        return panel.Object().GetComponent<Platform::UI::CanvasGroup>()->alpha;
    }
    // The owned-count texts of the active cells.
    static std::vector<std::string> OwnTexts(const OwnPanel& panel) {
        std::vector<std::string> shown;
        // Inactive cells are skipped, so a panel that went from two items to one gives one text.
        for (const OwnPanelGoodsItem* cell : panel.ownPanelGoodsItemList)
            if (cell->Object().ActiveSelf())
                shown.push_back(cell->ownCountText->GetText());
        return shown;
    }

    // Members are initialised before the constructor body, so both ports are filled by the time it
    // runs.
    ScopedFill<FakeItemManager> items{StatePorts::ItemMgr};
    ScopedFill<FakeIcons> icons{FoundationPorts::Icons};
};

// Gives one panel lists of three, one and four items. The cell vector goes 3, 3, 4: it grows when
// a list needs more cells and never shrinks, and cells past the end of the list are switched off.
TEST_F(GoodsPanelsTest, CellsAreMadeOnDemandAndReusedForShorterAndLongerLists) {
    CostPanel& cost = Load<CostPanel>("CostPanel");
    cost.SetData({{R::RESOUCE, kMoney, 1200}, {R::RESOUCE, kDiamond, 5}, {R::GOODS, 3, 2}});
    ASSERT_EQ(cost.costPanelGoodsItemList.size(), 3u);
    // Kept to show that later lists reuse this very cell, not an equal one made anew.
    CostPanelGoodsItem* first = cost.costPanelGoodsItemList[0];
    EXPECT_EQ(TextOf(first->needCountText), "1,200");
    // The fake icon source names a sprite after kind and id, so kMoney reads "resource 1".
    EXPECT_EQ(first->iconImage->sprite, "resource 1");
    EXPECT_EQ(cost.costPanelGoodsItemList[2]->iconImage->sprite, "goods 3");

    cost.SetData({{R::GOODS, 4, 7}});
    ASSERT_EQ(cost.costPanelGoodsItemList.size(), 3u) << "no cell is made or destroyed";
    EXPECT_EQ(cost.costPanelGoodsItemList[0], first);
    EXPECT_TRUE(first->Object().ActiveSelf());
    EXPECT_FALSE(cost.costPanelGoodsItemList[1]->Object().ActiveSelf());
    EXPECT_FALSE(cost.costPanelGoodsItemList[2]->Object().ActiveSelf());
    EXPECT_EQ(TextOf(first->needCountText), "7");

    // Three cells are there already, so the two that were off come back on and one new cell is
    // made for the fourth item.
    cost.SetData({{R::GOODS, 4, 1}, {R::GOODS, 5, 2}, {R::GOODS, 6, 3}, {R::GOODS, 7, 4}});
    ASSERT_EQ(cost.costPanelGoodsItemList.size(), 4u);
    EXPECT_EQ(cost.costPanelGoodsItemList[0], first);
    for (CostPanelGoodsItem* cell : cost.costPanelGoodsItemList)
        EXPECT_TRUE(cell->Object().ActiveSelf());
    EXPECT_EQ(TextOf(cost.costPanelGoodsItemList[3]->needCountText), "4");
}

TEST_F(GoodsPanelsTest, AnEmptyListFadesACostOrOwnPanelButHidesARewardPanel) {
    CostPanel& cost = Load<CostPanel>("CostPanel");
    OwnPanel& own = Load<OwnPanel>("OwnPanel");
    RewardPanel& reward = Load<RewardPanel>("RewardPanel");
    // Owned 40 differs from the needed 30, so the text shows which of the two a panel writes: the
    // cost cell says 30 and the own cell 40.
    items->resources[kMoney] = 40;
    cost.SetData({{R::RESOUCE, kMoney, 30}});
    own.SetData({{R::RESOUCE, kMoney, 30}});
    // The flag puts a plus sign before the count: 30 reads "+30" with true, and 3 reads "3" with
    // false further down.
    reward.SetData({{R::RESOUCE, kMoney, 30}}, true);
    EXPECT_EQ(TextOf(reward.rewardPanelGoodsItemList[0]->needCountText), "+30");

    cost.SetData({});
    own.SetData({});
    reward.SetData({}, false);
    EXPECT_FLOAT_EQ(Alpha(cost), 0);
    EXPECT_FLOAT_EQ(Alpha(own), 0);
    EXPECT_TRUE(cost.Object().ActiveSelf());
    EXPECT_TRUE(own.Object().ActiveSelf());
    EXPECT_FALSE(reward.Object().ActiveSelf());
    EXPECT_TRUE(cost.costPanelGoodsItemList[0]->Object().ActiveSelf()) << "old cells keep their state";
    EXPECT_EQ(TextOf(cost.costPanelGoodsItemList[0]->needCountText), "30");
    EXPECT_EQ(OwnTexts(own), std::vector<std::string>{"40"});

    // The next filled list has to undo the hiding as well: alpha returns to 1 and the reward
    // panel's object is active again.
    cost.SetData({{R::RESOUCE, kMoney, 3}});
    reward.SetData({{R::RESOUCE, kMoney, 3}}, false);
    EXPECT_FLOAT_EQ(Alpha(cost), 1);
    EXPECT_TRUE(reward.Object().ActiveSelf());
    EXPECT_EQ(TextOf(reward.rewardPanelGoodsItemList[0]->needCountText), "3");
}

// The cell's colour comes from comparing owned with needed: 1 of 2 gives needMoreColor, 2500 of 2
// gives enoughColor. Beyond the first SetData the panel gets no further call, so the event alone
// brings the change.
TEST_F(GoodsPanelsTest, ACostCellRecoloursOnAChangeEventAlone) {
    CostPanel& cost = Load<CostPanel>("CostPanel");
    // This cell writes owned and needed into one text, with the owned part grouped by thousands.
    CostPanelGoodsItem2& both = Load<CostPanelGoodsItem2>("CostPanelGoodsItem2");
    items->goods[3] = 1;
    cost.SetData({{R::GOODS, 3, 2}});
    both.SetData({R::GOODS, 3, 2});
    CostPanelGoodsItem& cell = *cost.costPanelGoodsItemList[0];
    EXPECT_EQ(cell.needCountText->GetColor(), cell.needMoreColor);
    EXPECT_FALSE(cost.IsEnough());
    EXPECT_EQ(TextOf(both.needCountText), "1/2");

    items->goods[3] = 2500;
    ActionManager::Common::OnChangeGoods.Raise();
    EXPECT_EQ(cell.needCountText->GetColor(), cell.enoughColor);
    EXPECT_TRUE(cost.IsEnough());
    EXPECT_EQ(TextOf(both.needCountText), "2,500/2");

    cost.Object().SetActive(false);
    // Owning 0 of 2 would call for needMoreColor, so a colour still at enoughColor shows that the
    // event did not reach the cell.
    items->goods[3] = 0;
    ActionManager::Common::OnChangeMoney.Raise();
    EXPECT_EQ(cell.needCountText->GetColor(), cell.enoughColor) << "a disabled cell follows nothing";
}

// An event only marks the cell through needAnim; the roll starts in a later frame. That is how
// three events in one frame give one tween from 100 to 1,100, which is under way at 0.5 s and
// finished by 1.1 s.
TEST_F(GoodsPanelsTest, ChangesInOneFrameRollTheOwnedCountOnceAndARefreshCancelsTheRoll) {
    OwnPanel& own = Load<OwnPanel>("OwnPanel");
    items->resources[kMoney] = 100;
    own.SetData({{R::RESOUCE, kMoney, 0}});
    OwnPanelGoodsItem& cell = *own.ownPanelGoodsItemList[0];
    items->resources[kMoney] = 1100;
    ActionManager::Common::OnChangeMoney.Raise();
    ActionManager::Common::OnChangeDiamond.Raise();
    ActionManager::Common::OnChangeGoods.Raise();
    EXPECT_TRUE(cell.needAnim);
    EXPECT_EQ(TextOf(cell.ownCountText), "100") << "nothing moves before the next frame";
    Run(0.5);
    // The rolling text may already hold a thousands separator, so it is read back with the parser
    // for formatted counts.
    const std::int64_t midway = Utility::ToFormattedLong(TextOf(cell.ownCountText));
    EXPECT_GT(midway, 100);
    EXPECT_LT(midway, 1100);
    EXPECT_EQ(Platform::TweenEngine::Current().ActiveCount(), 1u) << "one roll for three events";
    Run(0.6);
    EXPECT_EQ(TextOf(cell.ownCountText), "1,100");

    items->resources[kMoney] = 5;
    ActionManager::Common::OnChangeMoney.Raise();
    // Called in the same frame as the event, before a roll exists: it writes 5 at once and drops
    // the mark, so the frames after it start no tween.
    cell.RefreshUI();
    EXPECT_EQ(TextOf(cell.ownCountText), "5");
    Run(0.2);
    EXPECT_FALSE(Platform::TweenEngine::Current().IsTweening(*cell.ownCountText)) << "the pending roll is cancelled";

    items->resources[kMoney] = 900;
    ActionManager::Common::OnChangeMoney.Raise();
    Run(0.3);
    // Here the roll towards 900 has been running for 0.3 s, so the refresh must stop a live tween
    // and not just clear a mark.
    cell.RefreshUI();
    Run(1);
    EXPECT_EQ(TextOf(cell.ownCountText), "900") << "a refresh stops a roll where the owned count is written";
}

TEST_F(GoodsPanelsTest, AnUnfilledOwnPanelShowsMoneyAndDiamondsWithoutTheLastSeparator) {
    items->resources[kMoney] = 8000;
    items->resources[kDiamond] = 200;
    // The owned counts are set before the load because the panel fills itself without a SetData
    // call. The zeros in its default list are needed counts; the texts show what the fake holds.
    OwnPanel& own = Load<OwnPanel>("OwnPanel");
    ASSERT_EQ(own.itemDataList, (std::vector<ItemData>{{R::RESOUCE, kMoney, 0}, {R::RESOUCE, kDiamond, 0}}));
    EXPECT_EQ(OwnTexts(own), (std::vector<std::string>{"8,000", "200"}));
    // A line belongs to the cell on its left, so the last cell has it switched off and lines stand
    // only between cells.
    EXPECT_TRUE(own.ownPanelGoodsItemList[0]->lineImage->Object().ActiveSelf());
    EXPECT_FALSE(own.ownPanelGoodsItemList[1]->lineImage->Object().ActiveSelf());

    own.SetData({{R::GOODS, 9, 0}});
    own.Object().SetActive(false);
    // The data goes while the panel is inactive, so switching the panel on again makes it refresh
    // with no role to read from.
    Data::DataManager::Destroy();
    own.Object().SetActive(true);
    EXPECT_EQ(OwnTexts(own), std::vector<std::string>{"0"}) << "no role: nothing read";
    own.Object().SetActive(false);
    // With a role back, enabling the panel could fall into the money and diamonds default; the
    // list given by SetData has to win.
    Data::DataManager::Instance().GameData = std::make_shared<GameData>();
    Data::DataManager::Instance().AddRoleData(std::make_shared<Data::RoleMiniData>(), std::make_shared<Data::RoleData>());
    own.Object().SetActive(true);
    EXPECT_EQ(own.itemDataList, (std::vector<ItemData>{{R::GOODS, 9, 0}})) << "a filled panel keeps its list";
}

TEST_F(GoodsPanelsTest, AnItemThatIsNoStockShowsNothingReportsOnceAndTheOtherCellsGoOn) {
    CostPanel& cost = Load<CostPanel>("CostPanel");
    items->resources[kMoney] = 10;
    Platform::EngineLog::ClearRecent();
    const auto errors = Platform::EngineLog::ErrorCount();
    // An ability is not something the item manager stocks. It counts as 0 owned of 3 and gets no
    // icon, with one error for the whole cell. Money is exactly 10 of 10, so an equal count is
    // enough.
    cost.SetData({{R::ABILITY, 2, 3}, {R::RESOUCE, kMoney, 10}});
    EXPECT_EQ(Platform::EngineLog::ErrorCount(), errors + 1);
    CostPanelGoodsItem& odd = *cost.costPanelGoodsItemList[0];
    EXPECT_EQ(odd.iconImage->sprite, "");
    EXPECT_EQ(odd.needCountText->GetColor(), odd.needMoreColor) << "owned count 0";
    CostPanelGoodsItem& money = *cost.costPanelGoodsItemList[1];
    EXPECT_EQ(money.iconImage->sprite, "resource 1");
    EXPECT_EQ(money.needCountText->GetColor(), money.enoughColor);
}

// The caller makes these cells and the extension adds none, so the number shown is the smaller of
// the two sizes: min(4, 2) and then min(2, 4), both 2.
TEST_F(GoodsPanelsTest, AFixedRowOfRewardCellsShowsAsManyItemsAsBothHave) {
    std::vector<RewardItem*> cells;
    for (int i = 0; i < 4; ++i)
        cells.push_back(&Load<RewardItem>("RewardItem"));
    const std::vector<ItemData> four{{R::RESOUCE, kMoney, 1}, {R::RESOUCE, kDiamond, 2}, {R::GOODS, 3, 3}, {R::GOODS, 4, 4}};
    auto activeCount = [&] {
        return std::count_if(cells.begin(), cells.end(), [](RewardItem* c) { return c->Object().ActiveSelf(); });
    };
    RewardItemExtensions::SetRewardItemListData(cells, {four[0], four[1]});
    EXPECT_EQ(activeCount(), 2);
    EXPECT_EQ(TextOf(cells[1]->countText), "2");

    // Drops two pointers from the row; their objects stay in the scene. The four items now
    // outnumber the cells and the surplus is ignored.
    cells.resize(2);
    RewardItemExtensions::SetRewardItemListData(cells, four);
    EXPECT_EQ(activeCount(), 2);
    EXPECT_EQ(cells[1]->itemData, four[1]);

    // An empty optional hides a single cell, and real data shows it again.
    cells[0]->SetData(std::nullopt);
    EXPECT_FALSE(cells[0]->Object().ActiveSelf());
    cells[0]->SetData(four[2]);
    EXPECT_TRUE(cells[0]->Object().ActiveSelf());
}

// The count format and its two readers, the roll-ups' and the top bar's.
TEST(CountFormatTest, EveryWholeNumberWrittenAsACountReadsBackAsItself) {
    const std::regex grouping{std::string(ScreenTexts::CountGroupingPattern)};
    // The fixed seed gives the same numbers in each run, so a failure can be repeated.
    std::mt19937_64 generator(20261231);
    // The smallest 64-bit value has no positive counterpart, so formatting by negating first would
    // overflow on it.
    std::vector<std::int64_t> counts{0, 1, -1, 999, 1000, -1000, 1234567, std::numeric_limits<std::int64_t>::max(),
                                     std::numeric_limits<std::int64_t>::min()};
    for (int i = 0; i < 2000; ++i) {
        const auto raw = static_cast<std::int64_t>(generator());
        counts.push_back(raw);
        // Shifts of 0 to 62 bits shorten the number step by step. At 62 only -2 to 1 remain, so
        // the texts run from one digit up to nineteen, with both signs.
        counts.push_back(raw >> (i % 63));  // every length of digits
    }
    for (std::int64_t count : counts) {
        const std::string text = ScreenTexts::CountText(count);
        ASSERT_EQ(Utility::ToFormattedLong(text), count) << text;
        // The second reader works in two steps: it removes what the grouping pattern matches, then
        // parses the bare digits.
        ASSERT_EQ(Utility::TryParseLong(std::regex_replace(text, grouping, "")), count) << text;
    }
}

}  // namespace
}  // namespace Pellagon::Testing
