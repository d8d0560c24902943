#pragma once

#include <functional>

namespace Pellagon {

// While a round runs on its worker thread, the worker owns the game state and the main thread
// touches none of it. The gate is closed for that time: whatever would reach the game state from
// the main thread (what the round posts to the screens, the per-second update, the grants of the
// SDK and server callbacks) waits at the gate, and runs on the main thread just after the
// hand-off, in the order it arrived. Safe from any thread.
class RoundGate {
public:
    // The main thread, before the round's worker starts.
    static void Close();
    // The main thread, at the hand-off: the gate opens and what waited runs, in order. An action's
    // exception is reported and the rest still run.
    static void Open();
    static bool IsClosed();

    // Runs the action on the main thread: held while the gate is closed, else posted to the
    // dispatch queue; with no frame loop (tools, tests) it runs at once.
    static void Post(std::function<void()> action);
    // The main thread: runs the action now while the gate is open; while it is closed, holds it
    // once per key however often it is asked.
    static void RunOrHoldOnce(const void* key, std::function<void()> action);
};

}  // namespace Pellagon
