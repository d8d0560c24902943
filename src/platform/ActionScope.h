#pragma once

#include <functional>
#include <vector>

namespace Pellagon::Platform {

// One piece of work that ends at a commit point: a main-thread action (a button's handler, a
// dispatched action, a rewarded-video grant, a start-up step) or a round on its worker thread.
// Work deferred while a scope is open on a thread runs once, at the end of that thread's
// outermost scope; a scope opened inside another joins it. The platform knows nothing of what is
// deferred (the save files' commit is): it only keeps the order and the one end. A scope is a
// local of one call and never lives across a routine's co_await, or every later action of the
// thread would join it.
class ActionScope {
public:
    ActionScope();
    // The outermost scope runs what is still deferred. A failure there goes no further (a
    // destructor must not throw): deferred work reports its own failures before it throws.
    ~ActionScope();
    ActionScope(const ActionScope&) = delete;
    ActionScope& operator=(const ActionScope&) = delete;

    // Runs what was deferred so far, in the order deferred, and throws the first failure after
    // running the rest; nothing for a joined scope, which leaves it to the outer one.
    void End();

    // Whether a scope is open on this thread.
    static bool IsOpen();
    // Defers `atEnd` to the end of this thread's outermost scope; false, with nothing kept, when
    // no scope is open.
    static bool Defer(std::function<void()> atEnd);

private:
    bool outer_ = false;
};

}  // namespace Pellagon::Platform
