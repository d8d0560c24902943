/*
 * Tests the two kinds of single instance: a plain one made on first use, and one that lives as a
 * component in the engine's scene. The plain tests count constructions and living objects in
 * static members, which outlast a test, so a test that needs a known start calls Destroy or resets
 * the counter first. The scene tests get a new engine each and count the managers on the scene's
 * root objects.
 */
#include "foundation/core/SceneSingleton.h"
#include "foundation/core/Singleton.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace Pellagon {
namespace {

struct Counted : Singleton<Counted> {
    Counted() {
        ++constructions;
        std::this_thread::yield();  // widen the window in which a second thread could enter
    }
    // Atomic because, if the singleton let two threads in, both would raise it at the same time.
    static inline std::atomic<int> constructions{0};
    int value = 0;
};

TEST(SingletonTest, ThreadsAskingAtOnceShareOneObject) {
    Counted::Destroy();
    Counted::constructions = 0;
    std::atomic<bool> go{false};
    // The vector has its full size before the threads start, so the references to its slots stay
    // valid, and as each thread writes only its own slot no lock is needed.
    std::vector<Counted*> seen(8);
    std::vector<std::thread> threads;
    for (auto& slot : seen)
        threads.emplace_back([&go, &slot] {
            // Every thread spins here until all have been started, so that their first calls to
            // Instance fall close together.
            while (!go) {
            }
            slot = &Counted::Instance();
        });
    go = true;
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(Counted::constructions, 1);
    for (Counted* instance : seen)
        EXPECT_EQ(instance, seen.front());
}

TEST(SingletonTest, DestroyMakesTheNextInstanceFreshWhileTheOldOneStaysUsable) {
    Counted& old = Counted::Instance();
    old.value = 7;
    Counted::Destroy();
    Counted& fresh = Counted::Instance();
    // The old object still exists at this point, so the two addresses must differ.
    EXPECT_NE(&fresh, &old);
    EXPECT_EQ(fresh.value, 0);
    EXPECT_EQ(old.value, 7);  // a holder of the old object may still use it
}

// Counts the objects alive, so that dropped instances that stay behind show.
struct Tracked : Singleton<Tracked> {
    Tracked() { ++alive; }
    ~Tracked() { --alive; }
    static inline int alive = 0;
};

// Destroy keeps the instance it drops and lets go of the one it kept before. Five restarts
// therefore leave one alive, and a new Instance makes two. The next Destroy keeps that one and
// frees the older, and the last, with no current instance, frees what was kept: zero.
TEST(SingletonTest, RestartsKeepAtMostOneDroppedInstance) {
    for (int restart = 0; restart < 5; ++restart) {
        Tracked::Instance();
        Tracked::Destroy();
    }
    EXPECT_EQ(Tracked::alive, 1) << "the last dropped one";
    Tracked::Instance();
    EXPECT_EQ(Tracked::alive, 2);
    Tracked::Destroy();
    Tracked::Destroy();
    EXPECT_EQ(Tracked::alive, 0);
}

// Fails to construct for as long as the flag is set, so one test can see both a failed and a
// successful first use.
struct Throwing : Singleton<Throwing> {
    Throwing() {
        if (fail)
            throw std::runtime_error("construction failed");
    }
    static inline bool fail = true;
};

TEST(SingletonTest, AThrowingConstructorLeavesTheInstanceUnset) {
    Throwing::Destroy();
    Throwing::fail = true;
    EXPECT_THROW(Throwing::Instance(), std::runtime_error);
    Throwing::fail = false;
    // The failed attempt must leave nothing behind that counts as an instance, so this call runs
    // the constructor again.
    EXPECT_NO_THROW(Throwing::Instance());
}

struct Manager : SceneSingleton<Manager> {};

class SceneSingletonTest : public ::testing::Test {
protected:
    Platform::Engine engine;
    Platform::Scene& scene = engine.ActiveScene();

    // Looks at root objects only and skips those marked destroyed, which may stay in the list
    // until the scene is swept.
    int LiveManagers() const {
        int count = 0;
        for (const auto& root : scene.Roots())
            if (!root->IsDestroyed() && root->GetComponent<Manager>() != nullptr)
                ++count;
        return count;
    }
};

TEST_F(SceneSingletonTest, MissingInstanceIsCreatedOnceOnAHiddenSurvivingObject) {
    Manager& first = Manager::Instance();
    // The second call must find the object made by the first; the count of one shows that no other
    // was left in the scene.
    EXPECT_EQ(&Manager::Instance(), &first);
    EXPECT_EQ(LiveManagers(), 1);
    EXPECT_EQ(first.Object().Flags(), Platform::GameObject::HideAndDontSave);
    EXPECT_TRUE(first.Object().SurvivesSceneLoad());
}

TEST_F(SceneSingletonTest, AnInstanceAlreadyInTheSceneIsFound) {
    Manager& placed = scene.CreateObject("placed").AddComponent<Manager>();
    EXPECT_EQ(&Manager::Instance(), &placed);
    EXPECT_EQ(LiveManagers(), 1);
}

TEST_F(SceneSingletonTest, ADuplicateInALoadedSceneRemovesItselfAndTheFirstStays) {
    Manager& first = Manager::Instance();
    // The first manager survives the load, so the scene briefly holds two. The newcomer has to
    // give way, and the sweep then clears its object, which is why the lookup by name finds
    // nothing.
    scene.Load([](Platform::Scene& loaded) { loaded.CreateObject("again").AddComponent<Manager>(); });
    scene.Sweep();
    EXPECT_EQ(&Manager::Instance(), &first);
    EXPECT_EQ(LiveManagers(), 1);
    EXPECT_EQ(scene.FindObject("again"), nullptr);
}

TEST_F(SceneSingletonTest, AnInstanceWhoseObjectWasDestroyedIsReplaced) {
    Manager& first = Manager::Instance();
    scene.Destroy(first.Object());
    scene.Sweep();
    Manager& second = Manager::Instance();
    // The singleton must not hand out its remembered instance once the object is gone, but make a
    // living one in its place.
    EXPECT_FALSE(second.IsDestroyed());
    EXPECT_EQ(LiveManagers(), 1);
}

}  // namespace
}  // namespace Pellagon
