/*
 * Tests when actions handed to the gate run: held while it is closed, and in the next frame or at
 * once while it is open. The last test raises a hub event on another thread and lets a frame of
 * the engine deliver it on the main thread.
 */
#include "foundation/core/RoundGate.h"

#include "foundation/core/ActionManager.h"
#include "platform/Engine.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace Pellagon {
namespace {

class RoundGateTest : public ::testing::Test {
protected:
    RoundGateTest() { engine_.Dispatcher().Start(); }
    // The gate is static, so a test that leaves it closed would hold back the actions of the next
    // one.
    ~RoundGateTest() override { RoundGate::Open(); }

    Platform::Engine engine_;
    std::vector<std::string> ran_;
};

TEST_F(RoundGateTest, WhileClosedActionsWaitAndRunInArrivalOrderWhenItOpens) {
    RoundGate::Close();
    int secondKey = 0;
    RoundGate::Post([this] { ran_.push_back("posted"); });
    // Joining at once makes sure the thread's action arrives before the keyed ones, which the
    // expected order relies on.
    std::thread([this] { RoundGate::Post([this] { ran_.push_back("from a thread"); }); }).join();
    // Three calls with the same key leave one held action, so "second" is expected once.
    for (int second = 0; second < 3; ++second)
        RoundGate::RunOrHoldOnce(&secondKey, [this] { ran_.push_back("second"); });
    engine_.Frame();
    EXPECT_TRUE(ran_.empty());
    // Opening runs the held actions within the call; no frame follows before the check.
    RoundGate::Open();
    EXPECT_EQ(ran_, (std::vector<std::string>{"posted", "from a thread", "second"}));
}

TEST_F(RoundGateTest, WhileOpenAPostRunsInTheNextFrameAndAKeyedActionAtOnce) {
    int key = 0;
    RoundGate::Post([this] { ran_.push_back("posted"); });
    RoundGate::RunOrHoldOnce(&key, [this] { ran_.push_back("now"); });
    EXPECT_EQ(ran_, std::vector<std::string>{"now"});
    engine_.Frame();
    EXPECT_EQ(ran_, (std::vector<std::string>{"now", "posted"}));
}

TEST_F(RoundGateTest, AnEventOfTheHubRaisedOffTheMainThreadReachesItsListenersOnTheMainThread) {
    std::vector<std::thread::id> heardOn;
    // The listener refers to a local vector while the event is static, so it must be removed
    // before the test ends.
    auto handle = ActionManager::Main::OnAchvUpdate.Add([&] { heardOn.push_back(std::this_thread::get_id()); });
    std::thread([] { ActionManager::Main::OnAchvUpdate.Raise(); }).join();
    EXPECT_TRUE(heardOn.empty());
    engine_.Frame();
    ActionManager::Main::OnAchvUpdate.Remove(handle);
    EXPECT_EQ(heardOn, std::vector<std::thread::id>{std::this_thread::get_id()});
}

}  // namespace
}  // namespace Pellagon
