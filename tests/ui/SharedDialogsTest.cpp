// The shared dialogs and what UIUtil opens: confirmations, tips, tooltips, the update and region
// notices, and the reward queue that opens one reward window at a time.
#include "ShellTestFixture.h"

#include "../fakes/FoundationFakes.h"
#include "../fakes/ManagerFakes.h"
#include "../fakes/ScopedFill.h"
#include "standins/ShownTips.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/startup/LoadManager.h"
#include "platform/AppPaths.h"
#include "platform/Device.h"
#include "state/StatePorts.h"
#include "ui/screens/ScreenTypes.h"
#include "ui/screens/flow/windows/ObtainItemsUI.h"
#include "ui/screens/flow/windows/SecondaryConfirmUI.h"
#include "ui/screens/flow/windows/TipsUI.h"
#include "ui/screens/flow/windows/WaitingUI.h"
#include "ui/screens/flow/windows/rows/MatchCdItem.h"
#include "ui/screens/career/widgets/RewardItem.h"
#include "foundation/config/records/ConfMatchCD.h"
#include "foundation/config/records/ConfResource.h"
#include "ui/screens/flow/FlowTexts.h"
#include "ui/shell/UIController.h"
#include "ui/shell/UIUtil.h"
#include "ui/shell/dialogs/ConfirmUI.h"
#include "ui/shell/dialogs/ForbidAccountUI.h"
#include "ui/shell/dialogs/GameUpdateUI.h"
#include "ui/shell/dialogs/GoodsTipsUI.h"
#include "ui/shell/dialogs/HelpTipsUI.h"
#include "ui/shell/dialogs/NpcSay.h"
#include "ui/shell/dialogs/TipLayout.h"
#include "ui/shell/icons/IconUtil.h"

#include <filesystem>

namespace Pellagon::Testing {
namespace {

namespace fs = std::filesystem;
using R = ConfResTypeEnum;

// Member order matters here. The base fixture has already built the engine and pointed the
// resources at the test templates, then the members below are initialised, and the constructor
// body runs last and switches to the merged folder. Members stay public because a free helper
// further down takes the fixture by reference.
class SharedDialogsTest : public ShellTest {
public:
    SharedDialogsTest() {
        // The base constructor chose another folder, so the switch is followed by a cache clear;
        // otherwise a template read earlier could be served in place of the merged one.
        // UISettings::Load further down depends on the switch too.
        Platform::AppPaths::SetResourcesDir(resources);
        Platform::UI::UITemplates::ClearCache();
        RegisterScreenTypes();
        // The reward queue is static and outlives a test, so it is emptied on the way in as well
        // as on the way out. Rewards left waiting by another test would otherwise mix with the
        // ones granted here.
        UIUtil::ClearAllRewardInQueue();
        engine.ActiveScene().CreateObject("start").AddComponent<LoadManager>().SetEnabled(false);
        // The settings go in before the first frame, so the controller has them when the engine
        // first steps it.
        controller.defaultUISettings = UISettings::Load();
        engine.Frame();
    }
    ~SharedDialogsTest() override {
        UIUtil::ClearAllRewardInQueue();
        // Deleting the folder removes the links in it and not the shipped files they point to,
        // since remove_all does not follow symbolic links.
        fs::remove_all(resources);
    }

    // A screen that was never created and one that is hidden both count as closed. ActiveSelf
    // reads the object's own flag, so an inactive parent does not make this false.
    bool IsOpen(const std::string& id) {
        GameObject* found = driver.Find(id);
        return found != nullptr && found->ActiveSelf();
    }
    // The frame before the press lets a window opened a moment ago settle, and the frame after
    // lets a requested close take effect. A failed ASSERT_TRUE leaves this helper and not the
    // calling test, which goes on with its next line.
    void Click(const std::string& path) {
        engine.Frame();
        auto click = driver.ClickOn(path);
        ASSERT_TRUE(click.done) << path << ": " << click.message;
        engine.Frame();
    }
    // The first item of the open reward window; 0 when none is open.
    int ShownRewardId() {
        // Zero works as the "closed" answer because the rewards in these tests use ids from 1 up.
        if (!IsOpen("ObtainItemsUI"))
            return 0;
        // front() needs a non-empty list. That holds because an empty reward list opens no window.
        return driver.Find("ObtainItemsUI")->GetComponent<ObtainItemsUI>()->properties->itemDatas.front().Id;
    }
    // The path must name an existing node that carries a Text, as neither lookup is checked.
    std::string TextAt(const std::string& path) {
        return driver.Find(path)->GetComponent<Platform::UI::Text>()->GetText();
    }
    std::vector<std::string> Tips() { return ShownTips(driver); }

    // Being a member initialiser, this builds the folder before the constructor body hands it to
    // AppPaths.
    fs::path resources = MergedResources("dialogs");
    // Stands in for the item manager while the fixture lives. The goods tooltip test sets the
    // owned count through it.
    ScopedFill<FakeItemManager> items{StatePorts::ItemMgr};
    // The scene owns the component and this is a plain reference to it. The engine belongs to the
    // base class, so it exists before this line and outlives the reference.
    UIController& controller = engine.ActiveScene().CreateObject("ui").AddComponent<UIController>();
};

TEST_F(SharedDialogsTest, RewardListsOpenOneWindowAtATimeInTheOrderGranted) {
    // The three forms of ShowRewards share one queue. In the string "1:2:5" the middle part is the
    // item id, so the ids granted are 1, 2 and 3, and the first window is up before any frame has
    // run.
    UIUtil::ShowRewards(std::vector<ItemData>{{R::RESOUCE, 1, 500}});
    UIUtil::ShowRewards("1:2:5");
    UIUtil::ShowRewards(ItemData(R::RESOUCE, 3, 1));
    EXPECT_EQ(ShownRewardId(), 1);

    // Nothing to show leaves the running queue as it is.
    const auto errors = Errors();
    // The empty list logs nothing. "1:1" lacks its third part, so parsing fails and logs the
    // single error counted below.
    UIUtil::ShowRewards(std::vector<ItemData>{});
    UIUtil::ShowRewards("1:1");
    EXPECT_EQ(Errors(), errors + 1);  // the bad entry, by the parse
    EXPECT_EQ(ShownRewardId(), 1);

    // Closing id 1 brings up 2, closing 2 brings up 3, and closing 3 leaves nothing. The final 0
    // also proves that the empty and the malformed grants added no entry of their own.
    for (int next : {2, 3, 0}) {
        Click("ObtainItemsUI/Panel/closeBtn");
        EXPECT_EQ(ShownRewardId(), next);
    }
}

TEST_F(SharedDialogsTest, NothingToShowOpensNothingAndCloseAllDropsTheQueue) {
    // Same two inputs as in the test above, but with the queue idle: here they must not open a
    // window with nothing in it.
    UIUtil::ShowRewards(std::vector<ItemData>{});
    UIUtil::ShowRewards("1:1");
    EXPECT_FALSE(IsOpen("ObtainItemsUI"));

    UIUtil::ShowRewards(ItemData(R::RESOUCE, 1, 1));
    UIUtil::ShowRewards(ItemData(R::RESOUCE, 2, 1));
    // At this point id 1 is on screen and id 2 is waiting. CloseAll has to drop both, and the
    // frame gives a queued window the chance to appear if it were still there.
    controller.CloseAll();
    engine.Frame();
    EXPECT_FALSE(IsOpen("ObtainItemsUI"));
    // Opening at once shows that the queue no longer believes a window is up. If that state
    // survived CloseAll, id 3 would wait for a close that never comes.
    UIUtil::ShowRewards(ItemData(R::RESOUCE, 3, 1));
    EXPECT_EQ(ShownRewardId(), 3);
    // Nothing follows id 3, so id 2 was really discarded and not just postponed.
    Click("ObtainItemsUI/Panel/closeBtn");
    EXPECT_FALSE(IsOpen("ObtainItemsUI"));
}

TEST_F(SharedDialogsTest, AConfirmationContinuesThePopUpChainOnlyWhenAskedTo) {
    // A reference to the fake's counter, so both halves of the test read the live value and not a
    // copy.
    int& chained = chain_->steps;
    UIUtil::ShowConfirm("Sure?");
    engine.Frame();
    ASSERT_TRUE(IsOpen("ConfirmUI"));
    EXPECT_EQ(driver.Find("ConfirmUI/Panel/contentText")->GetComponent<Platform::UI::Text>()->GetText(), "Sure?");
    EXPECT_FALSE(driver.Find("ConfirmUI/Panel/allResourceItem")->ActiveSelf());
    Click("ConfirmUI/Panel/confirmBtn");
    EXPECT_FALSE(IsOpen("ConfirmUI"));
    EXPECT_EQ(chained, 0);

    // Opened through the controller because these properties ask for the chain step, which the
    // plain ShowConfirm above did not take.
    controller.OpenWindow<ConfirmUI>(std::make_shared<ConfirmUIProperties>("Next?", true, true, false));
    engine.Frame();
    EXPECT_FALSE(driver.Find("ConfirmUI/Panel/allResourceItem")->ActiveSelf());  // no role is loaded
    // The close button steps the chain as well, so the step belongs to closing and not to
    // confirming. The total is 1 because the first dialog left it at 0.
    Click("ConfirmUI/Panel/closeBtn");
    EXPECT_FALSE(IsOpen("ConfirmUI"));
    EXPECT_EQ(chained, 1);
}

TEST_F(SharedDialogsTest, SecondaryConfirmAndTipPassTheirValuesOn) {
    UIUtil::ShowSecondaryConfirm("T", "C", "Yes", "No");
    engine.Frame();
    // Comparing all four texts as one vector catches swapped arguments and prints the whole set
    // when one is wrong.
    EXPECT_EQ((std::vector<std::string>{TextAt("SecondaryConfirmUI/Panel/titleText"),
                                        TextAt("SecondaryConfirmUI/Panel/contentText"),
                                        TextAt("SecondaryConfirmUI/Panel/confirmBtn/Label"),
                                        TextAt("SecondaryConfirmUI/Panel/cancelBtn/Label")}),
              (std::vector<std::string>{"T", "C", "Yes", "No"}));
    // With just texts given, the chain step and both currency flags must be off. They are read
    // while the window is still open.
    const auto& full = *driver.Find("SecondaryConfirmUI")->GetComponent<SecondaryConfirmUI>()->properties;
    EXPECT_FALSE(full.NeedCheckNextPop || full.needMoney || full.needDiamond);
    Click("SecondaryConfirmUI/Panel/closeBtn");
    EXPECT_FALSE(IsOpen("SecondaryConfirmUI"));

    // The one-argument form supplies the title and both button labels from the localised shell
    // texts.
    UIUtil::ShowSecondaryConfirm("Only content");
    engine.Frame();
    EXPECT_EQ(TextAt("SecondaryConfirmUI/Panel/titleText"), UIUtil::Local(ShellTexts::KeyConfirmTitle));
    EXPECT_EQ(TextAt("SecondaryConfirmUI/Panel/confirmBtn/Label"), UIUtil::Local(ShellTexts::KeyConfirmButton));
    EXPECT_EQ(TextAt("SecondaryConfirmUI/Panel/cancelBtn/Label"), UIUtil::Local(ShellTexts::KeyCancelButton));

    // No frame runs between the two calls, so the second tip must join the first as a new row and
    // not replace it. Each row keeps its place in the order shown.
    UIUtil::ShowTip("first");
    UIUtil::ShowTip("second");
    EXPECT_EQ(Tips(), (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(Logged({"tip: second"}));
}

TEST_F(SharedDialogsTest, TheUpdateNoticeShowsTheButtonsOfItsLevel) {
    struct Case {
        int level;
        bool pair, single;
    };
    // Level 1 offers confirm and cancel, level 2 a single confirm button. Level 2 comes last
    // because its window stays open after the press, and this test has no further button to close
    // it with.
    for (const Case& c : {Case{1, true, false}, Case{2, false, true}}) {
        controller.OpenWindow<GameUpdateUI>(std::make_shared<GameUpdateUIProperties>(c.level, "New!", "https://store/x"));
        engine.Frame();
        EXPECT_EQ(driver.Find("GameUpdateUI/Panel/confirmBtn")->ActiveSelf(), c.pair) << c.level;
        EXPECT_EQ(driver.Find("GameUpdateUI/Panel/cancelBtn")->ActiveSelf(), c.pair) << c.level;
        EXPECT_EQ(driver.Find("GameUpdateUI/Panel/confirmBtnSingle")->ActiveSelf(), c.single) << c.level;
        Click(c.single ? "GameUpdateUI/Panel/confirmBtnSingle" : "GameUpdateUI/Panel/confirmBtn");
        EXPECT_EQ(Platform::Device::LastOpenedUrl(), "https://store/x");
        // Following the store link leaves the notice up; at level 1 it takes the cancel button to
        // close it.
        EXPECT_TRUE(IsOpen("GameUpdateUI")) << c.level;
        if (c.pair) {
            Click("GameUpdateUI/Panel/cancelBtn");
            EXPECT_FALSE(IsOpen("GameUpdateUI"));
        }
    }
}

TEST_F(SharedDialogsTest, AStoreLinkThatIsNotASecureWebAddressIsNotOpened) {
    // An accepted https link comes first so that the last opened address has a known value. The
    // refused links below must leave exactly that value in place.
    controller.OpenWindow<GameUpdateUI>(std::make_shared<GameUpdateUIProperties>(2, "New!", "https://store/first"));
    engine.Frame();
    Click("GameUpdateUI/Panel/confirmBtnSingle");
    for (const char* link : {"file:///etc/passwd", "http://store/plain"}) {
        // The notice is still open from the previous press, so this call gives an already open
        // window a new link.
        controller.OpenWindow<GameUpdateUI>(std::make_shared<GameUpdateUIProperties>(2, "New!", link));
        engine.Frame();
        // Counted after the window has opened, so the rise below comes from the press and not from
        // showing the notice.
        const auto warnings = Warnings();
        Click("GameUpdateUI/Panel/confirmBtnSingle");
        EXPECT_EQ(Platform::Device::LastOpenedUrl(), "https://store/first") << link;
        EXPECT_GT(Warnings(), warnings) << link;
        EXPECT_TRUE(Logged({link, "not opened"})) << link;
    }
    EXPECT_EQ(driver.Find("GameUpdateUI/Panel/desText")->GetComponent<Platform::UI::Text>()->GetText(), "New!");
}

// One button a test: a quit asked for stays asked for.
void ExpectRegionNoticeQuitsFrom(SharedDialogsTest& test, const std::string& button) {
    test.controller.OpenWindow<ForbidAccountUI>(std::make_shared<ForbidAccountUIProperties>(true));
    test.engine.Frame();
    EXPECT_FALSE(test.driver.Find("ForbidAccountUI/Panel/txtTip")->GetComponent<Platform::UI::Text>()->GetText().empty());
    // Checked before the press so that the press is what asks for the quit. The request is also
    // expected straight after the click, with no frame in between.
    EXPECT_FALSE(test.engine.QuitRequested());
    auto click = test.driver.ClickOn("ForbidAccountUI/Panel/" + button);
    ASSERT_TRUE(click.done) << click.message;
    EXPECT_TRUE(test.engine.QuitRequested()) << button;
}

TEST_F(SharedDialogsTest, TheRegionNoticeQuitsFromItsCloseButton) { ExpectRegionNoticeQuitsFrom(*this, "closeBtn"); }
TEST_F(SharedDialogsTest, TheRegionNoticeQuitsFromItsConfirmButton) { ExpectRegionNoticeQuitsFrom(*this, "confirmBtn"); }

TEST_F(SharedDialogsTest, AHelpTipWithABlankTitleShowsTheFallbackAndWarnsOnce) {
    const auto warnings = Warnings();
    // Two spaces count as blank, so the test for a title looks past whitespace and not just for an
    // empty string. The content is still shown as given.
    UIUtil::ShowHelpTip("  ", "How it works");
    engine.Frame();
    EXPECT_EQ(Warnings(), warnings + 1);
    EXPECT_EQ(driver.Find("HelpTipsUI/bgLayout/titleText")->GetComponent<Platform::UI::Text>()->GetText(),
              ShellTexts::HelpTipFallbackTitle);
    EXPECT_EQ(driver.Find("HelpTipsUI/bgLayout/contentText")->GetComponent<Platform::UI::Text>()->GetText(),
              "How it works");
    Click("HelpTipsUI/closeBtn");
    EXPECT_FALSE(IsOpen("HelpTipsUI"));
}

TEST_F(SharedDialogsTest, TheGoodsTooltipShowsTheItemAndItsSpacerShrinksAsTheTextGrows) {
    const auto warnings = Warnings();
    // Without an item there is nothing to describe: one warning is logged and the window stays
    // closed.
    UIUtil::ShowGoodsTip(std::nullopt);
    EXPECT_EQ(Warnings(), warnings + 1);
    EXPECT_FALSE(IsOpen("GoodsTipsUI"));

    // The config manager is a singleton, so an earlier test in the same process may have loaded
    // this table already.
    if (ConfigManger::Instance().GetTable<ConfGoods>() == nullptr)
        ConfigManger::Instance().LoadTable<ConfGoods>("ConfGoods");
    const ItemData item(R::GOODS, 300001, 1);
    // The owned count of 7 differs from the item's own count of 1, so the "7" read below can come
    // only from the item manager.
    items->goods[300001] = 7;
    UIUtil::ShowGoodsTip(item);
    engine.Frame();
    ASSERT_TRUE(IsOpen("GoodsTipsUI"));
    auto text = [&](const std::string& path) { return driver.Find("GoodsTipsUI/" + path)->GetComponent<Platform::UI::Text>(); };
    EXPECT_EQ(text("bgLayout/head/nameText")->GetText(), item.GetName());
    EXPECT_EQ(text("bgLayout/head/havePanel/haveNumText")->GetText(), "7");
    EXPECT_EQ(text("bgLayout/contentText")->GetText(), item.GetDesc());

    // The layout pass on the window's own widgets, from one line to more than 90 units of text.
    Platform::UI::Text& content = *text("bgLayout/contentText");
    auto& spacer = Platform::UI::RectOf(*driver.Find("GoodsTipsUI/bgLayout/bottomSpace"));
    auto& background = Platform::UI::RectOf(*driver.Find("GoodsTipsUI/bgLayout"));
    // The spacer is 80 high for text under 30 units and 20 high for text of 90 or more. The single
    // line falls in the first range and the five lines in the second.
    for (const char* description : {"Short.", "one\ntwo\nthree\nfour\nfive"}) {
        content.SetText(description);
        // Rebuild has to follow SetText, since the spacer depends on the height of the new text.
        TipLayout::Rebuild(content, spacer, background);
        const float height = content.PreferredHeight();
        EXPECT_FLOAT_EQ(spacer.Size().y, height < 30 ? 80 : 20) << description << " is " << height << " tall";
        // Guards the samples themselves: a height from 30 up to 90 would lie outside the two
        // ranges this test covers, and a font change could move a sample there unnoticed.
        EXPECT_TRUE(height < 30 || height >= 90) << height;
    }
    Click("GoodsTipsUI/closeBtn");
    EXPECT_FALSE(IsOpen("GoodsTipsUI"));
}

TEST_F(SharedDialogsTest, TheEmptyPanelShows) {
    controller.ShowPanel<NpcSay>();
    engine.Frame();
    EXPECT_TRUE(IsOpen("NpcSay"));
}

TEST_F(SharedDialogsTest, ANewTipCutsTheShownOnesStayAndTheWindowClosesWithItsLastRow) {
    // On a clock starting here, "second" arrives at 0.2 s while "first" is still popping in.
    // "first" is cut short and gone at 0.5 s, so the check at 0.55 s finds one row.
    UIUtil::ShowTip("first");
    driver.Advance(0.2);
    UIUtil::ShowTip("second");
    EXPECT_EQ(Tips(), (std::vector<std::string>{"first", "second"}));
    driver.Advance(0.35);  // the first hides at once, 0.3 s
    EXPECT_EQ(Tips(), (std::vector<std::string>{"second"}));
    // "second" pops from 0.2 to 0.5 s, stays until 1.2 s and is gone at 1.5 s. The two checks at
    // 1.45 s and 1.55 s therefore stand on either side of the window's close.
    driver.Advance(0.9);  // the second pops in 0.3 s, stays 0.7 s and hides 0.3 s
    EXPECT_TRUE(IsOpen("TipsUI"));
    driver.Advance(0.1);
    EXPECT_FALSE(IsOpen("TipsUI"));

    const auto warnings = Warnings();
    // An empty tip is refused with one warning, and it must not reopen the window that has just
    // closed.
    UIUtil::ShowTip("");
    EXPECT_EQ(Warnings(), warnings + 1);
    EXPECT_FALSE(IsOpen("TipsUI"));
}

TEST_F(SharedDialogsTest, TheRewardHolderHasTwoRowsUpToEightItemsAndNeverLessThan380) {
    auto& grid = engine.ActiveScene().CreateObject("grid").AddComponent<Platform::UI::GridLayoutGroup>();
    struct Case {
        int items;
        float cell, spacing;
        int padding;
        float height;
    };
    // Four cells make a row and at least two rows are counted. Nine items need three rows: 10 + 10
    // padding, 3 × 180 cells and 2 × 20 spacing give 600. Three items with 100-unit cells reach
    // just 210, so the minimum of 380 applies.
    for (const Case& c : {Case{1, 180, 20, 10, 400}, Case{8, 180, 20, 10, 400}, Case{9, 180, 20, 10, 600},
                          Case{12, 180, 20, 10, 600}, Case{13, 180, 20, 10, 800}, Case{3, 100, 10, 0, 380}}) {
        grid.cellSize = {140, c.cell};
        grid.spacing = {10, c.spacing};
        grid.paddingTop = grid.paddingBottom = c.padding;
        EXPECT_FLOAT_EQ(ObtainItemsUI::HolderHeight(grid, c.items), c.height) << c.items << " items";
    }

    // Counts the active children and not all of them, because cells from a longer list stay in the
    // holder, hidden, for reuse.
    auto activeCells = [&] {
        GameObject& holder = *driver.Find("ObtainItemsUI/Panel/scrollView/Viewport/itemParent");
        int active = 0;
        for (int i = 0; i < holder.ChildCount(); ++i)
            active += holder.Child(i).ActiveSelf() ? 1 : 0;
        return std::pair{active, Platform::UI::RectOf(holder).Size().y};
    };
    // Nine cells in the shipped template give the same 600 as the nine-item case above. The two
    // items that follow must bring the holder back down to two rows, 400.
    UIUtil::ShowRewards(std::vector<ItemData>(9, ItemData(R::RESOUCE, 1, 5)));
    engine.Frame();
    EXPECT_EQ(activeCells(), (std::pair{9, 600.f}));
    Click("ObtainItemsUI/Panel/closeBtn");
    UIUtil::ShowRewards(std::vector<ItemData>(2, ItemData(R::RESOUCE, 2, 5)));
    engine.Frame();
    EXPECT_EQ(activeCells(), (std::pair{2, 400.f}));  // the same cells, the rest hidden
}

TEST_F(SharedDialogsTest, ASecondPressOnTheRewardCloseBeforeItClosesIsIgnored) {
    UIUtil::ShowRewards(ItemData(R::RESOUCE, 1, 1));
    UIUtil::ShowRewards(ItemData(R::RESOUCE, 2, 1));
    engine.Frame();
    // The driver is used directly because Click would run a frame and finish the close. Both
    // presses land on the window of id 1; if the second one counted, id 2 would be closed too and
    // the final check would read 0.
    ASSERT_TRUE(driver.ClickOn("ObtainItemsUI/Panel/closeBtn").done);
    ASSERT_TRUE(driver.ClickOn("ObtainItemsUI/Panel/closeBtn").done);
    engine.Frame();
    engine.Frame();
    EXPECT_EQ(ShownRewardId(), 2);
}

TEST_F(SharedDialogsTest, AConfirmationRunsTheActionThenClosesThenStepsTheChainOnlyWhenAsked) {
    struct Case {
        const char* button;
        bool needCheckNextPop;
    };
    for (const Case& c : {Case{"confirmBtn", true}, Case{"cancelBtn", true}, Case{"closeBtn", true},
                          Case{"confirmBtn", false}, Case{"cancelBtn", false}}) {
        std::vector<std::string> order;
        // Each callback notes whether the window was open when it ran, so one list proves both the
        // order of the calls and their place around the close. The label is captured by value
        // because the parameter is gone once this lambda returns.
        auto note = [&](const char* what) -> std::function<void()> {
            return [&, what] { order.push_back(std::string(what) + (IsOpen("SecondaryConfirmUI") ? " open" : " closed")); };
        };
        // The list belongs to one case, so the chain callback is set anew in each round to write
        // to the current one.
        chain_->onStep = note("step");
        const bool confirm = std::string_view(c.button) == "confirmBtn";
        // The action goes in the confirm slot for confirmBtn and in the cancel slot for the other
        // two buttons. The closeBtn case therefore shows that closing runs the cancel action.
        controller.OpenWindow<SecondaryConfirmUI>(std::make_shared<SecondaryConfirmUIProperties>(
            "Go on?", confirm ? note("action") : nullptr, confirm ? nullptr : note("action"), c.needCheckNextPop,
            false, true));
        engine.Frame();
        EXPECT_FALSE(driver.Find("SecondaryConfirmUI/allResourceItem")->ActiveSelf());  // no role is loaded
        Click(std::string("SecondaryConfirmUI/Panel/") + c.button);
        // The action sees the window still open, while the chain step comes after it has closed.
        // An action can thus still read the window, and the next pop-up does not meet the old one.
        std::vector<std::string> expected{"action open"};
        if (c.needCheckNextPop)
            expected.push_back("step closed");
        EXPECT_EQ(order, expected) << c.button << (c.needCheckNextPop ? " stepping" : "");
        // A second press finds the window gone: one action, one step.
        EXPECT_FALSE(driver.ClickOn(std::string("SecondaryConfirmUI/Panel/") + c.button).done);
        EXPECT_EQ(order.size(), expected.size());
    }
}

TEST_F(SharedDialogsTest, TheWaitingOverlayHidesAfterItsTimeOutInRealTimeAndOtherwiseStays) {
    // At half speed a timeout measured in game time would need 6 s to pass. The overlay has to be
    // gone 3.1 s in, which holds only if it counts real time.
    engine.SetTimeScale(0.5f);
    // Zero and negative timeouts mean no timeout: those overlays are still up after 2.9 + 0.2 + 7
    // = 10.1 s.
    for (float timeout : {3.f, -1.f, 0.f}) {
        controller.ShowPanel<WaitingUI>(std::make_shared<WatingUIProperties>(timeout));
        driver.Advance(2.9);
        EXPECT_TRUE(IsOpen("WaitingUI")) << timeout;
        const std::string dots = TextAt("WaitingUI/dotText");
        // The dots are animated, so the exact number is left open: one to six characters, all of
        // them dots.
        EXPECT_TRUE(!dots.empty() && dots.size() <= 6 && dots.find_first_not_of('.') == std::string::npos) << dots;
        driver.Advance(0.2);
        EXPECT_EQ(IsOpen("WaitingUI"), timeout <= 0) << timeout;
        driver.Advance(7);
        EXPECT_EQ(IsOpen("WaitingUI"), timeout <= 0) << timeout;
        // Clears the overlay for the next round. After the 3 s case it has already hidden itself.
        controller.HidePanel<WaitingUI>();
    }
    engine.SetTimeScale(1);
}

TEST_F(SharedDialogsTest, TheFirstCoolDownRowIsLightAndTheSecondDark) {
    ConfigManger::Instance().LoadTable<ConfMatchCD>("ConfMatchCD");
    const auto& rows = ConfigManger::Instance().GetTable<ConfMatchCD>()->GetList();
    // Stops the test here if the table is too short, since the loop indexes rows 0 and 1 directly.
    ASSERT_GE(rows.size(), 2u);
    for (int index : {0, 1}) {
        auto loaded = Platform::UI::UITemplates::LoadRow(engine.ActiveScene(), "MatchCdItem");
        ASSERT_NE(loaded.root, nullptr);
        auto& row = *loaded.root->GetComponent<MatchCdItem>();
        const auto& conf = rows[static_cast<std::size_t>(index)];
        // The index decides between the light and the dark background, while the texts come from
        // the config row.
        row.SetData(index, MatchCdItemData(conf, index));
        EXPECT_EQ(row.lightImage->ActiveSelf(), index == 0);
        EXPECT_EQ(row.darkImage->ActiveSelf(), index == 1);
        EXPECT_EQ(row.matchName->GetText(), conf->SeasonName());
        EXPECT_EQ(row.times->GetText(), conf->CdName());
        EXPECT_EQ(row.canWatchAd->GetText(),
                  UIUtil::Local(conf->CanClear ? FlowTexts::KeyCanClearByDiamond : FlowTexts::KeyCanClearByVideo));
    }
}

TEST_F(SharedDialogsTest, ARewardCellWithoutItsRowShowsThePlaceholderAndSaysWhichRow) {
    // Both tables are loaded so that the failure below is a missing row and not a missing table.
    ConfigManger::Instance().LoadTable<ConfGoods>("ConfGoods");
    ConfigManger::Instance().LoadTable<ConfResource>("ConfResource");
    ScopedFill<FakeIcons> icons{FoundationPorts::Icons};
    auto loaded = Platform::UI::UITemplates::LoadRow(engine.ActiveScene(), "RewardItem");
    ASSERT_NE(loaded.root, nullptr);
    auto& cell = *loaded.root->GetComponent<RewardItem>();

    const auto errors = Errors();
    // No goods row has this id. The cell falls back to the default icon and logs one error, yet
    // still shows its count of 3.
    cell.SetData(ItemData(R::GOODS, 987654, 3));
    EXPECT_EQ(Errors(), errors + 1);
    EXPECT_TRUE(Logged({"ConfGoods", "987654"}));
    EXPECT_EQ(cell.iconImage->sprite, IconUtil::DirectSpritePath::DEFAULT_ICON);
    EXPECT_EQ(cell.countText->GetText(), "3");

    // The same cell is filled again with an item that has its row, so the error total stays where
    // it was and the placeholder state must not linger.
    cell.SetData(ItemData(ConfResourceEnum::MONEY, 2000));
    EXPECT_EQ(Errors(), errors + 1);
    // The name is compared with that of a single unit, so it must not depend on the amount.
    EXPECT_EQ(cell.nameText->GetText(), ItemData(ConfResourceEnum::MONEY, 1).GetName());
    EXPECT_EQ(cell.countText->GetText(), "2,000");  // the shared count format
    EXPECT_TRUE(loaded.root->ActiveSelf());
    // No item hides the whole cell but keeps the object.
    cell.SetData(std::nullopt);
    EXPECT_FALSE(loaded.root->ActiveSelf());
}

}  // namespace
}  // namespace Pellagon::Testing
