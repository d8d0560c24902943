// Pools of copies of one template object.
#include "ShellTestFixture.h"

#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/RectTransform.h"
#include "ui/shell/widgets/ComponentPool.h"

namespace Pellagon::Testing {
namespace {

using Platform::UI::RectOf;

// Carries no data: the tests tell copies apart by address and by the name of their object.
struct PooledRow : Platform::Component {};

class ComponentPoolTest : public ShellTest {
public:
    ComponentPoolTest() { Platform::ComponentRegistry::Register<PooledRow>("PooledRow"); }

    // Without withRow the template lacks the pooled component, which is how a bad template is
    // made. It is left inactive, so a copy that comes out active was switched on by the pool.
    GameObject& MakeTemplate(const std::string& name = "Row", bool withRow = true) {
        GameObject& made = engine.ActiveScene().CreateObject(name);
        RectOf(made);
        if (withRow)
            made.AddComponent<PooledRow>();
        made.SetActive(false);
        return made;
    }
    // A reference member has to be bound at once, so the lambda runs on the spot to create the
    // parent and give it its rect before the pool is used.
    GameObject& parent = [this]() -> GameObject& {
        GameObject& p = engine.ActiveScene().CreateObject("Parent");
        RectOf(p);
        return p;
    }();
    ComponentPool<PooledRow> pool;
};

TEST_F(ComponentPoolTest, FreeCopiesWaitInactiveUnderTheParentAndComeBackOnce) {
    int made = 0;
    // A successful setup returns the pool's own address and a failed one null. The action runs
    // once for each copy made, so made counts copies and not requests.
    ASSERT_EQ(pool.InitComponentPool(&MakeTemplate(), 3, &parent, [&](PooledRow&) { ++made; }), &pool);
    EXPECT_EQ(made, 3);
    ASSERT_EQ(parent.ChildCount(), 3);
    for (const auto& child : parent.Children())
        EXPECT_FALSE(child->ActiveSelf());

    std::vector<PooledRow*> out;
    for (int i = 0; i < 4; ++i)  // one more than the free copies: a fourth is made
        out.push_back(pool.GetComponentFormPool());
    EXPECT_EQ(made, 4);
    for (PooledRow* row : out) {
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->Object().ActiveSelf());
    }
    EXPECT_EQ(pool.GetOutComponentSet().size(), 4u);

    int before = 0;
    pool.BeforeReturnToPoolAction = [&](PooledRow&) { ++before; };
    EXPECT_TRUE(pool.ReturnComponentToPool(out[0]));
    // The second return of the same copy is refused before the callback runs, which keeps before
    // at 1 and the copy from being listed as free twice.
    EXPECT_FALSE(pool.ReturnComponentToPool(out[0]));
    EXPECT_EQ(before, 1);
    EXPECT_FALSE(out[0]->Object().ActiveSelf());
    EXPECT_EQ(pool.GetComponentFormPool(), out[0]);  // the free copy is used before a new one is made
    EXPECT_EQ(made, 4);
}

TEST_F(ComponentPoolTest, ReturningKillsTweensAndReparentsAMovedCopy) {
    pool.InitComponentPool(&MakeTemplate(), 1, &parent);
    PooledRow* row = pool.GetComponentFormPool();
    GameObject& elsewhere = engine.ActiveScene().CreateObject("Elsewhere");
    // Moved away from the pool's parent, so the return has to bring the copy back and not merely
    // hide it.
    row->Object().SetParent(&elsewhere);
    auto& rect = RectOf(row->Object());
    // The tween lasts a second and no frame runs in this test, so only the pool can have ended it.
    Platform::TweenShortcuts::LocalMoveX(rect, 100, 1);
    ASSERT_TRUE(Platform::TweenEngine::Current().IsTweening(rect));

    // Returns every copy that is out, with the same clean-up a single return needs; a tween left
    // alive would go on moving a copy that is free for its next user.
    pool.ClearOutComponent();
    EXPECT_FALSE(Platform::TweenEngine::Current().IsTweening(rect));
    EXPECT_EQ(row->Object().Parent(), &parent);
    EXPECT_TRUE(pool.GetOutComponentSet().empty());
}

TEST_F(ComponentPoolTest, ASecondSetupIsRefusedAndKeepsTheFirst) {
    GameObject& first = MakeTemplate("First");
    pool.InitComponentPool(&first, 2, &parent);
    const auto errors = Errors();
    GameObject& otherParent = engine.ActiveScene().CreateObject("Other");
    // A refused setup still returns the pool, because the first setup stays usable. The refusal
    // shows only in the log, so the caller can't tell it from the result.
    EXPECT_EQ(pool.InitComponentPool(&MakeTemplate("Second"), 1, &otherParent), &pool);
    EXPECT_EQ(Errors(), errors + 1);
    EXPECT_TRUE(Logged({"First", "set up already"}));
    EXPECT_EQ(pool.parentNode, &parent);
    EXPECT_EQ(pool.initCount, 2);
    EXPECT_EQ(pool.GetComponentFormPool()->Object().Name(), "First");
}

TEST_F(ComponentPoolTest, BadSetupsAreLoggedAndGiveNone) {
    struct Case {
        bool withTemplate;
        int count;
        bool withParent;
        std::vector<std::string> logged;
    };
    // Each case has exactly one flaw. Where there is a template its name must be in the message,
    // so the faulty setup can be found.
    for (const Case& c : {Case{false, 1, true, {"no template"}}, Case{true, -1, true, {"Row", "-1"}},
                          Case{true, 1, false, {"Row", "no parent"}}}) {
        // A fresh pool for each case keeps one setup from influencing the next.
        ComponentPool<PooledRow> bad;
        const auto errors = Errors();
        EXPECT_EQ(bad.InitComponentPool(c.withTemplate ? &MakeTemplate() : nullptr, c.count,
                                        c.withParent ? &parent : nullptr),
                  nullptr);
        EXPECT_EQ(Errors(), errors + 1);
        EXPECT_TRUE(Logged(c.logged)) << c.logged.front();
        EXPECT_FALSE(bad.IsInited());
    }
}

TEST_F(ComponentPoolTest, ACopyWithoutTheComponentIsNamedAndGivesNone) {
    GameObject& plain = MakeTemplate("Plain", false);
    // A count of 0 is valid and makes no copy yet, so the missing component comes to light only at
    // the first request.
    ASSERT_EQ(pool.InitComponentPool(&plain, 0, &parent), &pool);
    EXPECT_EQ(pool.GetComponentFormPool(), nullptr);
    EXPECT_TRUE(Logged({"Parent/Plain", "lacks"}));
}

TEST_F(ComponentPoolTest, DestroyAllRemovesEveryCopyAndForgetsTheSetup) {
    pool.InitComponentPool(&MakeTemplate(), 2, &parent);
    // Takes one of the two copies out, so both a free copy and one in use have to be destroyed.
    pool.GetComponentFormPool();
    pool.DestoryAll();
    // The children are counted after a frame, which leaves room for destruction that is put off
    // until the frame ends.
    engine.Frame();
    EXPECT_EQ(parent.ChildCount(), 0);
    EXPECT_FALSE(pool.IsInited());
}

}  // namespace
}  // namespace Pellagon::Testing
