// Work deferred by an action runs once, at the end of the thread's outermost scope.
#include "platform/ActionScope.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/DispatchQueue.h"

namespace Pellagon::Platform {
namespace {

TEST(ActionScopeTest, DeferredWorkRunsOnceAtTheOutermostEndInOrder) {
    std::vector<std::string> ran;
    EXPECT_FALSE(ActionScope::Defer([&] { ran.push_back("outside"); })) << "no scope, nothing kept";
    {
        ActionScope action;
        ActionScope::Defer([&] { ran.push_back("first"); });
        {
            ActionScope inner;
            // Work deferred while the scope is already running its work joins the end of the same
            // run, so the nested entry comes last and is not lost.
            ActionScope::Defer([&] {
                ran.push_back("second");
                ActionScope::Defer([&] { ran.push_back("deferred by deferred work"); });
            });
            // End on a joined scope only leaves it. The destructor follows at the closing brace,
            // and the work must still run just once.
            inner.End();
            EXPECT_TRUE(ran.empty()) << "a joined scope leaves its work to the outer one";
        }
        EXPECT_TRUE(ran.empty());
    }
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "deferred by deferred work"}));
    EXPECT_FALSE(ActionScope::IsOpen());
}

// The remaining calls still run after one throws; End then throws the first exception and drops
// the later one. The catch takes runtime_error only, so the second call's logic_error would escape
// it and fail the test.
TEST(ActionScopeTest, AnEndThrowsTheFirstFailureAfterRunningTheRestAndADestructorSwallowsIt) {
    bool later = false;
    {
        ActionScope action;
        ActionScope::Defer([] { throw std::runtime_error("first"); });
        ActionScope::Defer([] { throw std::logic_error("second"); });
        ActionScope::Defer([&] { later = true; });
        try {
            action.End();
            ADD_FAILURE() << "the failure was swallowed";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "first");
        }
    }
    EXPECT_TRUE(later);
    {
        ActionScope action;
        // A throw that left a destructor would normally end the process, so this failure is
        // dropped, and the scope still has to close.
        ActionScope::Defer([] { throw std::runtime_error("left by the destructor"); });
    }
    EXPECT_FALSE(ActionScope::IsOpen());
}

// Each thread has its own scope: a worker's open scope is not the main thread's.
TEST(ActionScopeTest, AScopeIsThisThreadsOnly) {
    ActionScope action;
    // Starts as true, so the check also fails if the thread never sets it; the join completes the
    // write before the read.
    bool openThere = true;
    std::thread([&] { openThere = ActionScope::IsOpen(); }).join();
    EXPECT_FALSE(openThere);
}

// A posted action is one action: what it defers runs before the next action starts.
TEST(ActionScopeTest, EachDispatchedActionEndsItsOwnScope) {
    DispatchQueue queue;
    queue.Start();
    std::vector<std::string> ran;
    queue.Post([&] { ActionScope::Defer([&] { ran.push_back("first's commit"); }); });
    queue.Post([&] {
        ran.push_back("second");
        // The failure comes from the end of the action's scope, after its body has returned, and
        // still reaches the handler given to Drain.
        ActionScope::Defer([] { throw std::runtime_error("second's commit failed"); });
    });
    std::vector<std::string> errors;
    queue.Drain([&](std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            errors.emplace_back(e.what());
        }
    });
    EXPECT_EQ(ran, (std::vector<std::string>{"first's commit", "second"}));
    EXPECT_EQ(errors, (std::vector<std::string>{"second's commit failed"}));
}

}  // namespace
}  // namespace Pellagon::Platform
