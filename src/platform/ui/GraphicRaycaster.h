#pragma once

#include "platform/Scene.h"

namespace Pellagon::Platform::UI {

// Lets the graphics of the canvas on its node take pointer input; disabled, the canvas takes none.
class GraphicRaycaster : public Component {};

}  // namespace Pellagon::Platform::UI
