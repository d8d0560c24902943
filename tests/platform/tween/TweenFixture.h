/*
 * Gives the tween tests a headless engine with fixed frames, so that values depend on the number
 * of Frames calls and not on the clock.
 */
#pragma once

#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform/tween/TweenEngine.h"

#include <gtest/gtest.h>

namespace Pellagon::Platform::Testing {

// An engine at 0.1 s frames and helpers that tween plain floats.
class TweenFixture : public ::testing::Test {
protected:
    void SetUp() override {
        EngineLog::SetStderrEnabled(false);
        EngineLog::ClearRecent();
    }
    void TearDown() override { EngineLog::SetStderrEnabled(true); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.Frame();
    }

    // A linear tween of `value` to `end`.
    Tweener Move(float& value, float end, float seconds) {
        // Both lambdas hold the float by reference, so it must outlive the tween.
        return tweens.To([&value] { return value; }, [&value](float v) { value = v; }, end, seconds)
            .SetEase(Ease::Linear);
    }

    // The log counts for the whole process, so the count at construction is taken off.
    std::uint64_t Warnings() const { return EngineLog::WarningCount() - warningsAtStart; }

    Engine engine{Engine::Options{.headless = true, .fixedFrameTime = 0.1}};
    // Bound from engine, which therefore has to be declared first.
    TweenEngine& tweens = engine.Tweens();
    std::uint64_t warningsAtStart = EngineLog::WarningCount();
};

}  // namespace Pellagon::Platform::Testing
