// The screen contract: the order of the hooks, the merge of a caller's record with the template's,
// the safe-area fit, and the transitions.
#include "ShellTestFixture.h"

#include "platform/effects/ClipAnimation.h"
#include "ui/shell/frame/LegacyAnimationScreenTransition.h"
#include "ui/shell/frame/SimpleFadeTransition.h"

namespace Pellagon::Testing {
namespace {

using ScreenContractTest = ShellTest;
using Calls = std::vector<std::string>;

// The order matters to screens that override the hooks: the record is stored first, the layout is
// fixed and fitted, the properties are applied, and listeners come after that, with AfterActive
// last.
TEST_F(ScreenContractTest, HooksRunInOrderAndListenersAreAddedOncePerShowing) {
    UIFrame& frame = MakeFrame();
    auto& panel = Screen<TestPanel>(frame, "TestPanel");
    int finished = 0;
    panel.SetInTransitionFinished([&](IUIScreenController&) { ++finished; });

    panel.Show(std::make_shared<TestPanelProperties>());
    EXPECT_EQ(panel.calls, (Calls{"SetProperties", "HierarchyFixOnShow", "OnFitScreen", "OnPropertiesSet",
                                  "AddListeners", "AfterActive"}));
    EXPECT_TRUE(panel.IsVisible());
    // No time has been advanced, so a panel without a transition reports its end from inside Show.
    EXPECT_EQ(finished, 1);

    panel.calls.clear();
    // With no record passed, SetProperties is skipped and the screen keeps the one it has; the fit
    // and OnPropertiesSet still run again, so both have to bear repeating.
    panel.Show();
    EXPECT_EQ(panel.calls, (Calls{"HierarchyFixOnShow", "OnFitScreen", "OnPropertiesSet", "AfterActive"}))
        << "an active screen is shown again without listeners added twice";
    EXPECT_EQ(finished, 2) << "and finishes at once";

    panel.calls.clear();
    panel.Hide(false);
    // A second Hide runs WhileHiding again but does not remove the listeners twice, so code in
    // WhileHiding must stand being called on a screen that is already hidden.
    panel.Hide(false);
    EXPECT_EQ(panel.calls, (Calls{"RemoveListeners", "WhileHiding", "WhileHiding"}));
    EXPECT_FALSE(panel.activeWhileHiding) << "without animation the screen is inactive before WhileHiding";
    EXPECT_FALSE(panel.IsVisible());
}

TEST_F(ScreenContractTest, APanelKeepsItsTemplatesPriorityOrderAndFitArea) {
    UIFrame& frame = MakeFrame();
    auto& panel = Screen<TestPanel>(frame, "TestPanel");
    // Priority, sibling and fit area are set to values that differ from the template's, so each
    // one taken over shows. The title has no such rule and stays the caller's.
    auto record = std::make_shared<TestPanelProperties>();
    record->priority = PanelPriority::Blocker;
    record->sibling = PanelSibling::Last;
    record->fitPanel = nullptr;
    record->title = "caller";
    frame.ShowScreen("TestPanel", record);
    // The merge writes into the caller's own object and not into a copy, so a record that is used
    // again for another screen carries this template's priority, sibling and fit area with it.
    ASSERT_EQ(panel.Properties(), record) << "the screen holds the caller's record";
    EXPECT_EQ(record->priority, PanelPriority::Prioritary);
    EXPECT_EQ(record->sibling, PanelSibling::First);
    EXPECT_EQ(record->fitPanel, &Platform::UI::RectOf(*panel.Object().FindChild("Top")));
    EXPECT_EQ(record->title, "caller");
    EXPECT_EQ(panel.Object().SiblingIndex(), 0) << "First goes first";
}

TEST_F(ScreenContractTest, AWindowTakesTheTemplatesRulesUnlessTheCallerSuppressesThem) {
    // The last three fields are the expected results. With suppress set, the values the caller
    // wrote survive; without it all three come from the template.
    struct Case {
        bool suppress;
        bool popup, hideOnForegroundLost;
        WindowPriority queue;
    };
    // OtherWindow's template: no popup, kept on foreground loss, forced to the foreground.
    for (Case c : {Case{true, true, true, WindowPriority::Enqueue}, Case{false, false, false, WindowPriority::ForceForeground}}) {
        UIFrame& frame = MakeFrame();
        // The three arguments are the queue priority, hiding on foreground loss and suppression.
        // Each of the caller's values is the opposite of OtherWindow's template, so both outcomes
        // can be told apart.
        auto record = std::make_shared<WindowProperties>(WindowPriority::Enqueue, true, c.suppress);
        record->isPopup = true;
        frame.ShowScreen("OtherWindow", record);
        auto& window = Screen<TestWindow>(frame, "OtherWindow");
        EXPECT_EQ(window.IsPopup(), c.popup) << c.suppress;
        EXPECT_EQ(window.HideOnForegroundLost(), c.hideOnForegroundLost) << c.suppress;
        EXPECT_EQ(window.WindowPriority(), c.queue) << c.suppress;
        // Each case makes its own frame, so the old one is destroyed and an engine frame is run
        // before the next begins.
        frame.Object().OwnerScene().Destroy(frame.Object());
        engine.Frame();
    }
}

// The constructors do not share one default: a plain record hides on foreground loss, while the
// one taking a bool and the one taking a priority leave that off unless told otherwise. A single
// bool argument means suppression, not hiding.
TEST_F(ScreenContractTest, TheRecordConstructorsGiveTheirDefaults) {
    WindowProperties plain;
    EXPECT_TRUE(plain.hideOnForegroundLost);
    EXPECT_EQ(plain.windowQueuePriority, WindowPriority::ForceForeground);
    WindowProperties suppressed(true);
    EXPECT_FALSE(suppressed.hideOnForegroundLost);
    EXPECT_TRUE(suppressed.suppressTemplateProperties);
    WindowProperties queued(WindowPriority::Enqueue);
    EXPECT_FALSE(queued.hideOnForegroundLost);
    EXPECT_EQ(queued.windowQueuePriority, WindowPriority::Enqueue);
    EXPECT_FALSE(queued.isPopup || queued.suppressTemplateProperties);
}

// The type is checked before any hook runs, so a refused record leaves the call list empty and the
// panel inactive. The log has to name the screen, the type given and the type wanted.
TEST_F(ScreenContractTest, ARecordOfAnotherTypeIsRefusedNamingBothTypes) {
    UIFrame& frame = MakeFrame();
    auto& panel = Screen<TestPanel>(frame, "TestPanel");
    std::uint64_t errors = Errors();
    panel.Show(std::make_shared<PanelProperties>());
    EXPECT_EQ(Errors(), errors + 1);
    EXPECT_TRUE(Logged({"TestPanel", "UIFramework::PanelProperties", "TestPanelProperties"}));
    EXPECT_FALSE(panel.Object().ActiveSelf());
    EXPECT_TRUE(panel.calls.empty());
}

// Reading goes on field by field past a bad one: two fields fail with an error each, the screen
// still loads, and the title, which does fit, is read.
TEST_F(ScreenContractTest, ATemplateRecordThatDoesNotFitNamesTemplateAndFieldAndKeepsDefaults) {
    std::uint64_t errors = Errors();
    auto loaded = Platform::UI::UITemplates::LoadScreen(engine.ActiveScene(), "BadProperties");
    ASSERT_NE(loaded.root, nullptr);
    EXPECT_EQ(Errors(), errors + 2);
    EXPECT_TRUE(Logged({"BadProperties.json", "isPopup"}));
    EXPECT_TRUE(Logged({"BadProperties.json", "priority", "keeps its default"}));
    auto& panel = *loaded.root->GetComponent<TestPanel>();
    EXPECT_EQ(panel.Priority(), PanelPriority::None);
    EXPECT_EQ(panel.Properties()->title, "kept");
}

TEST_F(ScreenContractTest, TheFitAreaStaysBelowTheUnsafeTop) {
    struct Case {
        float safeY;
        float top;
    };
    // The template is 720 units wide here, so 90 px becomes 90 * 720 / 1080 = 60. The offset is
    // negative because the area's top edge moves down from its anchor.
    for (Case c : {Case{0, 0}, Case{90, -60}}) {  // 90 px of a 1080 px wide screen is 60 design units
        engine.SetScreen({1080, 1920});
        // The y of the safe area counts from the top of the screen, so the height shrinks by the
        // same amount to keep the bottom edge at 1920.
        engine.SetSafeArea(Platform::Engine::ScreenRect{0, c.safeY, 1080, 1920 - c.safeY});
        auto loaded = Platform::UI::UITemplates::LoadScreen(engine.ActiveScene(), "TestPanel");
        auto& panel = *loaded.root->GetComponent<TestPanel>();
        // The fit happens while showing, in OnFitScreen, so the screen and safe area must be set
        // before this call.
        panel.Show();
        auto& area = Platform::UI::RectOf(*loaded.root->FindChild("Top"));
        EXPECT_FLOAT_EQ(area.OffsetMax().y, c.top) << c.safeY;
        EXPECT_FLOAT_EQ(area.OffsetMax().x, -12) << "x kept";
    }
}

TEST_F(ScreenContractTest, AFadeRunsOverItsDurationAndFinishesAPreviousOneFirst) {
    GameObject& screen = engine.ActiveScene().CreateObject("screen");
    auto& fade = screen.AddComponent<SimpleFadeTransition>();
    fade.fadeDuration = 0.5f;
    int first = 0, second = 0;
    fade.Animate(Platform::UI::RectOf(screen), [&] { ++first; });
    // The object was created without a CanvasGroup, so the transition has supplied it, and alpha
    // is 0 before any time has passed.
    auto& group = *screen.GetComponent<Platform::UI::CanvasGroup>();
    EXPECT_EQ(group.alpha, 0);
    // Half of the 0.5 s duration has gone by; the tolerance leaves room for the size of the frame
    // steps.
    driver.Advance(0.25);
    EXPECT_NEAR(group.alpha, 0.5, 0.05);
    // The first callback has to run inside this call. If a replaced fade dropped its callback,
    // whoever waits for that transition would never hear of its end.
    fade.Animate(Platform::UI::RectOf(screen), [&] { ++second; });
    EXPECT_EQ(first, 1) << "the running fade is finished first";
    // The new fade counts its full 0.5 s from its own start, so 0.6 s is enough to end it at alpha
    // 1.
    driver.Advance(0.6);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(group.alpha, 1);
}

TEST_F(ScreenContractTest, AClipTransitionCallsBackAfterTheClipOrAtOnceWithoutAnAnimation) {
    GameObject& holder = engine.ActiveScene().CreateObject("transition");
    auto& transition = holder.AddComponent<Examples::LegacyAnimationScreenTransition>();
    transition.clip.length = 0.5f;
    GameObject& bare = engine.ActiveScene().CreateObject("bare");
    int calls = 0;
    std::uint64_t errors = Errors();
    // The object has no animation to play, so the callback runs before Animate returns, together
    // with one error naming the object. The call count is therefore 1 when the second half starts.
    transition.Animate(Platform::UI::RectOf(bare), [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Errors(), errors + 1);
    EXPECT_TRUE(Logged({"bare", "clip animation"}));

    GameObject& animated = engine.ActiveScene().CreateObject("animated");
    auto& animation = animated.AddComponent<Platform::ClipAnimation>();
    transition.Animate(Platform::UI::RectOf(animated), [&] { ++calls; });
    EXPECT_TRUE(animation.IsPlaying());
    // The clip lasts 0.5 s: at 0.3 s the callback has not come yet, and at 0.6 s it has come once.
    driver.Advance(0.3);
    EXPECT_EQ(calls, 1);
    driver.Advance(0.3);
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace Pellagon::Testing
