#pragma once

#include "foundation/core/SceneSingleton.h"

namespace Pellagon {

// Relays the application's pause, focus and quit notifications to the event hub and keeps the last
// pause and focus flags (the online-time report reads them). Services also run timed routines on it.
// Nothing is saved on pause or quit.
class GameManager : public SceneSingleton<GameManager> {
public:
    bool IsApplicationPause() const { return isApplicationPause; }
    bool IsApplicationFocus() const { return isApplicationFocus; }

    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    bool isApplicationPause = false;
    bool isApplicationFocus = true;
};

}  // namespace Pellagon
