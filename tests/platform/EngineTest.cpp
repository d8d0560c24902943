/*
 * Builds small scenes, steps the engine by hand with Frame or in a loop with Run, and compares
 * what was called, and in what order, with an exact list. Components write to a vector owned by
 * the test, so one list shows the order across objects, frames and notifications. Adding a
 * component, notifying it and destroying its object act between frames, while Start, Update and
 * posted actions wait for a frame. Since a second engine cannot be built beside a live one, tests
 * that loop over cases create theirs inside the loop, where it is gone before the next case.
 */
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/EngineLog.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Pellagon::Platform {
namespace {

// Writes its callbacks as "name:event" into the caller's vector. It holds a plain pointer to that
// vector, so the vector has to live longer than the component.
struct Recorder : Component {
    Recorder(std::vector<std::string>& calls, std::string name) : calls(&calls), name(std::move(name)) {}
    std::vector<std::string>* calls;
    std::string name;
    void Record(const std::string& what) { calls->push_back(name + ":" + what); }
    void Awake() override { Record("awake"); }
    void Start() override { Record("start"); }
    void Update() override { Record("update"); }
    void OnDestroy() override { Record("destroy"); }
    void OnApplicationPause(bool p) override { Record(p ? "pause" : "resume"); }
    void OnApplicationFocus(bool f) override { Record(f ? "focus" : "blur"); }
    void OnApplicationQuit() override { Record("quit"); }
};

// Overrides no callback: it serves where a test needs a component that can be looked up but leaves
// no trace in a call list.
struct Tag : Component {};

Recorder& AddRecorder(GameObject& object, std::vector<std::string>& calls, std::string name) {
    return object.AddComponent<Recorder>(calls, std::move(name));
}

TEST(EngineTest, ComponentLifecycleRunsInFrameOrder) {
    std::vector<std::string> calls;  // outlives the engine, whose teardown still records
    Engine engine;
    auto& object = engine.ActiveScene().CreateObject("a");
    object.AddComponent<Tag>();
    // Awake runs when the component is added, before the engine knows it.
    calls.push_back("added");
    AddRecorder(object, calls, "a");
    // The first frame runs Start and then Update, the second Update alone, which gives one "start"
    // and two "update" entries for two frames.
    engine.Frame();
    engine.Frame();
    // Destroyed between frames, the object gets its destroy call but no third update from the
    // frame that follows.
    engine.ActiveScene().Destroy(object);
    engine.Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"added", "a:awake", "a:start", "a:update", "a:update", "a:destroy"}));
}

TEST(EngineTest, InactiveObjectsGetNoUpdates) {
    std::vector<std::string> calls;  // outlives the engine, whose teardown still records
    Engine engine;
    auto& parent = engine.ActiveScene().CreateObject("parent");
    AddRecorder(parent.AddChild("child"), calls, "child");
    // The child was active when its component was added, so Awake has already run. Deactivating
    // the parent before the first frame holds back Start as well as Update, though the child's own
    // flag is untouched.
    parent.SetActive(false);
    engine.Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"child:awake"}));
}

// The frame walk keeps its list of components from frame to frame: each kind of change made
// to the tree since the last frame decides who is called in the next, and in what order.
TEST(EngineTest, EachFrameFollowsTheTreeChangesMadeSinceTheLast) {
    struct Ticks : Component {
        Ticks(std::vector<std::string>& log, std::string name) : log(&log), name(std::move(name)) {}
        std::vector<std::string>* log;
        std::string name;
        void Update() override { log->push_back(name); }
    };
    struct Case {
        const char* change;
        // Makes the change under test. It gets the engine too, so that a case can destroy through
        // the scene or run a frame of its own.
        std::function<void(Engine&, GameObject& a, GameObject& b, std::vector<std::string>& log)> make;
        std::vector<std::string> next;
    };
    const std::vector<Case> cases = {
        {"deactivated", [](Engine&, GameObject& a, GameObject&, auto&) { a.SetActive(false); }, {"b"}},
        {"reactivated",
         [](Engine& engine, GameObject& a, GameObject&, auto& log) {
             a.SetActive(false);
             // A frame while "a" is inactive makes the walk settle on "b" alone; without it the
             // two changes would cancel out before any frame saw them. That frame logs "b", hence
             // the clear that follows.
             engine.Frame();
             log.clear();
             a.SetActive(true);
         },
         {"a", "b"}},
        {"disabled", [](Engine&, GameObject& a, GameObject&, auto&) { a.Components()[0]->SetEnabled(false); }, {"b"}},
        {"destroyed", [](Engine& engine, GameObject& a, GameObject&, auto&) { engine.ActiveScene().Destroy(a); }, {"b"}},
        {"reordered", [](Engine&, GameObject&, GameObject& b, auto&) { b.SetAsFirstSibling(); }, {"b", "a"}},
        {"moved under another", [](Engine&, GameObject& a, GameObject& b, auto&) { a.SetParent(&b); }, {"b", "a"}},
        {"component added",
         [](Engine&, GameObject& a, GameObject&, auto& log) { a.AddComponent<Ticks>(log, "a2"); },
         {"a", "a2", "b"}},
        {"child added",
         [](Engine&, GameObject& a, GameObject&, auto& log) { a.AddChild("c").AddComponent<Ticks>(log, "c"); },
         {"a", "c", "b"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> log;
        Engine engine;
        GameObject& a = engine.ActiveScene().CreateObject("a");
        a.AddComponent<Ticks>(log, "a");
        GameObject& b = engine.ActiveScene().CreateObject("b");
        b.AddComponent<Ticks>(log, "b");
        // Lets the walk take in both objects before the change is made. Its own calls are then
        // cleared, so that the log holds just what the frame after the change does.
        engine.Frame();
        log.clear();
        c.make(engine, a, b, log);
        engine.Frame();
        EXPECT_EQ(log, c.next) << c.change;
    }
}

// The engine calls Start and Update only on the types that declare them, however a component is
// made: added by type, built by the registry for a template or a copy, or handed over built.
struct StartsOnly : Component {
    // The pointer defaults to null because the cases add the component without arguments. The test
    // sets it afterwards, and has to do so before the first frame, since Start uses it unchecked.
    explicit StartsOnly(std::vector<std::string>* calls = nullptr) : calls(calls) {}
    std::vector<std::string>* calls;
    void Start() override { calls->push_back("start"); }
};
struct UpdatesOnly : Component {
    std::vector<std::string>* calls = nullptr;
    void Update() override { calls->push_back("update"); }
};
// Declares no Update of its own, so it is called only if the engine also recognises an override
// inherited from a base between it and Component.
struct UpdatesThroughItsBase : UpdatesOnly {};

TEST(EngineTest, FrameCallsReachEveryTypeThatDeclaresThem) {
    // Has to come before the registry case runs, which dereferences what Find returns for this
    // name.
    ComponentRegistry::Register<UpdatesThroughItsBase>("UpdatesThroughItsBase");
    struct Case {
        std::string name;
        std::function<Component&(GameObject&)> add;
        std::vector<std::string> after2Frames;
    };
    const std::vector<Case> cases = {
        {"starts only", [](GameObject& o) -> Component& { return o.AddComponent<StartsOnly>(); }, {"start"}},
        {"updates only", [](GameObject& o) -> Component& { return o.AddComponent<UpdatesOnly>(); },
         {"update", "update"}},
        {"update of a base", [](GameObject& o) -> Component& { return o.AddComponent<UpdatesThroughItsBase>(); },
         {"update", "update"}},
        {"built by the registry",
         [](GameObject& o) -> Component& {
             return o.AddComponent(ComponentRegistry::Find("UpdatesThroughItsBase")->create());
         },
         {"update", "update"}},
        {"handed over built",
         [](GameObject& o) -> Component& { return o.AddComponent(std::make_shared<UpdatesOnly>()); },
         {"update", "update"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> calls;
        Engine engine;
        Component& component = c.add(engine.ActiveScene().CreateObject("o"));
        if (auto* starts = dynamic_cast<StartsOnly*>(&component))
            starts->calls = &calls;
        // The cast also matches UpdatesThroughItsBase, so the cases built on that type get their
        // vector here as well.
        if (auto* updates = dynamic_cast<UpdatesOnly*>(&component))
            updates->calls = &calls;
        // Two frames tell the calls apart: Start shows up once in total, Update once a frame.
        engine.Frame();
        engine.Frame();
        EXPECT_EQ(calls, c.after2Frames);
    }
}

TEST(EngineTest, FindFirstComponentSkipsInactiveAndDestroyed) {
    Engine engine;
    Scene& scene = engine.ActiveScene();
    auto& hidden = scene.CreateObject("hidden");
    hidden.AddComponent<Tag>();
    hidden.SetActive(false);
    auto& doomed = scene.CreateObject("doomed");
    doomed.AddComponent<Tag>();
    // No frame runs after this, so the object has been marked as destroyed but not yet cleared
    // away; the search has to pass over it all the same.
    scene.Destroy(doomed);
    auto& live = scene.CreateObject("live").AddChild("nested");
    auto& wanted = live.AddComponent<Tag>();
    // Both earlier candidates come first in the scene, so a search that ignored either state would
    // return the wrong component. The wanted one sits on a child, which shows that the search goes
    // below the roots.
    EXPECT_EQ(scene.FindFirstComponent<Tag>().get(), &wanted);
}

TEST(EngineTest, SceneLoadKeepsSurvivingObjects) {
    std::vector<std::string> calls;
    Engine engine;
    Scene& scene = engine.ActiveScene();
    auto& keeper = scene.CreateObject("keeper");
    keeper.DontDestroyOnLoad();
    AddRecorder(keeper, calls, "keeper");
    AddRecorder(scene.CreateObject("plain"), calls, "plain");
    // The checks follow without a frame in between: when Load returns, the old objects are gone
    // and those made by the callback can be found.
    scene.Load([](Scene& s) { s.CreateObject("fresh"); });
    EXPECT_NE(scene.FindObject("keeper"), nullptr);
    EXPECT_EQ(scene.FindObject("plain"), nullptr);
    EXPECT_NE(scene.FindObject("fresh"), nullptr);
    // The last entry is the plain object's destruction, so the kept object was not destroyed after
    // it.
    EXPECT_EQ(calls.back(), "plain:destroy");
}

TEST(EngineTest, WeakReferenceSeesDestroyedComponent) {
    Engine engine;
    auto& object = engine.ActiveScene().CreateObject("o");
    object.AddComponent<Tag>();
    std::weak_ptr<Tag> weak = object.GetComponentShared<Tag>();
    engine.ActiveScene().Destroy(object);
    // Between Destroy and the next frame the component is still owned, so lock() gives a usable
    // pointer. Code that holds a weak reference has to ask IsDestroyed as well as test for expiry.
    EXPECT_TRUE(weak.lock()->IsDestroyed());
    engine.Frame();
    EXPECT_TRUE(weak.expired());
}

TEST(EngineTest, PostedActionsRunInsideTheFrameInPostingOrder) {
    Engine engine;
    std::vector<int> ran;
    std::thread::id mainThread = std::this_thread::get_id();
    bool allOnMain = true;
    engine.Dispatcher().Post([&] { ran.push_back(0); });  // waits until the queue starts
    engine.Frame();
    EXPECT_TRUE(ran.empty());
    engine.Dispatcher().Start();
    std::thread worker([&] {
        for (int i = 1; i <= 100; ++i)
            engine.Dispatcher().Post([&, i] {
                allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
                ran.push_back(i);
            });
    });
    // Once joined, all 100 actions are queued and the worker touches nothing more, so the plain
    // vector and flag need no lock.
    worker.join();
    EXPECT_EQ(ran.size(), 0u);  // nothing runs outside a frame
    engine.Frame();
    // The action posted before Start was kept, not dropped: it makes 101 with the worker's 100,
    // and it runs first.
    ASSERT_EQ(ran.size(), 101u);
    for (int i = 0; i <= 100; ++i)
        EXPECT_EQ(ran[static_cast<std::size_t>(i)], i);
    EXPECT_TRUE(allOnMain);
}

TEST(EngineTest, FailingCallbacksAreReportedAndTheFrameGoesOn) {
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("update failed"); }
    };
    Engine engine;
    std::vector<std::string> reported;
    engine.SetExceptionReporter([&](const std::exception& e) { reported.emplace_back(e.what()); });
    engine.ActiveScene().CreateObject("t").AddComponent<Thrower>();
    engine.Dispatcher().Start();
    bool later = false;
    engine.Dispatcher().Post([] { throw std::runtime_error("action failed"); });
    engine.Dispatcher().Post([&] { later = true; });
    engine.Frame();
    engine.Frame();
    // Within a frame Update comes before the posted actions: frame 1 reports the update and then
    // the action, frame 2 the update again. The component stays in the walk after it has thrown.
    EXPECT_EQ(reported, (std::vector<std::string>{"update failed", "action failed", "update failed"}));
    EXPECT_TRUE(later);
    // A frame in which a callback threw still counts.
    EXPECT_EQ(engine.FrameCount(), 2u);
}

TEST(EngineTest, TimeAdvancesByTheFixedStepScaled) {
    Engine engine(Engine::Options{.headless = true, .fixedFrameTime = 0.5});
    engine.SetTimeScale(2.0f);
    engine.Frame();
    engine.Frame();
    // Each step is 0.5 s, doubled by the scale to a delta of 1.0. After two frames Time is 2.0,
    // while the unscaled clock stands at 1.0 and follows the fixed step, not the wall clock.
    EXPECT_FLOAT_EQ(engine.DeltaTime(), 1.0f);
    EXPECT_FLOAT_EQ(engine.UnscaledDeltaTime(), 0.5f);
    EXPECT_DOUBLE_EQ(engine.Time(), 2.0);
    EXPECT_DOUBLE_EQ(engine.RealtimeSinceStartup(), 1.0);
}

TEST(EngineTest, NotificationsReachComponentsAndQuitEndsRun) {
    std::vector<std::string> calls;  // outlives the engine, whose teardown still records
    Engine engine;
    AddRecorder(engine.ActiveScene().CreateObject("a"), calls, "a");
    // Notifications are delivered at once, without a frame, which is why pause and blur come
    // before start in the expected list.
    engine.NotifyPause(true);
    engine.NotifyFocus(false);
    engine.AddPhaseHook(Engine::Phase::Input, [&] {
        // The count already includes the running frame when the Input phase is reached. Quit does
        // not cut that frame short: the third update still runs, then the quit call, and Run
        // returns 3.
        if (engine.FrameCount() == 3)
            engine.Quit();
    });
    EXPECT_EQ(engine.Run(), 3u);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:awake", "a:pause", "a:blur", "a:start", "a:update",
                                               "a:update", "a:update", "a:quit"}));
}

// A window's loop waits between frames; the pacer gets each frame's start, and Frame alone,
// as tests and the headless career call it, never waits.
TEST(EngineTest, RunHandsEachFramesStartToThePacer) {
    Engine engine;
    std::vector<std::uint64_t> paced;
    engine.SetFramePacer([&](std::chrono::steady_clock::time_point start) {
        EXPECT_LE(start, std::chrono::steady_clock::now());
        paced.push_back(engine.FrameCount());
    });
    engine.Frame();
    EXPECT_EQ(engine.Run(3), 3u);
    // The lone Frame made the count 1 without calling the pacer. Run(3) then covers frames 2 to 4,
    // and the pacer sees the count after it has gone up.
    EXPECT_EQ(paced, (std::vector<std::uint64_t>{2, 3, 4}));
    engine.SetTargetFrameRate(50);
    // One second divided by 50 frames is 20 ms.
    EXPECT_EQ(engine.FrameInterval(), std::chrono::milliseconds(20));
}

TEST(EngineTest, OnlyOneEngineAtATime) {
    Engine engine;
    EXPECT_THROW(Engine second, std::logic_error);
    // The failed construction must leave the first engine registered as the current one.
    EXPECT_EQ(&Engine::Current(), &engine);
}

TEST(EngineTest, RefreshRateIsARatio) {
    Engine engine;
    engine.SetDisplayRefreshRate({60000, 1001});
    // 60000 / 1001 is about 59.9401, a rate that a whole number could not hold.
    EXPECT_NEAR(engine.DisplayRefreshRate().Value(), 59.94, 0.001);
}

}  // namespace
}  // namespace Pellagon::Platform
