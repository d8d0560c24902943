// The layout helpers: rectangle setters and queries, screen fit, next-frame actions, alphas,
// drawing priority, children, look-up by path and grey-out.
#include "ShellTestFixture.h"

#include "foundation/util/AsyncTaskUtil.h"
#include "platform/effects/ToneFilter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "ui/shell/layout/Extensions.h"
#include "ui/shell/layout/FixAnchoredPositionYByScreenTComponent.h"
#include "ui/shell/layout/ImageExtensions.h"
#include "ui/shell/layout/RectTransformExtensions.h"

#include <stdexcept>

namespace Pellagon::Testing {
namespace {

using R = RectTransformExtensions;
using Platform::UI::RectOf;
using Platform::UI::RectTransform;

// Every test gets a canvas with a raycaster as the root for its elements, built while the fixture
// is constructed and so ready before the test body runs.
class LayoutHelpersTest : public ShellTest {
public:
    GameObject& canvas = [this]() -> GameObject& {
        GameObject& root = engine.ActiveScene().CreateObject("Canvas");
        root.AddComponent<Platform::UI::Canvas>();
        root.AddComponent<Platform::UI::GraphicRaycaster>();
        return root;
    }();

    // A rectangle with its lower-left corner at (x, y) of the canvas.
    RectTransform& Box(float x, float y, float width, float height, const std::string& name = "box") {
        RectTransform& rect = RectOf(canvas.AddChild(name));
        // With both anchors and the pivot in the lower-left corner, the anchored position is that
        // corner itself and the size delta is the full size. With stretched anchors the same
        // numbers would mean something else.
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition({x, y});
        rect.SetSizeDelta({width, height});
        return rect;
    }
};

TEST_F(LayoutHelpersTest, RoundToIntSendsHalvesToTheEvenNeighbour) {
    // The pairs 2.5 to 2 and 3.5 to 4 tell this rule from rounding halves up or away from zero,
    // which would turn 2.5 into 3.
    for (auto [f, whole] : {std::pair{2.5, 2}, {-2.5, -2}, {3.5, 4}, {0.5, 0}, {1.5, 2}, {2.6, 3}})
        EXPECT_EQ(R::RoundToInt(f), whole) << f;
}

TEST_F(LayoutHelpersTest, OverlapIsStrictAndItsAreaIsTheIntersection) {
    RectTransform& a = Box(100, 100, 100, 100);
    // The first box covers 100 to 200 both ways and the second starts at (130, 140), so they share
    // 70 by 60, which is 4200.
    EXPECT_FLOAT_EQ(R::GetOverlapAreaFromWorld(a, Box(130, 140, 100, 100)), 4200);
    EXPECT_FLOAT_EQ(R::GetOverlapAreaFromWorld(a, Box(100, 100, 100, 100)), 10000);
    // Starts exactly where the first box ends, at x = 200. A shared edge is not an overlap and has
    // no area.
    RectTransform& touching = Box(200, 100, 100, 100);
    EXPECT_FALSE(R::IsOverlap(a, touching));
    EXPECT_EQ(R::GetOverlapAreaFromWorld(a, touching), 0);
    auto camera = Platform::UI::Canvas::CameraFor({1440, 2880});  // two pixels a unit
    // Lengths double on this screen, so an area grows by four, while the width of 100 below
    // becomes 200.
    EXPECT_FLOAT_EQ(R::GetOverlapAreaFromScreen(a, Box(130, 140, 100, 100), camera), 4 * 4200);
    EXPECT_FLOAT_EQ(R::GetWidthFromScreen(a, camera), 200);
    // A viewport position is a share of the width: the right edge lies at 200 of the canvas's 720
    // units, whatever the number of pixels.
    EXPECT_FLOAT_EQ(R::GetRightPosFromViewport(a, camera), 200.0f / 720);
}

TEST_F(LayoutHelpersTest, SettersChangeOneValueAndKeepTheRest) {
    RectTransform& rect = RectOf(canvas.AddChild("stretched"));
    // Stretched over the parent, the element keeps its insets in its offsets: left and bottom in
    // the minimum, right and top negated in the maximum.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({10, 20});
    rect.SetOffsetMax({-30, -40});
    R::SetTop(rect, 5);
    R::SetLeft(rect, 7);
    // SetTop(5) has made the y of the maximum -5 and left its x at -30. SetLeft has changed only
    // the x of the minimum.
    EXPECT_EQ(rect.OffsetMax(), (Platform::UI::Vec2{-30, -5}));
    EXPECT_EQ(rect.OffsetMin(), (Platform::UI::Vec2{7, 20}));
    R::SetRight(rect, 3);
    R::SetBottom(rect, 9);
    EXPECT_EQ(rect.OffsetMax(), (Platform::UI::Vec2{-3, -5}));
    EXPECT_EQ(rect.OffsetMin(), (Platform::UI::Vec2{7, 9}));

    RectTransform& box = Box(0, 0, 50, 60);
    R::SetLocalPositionX(box, 100);
    EXPECT_FLOAT_EQ(box.LocalPosition().x, 100);
    R::SetLocalScaleY(box, 2);
    EXPECT_EQ(box.LocalScale(), (Platform::UI::Vec3{1, 2, 1}));
    R::SetLocalRotationZ(box, -90);
    // The angle is read back in the range of a full positive turn, so the -90 that was set comes
    // out as 270.
    EXPECT_FLOAT_EQ(R::GetLocalRotationZ(box), 270);
}

TEST_F(LayoutHelpersTest, AFitTakesTheValueOfTheScreensShape) {
    struct Case {
        int width, height;
        float y;
    };
    // 16:9 180, 19:9 186, 21:9 and taller 190; wider, square or sizeless screens the 16:9 value.
    for (Case c : {Case{720, 1280, 180}, {720, 1440, 184}, {720, 1520, 186}, {720, 1680, 190}, {720, 1800, 190},
                   {1280, 720, 180}, {720, 720, 180}, {0, 0, 180}}) {
        // Set before the component is added, so that the fit already meets the new screen when it
        // is enabled.
        engine.SetScreen({c.width, c.height});
        auto& fit = canvas.AddChild("fit").AddComponent<FixAnchoredPositionYByScreenTComponent>();
        // FixScreen returns the value it applies, so the result and the element's position are
        // both checked.
        EXPECT_NEAR(fit.FixScreen(), c.y, 1e-3) << c.width << "x" << c.height;
        EXPECT_NEAR(RectOf(fit.Object()).AnchoredPosition().y, c.y, 1e-3);
    }
}

TEST_F(LayoutHelpersTest, AFitWithItsSwitchClearedWaitsToBeAsked) {
    engine.SetScreen({720, 1680});
    GameObject& node = canvas.AddChild("fit");
    // The node is off while the component is added, because on an active node the fit would run
    // before its switch could be cleared. Turning the node on afterwards enables the fit with the
    // switch already off.
    node.SetActive(false);
    auto& fit = node.AddComponent<FixAnchoredPositionYByScreenTComponent>();
    fit.fixOnEnable = false;
    node.SetActive(true);
    EXPECT_EQ(RectOf(node).AnchoredPosition().y, 0);
    EXPECT_FLOAT_EQ(fit.FixScreen(), 190);
}

TEST_F(LayoutHelpersTest, RunNextFrameActsOnTheVeryNextFrameAndReportsItsException) {
    std::vector<std::string> reported;
    engine.SetExceptionReporter([&](const std::exception& e) { reported.push_back(e.what()); });
    int runs = 0;
    AsyncTaskUtil::RunNextFrame([&] { ++runs; });
    // The exception must end up with the engine's reporter and not leave Frame, or the test would
    // break off at the call below.
    AsyncTaskUtil::RunNextFrame([] { throw std::runtime_error("refresh failed"); });
    // Scheduling alone runs nothing, not even within the same call.
    EXPECT_EQ(runs, 0);
    engine.Frame();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(reported, (std::vector<std::string>{"refresh failed"}));
}

TEST_F(LayoutHelpersTest, AlphasAreClampedAndAGroupIsAddedWhenMissing) {
    GameObject& node = canvas.AddChild("node");
    auto& image = node.AddComponent<Platform::UI::Image>();
    Extensions::SetAlpha(image, 1.5f);
    EXPECT_EQ(image.color.a, 1);
    Extensions::SetAlpha(image, -0.5f);
    EXPECT_EQ(image.color.a, 0);
    // Asking for the alpha of a node without a group adds one, so this read changes the object.
    // The result is 1 although the image's own alpha is 0: the two are separate values.
    EXPECT_EQ(Extensions::GetAlpha(node), 1);
    ASSERT_NE(node.GetComponent<Platform::UI::CanvasGroup>(), nullptr);
    Extensions::SetAlpha(RectOf(node), 0.25f);
    EXPECT_EQ(node.GetComponent<Platform::UI::CanvasGroup>()->alpha, 0.25f);
}

TEST_F(LayoutHelpersTest, APriorityDrawsTheElementOnItsOwnUntilRecovered) {
    RectTransform& box = Box(0, 0, 100, 100);
    box.Object().AddComponent<Platform::UI::Image>();
    // Finds the canvas that draws the box by searching the collected draw list, and gives null
    // when the box is not drawn at all.
    auto canvasOf = [&] {
        for (const auto& item : ui.CollectDrawList())
            if (&item.graphic->Object() == &box.Object())
                return item.canvas;
        // The cast gives this return the same type as the one in the loop; a bare nullptr would
        // not fit the lambda's deduced return type.
        return static_cast<Platform::UI::Canvas*>(nullptr);
    };
    Extensions::SetPriority(box, 7);
    auto* own = box.Object().GetComponent<Platform::UI::Canvas>();
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->overrideSorting);
    EXPECT_EQ(own->sortingOrder, 7);
    EXPECT_NE(box.Object().GetComponent<Platform::UI::GraphicRaycaster>(), nullptr);
    EXPECT_EQ(canvasOf(), own);
    Extensions::RecoverPriority(box);
    // After recovery the box is drawn by the root canvas again.
    EXPECT_EQ(canvasOf(), canvas.GetComponent<Platform::UI::Canvas>());
    Extensions::SetPriority(box, 3);
    // Compares with the pointer taken earlier, so the box's canvas has to outlast the recovery;
    // code that removed it and added a new one would not meet this.
    EXPECT_EQ(canvasOf(), own) << "set again, the same canvas draws it";
}

TEST_F(LayoutHelpersTest, ChildrenAreReadLazilyAndLookUpByPathNamesWhatIsMissing) {
    GameObject& parent = canvas.AddChild("parent");
    parent.AddChild("a").AddComponent<Platform::UI::Image>();
    parent.AddChild("b");
    std::vector<std::string> seen;
    // The loop adds a child while it runs and still has to reach it, so the children may not be
    // copied into a list beforehand.
    for (GameObject& child : Extensions::GetChildren(parent)) {
        seen.push_back(child.Name());
        if (seen.size() == 1)
            parent.AddChild("late");
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "late"}));
    int images = 0;
    for (auto* image : Extensions::GetChildren<Platform::UI::Image>(parent))
        images += image != nullptr;
    EXPECT_EQ(images, 1);

    EXPECT_NE(Extensions::GetComponentAtPath<Platform::UI::Image>(canvas, "parent/a"), nullptr);
    // This object exists and merely lacks the component, which gives null just as a missing object
    // does; the path is reported for the missing one below.
    EXPECT_EQ(Extensions::GetComponentAtPath<Platform::UI::Image>(canvas, "parent/b"), nullptr);
    // Read just before the look-up of the missing path, so the increase of one belongs to that
    // look-up alone.
    std::uint64_t errors = Errors();
    EXPECT_EQ(Extensions::GetComponentAtPath<Platform::UI::Image>(canvas, "parent/c"), nullptr);
    EXPECT_EQ(Errors(), errors + 1);
    EXPECT_TRUE(Logged({"parent/c"}));
}

TEST_F(LayoutHelpersTest, GreyingAddsAFilterOnceAndSetsItsIntensity) {
    auto& image = canvas.AddChild("icon").AddComponent<Platform::UI::Image>();
    // The bool form switches to full grey, intensity 1, while the float form further down sets the
    // intensity itself. The type of the argument chooses between them.
    ImageExtensions::SetGrey(image, true);
    auto* filter = image.Object().GetComponent<Platform::ToneFilter>();
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->ToneIntensity(), 1);
    ImageExtensions::SetGrey(image, 0.25f);
    // The same pointer as before shows that the filter already there is adjusted and no second one
    // is put on top.
    EXPECT_EQ(image.Object().GetComponent<Platform::ToneFilter>(), filter);
    EXPECT_EQ(filter->ToneIntensity(), 0.25f);
}

}  // namespace
}  // namespace Pellagon::Testing
