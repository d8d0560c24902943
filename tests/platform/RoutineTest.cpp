/*
 * Starts coroutines on a component and records the frame number at each point they reach, which
 * shows when every wait ends. StartRoutine runs a routine at once up to its first wait, so a mark
 * made there carries the number of the frame already done, 0 before any. Later steps happen inside
 * Frame, at a fixed step that makes the waits predictable. The other tests follow how routines
 * end: by returning, by throwing, or because their object is destroyed.
 */
#include "platform/Engine.h"
#include "platform/EngineLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace Pellagon::Platform {
namespace {

struct Host : Component {};

class RoutineTest : public ::testing::Test {
public:
    void SetUp() override { EngineLog::SetStderrEnabled(false); }
    void TearDown() override { EngineLog::SetStderrEnabled(true); }

    // Declared before host, whose initialiser already uses the engine; members are built in this
    // order.
    Engine engine{Engine::Options{.headless = true, .fixedFrameTime = 0.1}};
    Host& host = engine.ActiveScene().CreateObject("host").AddComponent<Host>();
    std::vector<std::uint64_t> resumedOn;

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i)
            engine.Frame();
    }
    void Mark() { resumedOn.push_back(engine.FrameCount()); }
};

TEST_F(RoutineTest, WaitsOneFrameThenFrameTime) {
    struct Case {
        double frameTime;
        std::vector<std::uint64_t> expected;
    };
    // Started on frame 1: resumed on frame 2, then on the first frame whose time since then
    // reaches 0.3 s.
    for (const Case& c : {Case{0.1, {1, 2, 5}}, Case{0.25, {1, 2, 4}}, Case{0.5, {1, 2, 3}}}) {
        // With 0.1 s steps, frames 3, 4 and 5 bring the wait to 0.1, 0.2 and 0.3 s, so it ends on
        // 5. With 0.25 s, frame 4 is the first past 0.3 s, at 0.5 s; with 0.5 s, frame 3 is
        // enough.
        engine.SetFixedFrameTime(c.frameTime);
        resumedOn.clear();
        engine.Frame();
        // The fixture is passed as a parameter, not captured: a coroutine keeps its parameters,
        // but captures live in the lambda object, a temporary that is gone after this statement.
        host.StartRoutine([](RoutineTest& t) -> Routine {
            t.Mark();
            co_await NextFrame{};
            t.Mark();
            co_await WaitSeconds{0.3};
            t.Mark();
        }(*this));
        std::uint64_t first = engine.FrameCount();
        RunFrames(6);
        std::vector<std::uint64_t> relative;
        // The engine is shared by the cases, so frame numbers run on. In the second case first is
        // 8, and marks on 8, 9 and 11 become 1, 2 and 4.
        for (auto f : resumedOn)
            relative.push_back(f - first + 1);
        EXPECT_EQ(relative, c.expected) << "frame time " << c.frameTime;
    }
}

TEST_F(RoutineTest, NestedRoutineResumesParentWhenItEnds) {
    auto child = [](RoutineTest& t) -> Routine {
        co_await NextFrame{};
        co_await NextFrame{};
        t.Mark();
    };
    host.StartRoutine([](RoutineTest& t, auto makeChild) -> Routine {
        co_await makeChild(t);
        t.Mark();
        co_await WaitUntil{[&t] { return t.engine.FrameCount() >= 5; }};
        t.Mark();
    }(*this, child));
    RunFrames(6);
    // The child's two waits end on frames 1 and 2. The parent goes on in the same frame its child
    // ends, hence 2 twice, and its condition first holds on frame 5.
    EXPECT_EQ(resumedOn, (std::vector<std::uint64_t>{2, 2, 5}));
    EXPECT_EQ(engine.Routines().Count(), 0u);
}

TEST_F(RoutineTest, ExceptionEndsOnlyThatRoutineAndIsLogged) {
    EngineLog::ClearRecent();
    host.StartRoutine([]() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("routine broke on purpose");
    }());
    host.StartRoutine([](RoutineTest& t) -> Routine {
        for (;;) {
            t.Mark();
            co_await NextFrame{};
        }
    }(*this));
    RunFrames(3);
    auto lines = EngineLog::RecentLines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("routine broke on purpose") != std::string::npos;
    }));
    // The 0 is the mark made inside StartRoutine. The other routine throws on frame 1, yet this
    // one is resumed on that frame and on those after it.
    EXPECT_EQ(resumedOn, (std::vector<std::uint64_t>{0, 1, 2, 3}));
    EXPECT_EQ(engine.Routines().Count(), 1u);
}

TEST_F(RoutineTest, ChildExceptionComesOutOfTheAwait) {
    bool caught = false;
    host.StartRoutine([](bool& caught) -> Routine {
        auto failing = []() -> Routine {
            co_await NextFrame{};
            throw std::runtime_error("child failed");
        };
        try {
            // The child throws when frame 1 resumes it, and the exception surfaces here, in the
            // parent, where it can be caught like one from an ordinary call.
            co_await failing();
        } catch (const std::runtime_error& e) {
            caught = std::string(e.what()) == "child failed";
        }
    }(caught));
    RunFrames(2);
    EXPECT_TRUE(caught);
}

TEST_F(RoutineTest, RoutinesEndWithTheirObject) {
    host.StartRoutine([](RoutineTest& t) -> Routine {
        for (;;) {
            t.Mark();
            co_await NextFrame{};
        }
    }(*this));
    engine.Frame();
    // The component goes away with its object in the next frame, so nothing after that may use
    // host.
    engine.ActiveScene().Destroy(host.Object());
    RunFrames(2);
    EXPECT_EQ(resumedOn, (std::vector<std::uint64_t>{0, 1}));
    EXPECT_EQ(engine.Routines().Count(), 0u);
}

}  // namespace
}  // namespace Pellagon::Platform
