// The self-playing animation components of the screen templates.
#include "AnimTestFixture.h"

#include "platform/tween/TweenEngine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/Random.h"
#include "platform/ui/Image.h"
#include "ui/shell/anim/FloatAnim.h"
#include "ui/shell/anim/IllusionAnim.h"
#include "ui/shell/anim/LoopAnim.h"
#include "ui/shell/anim/ReverseFX.h"
#include "ui/shell/anim/ScaleShowAnim.h"
#include "ui/shell/anim/UIBtnScaleEffect.h"
#include "ui/shell/anim/UpShowAnim.h"

namespace Pellagon::Testing {
namespace {

using Platform::GameObject;
using Platform::UI::RectOf;

class AnimationComponentsTest : public AnimTest {
public:
    static float ScaleX(GameObject& object) { return RectOf(object).LocalScale().x; }
    static float Alpha(GameObject& object) { return object.GetComponent<Platform::UI::CanvasGroup>()->alpha; }
};

TEST_F(AnimationComponentsTest, APressCountsFixedStepsAndAReleaseStartsFromTheScaleReached) {
    GameObject& button = Box("button").Object();
    auto& effect = button.AddComponent<UIBtnScaleEffect>();
    Platform::UI::PointerEventData data;
    effect.OnPointerDown(data);
    int frames = 0;
    while (ScaleX(button) > effect._downScale && frames < 100) {
        engine.Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 10) << "0.2 s at a fixed step of 0.02 s, whatever the 10 ms frames";

    effect.OnPointerUp(data);
    Run(0.05);
    effect.OnPointerDown(data);
    Run(0.04);
    float reached = ScaleX(button);
    ASSERT_LT(reached, 1);
    ASSERT_GT(reached, effect._downScale);
    effect.OnPointerUp(data);
    engine.Frame();
    EXPECT_NEAR(ScaleX(button), reached, 0.01f) << "no jump back to the pressed scale";
    Run(0.2);
    EXPECT_FLOAT_EQ(ScaleX(button), 1);

    effect.OnPointerDown(data);
    Run(0.05);
    button.SetActive(false);
    EXPECT_FLOAT_EQ(ScaleX(button), 1);
}

TEST_F(AnimationComponentsTest, UpShowFadesInOverItsFirstHalfAndOutOverItsSecond) {
    GameObject& label = Box("rise").Object();
    label.SetActive(false);
    auto& rise = label.AddComponent<UpShowAnim>();
    rise.delayTime = 0.2f, rise.duration = 0.5f, rise.startY = 0, rise.endY = 40;
    label.SetActive(true);
    Run(0.19);
    EXPECT_FLOAT_EQ(Alpha(label), 0);
    EXPECT_FLOAT_EQ(rise.Rect().AnchoredPosition().y, 0);
    Run(0.26);  // 0.45 s
    EXPECT_NEAR(Alpha(label), 1, 0.01);
    Run(0.26);  // 0.71 s
    EXPECT_FLOAT_EQ(Alpha(label), 0);
    EXPECT_FLOAT_EQ(rise.Rect().AnchoredPosition().y, 40);
}

TEST_F(AnimationComponentsTest, ReverseFXFlipsRowsFromTheTopAndRowsWithinAUnitKeepTheirOrder) {
    GameObject& panel = Box("panel").Object();
    auto& fx = panel.AddComponent<ReverseFX>();
    std::vector<GameObject*> rows;
    for (float y : {0.0f, -100.0f, 100.0f, 10.2f, 10.7f}) {
        auto& row = Box("row", &panel);
        row.SetLocalPosition({0, y, 0});
        rows.push_back(&row.Object());
    }
    fx.Show();
    // Sorted: 100 (0 s), 10.2 and 10.7 in child order (0.05, 0.1 s), 0 (0.15 s), -100 (0.2 s).
    std::vector<GameObject*> order = {rows[2], rows[3], rows[4], rows[0], rows[1]};
    auto scaleY = [](GameObject* row) { return RectOf(*row).LocalScale().y; };
    for (std::size_t i = 0; i < order.size(); ++i) {
        Run(i == 0 ? 0.02 : 0.05);
        EXPECT_LT(scaleY(order[i]), 0) << "row " << i << " has started its flip";
        for (std::size_t later = i + 1; later < order.size(); ++later)
            EXPECT_FLOAT_EQ(scaleY(order[later]), 0) << "row " << later << " still waits collapsed";
    }
    Run(0.5);
    for (GameObject* row : rows)
        EXPECT_FLOAT_EQ(scaleY(row), 1);

    fx.Show();
    Run(0.1);
    fx.KillAnim();
    for (GameObject* row : rows)
        EXPECT_FLOAT_EQ(scaleY(row), 0) << "a killed show leaves its rows collapsed";
    fx.Show();
    Run(0.25 + 0.2 + 0.3);
    for (GameObject* row : rows)
        EXPECT_FLOAT_EQ(scaleY(row), 1) << "from collapsed: flip to 0, then grow to 1";
}

TEST_F(AnimationComponentsTest, ALockShakeRunsOnceAndIsClearedBackToWhereItWoke) {
    GameObject& lock = Box("lock").Object();
    RectOf(lock).SetAnchoredPosition({3, 4});
    auto& loop = lock.AddComponent<LoopAnim>();
    loop.loopType = AnimLoopType::LockShake;
    RectOf(lock).SetAnchoredPosition({30, 40});
    loop.Play();
    loop.Play();
    std::size_t running = Platform::TweenEngine::Current().ActiveCount();
    loop.Play();
    EXPECT_EQ(Platform::TweenEngine::Current().ActiveCount(), running);
    Run(0.3);
    EXPECT_NE(RectOf(lock).LocalRotationZ(), 0);
    loop.ClearLockShake();
    EXPECT_EQ(RectOf(lock).AnchoredPosition(), (Platform::Vector2{3, 4}));
    EXPECT_EQ(RectOf(lock).LocalRotationZ(), 0);
    Run(0.3);
    EXPECT_EQ(RectOf(lock).LocalRotationZ(), 0);
}

TEST_F(AnimationComponentsTest, ScaleShowRestartsFromZeroAtEveryActivation) {
    GameObject& badge = Box("badge").Object();
    badge.SetActive(false);
    badge.AddComponent<ScaleShowAnim>().delayTime = 0.1f;
    for (int activation = 0; activation < 2; ++activation) {
        badge.SetActive(true);
        EXPECT_FLOAT_EQ(ScaleX(badge), 0);
        Run(0.09);
        EXPECT_FLOAT_EQ(ScaleX(badge), 0);
        Run(1.3);
        EXPECT_FLOAT_EQ(ScaleX(badge), 1);
        badge.SetActive(false);
    }
}

TEST_F(AnimationComponentsTest, EachAfterimageIsDestroyedHalfASecondAfterItsOwnFade) {
    GameObject& hero = Box("hero").Object();
    auto& illusion = hero.AddComponent<IllusionAnim>();
    illusion.Play(1.5f, 0, 0.2f);
    Run(0.1);
    illusion.Play(1.5f, 0, 0.2f);
    EXPECT_EQ(canvas.ChildCount(), 3);
    EXPECT_EQ(&canvas.Child(2), &hero) << "the copies are drawn behind the original";
    Run(0.65);  // 0.75 s: the first copy's 0.7 s have passed
    EXPECT_EQ(canvas.ChildCount(), 2);
    Run(0.1);
    EXPECT_EQ(canvas.ChildCount(), 1);
}

TEST_F(AnimationComponentsTest, AFloatStoppedAndStartedAgainRestartsFromWhereItWoke) {
    Platform::Random::SetTestSeed(7);
    GameObject& leaf = Box("leaf").Object();
    RectOf(leaf).SetAnchoredPosition({20, 30});
    auto& image = leaf.AddComponent<Platform::UI::Image>();
    auto& drift = leaf.AddComponent<FloatAnim>();
    Run(1.0);
    EXPECT_NE(RectOf(leaf).AnchoredPosition(), (Platform::Vector2{20, 30}));
    EXPECT_NE(image.color.a, 1);
    drift.StopPlay();
    EXPECT_EQ(RectOf(leaf).AnchoredPosition(), (Platform::Vector2{20, 30}));
    EXPECT_EQ(image.color.a, 1);
    EXPECT_EQ(ScaleX(leaf), 1);
    Run(0.5);
    EXPECT_EQ(RectOf(leaf).AnchoredPosition(), (Platform::Vector2{20, 30})) << "stopped for good";
    drift.StartPlay();
    Run(0.5);
    Platform::Vector2 moved = RectOf(leaf).AnchoredPosition() - Platform::Vector2{20, 30};
    EXPECT_NE(moved, (Platform::Vector2{0, 0}));
    EXPECT_LE(std::abs(moved.x), drift.scope);
    EXPECT_LE(std::abs(moved.y), drift.scope);
    Platform::Random::SetTestSeed(std::nullopt);
}

}  // namespace
}  // namespace Pellagon::Testing
