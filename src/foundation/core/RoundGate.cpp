/*
 * Holds actions back while the gate is closed and runs them when it opens. One mutex guards both
 * the flag and the waiting list, so an action is either queued before Open takes the list or sees
 * the gate open.
 */
#include "foundation/core/RoundGate.h"

#include <exception>
#include <mutex>
#include <utility>
#include <vector>

#include "foundation/core/BaseDebug.h"
#include "platform/Engine.h"

namespace Pellagon {
namespace {

struct Held {
    const void* key;  // nullptr: no key
    std::function<void()> action;
};

struct GateState {
    std::mutex mutex;
    bool closed = false;
    std::vector<Held> held;
};

GateState& State() {
    static GateState state;
    return state;
}

// Holds the action while the gate is closed; false when it is open.
bool Hold(const void* key, std::function<void()>& action) {
    GateState& state = State();
    std::lock_guard lock(state.mutex);
    if (!state.closed)
        return false;
    // The first action held for a key stays and later ones are dropped: three calls with one key
    // leave one action waiting. Actions without a key are all kept.
    if (key)
        for (const Held& waiting : state.held)
            if (waiting.key == key)
                return true;
    // The action is moved from only here, so a caller that gets false can still run it.
    state.held.push_back({key, std::move(action)});
    return true;
}

}  // namespace

void RoundGate::Close() {
    std::lock_guard lock(State().mutex);
    State().closed = true;
}

void RoundGate::Open() {
    std::vector<Held> waited;
    {
        std::lock_guard lock(State().mutex);
        State().closed = false;
        waited.swap(State().held);
    }
    // Runs outside the lock, because an action may itself call Post or RunOrHoldOnce, which take
    // the same mutex.
    for (Held& waiting : waited) {
        try {
            waiting.action();
        } catch (const std::exception& error) {
            BaseDebug::LogException(error);
        }
    }
}

bool RoundGate::IsClosed() {
    std::lock_guard lock(State().mutex);
    return State().closed;
}

void RoundGate::Post(std::function<void()> action) {
    if (Hold(nullptr, action))
        return;
    if (Platform::Engine::HasCurrent())
        Platform::Engine::Current().Dispatcher().Post(std::move(action));
    else
        action();
}

void RoundGate::RunOrHoldOnce(const void* key, std::function<void()> action) {
    if (!Hold(key, action))
        action();
}

}  // namespace Pellagon
