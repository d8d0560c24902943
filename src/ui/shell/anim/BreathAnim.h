#pragma once

#include "platform/Scene.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Graphic.h"

namespace Pellagon {

// One breath: the uniform scale from minScale up to maxScale and back, then a pause. The caller
// sets the loops.
class BreathAnim {
public:
    // Registered under the object.
    static Platform::Sequence DOBreath(Platform::GameObject& obj, float minScale, float maxScale, float breathTime,
                                       float pauseTime);
    // On the image's or label's transform, under no target.
    static Platform::Sequence DOBreath(Platform::UI::Graphic& graphic, float minScale, float maxScale, float breathTime,
                                       float pauseTime);
};

}  // namespace Pellagon
