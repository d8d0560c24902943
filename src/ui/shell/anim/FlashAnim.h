#pragma once

#include "platform/Scene.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Pellagon {

// flashCount flashes: the alpha down to minAlpha, a pause, and up to maxAlpha (DOFlash2: and a
// further pause).
class FlashAnim {
public:
    // Registered under the image's object.
    static Platform::Sequence DOFlash(Platform::UI::Image& img, int flashCount, float fadeInTime, float fadeOutTime,
                                      float pauseTime = 0, float minAlpha = 0, float maxAlpha = 1);
    static Platform::Sequence DOFlash2(Platform::UI::Image& img, int flashCount, float fadeInTime, float fadeOutTime,
                                       float pauseTime = 0, float minAlpha = 0, float maxAlpha = 1);
    // The label's alpha, under no target.
    static Platform::Sequence DOFlash(Platform::UI::Text& txt, int flashCount, float fadeInTime, float fadeOutTime,
                                      float pauseTime = 0, float minAlpha = 0, float maxAlpha = 1);
    static Platform::Sequence DOFlash2(Platform::UI::Text& txt, int flashCount, float fadeInTime, float fadeOutTime,
                                       float pauseTime = 0, float minAlpha = 0, float maxAlpha = 1);
    // The object's group alpha, under no target.
    static Platform::Sequence DOFlash(Platform::GameObject& obj, int flashCount, float fadeInTime, float fadeOutTime,
                                      float pauseTime = 0, float minAlpha = 0, float maxAlpha = 1);
};

}  // namespace Pellagon
