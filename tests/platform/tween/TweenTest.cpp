/*
 * Covers a single tween from its start to its end: easing, delay, loops, relative and reversed
 * values, the controls of its handle, and what stops it. Most tests tween a local float, advance
 * whole frames of 0.1 s and compare the value with the share of the duration that has passed.
 * Others check how tweens affect each other, such as one that throws, is killed by target, or is
 * created while a frame runs.
 */
#include "TweenFixture.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace Pellagon::Platform {
namespace {

using Testing::TweenFixture;
using TweenTest = TweenFixture;

// An empty component, so that a tween can be bound to a component as well as to its object.
struct Host : Component {};

TEST_F(TweenTest, OutQuadIsTheDefaultAndTheLastStepWritesTheEnd) {
    float x = 0;
    int completions = 0;
    auto t = tweens.To([&] { return x; }, [&](float v) { x = v; }, 10.0f, 1.0f).OnComplete([&] { ++completions; });
    Frames(5);
    // Out-quad at half time is 1 - 0.5 * 0.5 = 0.75, so 7.5 of 10.
    EXPECT_NEAR(x, 7.5f, 1e-4);
    Frames(5);
    EXPECT_EQ(x, 10.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.IsActive());
    Frames(2);
    // The extra frames would show a second completion.
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, SixtyFourBitTweenEndsExactlyOnItsEnd) {
    // The first whole number a double cannot hold. Interpolation in double alone would miss it by
    // one, so the last step has to write the end itself.
    const std::int64_t end = (std::int64_t{1} << 53) + 1;
    std::int64_t value = 0;
    std::int64_t previous = 0;
    bool rising = true;
    tweens.To([&] { return value; },
              [&](std::int64_t v) {
                  // Also fails if any step on the way goes back, which a check of the end alone
                  // would not see.
                  rising = rising && v >= previous;
                  previous = value = v;
              },
              end, 1.0f);
    Frames(10);
    EXPECT_EQ(value, end);
    EXPECT_TRUE(rising);
}

TEST_F(TweenTest, StartIsReadWhenTheTweenStartsPlaying) {
    float x = 0;
    Move(x, 10, 1).SetDelay(0.5f);
    Frames(2);
    x = 4;  // changed during the delay
    Frames(3);
    EXPECT_EQ(x, 4);
    Frames(5);
    // The start was read as 4 when the 0.5 s delay ended, so half of the way to 10 is 7. Reading
    // it at creation would give 5.
    EXPECT_NEAR(x, 7, 1e-4);
}

TEST_F(TweenTest, FromTweenStartsAtItsValueAndEndsAtThePresentOne) {
    struct Case {
        bool relative;
        float jumpsTo;
    };
    // Plain From starts at the given 2, relative From at 5 + 2 = 7. Both run towards the 5 that
    // was there.
    for (const Case c : {Case{false, 2}, Case{true, 7}}) {
        float x = 5;
        Move(x, 2, 0.4f).From(c.relative);
        // The jump happens in the call itself, before any frame.
        EXPECT_EQ(x, c.jumpsTo) << "relative " << c.relative;
        Frames(2);
        EXPECT_NEAR(x, (c.jumpsTo + 5) / 2, 1e-4);
        Frames(2);
        EXPECT_EQ(x, 5);
    }
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
    float x = 2;
    Move(x, 3, 0.2f).SetRelative();
    Frames(2);
    EXPECT_EQ(x, 5);
}

TEST_F(TweenTest, SnappingRoundsTheValuesOnTheWay) {
    float x = 0;
    Move(x, 10, 0.3f).SetSnapping();
    Frames(1);
    // A third of 10 is 3.33, rounded to 3.
    EXPECT_EQ(x, 3);
}

TEST_F(TweenTest, EndlessRestartLoopRepeatsFromTheStart) {
    float x = 0;
    auto t = Move(x, 1, 0.5f).SetLoops(-1);
    Frames(5);
    // The end of a pass shows the end value, and the jump back only appears on the next frame.
    EXPECT_EQ(x, 1);
    Frames(1);
    EXPECT_NEAR(x, 0.2f, 1e-5);
    Frames(47);  // 5.3 s: well into the eleventh pass
    EXPECT_NEAR(x, 0.6f, 1e-5);
    EXPECT_TRUE(t.IsPlaying());
}

TEST_F(TweenTest, YoyoLoopPlaysBackOnEveryOtherPass) {
    float x = 0;
    int completions = 0;
    Move(x, 1, 0.5f).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++completions; });
    Frames(7);
    // At 0.7 s the way back is 0.2 s old, so the value is 1 - 0.4 = 0.6.
    EXPECT_NEAR(x, 0.6f, 1e-5);
    Frames(3);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, HandleControlsPauseRestartAndComplete) {
    float x = 0;
    int updates = 0, completions = 0;
    auto t = Move(x, 1, 1).SetDelay(0.2f).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completions; });
    Frames(4);
    EXPECT_NEAR(x, 0.2f, 1e-5);
    // Four frames have run, but the first two were delay, and OnUpdate is not called for those.
    EXPECT_EQ(updates, 2);

    t.Pause();
    Frames(3);
    // Paused frames do not count as time, so the next one after Play goes on from 0.2 to 0.3.
    EXPECT_NEAR(x, 0.2f, 1e-5);
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    Frames(1);
    EXPECT_NEAR(x, 0.3f, 1e-5);

    t.Restart();  // back to the start value, and the delay runs again
    EXPECT_EQ(x, 0);
    Frames(2);
    EXPECT_EQ(x, 0);
    Frames(1);
    EXPECT_NEAR(x, 0.1f, 1e-5);

    t.Complete();
    // Complete writes the end at once, runs the callback and ends the tween without a frame.
    EXPECT_EQ(x, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, DeadAndEmptyHandlesDoNothing) {
    float x = 0;
    int completions = 0;
    auto t = Move(x, 1, 0.1f).OnComplete([&] { ++completions; });
    Frames(1);
    ASSERT_FALSE(t.IsActive());
    // A value the tween would not leave there, so any write through the dead handle shows.
    x = 0.5f;
    // One handle whose tween has finished and one that never had any.
    for (const Tween& handle : {Tween(t), Tween()}) {
        handle.Kill(true);
        handle.Complete();
        handle.Restart();
        handle.Pause();
        handle.Play();
        EXPECT_FALSE(handle.IsActive());
        EXPECT_FALSE(handle.IsPlaying());
        EXPECT_EQ(handle.Duration(), 0);
    }
    Frames(2);
    EXPECT_EQ(x, 0.5f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KeptTweenCanRestartAfterItFinished) {
    float x = 0;
    auto t = Move(x, 1, 0.2f).SetAutoKill(false);
    Frames(3);
    EXPECT_EQ(x, 1);
    // With auto kill off a finished tween stays active but is no longer playing, so its handle can
    // restart it.
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    t.Restart();
    Frames(1);
    EXPECT_NEAR(x, 0.5f, 1e-5);
}

TEST_F(TweenTest, CompletionCanRestartItsOwnTween) {
    float x = 0;
    int passes = 0;
    // Declared before the callback is set, because the callback uses the handle.
    Tweener t = Move(x, 1, 0.2f);
    t.OnComplete([&] {
        if (++passes < 3)
            t.Restart();
    });
    Frames(10);
    EXPECT_EQ(passes, 3);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, KillByTargetStopsInPlaceOrCompletes) {
    struct Case {
        bool complete;
        float endsAt;
        int completions;
    };
    // Killed at 0.3 s, the tween either stays at 0.3 without a completion or jumps to 1 with one.
    for (const Case c : {Case{false, 0.3f, 0}, Case{true, 1.0f, 1}}) {
        int owner = 0;
        auto target = TweenTarget::Key(&owner);
        float x = 0, other = 0;
        int completions = 0;
        Move(x, 1, 1).SetTarget(target).OnComplete([&] { ++completions; });
        Move(other, 1, 1);
        Frames(3);
        EXPECT_TRUE(tweens.IsTweening(target));
        EXPECT_EQ(tweens.Kill(target, c.complete), 1);
        EXPECT_FALSE(tweens.IsTweening(target));
        Frames(2);
        EXPECT_NEAR(x, c.endsAt, 1e-5) << "complete " << c.complete;
        EXPECT_EQ(completions, c.completions);
        EXPECT_NEAR(other, 0.5f, 1e-5);
        // The other tween is still running and refers to a float that ends with this pass of the
        // loop.
        tweens.KillAll();
    }
    // An empty target matches no tween, not those that were made without a target.
    EXPECT_EQ(tweens.Kill(TweenTarget()), 0);
}

TEST_F(TweenTest, DestroyedTargetStopsItsTweensSilently) {
    auto& object = engine.ActiveScene().CreateObject("moving");
    auto& host = object.AddComponent<Host>();
    float x = 0, y = 0;
    int completions = 0;
    Move(x, 1, 1).SetTarget(host).OnComplete([&] { ++completions; });
    // Bound to the object itself, while the first tween is bound to a component on it. Destroying
    // the object has to stop both.
    Move(y, 1, 1).SetTarget(object);
    Frames(2);
    engine.ActiveScene().Destroy(object);
    Frames(10);
    EXPECT_NEAR(x, 0.2f, 1e-5);
    EXPECT_NEAR(y, 0.2f, 1e-5);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
    // Nothing was logged. SetUp cleared the recent lines, so earlier tests do not show here.
    EXPECT_TRUE(EngineLog::RecentLines().empty());
}

TEST_F(TweenTest, DelayedCallIgnoringTheTimeScaleFiresAtTimeScaleZero) {
    int scaled = 0, unscaled = 0;
    engine.SetTimeScale(0);
    tweens.DelayedCall(0.3f, [&] { ++scaled; });
    tweens.DelayedCall(0.3f, [&] { ++unscaled; }, true);
    Frames(2);
    EXPECT_EQ(unscaled, 0);
    Frames(1);
    EXPECT_EQ(unscaled, 1);
    Frames(10);
    // Thirteen frames at scale zero add no time to the scaled call. It still needs its full 0.3 s
    // once the scale is 1 again.
    EXPECT_EQ(scaled, 0);
    engine.SetTimeScale(1);
    Frames(3);
    EXPECT_EQ(scaled, 1);
    EXPECT_EQ(unscaled, 1);
}

TEST_F(TweenTest, ThrowingSetterStopsOnlyItsTweenAndIsReported) {
    float x = 0;
    tweens.To([] { return 0.0f; }, [](float) { throw std::runtime_error("setter broke on purpose"); }, 1.0f, 1);
    Move(x, 1, 1);
    Frames(2);
    EXPECT_NEAR(x, 0.2f, 1e-5);
    EXPECT_EQ(tweens.ActiveCount(), 1u);
    auto lines = EngineLog::RecentLines();
    // Two frames ran but only one line was logged, because the tween is stopped at the first
    // throw.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("setter broke on purpose"), std::string::npos);
}

TEST_F(TweenTest, TweenMadeDuringAStepRunsFromTheNextStep) {
    float x = 0, y = 0;
    Move(x, 1, 0.1f).OnComplete([&] { Move(y, 1, 0.2f); });
    Frames(1);
    // The second tween is made while frame 1 is being stepped and gets none of that frame's time.
    // Its first 0.1 s of 0.2 s is frame 2.
    EXPECT_EQ(y, 0);
    Frames(1);
    EXPECT_NEAR(y, 0.5f, 1e-5);
}

}  // namespace
}  // namespace Pellagon::Platform
