/*
 * Steps the effect components by fixed frames of 0.1 s in a headless engine and checks the values
 * they compute, with nothing drawn. Each component sits on its own object in the active scene and
 * is advanced by Engine::Frame, so expected values follow from the number of frames run. The clip
 * animation drives a small element defined here, which records what is set on it.
 */
#include "platform/Engine.h"
#include "platform/effects/ClipAnimation.h"
#include "platform/effects/EffectPlayer.h"
#include "platform/effects/ParticleBurst.h"
#include "platform/effects/ToneFilter.h"

#include <gtest/gtest.h>

#include <vector>

namespace Pellagon::Platform {
namespace {

class EffectsTest : public ::testing::Test {
protected:
    template <class T>
    T& Add() {
        return engine.ActiveScene().CreateObject("effect").AddComponent<T>();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.Frame();
    }

    Engine engine{Engine::Options{.headless = true, .fixedFrameTime = 0.1}};
};

TEST_F(EffectsTest, ToneFilterAtOneGreysAndAtZeroKeepsTheColour) {
    ToneFilter& filter = Add<ToneFilter>();
    const Color red{1, 0.2f, 0.1f, 0.5f};
    EXPECT_EQ(filter.Apply(red), red);
    // Intensity is limited to 1, so 3 gives the full grey and nothing beyond it.
    filter.SetToneIntensity(3);
    EXPECT_EQ(filter.ToneIntensity(), 1);
    Color grey = filter.Apply(red);
    EXPECT_FLOAT_EQ(grey.r, grey.g);
    EXPECT_FLOAT_EQ(grey.g, grey.b);
    // 0.299 + 0.1174 + 0.0114 is about 0.428; alpha takes no part in the mix.
    EXPECT_NEAR(grey.r, 0.299f + 0.587f * 0.2f + 0.114f * 0.1f, 1e-6);
    EXPECT_EQ(grey.a, 0.5f);
}

TEST_F(EffectsTest, EffectPlayerRunsItsPassesAndRests) {
    EffectPlayer& player = Add<EffectPlayer>();
    // A pass of 0.4 s and a rest of 0.2 s repeat every 0.6 s. After 0.2 s progress is 0.5, and at
    // 0.5 s the player is resting.
    player.duration = 0.4f;
    player.interval = 0.2f;
    player.Play();
    Frames(2);
    EXPECT_NEAR(player.Progress(), 0.5f, 1e-5);
    Frames(3);  // resting at the end of the pass
    EXPECT_EQ(player.Progress(), 1);
    Frames(2);  // 0.7 s: 0.1 s into the next pass
    EXPECT_NEAR(player.Progress(), 0.25f, 1e-4);
    // Stop keeps the progress where it was; only Rewind takes it back to 0.
    player.Stop();
    Frames(2);
    EXPECT_NEAR(player.Progress(), 0.25f, 1e-4);
    player.Rewind();
    EXPECT_EQ(player.Progress(), 0);

    player.loop = false;
    player.Play();
    // 0.8 s is twice the pass, so without looping the player has ended and stays at 1.
    Frames(8);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.Progress(), 1);
}

TEST_F(EffectsTest, ParticleBurstRisesFallsAndFadesAway) {
    auto burst = [this](std::uint32_t seed) {
        ParticleBurst& p = Add<ParticleBurst>();
        p.seed = seed;
        p.count = 12;
        p.Play();
        return &p;
    };
    // Two bursts with the same seed, advanced by the same frames, must match dot for dot.
    ParticleBurst* a = burst(5);
    ParticleBurst* b = burst(5);
    Frames(2);
    ASSERT_EQ(a->Dots().size(), 12u);
    for (std::size_t i = 0; i < a->Dots().size(); ++i) {
        EXPECT_EQ(a->Dots()[i].position, b->Dots()[i].position);
        EXPECT_GT(a->Dots()[i].position.y, 0);
        EXPECT_EQ(a->Dots()[i].color.a, 1);
    }
    Frames(10);  // 1.2 s of 1.5: falling and fading
    for (const auto& dot : a->Dots()) {
        EXPECT_LT(dot.velocity.y, 0);
        EXPECT_LT(dot.color.a, 1);
    }
    // Frame 15 reaches the full 1.5 s, where the burst ends by itself.
    Frames(3);
    EXPECT_FALSE(a->IsPlaying());
    b->Stop();
    EXPECT_TRUE(b->Dots().empty());
}

// A stand-in element for the clip to drive.
struct Element : ITweenTransform, ITweenCanvasGroup {
    Vector3 position, scale = Vector3::One();
    float alpha = 1;
    // The element's own address identifies it as a tween target.
    TweenTarget AsTweenTarget() const override { return TweenTarget::Key(this); }
    Vector3 LocalPosition() const override { return position; }
    void SetLocalPosition(Vector3 p) override { position = p; }
    Vector3 LocalScale() const override { return scale; }
    void SetLocalScale(Vector3 s) override { scale = s; }
    // Rotation is not stored, as the clip below has no rotation to check.
    float LocalRotationZ() const override { return 0; }
    void SetLocalRotationZ(float) override {}
    float RotationZ() const override { return 0; }
    void SetRotationZ(float) override {}
    float Alpha() const override { return alpha; }
    void SetAlpha(float a) override { alpha = a; }
};

TEST_F(EffectsTest, ClipAnimationPlaysItsKeysForwardOrReversed) {
    Element element;
    ClipAnimation& clip = Add<ClipAnimation>();
    clip.transform = &element;
    clip.group = &element;
    // The scale keys are given out of order on purpose, the one at 0.2 s first, so the clip has to
    // play them by time.
    clip.SetClip({"open", 0.4f, {{0, 0}, {0.4f, 1}}, {{0.2f, {2, 2, 1}}, {0, {1, 1, 1}}}, {}});
    clip.Play();
    // Play applies the first keys at once, before a frame has run.
    EXPECT_EQ(element.alpha, 0);
    // At 0.1 s alpha is a quarter along its 0.4 s, while scale is halfway to its key at 0.2 s and
    // holds that key's value afterwards.
    Frames(1);
    EXPECT_NEAR(element.alpha, 0.25f, 1e-5);
    EXPECT_NEAR(element.scale.x, 1.5f, 1e-5);
    Frames(3);
    EXPECT_EQ(element.alpha, 1);
    EXPECT_EQ(element.scale, (Vector3{2, 2, 1}));
    EXPECT_FALSE(clip.IsPlaying());
    EXPECT_EQ(element.position, Vector3{});  // no position keys: left alone

    // Reversed, three frames lead from 0.4 s back to 0.1 s, where alpha is 0.25 again.
    clip.Play(true);
    Frames(3);
    EXPECT_NEAR(element.alpha, 0.25f, 1e-5);
    Frames(1);
    EXPECT_EQ(element.alpha, 0);
    EXPECT_EQ(element.scale, Vector3::One());
    EXPECT_FALSE(clip.IsPlaying());
}

}  // namespace
}  // namespace Pellagon::Platform
