/*
 * Checks how a SkeletonFigure moves through its animations: when an entry starts and completes,
 * what speed and looping do to that, and when the setup pose returns. Animations are only names
 * with a length and a loop flag, so time is stepped in frames of 0.1 s and the callbacks' order is
 * recorded in a list of events. Completion is reported from a frame, which is why the tests can
 * attach a callback after SetAnimation has returned.
 */
#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform/effects/SkeletonFigure.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Pellagon::Platform {
namespace {

class SkeletonFigureTest : public ::testing::Test {
protected:
    void SetUp() override {
        EngineLog::SetStderrEnabled(false);
        EngineLog::ClearRecent();
    }
    void TearDown() override { EngineLog::SetStderrEnabled(true); }

    // Builds the template in code: "idle" loops every 0.5 s and "cheer" runs once for 1.2 s. With
    // no starting name the figure begins without a current entry.
    SkeletonFigure& NewFigure(std::string starting = "") {
        FigureTemplate t{"cheering", {{"idle", 0.5f, true}, {"cheer", 1.2f, false}}, std::move(starting)};
        return engine.ActiveScene().CreateObject("crowd").AddComponent<SkeletonFigure>(t);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.Frame();
    }

    Engine engine{Engine::Options{.headless = true, .fixedFrameTime = 0.1}};
    std::vector<std::string> events;
};

TEST_F(SkeletonFigureTest, OnceAnimationCompletesOnceAtItsSpeedThenTheIdleLoops) {
    SkeletonFigure& figure = NewFigure();
    figure.SetSpeed(1.5f);
    figure.onStart = [&](const FigureTrack& t) { events.push_back("start " + t.Animation()); };
    figure.onComplete = [&](const FigureTrack& t) { events.push_back("complete " + t.Animation()); };
    auto cheer = figure.SetAnimation(0, "cheer", false);
    // Sets the next animation from inside the completion of the current one, so the figure has to
    // cope with its track being replaced during the callback.
    cheer->onComplete = [&] {
        events.push_back("cheered");
        figure.SetAnimation(0, "idle", true);
    };
    Frames(7);  // 0.7 s: 1.05 s of the animation
    EXPECT_EQ(events, (std::vector<std::string>{"start cheer"}));
    Frames(1);  // 0.8 s
    // At speed 1.5, 0.8 s make the full 1.2 s. The entry's callback runs before the figure's,
    // which still reports "cheer" although "idle" is already current. The start of "idle" is not
    // reported until the next frame.
    EXPECT_EQ(events, (std::vector<std::string>{"start cheer", "cheered", "complete cheer"}));
    EXPECT_EQ(figure.Current()->Animation(), "idle");
    events.clear();
    // A looping entry completes once for each pass, here at 0.5 s and 1.0 s, and stays current.
    Frames(7);  // idle: 1.05 s at speed 1.5, two passes of 0.5 s
    EXPECT_EQ(events, (std::vector<std::string>{"start idle", "complete idle", "complete idle"}));
    EXPECT_EQ(figure.CurrentPose().animation, "idle");
    EXPECT_FALSE(figure.CurrentPose().setupPose);
}

TEST_F(SkeletonFigureTest, MissingAnimationIsLoggedAndCompletesAtOnce) {
    SkeletonFigure& figure = NewFigure();
    auto entry = figure.SetAnimation(0, "jump", true);
    int completions = 0;
    entry->onComplete = [&] { ++completions; };
    // A missing animation completes on the first frame and never again, even though looping was
    // asked for.
    Frames(1);
    EXPECT_EQ(completions, 1);
    Frames(3);
    EXPECT_EQ(completions, 1);
    auto lines = EngineLog::RecentLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].starts_with("warning")) << lines[0];
    // The line names the scene object, "crowd", and not the template, which is called "cheering".
    EXPECT_NE(lines[0].find("crowd"), std::string::npos);
    EXPECT_NE(lines[0].find("\"jump\""), std::string::npos);
}

TEST_F(SkeletonFigureTest, TrackClearsAndTheFigureReturnsToItsSetupPose) {
    SkeletonFigure& figure = NewFigure("idle");
    Frames(1);
    ASSERT_TRUE(figure.Current());
    EXPECT_EQ(figure.Current()->Animation(), "idle");
    EXPECT_TRUE(figure.Current()->Loop());
    // One frame is 0.1 s of the 0.5 s pass, a phase of 0.2.
    EXPECT_NEAR(figure.CurrentPose().phase, 0.2, 1e-5);

    figure.SetToSetupPose();
    EXPECT_TRUE(figure.CurrentPose().setupPose);
    // Without a loop argument the template's flag decides, and setting an animation ends the setup
    // pose.
    figure.SetAnimation(0, "cheer");  // once, as the template says
    EXPECT_FALSE(figure.Current()->Loop());
    EXPECT_FALSE(figure.CurrentPose().setupPose);
    figure.ClearTrack(0);
    EXPECT_FALSE(figure.Current());
    EXPECT_TRUE(figure.CurrentPose().setupPose);

    EngineLog::ClearRecent();
    // Track 1 is refused with an empty entry and one error line, and track 0 stays empty as
    // ClearTrack left it.
    EXPECT_FALSE(figure.SetAnimation(1, "idle", true));
    EXPECT_FALSE(figure.Current());
    auto lines = EngineLog::RecentLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].starts_with("error") && lines[0].find("track 1") != std::string::npos) << lines[0];
}

}  // namespace
}  // namespace Pellagon::Platform
