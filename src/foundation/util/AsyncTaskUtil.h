#pragma once

#include <functional>

namespace Pellagon {

// Fire-and-forget actions on the main thread's frame loop; each call returns at once. An exception
// of the action goes to the engine's exception reporter.
class AsyncTaskUtil {
public:
    static void RunNextFrame(std::function<void()> action);
    // After that many seconds of scaled game time.
    static void RunAfterSec(std::function<void()> action, float seconds);
};

}  // namespace Pellagon
