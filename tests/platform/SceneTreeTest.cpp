// The scene tree: sibling order, reparenting, lookups, clones, delayed destruction and the
// immediate enable and disable notifications.
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Pellagon::Platform {
namespace {

// Direct children only, in sibling order.
std::vector<std::string> Names(const GameObject& parent) {
    std::vector<std::string> names;
    for (const auto& child : parent.Children())
        names.push_back(child->Name());
    return names;
}

// Records enable and disable under the object's name and counts changes to its child list. While
// calls is null nothing is recorded, so a notification sent during AddComponent, before the test
// has set the pointer, stays out of the list.
struct Watcher : Component {
    std::vector<std::string>* calls = nullptr;
    int childrenChanged = 0;
    void Record(const std::string& what) {
        if (calls != nullptr)
            calls->push_back(Object().Name() + ":" + what);
    }
    void OnEnable() override { Record("enable"); }
    void OnDisable() override { Record("disable"); }
    void OnTransformChildrenChanged() override { ++childrenChanged; }
};

// A registered component whose fields a clone copies and whose references it remaps.
struct Holder : Component {
    int count = 0;
    std::string label;
    GameObject* inside = nullptr;
    GameObject* outside = nullptr;
    std::vector<Holder*> peers;
    bool awakeSawInside = false;
    void Awake() override { awakeSawInside = inside != nullptr; }
    // Names the members a clone carries over. awakeSawInside is left out, so its value in a copy
    // comes from the copy's own Awake.
    static void DeclareFields(FieldList& fields) {
        fields.Add("count", &Holder::count)
            .Add("label", &Holder::label)
            .Add("inside", &Holder::inside)
            .Add("outside", &Holder::outside)
            .Add("peers", &Holder::peers);
    }
};

TEST(SceneTreeTest, SiblingIndexReordersAndClamps) {
    Engine engine;
    GameObject& parent = engine.ActiveScene().CreateObject("parent");
    Watcher& watcher = parent.AddComponent<Watcher>();
    for (const char* name : {"a", "b", "c", "d"})
        parent.AddChild(name);
    // Adding the four children also changed the child list; from here only the reorderings count.
    watcher.childrenChanged = 0;

    // The index is the place in the finished list: "a" is taken out of a b c d and ends up at 2,
    // giving b c a d.
    parent.Child(0).SetSiblingIndex(2);
    EXPECT_EQ(Names(parent), (std::vector<std::string>{"b", "c", "a", "d"}));
    parent.FindChild("d")->SetAsFirstSibling();
    EXPECT_EQ(Names(parent), (std::vector<std::string>{"d", "b", "c", "a"}));
    // An index past the end is clamped to the last place, here 3; it does not throw, unlike
    // reading a child at such an index below.
    parent.FindChild("b")->SetSiblingIndex(99);
    EXPECT_EQ(Names(parent), (std::vector<std::string>{"d", "c", "a", "b"}));
    EXPECT_EQ(parent.FindChild("a")->SiblingIndex(), 2);
    // One notification for each of the three moves, however many siblings shifted.
    EXPECT_EQ(watcher.childrenChanged, 3);
    EXPECT_THROW(parent.Child(4), std::out_of_range);
}

TEST(SceneTreeTest, ReparentingMovesTheSubtreeAndFollowsTheNewParentsActiveState) {
    std::vector<std::string> calls;
    Engine engine;
    Scene& scene = engine.ActiveScene();
    GameObject& from = scene.CreateObject("from");
    GameObject& to = scene.CreateObject("to");
    to.SetActive(false);
    GameObject& moved = from.AddChild("moved");
    // The watcher sits one level below the object that moves, so its calls show that the change
    // reaches the whole subtree.
    moved.AddChild("leaf").AddComponent<Watcher>().calls = &calls;

    moved.SetParent(&to);
    EXPECT_EQ(moved.Parent(), &to);
    EXPECT_TRUE(from.Children().empty());
    EXPECT_EQ(to.Find("moved/leaf")->Path(), "to/moved/leaf");
    EXPECT_EQ(calls, (std::vector<std::string>{"leaf:disable"})) << "under an inactive parent at once";

    // A null parent makes the object a root, placed after the existing ones. Away from the
    // inactive parent, the leaf is active again and is told so at once.
    moved.SetParent(nullptr);
    EXPECT_EQ(scene.Roots().back().get(), &moved);
    EXPECT_EQ(calls.back(), "leaf:enable");
    // Parenting an object to itself or to its own descendant would close a loop in the tree, so
    // both are refused.
    EXPECT_THROW(moved.SetParent(moved.FindChild("leaf")), std::invalid_argument);
    EXPECT_THROW(moved.SetParent(&moved), std::invalid_argument);
}

TEST(SceneTreeTest, ChildLookupsSkipInactiveUnlessAsked) {
    Engine engine;
    GameObject& root = engine.ActiveScene().CreateObject("root");
    GameObject& hidden = root.AddChild("hidden");
    hidden.SetActive(false);
    // The "deep" object is itself active; it counts as inactive because of the parent above it.
    Watcher& inHidden = hidden.AddChild("deep").AddComponent<Watcher>();
    Watcher& visible = root.AddChild("shown").AddComponent<Watcher>();
    EXPECT_EQ(root.GetComponentInChildren<Watcher>(), &visible);
    // With inactive objects included, the first match in sibling order wins, and "hidden" was
    // added before "shown".
    EXPECT_EQ(root.GetComponentInChildren<Watcher>(true), &inHidden);
    EXPECT_EQ(root.GetComponentsInChildren<Watcher>(true).size(), 2u);
    // The upward search begins at the object itself, and here it finds a component under an
    // inactive parent without being asked to.
    EXPECT_EQ(inHidden.Object().GetComponentInParent<Watcher>(), &inHidden);
}

TEST(SceneTreeTest, CloneCopiesFieldsAndRemapsReferencesInsideTheCopy) {
    ComponentRegistry::Register<Holder>("Holder");
    Engine engine;
    Scene& scene = engine.ActiveScene();
    GameObject& elsewhere = scene.CreateObject("elsewhere");
    GameObject& original = scene.CreateObject("row");
    GameObject& icon = original.AddChild("icon");
    icon.SetActive(false);
    Holder& holder = original.AddComponent<Holder>();
    Holder& peer = icon.AddComponent<Holder>();
    holder.count = 7;
    holder.label = "first";
    holder.inside = &icon;
    holder.outside = &elsewhere;
    // The peer sits on the child, so this reference too points inside the tree that is copied,
    // this time through a vector.
    holder.peers = {&peer};

    // The copy is placed under the same object that outside refers to. That object is not part of
    // what is cloned, so the reference has to stay as it is, while inside and peers move to the
    // copy's own child.
    GameObject& copy = scene.Instantiate(original, &elsewhere);
    Holder* copied = copy.GetComponent<Holder>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copy.Parent(), &elsewhere);
    EXPECT_EQ(copied->count, 7);
    EXPECT_EQ(copied->inside, copy.FindChild("icon"));
    EXPECT_FALSE(copied->inside->ActiveSelf());
    EXPECT_EQ(copied->outside, &elsewhere);
    ASSERT_EQ(copied->peers.size(), 1u);
    EXPECT_EQ(copied->peers[0], copy.FindChild("icon")->GetComponent<Holder>());
    // The original's Awake ran before inside was assigned, so its flag is false. A true value here
    // can only come from the copy's Awake, run after its references were set.
    EXPECT_TRUE(copied->awakeSawInside) << "references are set before Awake";

    // Changing the copy must not reach the original, neither through a field nor through the child
    // that inside points to.
    copied->label = "changed";
    copied->inside->SetName("renamed");
    EXPECT_EQ(holder.label, "first");
    EXPECT_EQ(icon.Name(), "icon");
}

TEST(SceneTreeTest, DelayedDestroyWaitsForScaledTime) {
    Engine engine(Engine::Options{.headless = true, .fixedFrameTime = 0.1});
    engine.SetTimeScale(2.0f);
    GameObject& doomed = engine.ActiveScene().CreateObject("doomed");
    // The delay runs on scaled time: each 0.1 s frame counts as 0.2 s, so two frames reach 0.4 s
    // and the object is still there.
    engine.ActiveScene().Destroy(doomed, 0.5);
    engine.Frame();
    engine.Frame();
    EXPECT_NE(engine.ActiveScene().FindObject("doomed"), nullptr);
    engine.Frame();  // 0.6 s of scaled time
    EXPECT_EQ(engine.ActiveScene().FindObject("doomed"), nullptr);
}

TEST(SceneTreeTest, DeactivatingAParentDisablesItsSubtreeAtOnceAndStopsItsRoutines) {
    std::vector<std::string> calls;
    Engine engine;
    GameObject& parent = engine.ActiveScene().CreateObject("parent");
    Watcher& child = parent.AddChild("child").AddComponent<Watcher>();
    child.calls = &calls;
    int steps = 0;
    child.StartRoutine([](int& counter) -> Routine {
        for (;;) {
            ++counter;
            co_await NextFrame{};
        }
    }(steps));
    engine.Frame();
    // One step ran inside StartRoutine and one in the frame.
    EXPECT_EQ(steps, 2);

    parent.SetActive(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"child:disable"}));
    // The routine is dropped by SetActive itself, before another frame runs.
    EXPECT_EQ(engine.Routines().Count(), 0u);
    engine.Frame();
    parent.SetActive(true);
    engine.Frame();
    EXPECT_EQ(steps, 2) << "a stopped routine does not come back";
    EXPECT_EQ(calls, (std::vector<std::string>{"child:disable", "child:enable"}));

    child.SetEnabled(false);
    EXPECT_EQ(calls.back(), "child:disable") << "disabling the component notifies at once too";
}

TEST(SceneTreeTest, FixedTimeStepIsTheProjectSetting) {
    Engine engine;
    // With default options this is 1/50 s.
    EXPECT_FLOAT_EQ(engine.FixedDeltaTime(), 0.02f);
}

}  // namespace
}  // namespace Pellagon::Platform
