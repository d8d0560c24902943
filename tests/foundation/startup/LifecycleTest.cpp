// The lifecycle relay and the per-frame and per-second events.
#include "foundation/core/ActionManager.h"
#include "foundation/startup/GameManager.h"
#include "foundation/startup/UpdateManager.h"
#include "platform/Engine.h"

#include <gtest/gtest.h>

#include <vector>

namespace Pellagon {
namespace {

TEST(GameManagerTest, RelaysPauseFocusAndQuitAndKeepsTheFlags) {
    Platform::Engine engine;
    GameManager& manager = engine.ActiveScene().CreateObject("game").AddComponent<GameManager>();
    EXPECT_FALSE(manager.IsApplicationPause());
    EXPECT_TRUE(manager.IsApplicationFocus());

    std::vector<bool> pauses, focuses;
    int quits = 0;
    // The handlers capture locals by reference, so the handles are kept and removed at the end. A
    // handler left in these shared events would write to dead variables when a later test raises
    // them.
    auto p = ActionManager::Common::ApplicationPause.Add([&](bool v) { pauses.push_back(v); });
    auto f = ActionManager::Common::ApplicationFocus.Add([&](bool v) { focuses.push_back(v); });
    auto q = ActionManager::Common::ApplicationQuit.Add([&] { ++quits; });

    engine.NotifyPause(true);
    EXPECT_TRUE(manager.IsApplicationPause());
    engine.NotifyFocus(false);
    EXPECT_FALSE(manager.IsApplicationFocus());
    engine.NotifyPause(false);
    engine.NotifyFocus(true);
    engine.Quit();
    // A frame run after Quit must not bring a second quit event; the count below stays at 1.
    engine.Frame();

    EXPECT_FALSE(manager.IsApplicationPause());
    EXPECT_TRUE(manager.IsApplicationFocus());
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(focuses, (std::vector<bool>{false, true}));
    EXPECT_EQ(quits, 1);
    ActionManager::Common::ApplicationPause.Remove(p);
    ActionManager::Common::ApplicationFocus.Remove(f);
    ActionManager::Common::ApplicationQuit.Remove(q);
}

TEST(UpdateManagerTest, PerSecondEventComesOnTheFrameThatReachesASecondAndDropsTheRest) {
    // Frames of 0.4 s add up to 0.4, 0.8 and 1.2, so the third frame is the first to reach a
    // second.
    Platform::Engine engine(Platform::Engine::Options{.headless = true, .fixedFrameTime = 0.4});
    UpdateManager& manager = engine.ActiveScene().CreateObject("update").AddComponent<UpdateManager>();
    int frames = 0;
    std::vector<int> seconds;
    auto u = ActionManager::Update::OnUpdate.Add([&] { ++frames; });
    // Stores the frame count at the moment of the event. Getting 3 and 6, not 2 and 5, also shows
    // that OnUpdate is raised before OnSecondUpdate within a frame.
    auto s = ActionManager::Update::OnSecondUpdate.Add([&] { seconds.push_back(frames); });

    for (int i = 0; i < 6; ++i) {
        engine.Frame();
        if (i == 2) {
            // Keeping the 0.2 s left over would bring the sum to about a second on frame 5, and
            // the next event would come there instead of on frame 6.
            EXPECT_EQ(manager.Ticks(), 0.0f) << "restarts at 0, not at 0.2";
        }
    }
    EXPECT_EQ(frames, 6);
    EXPECT_EQ(seconds, (std::vector<int>{3, 6}));
    ActionManager::Update::OnUpdate.Remove(u);
    ActionManager::Update::OnSecondUpdate.Remove(s);
}

}  // namespace
}  // namespace Pellagon
