/*
 * Plays sequences of tweens and callbacks in 0.1 s frames and checks on which frame each step
 * takes effect. The tests build a sequence from the fixture's Move tweens, advance the engine with
 * Frames and read the floats that the tweens write. Expected values follow from the frame number:
 * frame n stands at n times 0.1 s on the timeline. The later tests cover killing, misuse that only
 * logs a warning, and steps whose target is gone.
 */
#include "TweenFixture.h"

#include <algorithm>
#include <vector>

namespace Pellagon::Platform {
namespace {

using Testing::TweenFixture;
using SequenceTest = TweenFixture;

// An empty component, used as a tween target that can be destroyed.
struct Host : Component {};

// The appended move runs from 0.2 to 0.7 s and the inserted one from 0.3 to 0.5 s, overlapping it.
TEST_F(SequenceTest, EachStepStartsAndEndsOnItsFrame) {
    float appended = 0, inserted = 0;
    std::vector<std::uint64_t> calledOn;
    tweens.NewSequence()
        .AppendInterval(0.2f)
        .Append(Move(appended, 1, 0.5f))
        .Insert(0.3f, Move(inserted, 1, 0.2f))
        .AppendCallback([&] { calledOn.push_back(engine.FrameCount()); });
    // Before its start a step holds exactly its start value, from its end exactly its end value.
    auto expect = [](float value, double expected, int frame) {
        if (expected == 0 || expected == 1)
            EXPECT_EQ(value, expected) << "frame " << frame;
        else
            EXPECT_NEAR(value, expected, 1e-5) << "frame " << frame;
    };
    for (int frame = 1; frame <= 9; ++frame) {
        Frames(1);
        // On frame 4, t is 0.4, so the appended value is 0.2 / 0.5 = 0.4 and the inserted one 0.1
        // / 0.2 = 0.5.
        double t = frame * 0.1;
        expect(appended, std::clamp((t - 0.2) / 0.5, 0.0, 1.0), frame);
        expect(inserted, std::clamp((t - 0.3) / 0.2, 0.0, 1.0), frame);
    }
    // The callback sits at the end of the longest step, 0.7 s, and runs once, on frame 7.
    EXPECT_EQ(calledOn, (std::vector<std::uint64_t>{7}));
}

TEST_F(SequenceTest, JoinRunsWithTheStepAddedLast) {
    float a = 0, b = 0, c = 0;
    tweens.NewSequence()
        .Append(Move(a, 1, 0.2f))
        .Join(Move(b, 1, 0.2f))
        .AppendInterval(0.1f)
        .AppendCallback([] {})
        .Join(Move(c, 1, 0.2f));  // with the callback, at 0.3 s
    Frames(1);
    EXPECT_NEAR(a, 0.5f, 1e-5);
    EXPECT_NEAR(b, 0.5f, 1e-5);
    // Now at 0.4 s, 0.1 s into the 0.2 s step that joined the callback.
    Frames(3);
    EXPECT_EQ(b, 1);
    EXPECT_NEAR(c, 0.5f, 1e-5);
}

// The two delays add up to 1.0 s, so frame 10 still shows the start value and the move fills
// frames 11 and 12.
TEST_F(SequenceTest, StepDelaysAddToTheSequenceDelay) {
    float x = 0;
    auto s = tweens.NewSequence().Append(Move(x, 1, 0.2f).SetDelay(0.5f)).SetDelay(0.5f);
    Frames(10);
    EXPECT_EQ(x, 0);
    Frames(1);
    EXPECT_NEAR(x, 0.5f, 1e-5);
    Frames(1);
    EXPECT_EQ(x, 1);
    EXPECT_FALSE(s.IsActive());
}

// At 0.2 s the zero-length step writes -1, and the next step takes that as its start. Halfway from
// -1 to 1 is 0 on frame 3.
TEST_F(SequenceTest, ZeroLengthStepSetsItsValueAtItsTime) {
    float x = 1;
    tweens.NewSequence().AppendInterval(0.2f).Append(Move(x, -1, 0)).Append(Move(x, 1, 0.2f));
    Frames(1);
    EXPECT_EQ(x, 1);
    Frames(1);
    EXPECT_EQ(x, -1);
    Frames(1);
    EXPECT_NEAR(x, 0, 1e-5);
}

TEST_F(SequenceTest, NestedSequenceIsOneStepAndReplaysWithItsParent) {
    float a = 0, b = 0;
    int innerDone = 0, outerDone = 0;
    auto inner = tweens.NewSequence()
                     .Append(Move(a, 1, 0.2f))
                     .Append(Move(b, 1, 0.2f))
                     .OnComplete([&] { ++innerDone; });
    // One pass is the 0.1 s interval plus the inner 0.4 s, so two passes take ten frames.
    tweens.NewSequence().AppendInterval(0.1f).Append(inner).SetLoops(2).OnComplete([&] { ++outerDone; });
    // The inner sequence belongs to the outer one and is not counted by itself.
    EXPECT_EQ(tweens.ActiveCount(), 1u);
    Frames(5);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(innerDone, 1);
    Frames(2);  // second pass: rewound, then 0.2 s in
    EXPECT_EQ(b, 0);
    EXPECT_NEAR(a, 0.5f, 1e-5);
    Frames(3);
    EXPECT_EQ(innerDone, 2);
    // The inner callback runs once per pass, the outer one only after the last.
    EXPECT_EQ(outerDone, 1);
}

TEST_F(SequenceTest, EndlessRestartLoopJumpsBackAndRunsItsCallbacksEachPass) {
    float y = 0;
    int passes = 0;
    auto s = tweens.NewSequence()
                 .InsertCallback(0, [&] { ++passes; })
                 .Append(Move(y, 2, 0.3f))
                 .Append(Move(y, -2, 0.3f))
                 .SetLoops(-1);
    Frames(6);
    // The end of a pass still belongs to it: at 0.6 s the end value shows and the callback at 0
    // has not run again.
    EXPECT_EQ(y, -2);
    EXPECT_EQ(passes, 1);
    Frames(1);
    // The new pass starts from the first start value 0, not from -2, so after 0.1 of 0.3 s the
    // value is 2 / 3.
    EXPECT_NEAR(y, 2.0f / 3, 1e-5);
    EXPECT_EQ(passes, 2);
    Frames(60);
    // 67 frames are 6.7 s, which is eleven full passes of 0.6 s and 0.1 s of the twelfth.
    EXPECT_EQ(passes, 12);
    EXPECT_TRUE(s.IsPlaying());
}

TEST_F(SequenceTest, YoyoSequencePlaysItsStepsBackward) {
    float x = 0;
    std::vector<std::uint64_t> calledOn;
    tweens.NewSequence()
        .Append(Move(x, 1, 0.4f))
        .InsertCallback(0.2f, [&] { calledOn.push_back(engine.FrameCount()); })
        .SetLoops(2, LoopType::Yoyo);
    Frames(5);
    EXPECT_NEAR(x, 0.75f, 1e-5);
    Frames(3);
    EXPECT_EQ(x, 0);
    // The callback at 0.2 s is crossed in both directions. On the way back that is 0.4 s plus 0.2
    // s, so frame 6.
    EXPECT_EQ(calledOn, (std::vector<std::uint64_t>{2, 6}));
}

TEST_F(SequenceTest, KillingTheSequenceByTargetCompletesItsSteps) {
    int owner = 0;
    float x = 0;
    int called = 0, done = 0;
    tweens.NewSequence()
        .Append(Move(x, 1, 0.5f))
        .AppendCallback([&] { ++called; })
        .SetTarget(TweenTarget::Key(&owner))
        .OnComplete([&] { ++done; });
    Frames(1);
    // The second argument asks for completion: the remaining step jumps to its end and the
    // callbacks that have not run yet do so.
    tweens.Kill(TweenTarget::Key(&owner), true);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(SequenceTest, StepsInASequenceAnswerOnlyToIt) {
    int owner = 0;
    float x = 0;
    auto step = Move(x, 1, 0.4f).SetTarget(TweenTarget::Key(&owner));
    auto s = tweens.NewSequence().Append(step);
    // Once appended, the step is no longer found under its own target.
    EXPECT_FALSE(tweens.IsTweening(TweenTarget::Key(&owner)));
    step.Kill();
    step.SetDelay(1);
    // Kill and SetDelay on the step are both ignored, with one warning each.
    EXPECT_EQ(Warnings(), 2u);
    Frames(2);
    EXPECT_NEAR(x, 0.5f, 1e-5);
    s.Kill();
    // Ending the sequence also ends the handles of its steps.
    EXPECT_FALSE(step.IsActive());
}

TEST_F(SequenceTest, MisplacedStepsAreRefusedWithAWarning) {
    float x = 0;
    // Needs one frame to be playing before it is offered to a sequence.
    auto started = Move(x, 1, 1);
    Frames(1);
    auto sequence = tweens.NewSequence();
    auto holder = tweens.NewSequence();
    auto inHolder = Move(x, 1, 1);
    // Puts the sequence inside the holder, so that appending the holder to it later would close a
    // circle.
    holder.Append(inHolder).Append(sequence);
    Tweener dead = Move(x, 1, 1);
    dead.Kill();

    sequence.Append(started);       // already playing
    sequence.Append(inHolder);      // already in a sequence
    sequence.Append(dead);          // not live
    sequence.Append(Tween());       // no tween
    sequence.Append(holder);        // would hold itself
    sequence.Insert(-1, Move(x, 1, 1));  // a negative time is 0, with a warning
    EXPECT_EQ(Warnings(), 6u);
    // Only the inserted one second move was taken, placed at 0. The refused steps add no length.
    EXPECT_EQ(sequence.Duration(), 1);

    Frames(1);
    auto playing = tweens.NewSequence().AppendInterval(1);
    Frames(1);
    playing.AppendInterval(1);  // after it started
    EXPECT_EQ(Warnings(), 7u);
    EXPECT_EQ(playing.Duration(), 1);
}

TEST_F(SequenceTest, StepOfADestroyedTargetIsSkippedWhileTheSequenceRunsOn) {
    auto& object = engine.ActiveScene().CreateObject("row");
    auto& host = object.AddComponent<Host>();
    float gone = 0, kept = 0;
    int done = 0;
    tweens.NewSequence()
        .Append(Move(gone, 1, 0.4f).SetTarget(host))
        .Join(Move(kept, 1, 0.4f))
        .OnComplete([&] { ++done; });
    Frames(1);
    engine.ActiveScene().Destroy(object);
    Frames(4);
    // One frame of 0.1 s out of 0.4 s was played before the object went, and the value stays
    // there.
    EXPECT_NEAR(gone, 0.25f, 1e-5);
    EXPECT_EQ(kept, 1);
    // A skipped step does not keep the sequence from completing.
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace Pellagon::Platform
