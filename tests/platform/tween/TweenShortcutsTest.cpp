/*
 * Checks the ready-made tweens for rotation, shaking, fading, size and position, and the typing of
 * text. The shortcut tests act on an element that only stores what it is given, so a test can
 * change a field between two frames and see whether the tween overwrites it. The typing tests
 * mostly call the text functions directly with a fraction from 0 to 1, and a last one runs them on
 * a real label.
 */
#include "TweenFixture.h"

#include "platform/ui/Text.h"
#include "platform/tween/TextTyping.h"
#include "platform/tween/TweenShortcuts.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace Pellagon::Platform {
namespace {

using Testing::TweenFixture;
using TweenShortcutsTest = TweenFixture;

// A stand-in widget with every tweened property.
struct Element : Component, ITweenTransform, ITweenRect, ITweenGraphic, ITweenCanvasGroup {
    Vector3 position, scale = Vector3::One();
    // Local and world rotation are separate fields here, so a shortcut that wrote the wrong one
    // would be noticed.
    float localZ = 0, worldZ = 0, alpha = 1;
    Vector2 anchored, size;
    Color color;

    // Names the element itself as the target, which is how Kill and IsTweening find its tweens.
    TweenTarget AsTweenTarget() const override { return *this; }
    Vector3 LocalPosition() const override { return position; }
    void SetLocalPosition(Vector3 p) override { position = p; }
    Vector3 LocalScale() const override { return scale; }
    void SetLocalScale(Vector3 s) override { scale = s; }
    float LocalRotationZ() const override { return localZ; }
    void SetLocalRotationZ(float z) override { localZ = z; }
    float RotationZ() const override { return worldZ; }
    void SetRotationZ(float z) override { worldZ = z; }
    Vector2 AnchoredPosition() const override { return anchored; }
    void SetAnchoredPosition(Vector2 p) override { anchored = p; }
    Vector2 Size() const override { return size; }
    void SetSize(Vector2 s) override { size = s; }
    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }
    float Alpha() const override { return alpha; }
    void SetAlpha(float a) override { alpha = a; }
};

class ShortcutsTest : public TweenShortcutsTest {
protected:
    Element& NewElement() { return engine.ActiveScene().CreateObject("element").AddComponent<Element>(); }
};

TEST_F(ShortcutsTest, WorldRotationTakesTheShortestWay) {
    struct Case {
        float from, to, halfway;
    };
    // From 350 to 10 the way is +20, passing 360, and from 10 to 350 it is -20, passing 0. At
    // exactly half a turn, 90 to -90, it goes upward through 180. A difference of two whole turns
    // is no movement.
    for (const Case c : {Case{350, 10, 360}, Case{10, 350, 0}, Case{90, -90, 180}, Case{0, 720, 0}}) {
        Element& e = NewElement();
        e.worldZ = c.from;
        TweenShortcuts::Rotate(e, c.to, 0.2f).SetEase(Ease::Linear);
        Frames(1);
        EXPECT_NEAR(e.worldZ, c.halfway, 1e-3) << c.from << " to " << c.to;
        Frames(1);
        // The end may differ from the target by whole turns, such as 370 for 10. The remainder
        // takes those out.
        EXPECT_NEAR(std::remainder(e.worldZ - c.to, 360.0f), 0, 1e-3) << c.from << " to " << c.to;
    }
}

TEST_F(ShortcutsTest, RelativeLocalRotationGoesBeyondWholeTurns) {
    Element& e = NewElement();
    e.localZ = 30;
    // The offset is used as given and not shortened to zero. Halfway the angle is 30 - 180 = -150,
    // at the end of the pass -330.
    TweenShortcuts::LocalRotateBy(e, -360, 0.4f).SetEase(Ease::Linear).SetLoops(2);
    Frames(2);
    EXPECT_NEAR(e.localZ, -150, 1e-3);
    Frames(2);
    EXPECT_NEAR(e.localZ, -330, 1e-3);
    Frames(1);  // the second pass starts over from 30
    EXPECT_NEAR(e.localZ, -60, 1e-3);
}

TEST_F(ShortcutsTest, ShakeComesBackToRestAlongItsSeededPattern) {
    // Plays a one second shake on a fresh element and returns its position after each of the ten
    // frames.
    auto shake = [this](std::uint32_t seed) {
        Element& e = NewElement();
        e.position = {100, 50, 3};
        TweenShortcuts::ShakePosition(e, 1, {8, 8}, 10, 90, false, true, seed);
        std::vector<Vector3> path;
        for (int i = 0; i < 10; ++i) {
            Frames(1);
            path.push_back(e.position);
        }
        return path;
    };
    auto first = shake(7);
    // The same seed gives the same path on another element, and a different seed gives a different
    // path.
    EXPECT_EQ(first, shake(7));
    EXPECT_NE(first, shake(8));
    // The last frame restores the rest position exactly, including the z that the shake was not
    // given.
    EXPECT_EQ(first.back(), (Vector3{100, 50, 3}));
    auto reach = [](const Vector3& p) { return std::hypot(p.x - 100, p.y - 50); };
    for (const auto& p : first)
        EXPECT_LE(reach(p), 8 + 1e-3);
    EXPECT_GT(reach(first[0]), reach(first[8]));  // fading out
    EXPECT_NE(first[0], first[1]);

    Element& turned = NewElement();
    turned.localZ = 15;
    TweenShortcuts::ShakeRotation(turned, 1.8f, 20, 10, 90, true, 3);
    Frames(9);
    EXPECT_NE(turned.localZ, 15);
    // After half of the 1.8 s the angle is off its rest of 15, but by no more than 20 degrees.
    EXPECT_LE(std::abs(turned.localZ - 15), 20 + 1e-3);
    Frames(9);
    EXPECT_EQ(turned.localZ, 15);
}

TEST_F(ShortcutsTest, AlphaFadeLeavesTheColourToOthers) {
    Element& e = NewElement();
    e.color = {1, 0, 0, 0};
    // The element is both a graphic and a canvas group, so the cast picks which Fade is meant.
    TweenShortcuts::Fade(static_cast<ITweenGraphic&>(e), 1, 0.2f).SetEase(Ease::Linear);
    Frames(1);
    // Another writer changes green in the middle of the fade. It survives only if the tween reads
    // the present colour and replaces just the alpha.
    e.color.g = 1;
    Frames(1);
    EXPECT_EQ(e.color, (Color{1, 1, 0, 1}));
}

TEST_F(ShortcutsTest, SingleAxisTweensKeepTheOtherAxis) {
    Element& e = NewElement();
    TweenShortcuts::ScaleY(e, 0, 0.2f);
    TweenShortcuts::AnchorPosX(e, 50, 0.2f);
    Frames(1);
    // Changed while the y scale is tweened, and the same is done to the anchored y. Writing back a
    // vector stored at the start would undo both.
    e.scale.x = 2;
    e.anchored.y = -7;
    Frames(1);
    EXPECT_EQ(e.scale, (Vector3{2, 0, 1}));
    EXPECT_EQ(e.anchored, (Vector2{50, -7}));
}

TEST_F(ShortcutsTest, ShortcutsRegisterUnderTheirElement) {
    Element& e = NewElement();
    Element& other = NewElement();
    TweenShortcuts::LocalMove(e, {10, 0, 0}, 1);
    TweenShortcuts::Size(e, {100, 20}, 1);
    TweenShortcuts::Fade(static_cast<ITweenCanvasGroup&>(e), 0, 1);
    TweenShortcuts::Scale(other, 2, 1);
    EXPECT_TRUE(tweens.IsTweening(e));
    // Counts the three tweens of this element and completes them. No frame has run, so the end
    // values below come from the kill alone.
    EXPECT_EQ(tweens.Kill(e, true), 3);
    EXPECT_EQ(e.position, (Vector3{10, 0, 0}));
    EXPECT_EQ(e.size, (Vector2{100, 20}));
    EXPECT_EQ(e.alpha, 0);
    EXPECT_TRUE(tweens.IsTweening(other));
}

TEST(TextTypingTest, TypingNeverShowsAPartialTag) {
    const std::string end = "<color=#FF0000>Héllo</color> <b>wörld</b>";
    const std::vector<std::string> tags{"<color=#FF0000>", "</color>", "<b>", "</b>"};
    std::size_t total = TextTyping::VisibleLength(end, true);
    // Five letters, a space and five letters. The tags count nothing, and é and ö count once
    // although each takes two bytes in UTF-8.
    ASSERT_EQ(total, 11u);
    std::size_t lastLength = 0;
    // 44 steps over 11 characters are four steps for each, so no step may add more than one.
    for (int step = 0; step <= 44; ++step) {
        std::string typed = TextTyping::Typed("", end, step / 44.0, true);
        std::size_t length = TextTyping::VisibleLength(typed, true);
        EXPECT_GE(length, lastLength);
        EXPECT_LE(length - lastLength, 1u);
        lastLength = length;
        for (std::size_t at = typed.find('<'); at != std::string::npos; at = typed.find('<', at + 1)) {
            // A tag that was cut off has no closing bracket. The piece taken then matches no entry
            // of the list, and the check fails.
            std::string tag = typed.substr(at, typed.find('>', at) - at + 1);
            EXPECT_NE(std::find(tags.begin(), tags.end(), tag), tags.end()) << typed;
        }
    }
    EXPECT_EQ(TextTyping::Typed("", end, 1, true), end);
    // Half of 11 is 5.5, rounded down to 5. The closing tag comes along with the last letter it
    // encloses.
    EXPECT_EQ(TextTyping::Typed("", end, 0.5, true), "<color=#FF0000>Héllo</color>");
}

TEST(TextTypingTest, TypingCoversWhatRemainsOfTheStart) {
    // Two of three new characters replace the first two old ones, and the rest of the old text
    // stays.
    EXPECT_EQ(TextTyping::Typed("abcdef", "XYZ", 2.0 / 3, false), "XYcdef");
    // 0.7 of three characters is 2.1, so two are shown, cut between characters and not inside
    // their bytes.
    EXPECT_EQ(TextTyping::Typed("", "你好吗", 0.7, false), "你好");
    EXPECT_EQ(TextTyping::Typed("", "a<b", 0.5, true), "a");  // a lone '<' is a character
    EXPECT_EQ(TextTyping::VisibleLength("a<b", true), 3u);
}

TEST_F(ShortcutsTest, TextTypingRunsOnALabel) {
    auto& label = engine.ActiveScene().CreateObject("label").AddComponent<UI::Text>();
    TweenShortcuts::TypeText(label, "<b>abc</b>", 0.3f).SetEase(Ease::Linear);
    Frames(1);
    // Three visible letters in three frames make one for each frame. The opening tag comes with
    // the first, the closing one only with the last.
    EXPECT_EQ(label.GetText(), "<b>a");
    Frames(2);
    EXPECT_EQ(label.GetText(), "<b>abc</b>");
}

}  // namespace
}  // namespace Pellagon::Platform
