// The screens' animation vocabulary: fades, roll-ups, wobbles, Bezier moves, scrolls and tying
// tweens to an object.
#include "AnimTestFixture.h"

#include "platform/tween/TweenEngine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/shell/anim/AnchorPosAnim.h"
#include "ui/shell/anim/AnimationExtensions.h"
#include "ui/shell/anim/FlashAnim.h"
#include "ui/shell/anim/ListViewAnim.h"
#include "ui/shell/anim/TweenExtension.h"
#include "ui/shell/icons/ImageFont.h"

#include <set>

namespace Pellagon::Testing {
namespace {

using AE = AnimationExtensions;
using Platform::GameObject;
using Platform::Vector3;
using Platform::UI::CanvasGroup;
using Platform::UI::Image;
using Platform::UI::Text;

class TweenExtensionsTest : public AnimTest {
public:
    // A member initializer may use Box here because the AnimTest base is built before the members.
    Text& label = Box("label").Object().AddComponent<Text>();

    // Every text the label shows while the tween runs to its end.
    std::vector<std::string> Shown(Platform::Tweener tween, double seconds) {
        std::vector<std::string> texts;
        // The callback holds the local vector by reference, so the tween must be over before this
        // method returns. The extra 0.05 s below carries the run past the last update.
        tween.OnUpdate([&] { texts.push_back(label.GetText()); });
        Run(seconds + 0.05);
        return texts;
    }
};

// A group fade to 1.5 ends at 1 and one to -0.2 ends at 0, while the image's own alpha really
// reaches 1.5.
TEST_F(TweenExtensionsTest, GroupFadesAddTheirGroupAndClampTheEndButGraphicFadesDoNot) {
    GameObject& panel = Box("panel").Object();
    AE::DOFade(panel, 1.5f, 0.1f);
    ASSERT_NE(panel.GetComponent<CanvasGroup>(), nullptr);
    // The fade itself adds the group, so the alpha can be zeroed only after the call; without this
    // the fade would have no visible way to go.
    panel.GetComponent<CanvasGroup>()->alpha = 0;
    Run(0.2);
    EXPECT_FLOAT_EQ(panel.GetComponent<CanvasGroup>()->alpha, 1);
    AE::DOFade(panel, -0.2f, 0.1f);
    Run(0.2);
    EXPECT_FLOAT_EQ(panel.GetComponent<CanvasGroup>()->alpha, 0);

    Image& image = panel.AddComponent<Image>();
    AE::TweenAlpha(image, 1.5f, 0.1f);
    Run(0.2);
    EXPECT_FLOAT_EQ(image.color.a, 1.5f);
}

// The two kinds of tween end differently: the fade jumps to its end value and runs its OnComplete,
// the flash keeps whatever alpha it had at that moment.
TEST_F(TweenExtensionsTest, DOKillCompletesTheFadeAndStopsTheFlashWhereItStands) {
    GameObject& panel = Box("panel").Object();
    Image& image = panel.AddComponent<Image>();
    bool faded = false;
    AE::Tweener fade = AE::DOFade(panel, 1, 1.0f).OnComplete([&] { faded = true; });
    panel.GetComponent<CanvasGroup>()->alpha = 0;
    FlashAnim::DOFlash(image, 3, 0.5f, 0.5f);
    // At 0.25 s the one-second fade is far from done, so a true flag after DOKill can come only
    // from the kill completing it.
    Run(0.25);
    float flashing = image.color.a;
    ASSERT_GT(flashing, 0);
    ASSERT_LT(flashing, 1);
    AE::DOKill(panel);
    EXPECT_TRUE(faded);
    EXPECT_FLOAT_EQ(panel.GetComponent<CanvasGroup>()->alpha, 1);
    // More time passes so that a flash still running would move the alpha away from the noted
    // value.
    Run(0.2);
    EXPECT_FLOAT_EQ(image.color.a, flashing);
    EXPECT_FALSE(Platform::TweenEngine::Current().IsTweening(Platform::TweenTarget(panel)));
}

TEST_F(TweenExtensionsTest, WholeNumberRollUpsTruncateOnTheWayAndEndExactly) {
    for (std::string format : {"", " "}) {
        auto texts = Shown(AE::DOChangeNumber(label, 10, 0.3f, 0, format), 0.3);
        ASSERT_FALSE(texts.empty());
        for (const auto& text : texts)
            EXPECT_EQ(text.find('.'), std::string::npos) << text;
        EXPECT_EQ(texts.back(), "10");
    }
    // Six units in 0.6 s give 0.1 s a unit. The start, -3, is missing from the expected set
    // because the first update has already moved on, and a value such as -2.9 truncates to -2.
    auto texts = Shown(AE::DOChangeNumber(label, 3, 0.6f, -3).SetEase(Platform::Ease::Linear), 0.6);
    EXPECT_EQ(std::set<std::string>(texts.begin(), texts.end()),
              (std::set<std::string>{"-2", "-1", "0", "1", "2", "3"}));
    // Truncation toward zero: 0 stands for all of -1..1, twice as long as -2 stands.
    EXPECT_NEAR(std::count(texts.begin(), texts.end(), "0"), 2 * std::count(texts.begin(), texts.end(), "-2"), 2);
    Shown(AE::DOChangeNumber(label, 7, 0.1f, 0, "x{0}"), 0.1);
    EXPECT_EQ(label.GetText(), "x7");
}

TEST_F(TweenExtensionsTest, ImageFontRollUpsRoundDown) {
    ImageFont& font = Box("font").Object().AddComponent<ImageFont>();
    std::vector<std::string> texts;
    AE::DOChangeNumber(font, 0, 0.2f, -1).SetEase(Platform::Ease::Linear).OnUpdate([&] { texts.push_back(font.text()); });
    Run(0.25);
    EXPECT_EQ(texts.front(), "-1");
    EXPECT_EQ(std::set<std::string>(texts.begin(), texts.end()), (std::set<std::string>{"-1", "0"}));
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "0"), 1) << "only the end reaches 0";
}

TEST_F(TweenExtensionsTest, ALongRollUpEndsOnExactlyItsNumber) {
    // 2^53 + 1 is the first whole number a double cannot hold. A roll-up that ended on its
    // interpolated double would show ...992, so the last text has to come from the integer itself.
    std::int64_t big = (std::int64_t{1} << 53) + 1;
    auto texts = Shown(AE::DOChangeNumberN0(label, big, 0.2f), 0.2);
    EXPECT_EQ(texts.back(), "9,007,199,254,740,993");
    // 16777217 is 2^24 + 1, the same limit for a float.
    Shown(AE::DOChangeNumberN0(label, 16777217, 0.2f), 0.2);
    EXPECT_EQ(label.GetText(), "16,777,217");
}

// This overload has no start argument and reads the start from the label's text. Text that is no
// number counts as 0, and the label shows that at once, before a frame has run.
TEST_F(TweenExtensionsTest, ARollUpFromTheLabelStartsAtZeroWhenItShowsNoNumber) {
    label.SetText("n/a");
    AE::DOChangeNumber(label, 50, 0.2f, Platform::Ease::OutCubic);
    EXPECT_EQ(label.GetText(), "0");
    Run(0.3);
    EXPECT_EQ(label.GetText(), "50");
    label.SetText("20");
    AE::DOChangeNumber(label, 10, 0.2f, Platform::Ease::Linear);
    // Half of a linear run from 20 to 10 gives 15, which proves that the start was read from the
    // label and was not 0.
    Run(0.1);
    EXPECT_EQ(label.GetText(), "15");
}

// The offset is added to and taken from the resting x of 5, so the peaks are 15, -5, 15, and then
// the rect returns to 5.
TEST_F(TweenExtensionsTest, AWobbleVisitsBothSidesAndReturns) {
    auto& rect = Box("wobbly");
    rect.SetAnchoredPosition({5, 0});
    AE::Sequence wobble = AE::DOWobble(rect, {10, 0}, 3, 0.1f);
    // Three swings and the return are four legs of 0.1 s. With no swings, as at the end of the
    // test, the return leg alone remains and lasts 0.1 s.
    EXPECT_NEAR(wobble.Duration(), 0.4, 1e-6);
    std::vector<float> peaks;
    for (int step = 0; step < 4; ++step) {
        Run(0.1);
        peaks.push_back(rect.AnchoredPosition().x);
    }
    EXPECT_NEAR(peaks[0], 15, 1e-3);
    EXPECT_NEAR(peaks[1], -5, 1e-3);
    EXPECT_NEAR(peaks[2], 15, 1e-3);
    EXPECT_NEAR(peaks[3], 5, 1e-3);
    EXPECT_NEAR(AE::DOWobble(rect, {10, 0}, 0, 0.1f).Duration(), 0.1, 1e-6);
}

// The end is 10 + 30 = 40, worked out at the call. Moving the rect to 100 during the delay changes
// where it is, not where it lands; an end worked out at the start of motion would be 130.
TEST_F(TweenExtensionsTest, RelativeMovesFixTheirEndWhenCalled) {
    auto& rect = Box("mover");
    rect.SetAnchoredPosition({0, 10});
    AnchorPosAnim::DoRelativeAnchorPosY(rect, 30, 0.1f).SetDelay(0.1f);
    rect.SetAnchoredPosition({0, 100});
    Run(0.3);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, 40);
}

TEST_F(TweenExtensionsTest, ShortBezierMovesBendAlongTheLongerAxis) {
    // Both distances are 30, the tie case, and the control point (30, 0) makes the path run along
    // x first. Halfway, x is 0.5 * 30 + 0.25 * 30 = 22.5 and y is 0.25 * 30 = 7.5.
    Vector3 start{0, 0, 0}, control{30, 0, 0}, end{30, 30, 5};
    auto& rect = Box("flyer");
    rect.SetLocalPosition(start);
    AE::DOBezier2LocalMove(rect, end, 0.2f).SetEase(Platform::Ease::Linear);
    Run(0.1);
    Vector3 mid = AE::Bezier2(start, control, end, 0.5f);
    EXPECT_NEAR(rect.LocalPosition().x, mid.x, 1.0);
    EXPECT_NEAR(rect.LocalPosition().y, mid.y, 1.0);
    EXPECT_GT(rect.LocalPosition().x, rect.LocalPosition().y) << "equal distances bend through (end x, start y)";
    Run(0.2);
    EXPECT_EQ(rect.LocalPosition(), end);
    EXPECT_EQ(AE::Bezier3(start, control, control, end, 1), end);
}

TEST_F(TweenExtensionsTest, ScrollingToTheBottomOfShortContentGoesToZero) {
    GameObject& view = Box("view").Object();
    auto& scroll = view.AddComponent<Platform::UI::ScrollRect>();
    // Unrestricted movement keeps the scroll rect from pulling the content back into bounds
    // itself, so the final position is the work of ScrollToBottom.
    scroll.movementType = Platform::UI::ScrollRect::MovementType::Unrestricted;
    auto& content = Box("content", &view);
    scroll.content = &content;
    content.SetSizeDelta({100, 20});
    content.SetAnchoredPosition({0, 7});
    AE::ScrollToBottom(scroll, 0.1f);
    Run(0.2);
    EXPECT_FLOAT_EQ(content.AnchoredPosition().y, 0);
    // Content taller than the view now has a real bottom to scroll to, 130, where the 20-high
    // content had to stop at 0 and not go below it.
    content.SetSizeDelta({100, 180});
    AE::ScrollToBottom(scroll, 0.1f);
    Run(0.2);
    EXPECT_FLOAT_EQ(content.AnchoredPosition().y, 130);
}

// The list needs this override to be usable, but the scroll test looks only at positions, so the
// rows stay blank.
class PlainList : public Platform::UI::ListView {
    void UpdateViewsHolder(Platform::UI::ViewsHolder& /*holder*/) override {}
};

TEST_F(TweenExtensionsTest, ListScrollsEndWithinTheList) {
    GameObject& view = Box("list").Object();
    auto& list = view.AddComponent<PlainList>();
    list.movementType = Platform::UI::ScrollRect::MovementType::Unrestricted;
    list.rowTemplate = &Box("row", &view).Object();
    // The frame runs once the template is set and before the items are added, so the list has
    // started by the time it builds rows.
    engine.Frame();
    list.ResetItems(10);
    // Starting from the middle makes both scrolls real moves: 1.7 is held to 1 and -2 to 0.
    list.SetNormalizedPosition(0.5f);
    ListViewAnim::DOScroll(list, 1.7f, 0.1f);
    Run(0.2);
    EXPECT_FLOAT_EQ(list.GetNormalizedPosition(), 1);
    ListViewAnim::DOScroll(list, -2, 0.1f);
    Run(0.2);
    EXPECT_FLOAT_EQ(list.GetNormalizedPosition(), 0);
}

// Deactivating the panel kills its tied tweens where they stand, without completing them, and
// activating it again does not bring them back.
TEST_F(TweenExtensionsTest, TweensTiedToAnObjectDieWhenItIsDeactivatedAndStayDead) {
    GameObject& panel = Box("panel").Object();
    auto& rect = Box("moved", &panel);
    auto first = TweenExtension::AddTo(AnchorPosAnim::DoRelativeAnchorPosX(rect, 100, 1), panel);
    // The fade acts on the child but is tied to the panel. Both ties share a single trigger
    // component, whose list holds the two tweens.
    auto second = TweenExtension::AddTo(AE::DOFade(rect.Object(), 0, 1), panel);
    EXPECT_EQ(panel.GetComponentsInChildren<DestroyTweenTrigger>(true).size(), 1u);
    EXPECT_EQ(panel.GetComponent<DestroyTweenTrigger>()->AllTweenList.size(), 2u);
    Run(0.1);
    panel.SetActive(false);
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
    // An x short of 100 shows that the move was cut off; a completed one would have jumped to its
    // end.
    float x = rect.AnchoredPosition().x;
    EXPECT_LT(x, 100);
    panel.SetActive(true);
    Run(0.2);
    EXPECT_EQ(rect.AnchoredPosition().x, x);
}

}  // namespace
}  // namespace Pellagon::Testing
