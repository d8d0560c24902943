// The hub's bottom bar on the game's template: the tab geometry and its tweens, the tab screens,
// the record it keeps, the red dot and the dark cover.
#include "HubFixture.h"
#include "foundation/core/ActionManager.h"
#include "state/ContractData.h"

namespace Pellagon::HubTests {
namespace {

float Width(const NavigationBtnItem& tab) { return RectOf(tab.Object()).Size().x; }
float X(const NavigationBtnItem& tab) { return RectOf(tab.Object()).AnchoredPosition().x; }

TEST_F(HubTest, TheSelectedTabIsWiderTheBarFillsTheWidthAndTheMainTabSitsInTheMiddle) {
    ShowHub();
    NavigationUI& bar = Bar();
    float total = 0;
    for (NavigationBtnItem* tab : bar.Buttons())
        total += Width(*tab);
    // The selected tab is 200 wide and the four others 130 each: 200 + 4 * 130 = 720. Changing one
    // width without the other would leave a gap or an overlap.
    EXPECT_FLOAT_EQ(total, 720);
    EXPECT_FLOAT_EQ(Width(*bar.mainBtn), NavigationUI::SEL_BTN_WIDTH);
    EXPECT_FLOAT_EQ(Width(*bar.personalBtn), NavigationUI::UNSEL_BTN_WIDTH);
    EXPECT_FLOAT_EQ(X(*bar.mainBtn), 0);
    // Positions are tab centres counted from the middle of the bar. The outer tab begins at -360
    // and half its width is 65, which gives -295, and the last tab mirrors it.
    EXPECT_FLOAT_EQ(X(*bar.personalBtn), -295);
    EXPECT_FLOAT_EQ(X(*bar.honorBtn), 295);
    // A divider stands 2 to the right of the border between two tabs. The main tab reaches from
    // -100 to 100, which gives -98 and 102.
    EXPECT_FLOAT_EQ(RectOf(bar.line1->Object()).AnchoredPosition().x, -100 + 2);  // after the train tab
    EXPECT_FLOAT_EQ(RectOf(bar.line2->Object()).AnchoredPosition().x, 100 + 2);
    EXPECT_TRUE(bar.mainBtn->IsSelect());
    EXPECT_FALSE(bar.mainBtn->selBtn->interactable);
    EXPECT_EQ(NewErrors(), 0u);
}

TEST_F(HubTest, AClickTweensTheTabsShowsItsScreenAndHidesTheMainScreenOnce) {
    ShowHub();
    NavigationUI& bar = Bar();
    Click("NavigationUI/bar/honorBtn/selBtn");
    // The screens change at once with the click, while the tabs are still on their way to the new
    // widths.
    EXPECT_FALSE(IsOpen("MainUI"));
    EXPECT_TRUE(IsOpen("HonorUI"));
    // At 0.15 s the tab must be between its two widths, which rules out a jump, and at 0.35 s it
    // has to be at its end.
    driver_.Advance(0.15);
    EXPECT_GT(Width(*bar.honorBtn), NavigationUI::UNSEL_BTN_WIDTH);
    EXPECT_LT(Width(*bar.honorBtn), NavigationUI::SEL_BTN_WIDTH);
    driver_.Advance(0.2);
    EXPECT_FLOAT_EQ(Width(*bar.honorBtn), NavigationUI::SEL_BTN_WIDTH);
    EXPECT_FLOAT_EQ(Width(*bar.mainBtn), NavigationUI::UNSEL_BTN_WIDTH);
    // The wide tab now ends the bar at 360, so its centre is 360 - 100 = 260. Its left border is
    // at 160, and the divider stands at 162.
    EXPECT_FLOAT_EQ(X(*bar.honorBtn), 260);
    EXPECT_FLOAT_EQ(RectOf(bar.line3->Object()).AnchoredPosition().x, 162);

    // The selected tab's button is not interactable, so the event is raised directly. The handler
    // itself must leave the open screen alone.
    bar.honorBtn->selBtn->onClick.Raise();  // the selected tab again
    engine_.Frame();
    EXPECT_TRUE(IsOpen("HonorUI"));
    EXPECT_EQ(bar.SelectedPanel(), PanelIndex::Honor);

    Click("NavigationUI/bar/mainBtn/selBtn");
    EXPECT_TRUE(IsOpen("MainUI"));
    EXPECT_FALSE(IsOpen("HonorUI"));
}

TEST_F(HubTest, AShowingWithoutARecordKeepsThePreviousTabAndTheFirstOneIsTheMainTab) {
    controller_.ShowPanel<NavigationUI>();
    engine_.Frame();
    EXPECT_EQ(Bar().SelectedPanel(), PanelIndex::Main);
    EXPECT_TRUE(IsOpen("MainUI"));
    ShowBar(EnumValue(PanelIndex::Club));
    // Closing everything does not clear the tab the bar remembers. The showing that follows brings
    // no record and so returns to the club, whereas the very first one had nothing to remember and
    // took the main tab.
    controller_.CloseAll();
    controller_.ShowPanel<NavigationUI>();
    engine_.Frame();
    EXPECT_EQ(Bar().SelectedPanel(), PanelIndex::Club);
    EXPECT_TRUE(IsOpen("ClubUI"));
    EXPECT_FALSE(IsOpen("MainUI"));
}

TEST_F(HubTest, ATabOutsideTheBarIsAnErrorNamingItAndChangesNothing) {
    ShowHub();
    // The cast makes an index that no tab has. It must be refused before anything changes: one
    // error carrying the 7, the same tab selected and no screen shown.
    Bar().ChangePanel(static_cast<PanelIndex>(7), false);
    EXPECT_EQ(NewErrors(), 1u);
    EXPECT_NE(Platform::EngineLog::RecentLines().back().find("7"), std::string::npos);
    EXPECT_EQ(Bar().SelectedPanel(), PanelIndex::Main);
    EXPECT_TRUE(IsOpen("MainUI"));
    EXPECT_TRUE(ShownLog().empty());
}

TEST_F(HubTest, TheRedDotFollowsTheContractEventsAndTheCoverTheGuideAlone) {
    ShowHub();
    NavigationUI& bar = Bar();
    EXPECT_FALSE(bar.personalBtnRedDot->ActiveSelf());
    auto offer = std::make_shared<Data::ContractData>();
    offer->State = Data::ContractState::Pending;
    // The offer is pending and has five days left, which is what the dot stands for. The dot is
    // not computed again until one of its own events is raised.
    offer->AgreeExpireDate = role_->today.AddDays(5);
    role_->AddPendingContract(offer);
    ActionManager::Main::RefreshMainUI.Raise();
    EXPECT_FALSE(bar.personalBtnRedDot->ActiveSelf()) << "not on another event";
    ActionManager::ContractUI::OnContractChange.Raise();
    EXPECT_TRUE(bar.personalBtnRedDot->ActiveSelf());
    // The offer is shared with the role, so changing it here is enough. Once running it no longer
    // waits for an answer, and the next red dot refresh clears the mark.
    offer->State = Data::ContractState::RUNNING;
    ActionManager::Common::RefreshRedDot.Raise();
    EXPECT_FALSE(bar.personalBtnRedDot->ActiveSelf());

    EXPECT_FALSE(bar.darkImage->Object().ActiveSelf());
    ActionManager::Guide::NeedDarkNav.Raise(true);
    EXPECT_TRUE(bar.darkImage->Object().ActiveSelf());
    // The cover obeys the guide's event alone, so a guide step that darkens the bar keeps it dark
    // over a new showing until it raises false.
    ShowHub();
    EXPECT_TRUE(bar.darkImage->Object().ActiveSelf()) << "a showing leaves it";
    ActionManager::Guide::NeedDarkNav.Raise(false);
    EXPECT_FALSE(bar.darkImage->Object().ActiveSelf());
}

}  // namespace
}  // namespace Pellagon::HubTests
