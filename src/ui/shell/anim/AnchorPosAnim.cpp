/*
 * Turns an offset into an absolute end position, for both axes or for one, and hands it to the
 * matching anchor tween.
 */
#include "ui/shell/anim/AnchorPosAnim.h"

#include "platform/tween/TweenShortcuts.h"

namespace Pellagon {

using Platform::TweenShortcuts;

Platform::Tweener AnchorPosAnim::DoRelativeAnchorPos(Platform::UI::RectTransform& rect, Platform::Vector2 vector,
                                                     float duration, bool snapping) {
    // The end is fixed here, once. Called again halfway through a move, it counts from the halfway
    // point, so the two offsets do not add up in full.
    return TweenShortcuts::AnchorPos(rect, rect.AnchoredPosition() + vector, duration, snapping);
}

Platform::Tweener AnchorPosAnim::DoRelativeAnchorPosX(Platform::UI::RectTransform& rect, float displacement,
                                                      float duration, bool snapping) {
    // From x = 100 a displacement of -30 ends at 70, and y is not part of the tween.
    return TweenShortcuts::AnchorPosX(rect, rect.AnchoredPosition().x + displacement, duration, snapping);
}

Platform::Tweener AnchorPosAnim::DoRelativeAnchorPosY(Platform::UI::RectTransform& rect, float displacement,
                                                      float duration, bool snapping) {
    return TweenShortcuts::AnchorPosY(rect, rect.AnchoredPosition().y + displacement, duration, snapping);
}

}  // namespace Pellagon
