#pragma once

#include "foundation/core/SceneSingleton.h"

namespace Pellagon {

// Turns the frame loop into the hub's per-frame and per-second events. Nothing asks for its
// instance: it runs because it is an object of the start scene.
class UpdateManager : public SceneSingleton<UpdateManager> {
public:
    void Update() override;

    // Scaled frame time accumulated since the last per-second event.
    float Ticks() const { return ticks; }

private:
    float ticks = 0;
};

}  // namespace Pellagon
