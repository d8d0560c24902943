/*
 * Wraps an action in a coroutine that first waits a frame or some seconds, and starts it on the
 * engine's routines.
 */
#include "foundation/util/AsyncTaskUtil.h"

#include "platform/Engine.h"
#include "platform/Routine.h"

namespace Pellagon {
namespace {

// Taken by value so that the action lives in the coroutine across the wait; an empty one is
// skipped, as calling it would throw.
Platform::Routine AfterFrame(std::function<void()> action) {
    co_await Platform::NextFrame{};
    if (action)
        action();
}

Platform::Routine AfterSeconds(std::function<void()> action, float seconds) {
    co_await Platform::WaitSeconds{seconds};
    if (action)
        action();
}

}  // namespace

void AsyncTaskUtil::RunNextFrame(std::function<void()> action) {
    Platform::Engine::Current().Routines().Start(nullptr, AfterFrame(std::move(action)));
}

void AsyncTaskUtil::RunAfterSec(std::function<void()> action, float seconds) {
    Platform::Engine::Current().Routines().Start(nullptr, AfterSeconds(std::move(action), seconds));
}

}  // namespace Pellagon
