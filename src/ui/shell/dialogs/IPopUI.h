#pragma once

#include "foundation/core/BaseDebug.h"
#include "ui/UIPorts.h"
#include "ui/shell/ShellTexts.h"

namespace Pellagon {

// A window that can stand in the pop-up chain after a round: once it closes, the chain goes on.
class IPopUI {
public:
    virtual ~IPopUI() = default;

    // One step per showing, through the PopChain port: a second call (a double tap) would skip the
    // next screen of the chain.
    virtual void CheckNextPop() {
        if (stepTaken_) {
            BaseDebug::LogWarning(ShellTexts::PopStepTakenTwice);
            return;
        }
        stepTaken_ = true;
        UIPorts::PopChain.Get()->NextPop();
    }
    // The screen base calls it at every show.
    void ArmPopStep() { stepTaken_ = false; }

private:
    bool stepTaken_ = false;
};

}  // namespace Pellagon
