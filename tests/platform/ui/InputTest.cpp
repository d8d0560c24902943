// Pointer input through the hit test: what takes a press, what passes it on, and drags.
#include "UITestFixture.h"

#include "platform/ActionScope.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/InputField.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Pellagon::Platform::UI::Testing {
namespace {

using InputTest = UITest;

// The listener keeps a pointer to this object, so a Clicks must stay in place and alive, uncopied,
// for as long as its button may be clicked.
struct Clicks {
    int count = 0;
    void Watch(Button& button) {
        button.onClick.Add([this] { ++count; });
    }
};

// The Image gives the hit test a graphic to land on and the Button answers the click. The name
// ends the path the driver looks up: a box "back" on the canvas is found as Canvas/back.
GameObject& ButtonBox(GameObject& parent, const std::string& name, Rect area, Clicks& clicks) {
    GameObject& node = UITest::Box(parent, name, area);
    node.AddComponent<Image>();
    clicks.Watch(node.AddComponent<Button>());
    return node;
}

// A click's handlers are one action, pressed by the pointer or by code: what they defer runs once,
// after the last of them.
TEST_F(InputTest, AClicksHandlersAreOneAction) {
    GameObject& root = CanvasRoot();
    Clicks clicks;
    Button& button = *ButtonBox(root, "button", {100, 100, 200, 100}, clicks).GetComponent<Button>();
    std::vector<std::string> ran;
    // Both handlers defer an "end". If each handler were an action of its own, one click would
    // give first, end, second, end; as one action it gives first, second, end, end.
    for (const char* handler : {"first", "second"})
        button.onClick.Add([&ran, handler] {
            ran.emplace_back(handler);
            ActionScope::Defer([&ran] { ran.emplace_back("end"); });
        });
    EXPECT_TRUE(driver.ClickOn("Canvas/button").done);
    button.Press();
    // The first four entries come from the driver's click and the last four from Press(), so the
    // first click's deferred work is finished before the second click starts.
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "end", "end", "first", "second", "end", "end"}));
}

TEST_F(InputTest, APopupsBackdropBlocksTheScreenBelow) {
    GameObject& screen = Screen("ListScreen");
    Clicks below, close;
    below.Watch(*driver.Find("ListScreen/Scroll/Content/row0/goBtn")->GetComponent<Button>());
    close.Watch(*driver.Find("ListScreen/Popup/closeBtn")->GetComponent<Button>());
    // Clicking once with the popup closed proves that the button can be reached, so the refusal
    // further down can be put down to the backdrop.
    EXPECT_TRUE(driver.ClickOn("ListScreen/Scroll/Content/row0/goBtn").done);
    EXPECT_EQ(below.count, 1);

    screen.FindChild("Backdrop")->SetActive(true);
    screen.FindChild("Popup")->SetActive(true);
    UIDriver::Click blocked = driver.ClickOn("ListScreen/Scroll/Content/row0/goBtn");
    EXPECT_FALSE(blocked.done);
    // A refused click names the object that took the press instead, which shows that the backdrop
    // stopped it and not a missing or inactive button.
    EXPECT_NE(blocked.message.find("ListScreen/Backdrop"), std::string::npos) << blocked.message;
    EXPECT_EQ(below.count, 1);
    EXPECT_TRUE(driver.ClickOn("ListScreen/Popup/closeBtn").done);
    EXPECT_EQ(close.count, 1);
}

TEST_F(InputTest, ADisabledRayCasterOrAGroupThatLetsInputThroughLeavesItsCanvasDead) {
    GameObject& root = CanvasRoot();
    Clicks clicks;
    ButtonBox(root, "button", {100, 100, 200, 100}, clicks);
    root.GetComponent<GraphicRaycaster>()->SetEnabled(false);
    EXPECT_FALSE(driver.ClickOn("Canvas/button").done);
    // The raycaster goes back on before the group is tried, so the next failed click has the group
    // as its one cause.
    root.GetComponent<GraphicRaycaster>()->SetEnabled(true);
    root.AddComponent<CanvasGroup>().blocksRaycasts = false;
    EXPECT_FALSE(driver.ClickOn("Canvas/button").done);
    root.GetComponent<CanvasGroup>()->blocksRaycasts = true;
    // The two flags differ: blocksRaycasts decides whether the hit test sees the canvas's
    // graphics, interactable whether the button acts. That is why done is true here while the
    // count stays 0: done reports who took the press, not that onClick ran.
    root.GetComponent<CanvasGroup>()->interactable = false;
    EXPECT_TRUE(driver.ClickOn("Canvas/button").done) << "not interactable still takes the press";
    EXPECT_EQ(clicks.count, 0) << "but does not click";
}

TEST_F(InputTest, APixelUnderTheAlphaThresholdPassesTheClickOn) {
    GameObject& root = CanvasRoot();
    Clicks back, round;
    ButtonBox(root, "back", {100, 100, 200, 200}, back);
    // The circle covers the same square as "back" and comes after it, so it gets every press that
    // its own alpha test does not turn down.
    GameObject& circle = ButtonBox(root, "circle", {100, 100, 200, 200}, round);
    Image& image = *circle.GetComponent<Image>();
    image.sprite = "Test/circle";  // transparent in its corners
    image.alphaHitTestMinimumThreshold = 0.1f;
    // The presses below go straight to the event system instead of through the driver, so the
    // boxes are laid out by hand first.
    ui.LayoutPass();
    auto pressAt = [&](Vec2 p) {
        ui.Events().PointerDown(p);
        ui.Events().PointerUp(p);
    };
    // The square runs from 100 to 300 with its centre at 200, so this point is about 134 units
    // from the centre, outside a circle of radius 100. The alpha there is below 0.1 and the press
    // falls to "back".
    pressAt({105, 105});  // a corner
    EXPECT_EQ(back.count, 1);
    EXPECT_EQ(round.count, 0);
    pressAt({200, 200});  // the middle
    EXPECT_EQ(round.count, 1);
}

TEST_F(InputTest, ANewSiblingIndexChangesWhatTakesThePress) {
    GameObject& root = CanvasRoot();
    Clicks first, second;
    GameObject& a = ButtonBox(root, "a", {100, 100, 200, 200}, first);
    // The boxes overlap between 150 and 300 on both axes, so (200, 200) lies in both and sibling
    // order alone decides. The later sibling "b" takes the first press.
    ButtonBox(root, "b", {150, 150, 200, 200}, second);
    ui.LayoutPass();
    ui.Events().PointerDown({200, 200});
    ui.Events().PointerUp({200, 200});
    // No layout pass follows: the new order has to count for the very next press. Each button
    // therefore ends with one click.
    a.SetAsLastSibling();
    ui.Events().PointerDown({200, 200});
    ui.Events().PointerUp({200, 200});
    EXPECT_EQ(second.count, 1);
    EXPECT_EQ(first.count, 1);
}

// The hit test keeps what it walks while the scene stands: each kind of change made since the
// last hit test decides what takes the next one.
TEST_F(InputTest, EachHitTestFollowsTheChangesMadeSinceTheLast) {
    // One change and the name of the object that should be hit after it; make gets the canvas as
    // well because the "covered" case adds to it.
    struct Case {
        const char* change;
        std::function<void(GameObject& canvas, GameObject& top)> make;
        std::string takes;
    };
    Scene& scene = engine.ActiveScene();
    // Both boxes span 100 to 300, so a case hides "top" from (200, 200) or puts something over it.
    // Moved to 400, for example, "top" spans 400 to 600 and misses the point, while "cover" spans
    // 150 to 250 and holds it.
    const std::vector<Case> cases = {
        {"deactivated", [](GameObject&, GameObject& top) { top.SetActive(false); }, "below"},
        {"graphic disabled", [](GameObject&, GameObject& top) { top.GetComponent<Image>()->SetEnabled(false); },
         "below"},
        {"no longer a target", [](GameObject&, GameObject& top) { top.GetComponent<Image>()->raycastTarget = false; },
         "below"},
        {"sent to the back", [](GameObject&, GameObject& top) { top.SetAsFirstSibling(); }, "below"},
        {"destroyed", [&](GameObject&, GameObject& top) { scene.Destroy(top); }, "below"},
        {"moved away", [](GameObject&, GameObject& top) { RectOf(top).SetAnchoredPosition({400, 400}); }, "below"},
        {"moved off the canvas", [](GameObject&, GameObject& top) { top.SetParent(nullptr); }, "below"},
        {"its group lets input through",
         [](GameObject&, GameObject& top) { top.AddComponent<CanvasGroup>().blocksRaycasts = false; }, "below"},
        {"covered", [](GameObject& canvas, GameObject&) { Box(canvas, "cover", {150, 150, 100, 100}).AddComponent<Image>(); },
         "cover"},
    };
    // A miss gives an empty name, so it fails the comparison as a plain mismatch instead of
    // reading an empty optional.
    auto hitAt = [&] {
        ui.LayoutPass();
        std::optional<RaycastResult> hit = ui.Raycast({200, 200});
        return hit ? hit->object->Name() : std::string{};
    };
    for (const Case& c : cases) {
        GameObject& canvas = CanvasRoot();
        Box(canvas, "below", {100, 100, 200, 200}).AddComponent<Image>();
        GameObject& top = Box(canvas, "top", {100, 100, 200, 200});
        top.AddComponent<Image>();
        // This hit test is more than a check of the setup: it makes the hit test walk the scene
        // before the change, so the next call would show up anything stale it had kept.
        ASSERT_EQ(hitAt(), "top");
        c.make(canvas, top);
        EXPECT_EQ(hitAt(), c.takes) << c.change;
        scene.Destroy(canvas);
        // A "top" moved off the canvas is not destroyed along with it and would stay in the scene
        // for the next case. The check reads "top" after Destroy, so it relies on the object still
        // being valid at this point, before the frame runs.
        if (top.Parent() == nullptr)
            scene.Destroy(top);
        engine.Frame();
    }
}

TEST_F(InputTest, ADragFromARowsButtonScrollsTheListWithoutClicking) {
    Screen("ListScreen");
    Clicks clicks;
    clicks.Watch(*driver.Find("ListScreen/Scroll/Content/row1/goBtn")->GetComponent<Button>());
    ScrollRect& scroll = *driver.Find("ListScreen/Scroll")->GetComponent<ScrollRect>();
    engine.Frame();
    float before = scroll.content->AnchoredPosition().y;
    // The normalised position is 1 at the top of the list and 0 at its end, so scrolling down
    // lowers it.
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 1, 1e-3f) << "the list starts at its top";

    // The drag is cut into eight steps of 37.5 units. The first one starts the drag, which leaves
    // 262.5 for the content to move.
    ASSERT_TRUE(driver.Drag("ListScreen/Scroll/Content/row1/goBtn", {0, 300}));
    // The list follows the pointer from where the drag began: the first step, past the threshold.
    EXPECT_NEAR(scroll.content->AnchoredPosition().y, before + 300 - 300.0f / 8, 0.5f);
    EXPECT_EQ(clicks.count, 0);
    EXPECT_LT(scroll.VerticalNormalizedPosition(), 1);

    scroll.SetVerticalNormalizedPosition(0);
    // At the end of the list an upward drag asks for more than there is, so the position has to
    // stay at 0.
    driver.Drag("ListScreen/Scroll/Content/row12/goBtn", {0, 400});
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0, 1e-3f) << "a clamped list stops at its end";
}

// Cancels its drag from inside the begin handler by changing the event data it shares with the
// event system, then counts the drag events that still arrive.
struct DragBreaker : Component, IBeginDragHandler, IDragHandler {
    int drags = 0;
    void OnBeginDrag(PointerEventData& data) override {
        data.pointerDrag = nullptr;
        data.dragging = false;
    }
    void OnDrag(PointerEventData&) override { ++drags; }
};

TEST_F(InputTest, ACancelledDragDeliversNoMoreDragEvents) {
    GameObject& root = CanvasRoot();
    GameObject& node = Box(root, "area", {0, 0, 400, 400});
    node.AddComponent<Image>();
    DragBreaker& breaker = node.AddComponent<DragBreaker>();
    // The drag runs on for its remaining steps after the cancel, and none of them may reach
    // OnDrag.
    driver.Drag("Canvas/area", {0, 200});
    EXPECT_EQ(breaker.drags, 0);
}

TEST_F(InputTest, TogglesInAGroupSlidersAndFieldsFollowThePointerAndKeys) {
    GameObject& root = CanvasRoot();
    ToggleGroup& group = root.AddComponent<ToggleGroup>();
    std::vector<Toggle*> tabs;
    for (int i = 0; i < 3; ++i) {
        GameObject& tab = Box(root, "tab" + std::to_string(i), {float(i) * 200, 1200, 180, 80});
        tab.AddComponent<Image>();
        Toggle& toggle = tab.AddComponent<Toggle>();
        toggle.SetGroup(&group);
        tabs.push_back(&toggle);
    }
    // Turning the first tab on by code gives the group something to switch off when the third is
    // clicked.
    tabs[0]->SetIsOn(true);
    driver.ClickOn("Canvas/tab2");
    EXPECT_FALSE(tabs[0]->IsOn());
    EXPECT_TRUE(tabs[2]->IsOn());
    // Without the group a second click would turn the toggle off; the group refuses to let its
    // last active toggle go.
    driver.ClickOn("Canvas/tab2");
    EXPECT_TRUE(tabs[2]->IsOn()) << "the group keeps one on";

    GameObject& fieldNode = Box(root, "field", {100, 600, 400, 80});
    fieldNode.AddComponent<Image>();
    Text& shown = fieldNode.AddChild("text").AddComponent<Text>();
    InputField& field = fieldNode.AddComponent<InputField>();
    field.textComponent = &shown;
    // The limit counts characters, not bytes. "ab" and three Chinese characters make five, so the
    // last is dropped; Backspace then takes one more and leaves "ab中", which is already five bytes
    // in UTF-8.
    field.characterLimit = 4;
    std::string ended;
    field.onEndEdit.Add([&](const std::string& text) { ended = text; });
    // The click selects the field, and the typing and keys that follow go to what is selected.
    driver.ClickOn("Canvas/field");
    driver.Type("ab");
    driver.Type("中文字");
    driver.Key(ISelectHandler::Key::Backspace);
    driver.Key(ISelectHandler::Key::Enter);
    EXPECT_EQ(field.GetText(), "ab中");
    EXPECT_EQ(ended, "ab中");
    EXPECT_EQ(driver.ReadText("Canvas/field"), "ab中");
}

}  // namespace
}  // namespace Pellagon::Platform::UI::Testing
