#pragma once

#include "platform/Scene.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Selectable.h"

namespace Pellagon {

class UIAnimUtil {
public:
    // A pop-in: from scale 0 up to `scale`, then settling at 1. The delay counts twice, once on the
    // first step and once on the whole, so the pop ends 2 x delay + during after the call.
    static Platform::Sequence ShowScaleShowAnim(Platform::GameObject& object, float during, float delay = 0,
                                                float scale = 1.2f);
    // The button rises 50 units into place while it and its label fade in; not started again while
    // its transform is still moving.
    static void FadeShowBottomBtn(Platform::UI::Button& btmBtn, float delayTime, float showTime = 0.5f);
};

}  // namespace Pellagon
