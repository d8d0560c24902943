// OnEnable and OnDisable follow the component's active-and-enabled state.
#include "platform/Engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Pellagon::Platform {
namespace {

struct Switch : Component {
    explicit Switch(std::vector<std::string>& calls) : calls(&calls) {}
    std::vector<std::string>* calls;
    void Awake() override { calls->push_back("awake"); }
    void OnEnable() override { calls->push_back("enable"); }
    void OnDisable() override { calls->push_back("disable"); }
    void OnDestroy() override { calls->push_back("destroy"); }
};

TEST(ComponentEnableTest, EnableAndDisableFollowTheComponentAndItsObjects) {
    std::vector<std::string> calls;
    Engine engine;
    GameObject& parent = engine.ActiveScene().CreateObject("parent");
    Switch& component = parent.AddChild("child").AddComponent<Switch>(calls);
    EXPECT_EQ(calls, (std::vector<std::string>{"awake", "enable"}));

    calls.clear();
    component.SetEnabled(false);
    engine.Frame();
    component.SetEnabled(true);
    engine.Frame();
    parent.SetActive(false);
    engine.Frame();
    engine.Frame();  // no change, no call
    parent.SetActive(true);
    engine.Frame();
    engine.ActiveScene().Destroy(parent);
    engine.Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"disable", "enable", "disable", "enable", "disable", "destroy"}));
}

TEST(ComponentEnableTest, InactiveObjectEnablesItsComponentOnlyWhenActivated) {
    std::vector<std::string> calls;
    Engine engine;
    GameObject& object = engine.ActiveScene().CreateObject("hidden");
    object.SetActive(false);
    object.AddComponent<Switch>(calls);
    engine.ActiveScene().Destroy(object);
    engine.Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"awake", "destroy"}));
}

// A toggle of an ancestor skips what lies below an inactive descendant: those components were
// disabled when they went there, by a toggle or by a move, and stay so until their object shows.
TEST(ComponentEnableTest, ComponentsBelowAnInactiveObjectStayDisabledThroughAnAncestorsToggles) {
    std::vector<std::string> shown;
    std::vector<std::string> moved;
    Engine engine;
    GameObject& root = engine.ActiveScene().CreateObject("root");
    GameObject& hidden = root.AddChild("hidden");
    hidden.AddChild("below").AddComponent<Switch>(shown);
    GameObject& elsewhere = engine.ActiveScene().CreateObject("elsewhere");
    elsewhere.AddComponent<Switch>(moved);
    hidden.SetActive(false);
    elsewhere.SetParent(&hidden);
    EXPECT_EQ(shown, (std::vector<std::string>{"awake", "enable", "disable"}));
    EXPECT_EQ(moved, (std::vector<std::string>{"awake", "enable", "disable"}));

    shown.clear();
    moved.clear();
    root.SetActive(false);
    root.SetActive(true);
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(moved.empty());
    hidden.SetActive(true);
    EXPECT_EQ(shown, (std::vector<std::string>{"enable"}));
    EXPECT_EQ(moved, (std::vector<std::string>{"enable"}));
}

// A callback of a show may hide or move what the show reaches later: those components follow the
// tree as it stands when their turn comes.
TEST(ComponentEnableTest, AShowFollowsTheChangesItsOwnCallbacksMake) {
    struct Hider : Component {
        std::function<void()> onEnable;
        void OnEnable() override { onEnable(); }
    };
    std::vector<std::string> hiddenCalls;
    std::vector<std::string> movedCalls;
    Engine engine;
    GameObject& root = engine.ActiveScene().CreateObject("root");
    root.SetActive(false);
    Hider& hider = root.AddChild("first").AddComponent<Hider>();
    GameObject& hidden = root.AddChild("hidden");
    hidden.AddComponent<Switch>(hiddenCalls);
    GameObject& moved = root.AddChild("moved");
    moved.AddComponent<Switch>(movedCalls);
    GameObject& away = engine.ActiveScene().CreateObject("away");
    away.SetActive(false);
    hider.onEnable = [&] {
        hidden.SetActive(false);
        moved.SetParent(&away);
    };

    root.SetActive(true);
    EXPECT_EQ(hiddenCalls, (std::vector<std::string>{"awake"}));
    EXPECT_EQ(movedCalls, (std::vector<std::string>{"awake"}));
}

}  // namespace
}  // namespace Pellagon::Platform
