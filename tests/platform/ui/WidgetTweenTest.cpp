// The tween shortcuts on the toolkit's own widgets.
#include "UITestFixture.h"

#include "platform/effects/ClipAnimation.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/CanvasGroup.h"

#include <functional>

namespace Pellagon::Platform::UI::Testing {
namespace {

using WidgetTweenTest = UITest;
using Shortcuts = Platform::TweenShortcuts;

// An image panel of 200x100 at (100, 100) and a label stretched over it.
struct Widgets {
    // Both refer to objects the scene owns and are valid only until the case's canvas is
    // destroyed.
    GameObject& panel;
    GameObject& inner;
};

TEST_F(WidgetTweenTest, EachFamilyOfShortcutsDrivesARealWidget) {
    struct Case {
        const char* name;
        // start sets up what the case needs and launches a tween of half a second. reached tells
        // whether the end value is there; it must be false halfway and true after the end, so a
        // start value equal to the end value would fail the case.
        std::function<Tweener(Widgets&)> start;
        std::function<bool(Widgets&)> reached;
    };
    // The cases' lambdas capture this by reference, so it has to be declared before them and
    // outlive the loop that runs them.
    auto rect = [](GameObject& o) -> RectTransform& { return RectOf(o); };
    const Case cases[] = {
        {"local move", [&](Widgets& w) { return Shortcuts::LocalMove(rect(w.panel), {40, 30, 2}, 0.5f); },
         [&](Widgets& w) {
             return rect(w.panel).LocalPosition() == Vec3{40, 30, 2} && rect(w.panel).LocalPositionZ() == 2;
         }},
        {"scale", [&](Widgets& w) { return Shortcuts::Scale(rect(w.panel), 2, 0.5f); },
         [&](Widgets& w) { return rect(w.panel).WorldBounds().width == 400; }},
        {"relative rotation", [&](Widgets& w) { return Shortcuts::LocalRotateBy(rect(w.inner), 450, 0.5f); },
         [&](Widgets& w) { return rect(w.inner).LocalRotationZ() == 450; }},
        {"world rotation under a turned parent",
         [&](Widgets& w) {
             // The parent is turned before the tween is made. The child inherits those 30 degrees,
             // so a world rotation of 90 leaves 90 - 30 = 60 for its local rotation.
             rect(w.panel).SetLocalRotationZ(30);
             return Shortcuts::Rotate(rect(w.inner), 90, 0.5f);
         },
         [&](Widgets& w) { return std::abs(rect(w.inner).RotationZ() - 90) < 1e-3f &&
                                  std::abs(rect(w.inner).LocalRotationZ() - 60) < 1e-3f; }},
        {"anchored position", [&](Widgets& w) { return Shortcuts::AnchorPos(rect(w.panel), {150, 120}, 0.5f); },
         [&](Widgets& w) { return rect(w.panel).WorldBounds().Min() == Vec2{150, 120}; }},
        {"size of a stretched child", [&](Widgets& w) { return Shortcuts::Size(rect(w.inner), {120, 60}, 0.5f); },
         [&](Widgets& w) {
             // The child's anchors span the 200x100 panel, so its size is the panel's plus the
             // delta: 120 - 200 = -80 and 60 - 100 = -40.
             return rect(w.inner).Size() == Vec2{120, 60} && rect(w.inner).SizeDelta() == Vec2{-80, -40};
         }},
        {"image colour",
         [&](Widgets& w) { return Shortcuts::Recolor(*w.panel.GetComponent<Image>(), {1, 0, 0, 1}, 0.5f); },
         [&](Widgets& w) { return w.panel.GetComponent<Image>()->color == Color{1, 0, 0, 1}; }},
        {"text alpha",
         [&](Widgets& w) { return Shortcuts::Fade(*w.inner.GetComponent<Text>(), 0.25f, 0.5f); },
         [&](Widgets& w) { return w.inner.GetComponent<Text>()->color == Color{1, 1, 1, 0.25f}; }},
        {"group alpha",
         [&](Widgets& w) { return Shortcuts::Fade(w.panel.AddComponent<CanvasGroup>(), 0, 0.5f); },
         [&](Widgets& w) { return w.panel.GetComponent<CanvasGroup>()->alpha == 0; }},
        {"image fill",
         [&](Widgets& w) {
             // A new image is already full, which would satisfy the check halfway, so the fill
             // starts from 0. The target of 1.5 lies beyond the range, and the fill must end at
             // exactly 1.
             w.panel.GetComponent<Image>()->fillAmount = 0;
             return Shortcuts::Fill(*w.panel.GetComponent<Image>(), 1.5f, 0.5f);
         },
         [&](Widgets& w) { return w.panel.GetComponent<Image>()->fillAmount == 1; }},
        {"scroll position",
         [&](Widgets& w) {
             auto& scroll = w.panel.AddComponent<ScrollRect>();
             scroll.content = &RectOf(w.inner);
             // The anchors stretch the content over the panel's height of 100, and the delta makes
             // it 400 tall, so there is something to scroll.
             RectOf(w.inner).SetSizeDelta({0, 300});
             return Shortcuts::ScrollY(scroll, 0, 0.5f);
         },
         [&](Widgets& w) { return w.panel.GetComponent<ScrollRect>()->VerticalNormalizedPosition() == 0; }},
    };
    for (const Case& c : cases) {
        // Each case builds its own canvas, so no rotation, colour or added component carries over
        // from the one before.
        GameObject& canvas = CanvasRoot(c.name);
        GameObject& panel = Box(canvas, "Panel", {100, 100, 200, 100});
        panel.AddComponent<Image>().color = {0, 0, 1, 1};
        GameObject& inner = panel.AddChild("Inner");
        // Anchors on the parent's corners with a zero delta give the child exactly the panel's
        // size.
        RectOf(inner).SetAnchors({0, 0}, {1, 1});
        RectOf(inner).SetSizeDelta({0, 0});
        inner.AddComponent<Text>();
        Widgets widgets{panel, inner};
        // Linear easing spreads the change evenly, so the value at half time is well away from
        // both ends.
        c.start(widgets).SetEase(Ease::Linear);
        // Fifteen frames of 1/60 s make 0.25 s, half of the tween.
        for (int i = 0; i < 15; ++i)
            engine.Frame();
        EXPECT_FALSE(c.reached(widgets)) << c.name << " halfway";
        // Together that is 31 frames, one more than the 30 that make up 0.5 s, so rounding in the
        // summed frame times cannot leave the tween just short of its end.
        for (int i = 0; i < 16; ++i)
            engine.Frame();
        EXPECT_TRUE(c.reached(widgets)) << c.name;
        engine.ActiveScene().Destroy(canvas);
    }
}

TEST_F(WidgetTweenTest, ADestroyedWidgetsTweensStopSilently) {
    GameObject& canvas = CanvasRoot();
    GameObject& panel = Box(canvas, "Panel", {0, 0, 100, 100});
    Image& image = panel.AddComponent<Image>();
    const auto errorsAtStart = EngineLog::ErrorCount();
    Shortcuts::Fade(image, 0, 1);
    Shortcuts::LocalMove(RectOf(panel), {50, 0, 0}, 1);
    // The third tween sits inside a sequence, so destroying the panel is tried both on tweens that
    // run by themselves and on one that a sequence drives.
    auto sequence = engine.Tweens().NewSequence();
    sequence.Append(Shortcuts::Scale(RectOf(panel), 2, 1));
    // One frame puts the tweens under way before their widgets go.
    engine.Frame();
    // Taken while the widgets still exist, because image and the panel's rectangle must not be
    // touched after Destroy.
    TweenTarget imageTarget = image, rectTarget = RectOf(panel);
    engine.ActiveScene().Destroy(panel);
    // Ninety frames are 1.5 s, longer than any of the tweens, so a late write to a destroyed
    // widget would have had its chance to log an error.
    for (int i = 0; i < 90; ++i)
        engine.Frame();
    EXPECT_FALSE(engine.Tweens().IsTweening(imageTarget));
    EXPECT_FALSE(engine.Tweens().IsTweening(rectTarget));
    EXPECT_EQ(EngineLog::ErrorCount(), errorsAtStart);
}

TEST_F(WidgetTweenTest, AClipAnimationDrivesAWidgetsGroupAndRectangle) {
    GameObject& canvas = CanvasRoot();
    GameObject& panel = Box(canvas, "Panel", {0, 0, 100, 100});
    auto& clip = panel.AddComponent<ClipAnimation>();
    clip.transform = &RectOf(panel);
    clip.group = &panel.AddComponent<CanvasGroup>();
    // Over half a second the clip takes alpha from 0 to 1, scale from 0.5 to 1 and the height from
    // -40 to 0.
    clip.SetClip({"pop", 0.5f, {{0, 0}, {0.5f, 1}}, {{0, {0.5f, 0.5f, 1}}, {0.5f, {1, 1, 1}}},
                  {{0, {0, -40, 0}}, {0.5f, {0, 0, 0}}}});
    // With true the clip runs backwards, from its last keys to its first, so the group starts
    // fully visible.
    clip.Play(true);
    EXPECT_EQ(clip.group->Alpha(), 1);
    for (int i = 0; i < 15; ++i)
        engine.Frame();
    // At 0.25 s each curve is halfway: alpha is 0.5 and scale 0.75, which makes the panel 100 *
    // 0.75 = 75 wide.
    EXPECT_NEAR(panel.GetComponent<CanvasGroup>()->alpha, 0.5f, 1e-3f);
    EXPECT_NEAR(RectOf(panel).WorldBounds().width, 75, 1e-2f);
    for (int i = 0; i < 16; ++i)
        engine.Frame();
    // Past the end the values rest exactly on the first keys and do not run beyond them, hence the
    // exact comparisons.
    EXPECT_EQ(panel.GetComponent<CanvasGroup>()->alpha, 0);
    EXPECT_EQ(RectOf(panel).LocalScale(), (Vec3{0.5f, 0.5f, 1}));
    EXPECT_EQ(RectOf(panel).LocalPosition(), (Vec3{0, -40, 0}));
}

}  // namespace
}  // namespace Pellagon::Platform::UI::Testing
