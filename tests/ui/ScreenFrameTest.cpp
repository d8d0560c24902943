// The screen frame: registration from the settings, para-layers, loading on demand, and the
// window layer's queue, history, popups and input block.
#include "ShellTestFixture.h"

#include "platform/ui/GraphicRaycaster.h"

namespace Pellagon::Testing {
namespace {

using ScreenFrameTest = ShellTest;

TEST_F(ScreenFrameTest, TheSettingsRegisterTheirScreensAndNameEveryBadOne) {
    // Of the five names, TestPanel and TestWindow register. NoController, Missing and the second
    // TestPanel make one error each, which is the three counted below, and a bad name does not
    // stop the ones after it.
    UISettings settings{"TestFrame", {"TestPanel", "NoController", "Missing", "TestPanel", "TestWindow"}, true};
    std::uint64_t errors = Errors();
    UIFrame* frame = settings.CreateUIInstance();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(Errors(), errors + 3);
    EXPECT_TRUE(Logged({"NoController", "no screen controller"}));
    EXPECT_TRUE(Logged({"Missing.json", "no such file"}));
    EXPECT_TRUE(Logged({"TestPanel", "registered already"}));
    EXPECT_TRUE(frame->IsScreenRegistered("TestPanel"));
    EXPECT_EQ(frame->Kind("TestWindow"), UIFrame::ScreenKind::Window);
    EXPECT_FALSE(Screen<TestPanel>(*frame, "TestPanel").Object().ActiveSelf()) << "registered screens start hidden";
    // The instance was already made when its missing controller was noticed, so refusing it has to
    // remove it from the scene as well.
    EXPECT_EQ(engine.ActiveScene().FindObject("NoController"), nullptr) << "a refused instance is not left behind";
}

// A panel goes to the para-layer that matches its priority, and one whose priority has none falls
// back to the panel layer itself. Among windows, popups get a layer of their own so that they draw
// together with their backdrop.
TEST_F(ScreenFrameTest, EachScreenSitsUnderTheLayerItsKindAndPriorityName) {
    UIFrame& frame = MakeFrame();
    GameObject& panels = *frame.Object().FindChild("PanelLayer");
    GameObject& windows = *frame.Object().FindChild("WindowLayer");
    EXPECT_EQ(Screen<TestPanel>(frame, "TestPanel").Object().Parent(), panels.FindChild("PriorityPanels"));
    EXPECT_EQ(Screen<TestPanel>(frame, "TutorialPanel").Object().Parent(), &panels) << "Tutorial has no para-layer";
    EXPECT_EQ(Screen<TestWindow>(frame, "TestWindow").Object().Parent(), &windows);
    EXPECT_EQ(Screen<TestWindow>(frame, "TestPopup").Object().Parent(), windows.FindChild("PopupLayer"));
}

TEST_F(ScreenFrameTest, AScreenLoadsOnDemandOnceAndAnUnknownIdIsTriedEachTime) {
    UIFrame& frame = MakeFrame();
    EXPECT_TRUE(frame.ShowScreen("ClosableWindow"));
    auto* loaded = frame.WindowLayer()->GetScreen("ClosableWindow");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->ScreenId(), "ClosableWindow");
    EXPECT_TRUE(loaded->IsVisible());
    // Counted after the first load, so a second instance left at the scene's root would show as a
    // larger number.
    std::size_t objects = engine.ActiveScene().Roots().size();
    // Closing hides the window but keeps it registered, which is why the next request finds the
    // same instance.
    frame.CloseWindow("ClosableWindow");
    EXPECT_TRUE(frame.ShowScreen("ClosableWindow"));
    EXPECT_EQ(frame.WindowLayer()->GetScreen("ClosableWindow"), loaded);
    EXPECT_EQ(engine.ActiveScene().Roots().size(), objects) << "the second request loads nothing";

    // A failed load is not remembered: both attempts look again, log one error of their own and
    // leave the id unregistered.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        std::uint64_t errors = Errors();
        EXPECT_FALSE(frame.ShowScreen("Nowhere"));
        EXPECT_EQ(Errors(), errors + 1) << "attempt " << attempt;
        EXPECT_TRUE(Logged({"Nowhere"}));
        EXPECT_FALSE(frame.IsScreenRegistered("Nowhere"));
    }
}

// TestWindow is current, QueuedWindow waits, and OtherWindow forces its way in front, which makes
// two history entries. Closing OtherWindow takes the queue first, and TestWindow returns from the
// history when the queue is empty.
TEST_F(ScreenFrameTest, AQueuedWindowOpensBeforeTheHistoryBringsBackTheOneBelow) {
    UIFrame& frame = MakeFrame();
    WindowUILayer& layer = *frame.WindowLayer();
    auto& first = Screen<TestWindow>(frame, "TestWindow");
    auto& queued = Screen<TestWindow>(frame, "QueuedWindow");
    auto& other = Screen<TestWindow>(frame, "OtherWindow");

    frame.ShowScreen("TestWindow");
    frame.ShowScreen("QueuedWindow");
    // Its priority is Enqueue and a window is already open, so it waits inactive and does not
    // enter the history.
    EXPECT_EQ(layer.Queue().size(), 1u);
    EXPECT_FALSE(queued.Object().ActiveSelf());
    frame.ShowScreen("OtherWindow");
    EXPECT_EQ(layer.CurrentWindow, &other);
    EXPECT_FALSE(first.Object().ActiveSelf()) << "it hides when it loses the foreground";
    EXPECT_EQ(layer.History().size(), 2u);

    frame.CloseWindow("OtherWindow");
    EXPECT_EQ(layer.CurrentWindow, &queued);
    EXPECT_TRUE(layer.Queue().empty());
    frame.CloseWindow("QueuedWindow");
    EXPECT_EQ(layer.CurrentWindow, &first);
    EXPECT_TRUE(first.Object().ActiveSelf());
    // The window brought back uses its old entry and is not pushed again, so the last history
    // entry is the current window.
    ASSERT_EQ(layer.History().size(), 1u);
    EXPECT_EQ(layer.History().back().Screen, &first);
}

TEST_F(ScreenFrameTest, APopupDimsTheBackgroundAndClosingItLeavesTheWindowsAlone) {
    UIFrame& frame = MakeFrame();
    WindowUILayer& layer = *frame.WindowLayer();
    GameObject& backdrop = *frame.Object().Find("WindowLayer/PopupLayer/Backdrop");
    frame.ShowScreen("TestWindow");
    frame.ShowScreen("TestPopup");
    EXPECT_TRUE(backdrop.ActiveSelf());
    // The backdrop sits directly below the popup among its siblings, so it covers what lies
    // beneath and not the popup itself.
    EXPECT_EQ(backdrop.SiblingIndex() + 1, Screen<TestWindow>(frame, "TestPopup").Object().SiblingIndex());
    EXPECT_EQ(layer.CurrentWindow, &Screen<TestWindow>(frame, "TestWindow")) << "a popup is never current";

    // A popup is closed although it is not the current window, and neither the current window nor
    // its history entry is touched.
    frame.CloseWindow("TestPopup");
    EXPECT_FALSE(backdrop.ActiveSelf());
    EXPECT_EQ(layer.CurrentWindow, &Screen<TestWindow>(frame, "TestWindow"));
    EXPECT_EQ(layer.History().size(), 1u);

    std::uint64_t warnings = Warnings();
    // A window that is neither a popup nor current cannot be closed this way. The request is
    // ignored with a warning that names it and the current window, and the history stays as it
    // was.
    frame.CloseWindow("OtherWindow");
    EXPECT_EQ(Warnings(), warnings + 1);
    EXPECT_TRUE(Logged({"OtherWindow", "TestWindow"}));
    EXPECT_EQ(layer.History().size(), 1u);
}

TEST_F(ScreenFrameTest, ReopeningTheCurrentWindowShowsItAfreshWithASecondHistoryEntry) {
    UIFrame& frame = MakeFrame();
    auto& window = Screen<TestWindow>(frame, "TestWindow");
    frame.ShowScreen("TestWindow");
    // Cleared so that the first recorded call belongs to the second request: RemoveListeners comes
    // from hiding, so the window is hidden before it is shown again.
    window.calls.clear();
    std::uint64_t warnings = Warnings();
    frame.ShowScreen("TestWindow");
    EXPECT_EQ(Warnings(), warnings + 1);
    EXPECT_EQ(frame.WindowLayer()->History().size(), 2u);
    EXPECT_EQ(window.calls.front(), "RemoveListeners") << "hidden first";
    EXPECT_TRUE(window.Object().ActiveSelf());
}

TEST_F(ScreenFrameTest, HidingAllEmptiesTheHistoryAndKeepsTheQueue) {
    UIFrame& frame = MakeFrame();
    frame.ShowScreen("TestWindow");
    frame.ShowScreen("QueuedWindow");
    // Hiding everything does not let the queue move on: no window is current afterwards, and
    // QueuedWindow still waits.
    frame.HideAll();
    WindowUILayer& layer = *frame.WindowLayer();
    EXPECT_EQ(layer.CurrentWindow, nullptr);
    EXPECT_TRUE(layer.History().empty());
    EXPECT_EQ(layer.Queue().size(), 1u);
    EXPECT_FALSE(Screen<TestWindow>(frame, "TestWindow").Object().ActiveSelf());
}

// Input goes off inside the show or close call itself and comes back when the transition reports
// its end, so no tap reaches a window that is half faded.
TEST_F(ScreenFrameTest, InputIsBlockedWhileAWindowFadesInOrOut) {
    UIFrame& frame = MakeFrame();
    auto& raycaster = *frame.Object().GetComponent<Platform::UI::GraphicRaycaster>();
    auto& window = Screen<TestWindow>(frame, "FadeWindow");
    frame.ShowScreen("FadeWindow");
    EXPECT_FALSE(raycaster.Enabled());
    // The fade lasts longer than 0.1 s and ends by 0.3 s, so the two steps look once during it and
    // once after it.
    driver.Advance(0.1);
    EXPECT_FALSE(raycaster.Enabled());
    driver.Advance(0.2);
    EXPECT_TRUE(raycaster.Enabled());
    EXPECT_TRUE(window.IsVisible());

    frame.CloseWindow("FadeWindow");
    EXPECT_FALSE(raycaster.Enabled());
    driver.Advance(0.3);
    EXPECT_TRUE(raycaster.Enabled());
    EXPECT_FALSE(window.Object().ActiveSelf());
    EXPECT_FALSE(window.IsVisible());
    // The window is inactive by then, so the restored alpha is not seen; left at 0, it would make
    // a later showing without a fade invisible.
    EXPECT_EQ(window.Object().GetComponent<Platform::UI::CanvasGroup>()->alpha, 1) << "a fade-out ends at alpha 1";
}

TEST_F(ScreenFrameTest, ADestroyedWindowLeavesTheRegistryTheHistoryAndTheQueue) {
    UIFrame& frame = MakeFrame();
    WindowUILayer& layer = *frame.WindowLayer();
    auto& window = Screen<TestWindow>(frame, "TestWindow");
    frame.ShowScreen("TestWindow");
    frame.ShowScreen("QueuedWindow");
    // A weak pointer does not keep the window alive, so its expiry below proves that neither the
    // registry nor the history still owns it.
    std::weak_ptr<Platform::Component> held = window.weak_from_this();
    // Looked up before anything is destroyed, because the frame forgets a screen once its object
    // is gone.
    GameObject& queued = Screen<TestWindow>(frame, "QueuedWindow").Object();
    engine.ActiveScene().Destroy(window.Object());
    engine.ActiveScene().Destroy(queued);
    // Destroyed objects are let go by the end of this frame, so the checks come after it.
    engine.Frame();
    EXPECT_TRUE(held.expired());
    EXPECT_FALSE(frame.IsScreenRegistered("TestWindow"));
    EXPECT_FALSE(frame.IsScreenRegistered("QueuedWindow"));
    EXPECT_EQ(layer.CurrentWindow, nullptr);
    EXPECT_TRUE(layer.History().empty());
    EXPECT_TRUE(layer.Queue().empty());
    EXPECT_TRUE(frame.ShowScreen("OtherWindow")) << "the layer goes on";
}

TEST_F(ScreenFrameTest, PropertiesOfTheOtherKindArriveAsNone) {
    UIFrame& frame = MakeFrame();
    std::uint64_t errors = Errors();
    // A record of the other kind is dropped without an error, and the panel shows with its
    // template's record. A record of the right kind but the wrong type is refused instead, and the
    // panel stays hidden.
    EXPECT_TRUE(frame.ShowScreen("TestPanel", std::make_shared<WindowProperties>()));
    auto& panel = Screen<TestPanel>(frame, "TestPanel");
    EXPECT_EQ(Errors(), errors);
    EXPECT_TRUE(panel.IsVisible());
    EXPECT_EQ(panel.Properties()->title, "template");
}

}  // namespace
}  // namespace Pellagon::Testing
