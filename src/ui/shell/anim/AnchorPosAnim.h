#pragma once

#include "platform/tween/Tweener.h"
#include "platform/ui/RectTransform.h"

namespace Pellagon {

// Anchored moves by an offset from where the element stands when the call is made.
class AnchorPosAnim {
public:
    static Platform::Tweener DoRelativeAnchorPos(Platform::UI::RectTransform& rect, Platform::Vector2 vector,
                                                 float duration, bool snapping = false);
    static Platform::Tweener DoRelativeAnchorPosX(Platform::UI::RectTransform& rect, float displacement, float duration,
                                                  bool snapping = false);
    static Platform::Tweener DoRelativeAnchorPosY(Platform::UI::RectTransform& rect, float displacement, float duration,
                                                  bool snapping = false);
};

}  // namespace Pellagon
