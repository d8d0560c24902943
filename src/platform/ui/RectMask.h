#pragma once

#include "platform/Scene.h"

namespace Pellagon::Platform::UI {

// Clips what is drawn below its node to the node's rectangle (its bounding box when rotated), and
// input with it.
class RectMask : public Component {};

}  // namespace Pellagon::Platform::UI
