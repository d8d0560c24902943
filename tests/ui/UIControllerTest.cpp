// UIController: screens opened and closed by class, the loading screen at start, and closing all.
#include "ShellTestFixture.h"

#include "foundation/startup/LoadManager.h"
#include "ui/screens/ScreenTypes.h"
#include "ui/screens/flow/startup/LoadingUI.h"
#include "ui/shell/UIController.h"

namespace Pellagon::Testing {
namespace {

class UIControllerTest : public ShellTest {
public:
    // The controller member is built before this body runs, but it does its start work on the
    // first frame. The screen types and the settings must therefore be in place before
    // engine.Frame().
    UIControllerTest() {
        RegisterScreenTypes();
        // Not started, so the loading screen waits.
        engine.ActiveScene().CreateObject("start").AddComponent<LoadManager>().SetEnabled(false);
        controller.defaultUISettings = UISettings::Load();
        engine.Frame();
    }

    UIController& controller = engine.ActiveScene().CreateObject("ui").AddComponent<UIController>();
};

// Has no registration at all, so showing it must fail.
class Unlisted : public AWindowController<> {};

// Nothing here asks for a screen: the single frame in the constructor is enough for the controller
// to build its frame and show the loading panel.
TEST_F(UIControllerTest, TheSceneStartMakesTheFrameAndShowsTheLoadingScreen) {
    ASSERT_NE(controller.uiFrame, nullptr);
    EXPECT_TRUE(controller.IsPanelShow<LoadingUI>());
    EXPECT_NE(controller.GetPanel<LoadingUI>(), nullptr);
    EXPECT_EQ(UIController::ScreenIdOf<LoadingUI>(), "LoadingUI");
}

// Gets its registration inside the test but has no template, the opposite case to TestPopup.
class Untemplated : public AWindowController<> {};

// Buttons to screens not in the game yet ask this, so a registration without its template, or
// a template without its registration, must both count as missing.
TEST_F(UIControllerTest, AScreenCanOpenOnlyWithItsTypeRegisteredAndItsTemplateShipped) {
    UIController::RegisterScreenType<Untemplated>();
    EXPECT_TRUE(UIController::CanOpen<LoadingUI>());
    EXPECT_FALSE(UIController::CanOpen<Untemplated>());
    EXPECT_FALSE(UIController::CanOpen("TestPopup"));  // template shipped, type never registered
    // A path that leads to a known screen's name is still not that screen's id.
    EXPECT_FALSE(UIController::CanOpen("../screens/LoadingUI"));
}

// The returned name is just the id that was asked for and says nothing about success. A caller
// that needs to know must ask IsPanelShow.
TEST_F(UIControllerTest, ShowPanelGivesTheClassNameEvenWhenTheShowFails) {
    std::uint64_t errors = Errors();
    EXPECT_EQ(controller.ShowPanel<Unlisted>(), "Unlisted");
    EXPECT_EQ(Errors(), errors + 1);
    EXPECT_EQ(controller.ShowPanel<TestPanel>(), "TestPanel");
    EXPECT_TRUE(controller.IsPanelShow<TestPanel>());
}

// HidePanel looks in the panel layer alone, so a window's id gives an error and the window stays
// up. CloseWindow does hide a panel, and an empty id is a warning, not an error.
TEST_F(UIControllerTest, HidePanelLeavesAWindowOpenAndCloseWindowHidesAPanel) {
    controller.OpenWindow<TestWindow>();
    std::uint64_t errors = Errors();
    controller.HidePanel<TestWindow>();
    EXPECT_EQ(Errors(), errors + 1) << "a window's id is unknown to the panel layer";
    EXPECT_TRUE(Screen<TestWindow>(*controller.uiFrame, "TestWindow").Object().ActiveSelf());

    controller.ShowPanel<TestPanel>();
    controller.CloseWindow<TestPanel>();
    EXPECT_FALSE(controller.IsPanelShow<TestPanel>());

    std::uint64_t warnings = Warnings();
    controller.HidePanel("");
    EXPECT_EQ(Warnings(), warnings + 1);
}

TEST_F(UIControllerTest, CloseAllHidesEveryWindowTwiceAndKeepsTheQueue) {
    controller.OpenWindow<TestWindow>();
    // With TestWindow open, this window waits in the queue, which gives CloseAll something to
    // leave behind.
    controller.OpenPanel("QueuedWindow");
    auto& window = Screen<TestWindow>(*controller.uiFrame, "TestWindow");
    // Clears the calls recorded while opening, so the list below holds just what CloseAll caused.
    window.calls.clear();
    controller.CloseAll();
    // Listeners are removed once although hiding runs twice, so a window's WhileHiding must stand
    // being called again.
    EXPECT_EQ(window.calls, (std::vector<std::string>{"RemoveListeners", "WhileHiding", "WhileHiding"}));
    EXPECT_FALSE(controller.IsPanelShow<LoadingUI>());
    EXPECT_EQ(controller.uiFrame->WindowLayer()->Queue().size(), 1u);
    EXPECT_TRUE(controller.uiFrame->WindowLayer()->History().empty());
}

TEST_F(UIControllerTest, AWindowOpenedByClassClosesFromItsButton) {
    EXPECT_TRUE(controller.OpenWindow<ClosableWindow>());
    engine.Frame();
    auto click = driver.ClickOn("ClosableWindow/closeBtn");
    EXPECT_TRUE(click.done) << click.message;
    EXPECT_FALSE(driver.Find("ClosableWindow")->ActiveSelf());
    // Hiding the object is not enough: the layer must also forget the window as its current one.
    EXPECT_EQ(controller.uiFrame->WindowLayer()->CurrentWindow, nullptr);
}

}  // namespace
}  // namespace Pellagon::Testing
