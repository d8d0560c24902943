#pragma once

#include <functional>

namespace Pellagon {

// A window that can stand in the pop-up chain after a round: once it closes, the chain goes on.
class IPopUI {
public:
    virtual ~IPopUI() = default;

    // The chain's next step; the pop-up chain sets it when it is built. Unset, nothing follows.
    static inline std::function<void()> nextPopStep;

    virtual void CheckNextPop() {
        if (nextPopStep)
            nextPopStep();
    }
};

}  // namespace Pellagon
