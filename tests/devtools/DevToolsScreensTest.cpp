/*
 * Drives the developer tools' screens on the gallery stage: the commentary viewer, the timeline,
 * the item tool and the panel buttons that open them. A test logs a role in, shows a panel,
 * presses buttons or raises their click events, lets the stage advance and then reads the panel's
 * fields, the career data, the saved file or the recent log lines. The viewer needs a finished
 * game, so its tests first have the season checker play until one turns up. Most tests also
 * require that no new error was logged.
 */
#include "DevToolsFixture.h"
#include "devtools/DevItemsUI.h"
#include "devtools/DevMatchCommentaryUI.h"
#include "devtools/DevSeasonCheckUI.h"
#include "devtools/DevTimelineUI.h"
#include "devtools/DevUI.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/enums/ConfEventTypeEnum.h"
#include "foundation/config/records/ConfEvent.h"
#include "foundation/config/records/ConfGoods.h"
#include "foundation/config/records/ConfTimeline.h"
#include "state/FastLink.h"
#include "state/GameData.h"
#include "state/RecordUtil.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"
#include "state/SaveFiles.h"
#include "state/StateTexts.h"
#include "ui/screens/career/widgets/RewardItem.h"

namespace Pellagon {
namespace {

using Testing::DevToolsTest;

class ViewerTest : public DevToolsTest {
protected:
    // The role's club's first game in a season the checker starts.
    const DevScheduleItemData* PlayFirstGame() {
        Stage().LoginRole(ConfMatchEnum::MPB, PlayerDuty::PITCHER);
        Stage().Show<DevSeasonCheckUI>();
        checker_ = UIController::Instance().GetPanel<DevSeasonCheckUI>();
        Click("DevSeasonCheckUI/leagues/mpbBtn");
        // Pressing goes on until a finished row has a real score, as -1 in awayScore marks a row
        // without one. After 20 presses the result is null, which the tests assert against.
        for (int press = 0; press < 20; ++press) {
            Click("DevSeasonCheckUI/actions/nextBtn");
            // The row is handed out as a pointer into the checker's own list, so it must not be
            // used after that list has been refilled.
            for (const auto& row : checker_->scheduleDataList)
                if (row.IsFinish && row.awayScore != -1)
                    return &row;
        }
        return nullptr;
    }
    // The log is passed apart from the game, so a test can show an altered log next to the game's
    // unchanged totals.
    DevMatchCommentaryUI& Show(const DevScheduleItemData& row, std::shared_ptr<const Sim::PlayByPlayLogger> log) {
        UIController::Instance().ShowPanel<DevMatchCommentaryUI>(std::make_shared<DevMatchCommentaryUIProperties>(
            row.battleData, static_cast<ConfTeamEnum>(row.awayTeamCode), static_cast<ConfTeamEnum>(row.homeTeamCode),
            std::move(log)));
        Stage().Advance(1);
        return *UIController::Instance().GetPanel<DevMatchCommentaryUI>();
    }

    // Null until PlayFirstGame has run. The screen belongs to the UI, not to the test.
    DevSeasonCheckUI* checker_ = nullptr;
};

TEST_F(ViewerTest, TheLineScoreHasNineInningsAndTheTotalsAndAnEmptyInningIsTitledWithItsNumber) {
    const DevScheduleItemData* row = PlayFirstGame();
    ASSERT_NE(row, nullptr);
    DevMatchCommentaryUI& viewer = Show(*row, row->battleData->logger);
    // Nine innings at indexes 0 to 8, then R, H and E at 9, 10 and 11.
    ASSERT_EQ(viewer.inningDatas.size(), 12u);
    for (int inning = 1; inning <= 9; ++inning)
        EXPECT_EQ(viewer.inningDatas[inning - 1].Inning, inning);
    EXPECT_EQ(viewer.inningDatas[9].RHE, "R");
    EXPECT_EQ(viewer.inningDatas[10].RHE, "H");
    EXPECT_EQ(viewer.inningDatas[11].RHE, "E");
    // Asking with the away team's code puts the away side first in the pair.
    const auto [away, home] = row->battleData->GetPlayerVsTeamPair(row->awayTeamCode);
    EXPECT_EQ(viewer.inningDatas[9].AwayR, away->R);
    EXPECT_EQ(viewer.inningDatas[10].HomeH, home->H);
    EXPECT_FALSE(viewer.loggerDatas.empty());
    // An inning without entries empties the list but still sets the title.
    viewer.UpdatePlayByPlayLog(15);
    EXPECT_TRUE(viewer.loggerDatas.empty());
    EXPECT_EQ(viewer.loggerTitleText->GetText(), "Inning 15");
    EXPECT_EQ(NewErrors(), 0u);
}

TEST_F(ViewerTest, AnExtraInningIsListedInAllInningsButNotInTheLineScore) {
    const DevScheduleItemData* row = PlayFirstGame();
    ASSERT_NE(row, nullptr);
    DevMatchCommentaryUI& plain = Show(*row, row->battleData->logger);
    Click("DevMatchCommentaryUI/log/inningButtons/allInnings");
    // Noted before the second Show, which may fill the same panel again.
    const std::size_t nineInnings = plain.loggerDatas.size();
    // The extra entry goes into a copy, so the log of the played game stays as it was.
    auto extra = std::make_shared<Sim::PlayByPlayLogger>(*row->battleData->logger);
    extra->CreateSideLog(Sim::SideLogType::SideStart, 10, 1, std::nullopt);
    DevMatchCommentaryUI& viewer = Show(*row, extra);
    // The entry for inning 10 adds no column: nine innings and three totals remain.
    EXPECT_EQ(viewer.inningDatas.size(), 12u);
    Click("DevMatchCommentaryUI/log/inningButtons/allInnings");
    EXPECT_EQ(viewer.loggerDatas.size(), nineInnings + 1);
    // Comparing variant indexes tells that the last entry is a side log, without looking at its
    // contents.
    EXPECT_EQ(viewer.loggerDatas.back().log.index(), Sim::LogBase(Sim::SideLog{}).index());
}

TEST_F(ViewerTest, AnInningButtonWithoutANumberLeavesTheListAndNamesItself) {
    const DevScheduleItemData* row = PlayFirstGame();
    ASSERT_NE(row, nullptr);
    DevMatchCommentaryUI& viewer = Show(*row, row->battleData->logger);
    Click("DevMatchCommentaryUI/log/inningButtons/inning2");
    // Inning 2 is opened first so that there is a known list and title to be left standing.
    const std::size_t shown = viewer.loggerDatas.size();
    // The button takes its inning from its label, so a label that is no number makes the press
    // unusable.
    Stage().Driver().Find("DevMatchCommentaryUI/log/inningButtons/inning3/Label")->GetComponent<Platform::UI::Text>()->SetText("x");
    Click("DevMatchCommentaryUI/log/inningButtons/inning3");
    EXPECT_TRUE(Logged({"DevMatchCommentaryUI", "inning3", "'x'"}));
    EXPECT_EQ(viewer.loggerDatas.size(), shown);
    EXPECT_EQ(viewer.loggerTitleText->GetText(), "Inning 2");
}

// The rule is to find the next such date strictly after today and go back one day. From 15 June
// 2030 an entry on 10 March next falls on 10 March 2031, which gives 9 March 2031. Because today
// itself does not count, an entry dated today leads almost a year ahead.
TEST_F(DevToolsTest, TheJumpGoesToTheDayBeforeTheEntrysNextDate) {
    struct Case {
        Date today;
        int month, day;
        Date target;
    };
    const Case cases[] = {
        {Date(2030, 1, 1), 1, 1, Date(2030, 12, 31)},   // today's own date is next year's
        {Date(2030, 1, 1), 1, 2, Date(2030, 1, 1)},     // tomorrow: today stays
        {Date(2030, 6, 15), 3, 10, Date(2031, 3, 9)},   // passed this year
        {Date(2030, 6, 15), 6, 16, Date(2030, 6, 15)},
        {Date(2030, 6, 15), 12, 1, Date(2030, 11, 30)},
        {Date(2031, 3, 2), 3, 1, Date(2032, 2, 29)},    // into a leap year
    };
    for (const Case& c : cases)
        EXPECT_EQ(DevTimelineItem::JumpTarget(c.today, c.month, c.day), c.target)
            << c.today.ToShortString() << " to " << c.month << "/" << c.day;
}

TEST_F(DevToolsTest, TheTimelineListsEveryEntryAndItsJumpSavesTheCareerAndHidesTheTools) {
    Stage().LoginRole(ConfMatchEnum::MPB, PlayerDuty::PITCHER);
    Stage().Show<DevUI>();
    Stage().Show<DevTimelineUI>();
    DevTimelineUI& screen = *UIController::Instance().GetPanel<DevTimelineUI>();
    const auto& entries = ConfigManger::Instance().GetAllTimeline();
    // The count is taken from the list's data; the item objects fetched below serve only to reach
    // one jump button.
    ASSERT_EQ(screen.timelineListView->Datas()->size(), entries.size());
    const auto items = screen.timelineListView->Object().GetComponentsInChildren<DevTimelineItem>();
    ASSERT_FALSE(items.empty());
    DevTimelineItem& first = *items.front();
    const auto entry = ConfigManger::Instance().GetTimelineById(first.entryId);
    // Has to be worked out before the click, since the jump changes the date it starts from.
    const Date expected = DevTimelineItem::JumpTarget(FastLink::Today(), entry->Month, entry->Day);
    first.jumpBtn->onClick.Raise();
    Stage().Advance(1);
    EXPECT_EQ(FastLink::Today(), expected);
    // Read back from the save file, so a jump that changed the career in memory alone would fail.
    const auto saved = RecordUtil::LoadData<Data::RoleData>(StateTexts::RecordDir,
                                                            Data::SaveFiles::Career(FastLink::RoleData()->RoleId));
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->today, expected);
    EXPECT_FALSE(IsOpen("DevTimelineUI"));
    EXPECT_FALSE(IsOpen("DevUI"));
    EXPECT_EQ(NewErrors(), 0u);
}

TEST_F(DevToolsTest, ThePanelsToolButtonsOpenTheirTools) {
    for (const auto& [button, tool] : {std::pair{"seasonCheckBtn", "DevSeasonCheckUI"},
                                       std::pair{"timelineBtn", "DevTimelineUI"}, std::pair{"itemToolBtn", "DevItemsUI"}}) {
        // A fresh frame for each button keeps a tool opened in the previous pass from satisfying
        // the check.
        Stage().Reopen();
        Stage().LoginRole(ConfMatchEnum::MPB, PlayerDuty::BATTER);
        Stage().Show<DevUI>();
        const std::string path = "DevUI/" + std::string(DevUI::ListPath) + button;
        Platform::GameObject* node = Stage().Driver().Find(path);
        // Stops with the path in the message when a button is missing, before the pointer is used.
        ASSERT_NE(node, nullptr) << path;
        node->GetComponent<Platform::UI::Button>()->onClick.Raise();
        Stage().Advance(0.1);
        EXPECT_TRUE(IsOpen(tool)) << button;
    }
    EXPECT_EQ(NewErrors(), 0u);
}

TEST_F(DevToolsTest, ShowDoesNothingForTheAllStarGameAndNamesATypeWithoutScreen) {
    Stage().LoginRole(ConfMatchEnum::MPB, PlayerDuty::PITCHER);
    ConfigManger& config = ConfigManger::Instance();
    // Finds the first timeline entry whose event has the type. Entries whose event is not found
    // are passed over, and 0 stands for no entry, which the assertions below rule out for the
    // first two types.
    const auto entryOf = [&](ConfEventTypeEnum type) -> int {
        for (const auto& entry : config.GetAllTimeline())
            if (const auto event = config.GetEventById(entry->EventId); event && event->EventTypeId == EnumValue(type))
                return entry->Id;
        return 0;
    };
    const int allStar = entryOf(ConfEventTypeEnum::AllStarBattle);
    const int other = entryOf(ConfEventTypeEnum::ClubTargetEnd);
    ASSERT_NE(allStar, 0);
    ASSERT_NE(other, 0);
    // The quiet case comes first, while no tip from another type can be on screen.
    DevTimelineItem::Show(allStar);
    Stage().Advance(1);
    EXPECT_FALSE(IsOpen("TipsUI"));
    DevTimelineItem::Show(other);
    Stage().Advance(0.2);
    EXPECT_TRUE(Logged({"tip:", "2010"}));
    // A type that does have a screen, to show that Show opens one where it exists.
    DevTimelineItem::Show(entryOf(ConfEventTypeEnum::No42Day));
    Stage().Advance(1);
    EXPECT_TRUE(IsOpen("MemorialDayUI"));
}

// Rows count from 0 and slots from 1. Row 0 holds the two currencies, so the first goods sit in
// row 1, slot 1.
class ItemsTest : public DevToolsTest {
protected:
    DevItemsUI& Open() {
        Stage().LoginRole(ConfMatchEnum::MPB, PlayerDuty::BATTER);
        Stage().Show<DevItemsUI>();
        return *UIController::Instance().GetPanel<DevItemsUI>();
    }
    RewardItem& Slot(DevItemsUI& screen, int row, int slot) {
        Platform::GameObject* node = screen.itemContent->Children()[row]->FindChild("slot" + std::to_string(slot));
        return *node->FindChild("RewardItem")->GetComponent<RewardItem>();
    }
    // Raises the button's event directly and gives the screen a moment to refresh before the next
    // grant or check.
    void Grant(DevItemsUI& screen, int row, int slot) {
        Platform::GameObject* node = screen.itemContent->Children()[row]->FindChild("slot" + std::to_string(slot));
        node->FindChild("grantBtn")->GetComponent<Platform::UI::Button>()->onClick.Raise();
        Stage().Advance(0.1);
    }
};

TEST_F(ItemsTest, RowsHoldDiamondsAndMoneyThenTheGoodsTwoByTwo) {
    DevItemsUI& screen = Open();
    const auto& goods = ConfigManger::Instance().GetAllConfGoods();
    // One currency row plus the goods in pairs, rounded up: 5 goods need (5 + 1) / 2 = 3 rows, so
    // 4 in all.
    ASSERT_EQ(screen.itemContent->ChildCount(), 1 + static_cast<int>((goods.size() + 1) / 2));
    EXPECT_EQ(Slot(screen, 0, 1).itemData->ResId(), ConfResourceEnum::DIAMOND);
    EXPECT_EQ(Slot(screen, 0, 2).itemData->ResId(), ConfResourceEnum::MONEY);
    EXPECT_EQ(Slot(screen, 1, 1).itemData->Id, goods[0]->Id);
    const bool odd = goods.size() % 2 == 1;
    // With an odd number of goods the last row has nothing for its second slot, which must then be
    // hidden.
    EXPECT_EQ(screen.itemContent->Children().back()->FindChild("slot2")->ActiveSelf(), !odd);
}

TEST_F(ItemsTest, EachKindGrantsItsAmountAndTheSlotShowsTheNewTotal) {
    DevItemsUI& screen = Open();
    // The totals are noted before the first grant, so the test does not depend on what the seeded
    // career owns.
    const std::int64_t money = FastLink::RoleData()->Money;
    const int diamonds = FastLink::GameData()->Diamond();
    const int goodsId = Slot(screen, 1, 1).itemData->Id;
    const int goods = FastLink::GameData()->GetGoodsCount(goodsId);
    // Money is granted twice to show that grants add up: 1,000,000 a press makes 2,000,000. One
    // press gives 2000 diamonds or 200 of a goods.
    Grant(screen, 0, 2);
    Grant(screen, 0, 2);
    Grant(screen, 0, 1);
    Grant(screen, 1, 1);
    EXPECT_EQ(FastLink::RoleData()->Money, money + 2'000'000);
    // The slot shows what the player now owns, not the amount of one grant.
    EXPECT_EQ(Slot(screen, 0, 2).itemData->Count, money + 2'000'000);
    EXPECT_EQ(FastLink::GameData()->Diamond(), diamonds + 2000);
    EXPECT_EQ(Slot(screen, 0, 1).itemData->Count, diamonds + 2000);
    EXPECT_EQ(FastLink::GameData()->GetGoodsCount(goodsId), goods + 200);
    const auto saved = RecordUtil::LoadData<Data::RoleData>(StateTexts::RecordDir,
                                                            Data::SaveFiles::Career(FastLink::RoleData()->RoleId));
    ASSERT_NE(saved, nullptr);
    // The money must also have reached the saved career, not just the one in memory.
    EXPECT_EQ(saved->Money, money + 2'000'000);
    EXPECT_EQ(NewErrors(), 0u);
}

TEST_F(ItemsTest, AnUnsupportedTypeIsAnErrorAndGrantsNothing) {
    DevItemsUI& screen = Open();
    RewardItem& slot = Slot(screen, 0, 1);
    // Swaps the diamond slot's item for a type the tool does not handle, with a count of 5 that
    // would reveal any change to the slot.
    slot.itemData = ItemData(ConfResTypeEnum::EXP_BUFF, 1, 5);
    const int diamonds = FastLink::GameData()->Diamond();
    // Called directly on the altered slot. An error is the expected result here, so the test looks
    // for its text and does not ask for a quiet log.
    DevItemsUI::Grant(slot);
    EXPECT_TRUE(Logged({"DevItemsUI", "EXP_BUFF", "cannot be granted"}));
    EXPECT_EQ(slot.itemData->Count, 5);
    EXPECT_EQ(FastLink::GameData()->Diamond(), diamonds);
}

}  // namespace
}  // namespace Pellagon
