/*
 * Exercises the events: Add returns a handle, Raise runs the subscribers, Remove takes a handle
 * back, and Post leaves the event for the engine's next frame. The events are static and outlive a
 * test, while the handlers refer to its local variables, so a test that adds a handler must remove
 * it before it ends.
 */
#include "foundation/core/ActionManager.h"

#include "foundation/config/enums/ConfClubPlayerBonusEnum.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace Pellagon {
namespace {

TEST(ActionManagerTest, SubscribersRunInSubscriptionOrderUntilTheyUnsubscribe) {
    std::vector<std::string> calls;
    auto first = ActionManager::Common::RefreshEmail.Add([&](bool unread) { calls.push_back(unread ? "1:on" : "1:off"); });
    auto second = ActionManager::Common::RefreshEmail.Add([&](bool) { calls.push_back("2"); });
    ActionManager::Common::RefreshEmail.Raise(true);
    ActionManager::Common::RefreshEmail.Remove(first);
    ActionManager::Common::RefreshEmail.Raise(false);
    ActionManager::Common::RefreshEmail.Remove(second);
    ActionManager::Common::RefreshEmail.Raise(true);
    // The first raise reaches both subscribers, the second only the one that is left, and the
    // third none, which gives four strings less one: "1:on", "2", "2".
    EXPECT_EQ(calls, (std::vector<std::string>{"1:on", "2", "2"}));
}

TEST(ActionManagerTest, EventsWithoutSubscribersAreHarmless) {
    ActionManager::Update::OnUpdate.Raise();
    ActionManager::Common::ApplicationPause.Raise(true);
    ActionManager::Common::ApplicationFocus.Raise(false);
    ActionManager::Common::ApplicationQuit.Raise();
    // Raising must not create a subscriber, and the zero also depends on other tests having
    // removed theirs.
    EXPECT_EQ(ActionManager::Update::OnUpdate.Count(), 0u);
}

TEST(ActionManagerTest, AScreenAddingItsListenersTwiceHearsTwiceUntilRemovedOnce) {
    int heard = 0;
    auto handler = [&] { ++heard; };
    auto a = ActionManager::Main::RefreshMainUI.Add(handler);
    auto b = ActionManager::Main::RefreshMainUI.Add(handler);
    ActionManager::Main::RefreshMainUI.Raise();
    // The same handler was added twice, and the handle picks which of the two subscriptions goes.
    // The first raise adds 2 and the second 1, hence 3 at the end.
    ActionManager::Main::RefreshMainUI.Remove(b);
    ActionManager::Main::RefreshMainUI.Raise();
    ActionManager::Main::RefreshMainUI.Remove(a);
    EXPECT_EQ(heard, 3);
}

TEST(ActionManagerTest, AChangePostedFromTheWorkerReachesScreensOnTheMainThreadAfterTheFrame) {
    Platform::Engine engine;
    engine.Dispatcher().Start();
    std::vector<std::thread::id> heardOn;
    auto handle = ActionManager::Common::OnChangeDate.Add([&] { heardOn.push_back(std::this_thread::get_id()); });
    std::thread worker([] { ActionManager::Post(ActionManager::Common::OnChangeDate); });
    // Joining first means that the post is complete when the list is read, and that no two threads
    // touch it at once. The list is still empty then, so posting alone runs no handler; the frame
    // does, on the thread that calls it.
    worker.join();
    EXPECT_TRUE(heardOn.empty());
    engine.Frame();
    ActionManager::Common::OnChangeDate.Remove(handle);
    EXPECT_EQ(heardOn, std::vector<std::thread::id>{std::this_thread::get_id()});
}

TEST(ActionManagerTest, PostedEventsKeepTheirValue) {
    Platform::Engine engine;
    engine.Dispatcher().Start();
    using Bonus = ConfClubPlayerBonusEnum;
    std::vector<Bonus> bonuses;
    auto handle = ActionManager::Train::AddTrainPoint.Add([&](Bonus bonus) { bonuses.push_back(bonus); });
    // The value travels with the posted event until the frame, and two posts of one event are
    // delivered separately and in order.
    ActionManager::Post(ActionManager::Train::AddTrainPoint, Bonus::P_STR);
    ActionManager::Post(ActionManager::Train::AddTrainPoint, Bonus::B_SPD);
    engine.Frame();
    ActionManager::Train::AddTrainPoint.Remove(handle);
    EXPECT_EQ(bonuses, (std::vector<Bonus>{Bonus::P_STR, Bonus::B_SPD}));
}

}  // namespace
}  // namespace Pellagon
