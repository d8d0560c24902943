#pragma once

#include <functional>

#include "foundation/core/BaseDebug.h"
#include "ui/shell/ShellTexts.h"

namespace Pellagon {

// A window that can stand in the pop-up chain after a round: once it closes, the chain goes on.
class IPopUI {
public:
    virtual ~IPopUI() = default;

    // The chain's next step; the pop-up chain sets it when it is built. Unset, nothing follows.
    static inline std::function<void()> nextPopStep;

    // One step per showing: a second call (a double tap) would skip the next screen of the chain.
    virtual void CheckNextPop() {
        if (stepTaken_) {
            BaseDebug::LogWarning(ShellTexts::PopStepTakenTwice);
            return;
        }
        stepTaken_ = true;
        if (nextPopStep)
            nextPopStep();
    }
    // The screen base calls it at every show.
    void ArmPopStep() { stepTaken_ = false; }

private:
    bool stepTaken_ = false;
};

}  // namespace Pellagon
