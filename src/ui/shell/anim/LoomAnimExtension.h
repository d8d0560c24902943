#pragma once

#include "platform/Scene.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Pellagon {

// An endless glow: the alpha down to minAlpha and up to maxAlpha over time each, then a wait.
class LoomAnimExtension {
public:
    static Platform::Sequence DOLoom(Platform::GameObject& obj, float time, float waitTime, float minAlpha = 0.5f,
                                     float maxAlpha = 1);
    static Platform::Sequence DOLoom(Platform::UI::Image& img, float time, float waitTime, float minAlpha = 0.5f,
                                     float maxAlpha = 1);
    static Platform::Sequence DOLoom(Platform::UI::Text& text, float time, float waitTime, float minAlpha = 0.5f,
                                     float maxAlpha = 1);
};

}  // namespace Pellagon
