#pragma once

#include "platform/Event.h"
#include "platform/Routine.h"
#include "ui/shell/frame/APanelController.h"

namespace Pellagon {

// The start-up screen, a panel of the frame with a small template: it starts the start-up clock
// when it wakes, waits for the configuration, then starts the music and announces that loading is
// done. The progress bar, the saved data, the enter button and the update check arrive with the
// screens.
class LoadingUI : public UIFramework::APanelController<> {
public:
    static constexpr double kPollSeconds = 0.1;

    // Raised once, when the configuration is in memory.
    Event<> OnLoaded;
    bool Loaded() const { return loaded_; }

    void Awake() override;
    void Start() override;

private:
    Platform::Routine WaitForConfiguration();

    bool loaded_ = false;
};

}  // namespace Pellagon
