/*
 * Offers two show effects that need no component of their own. They treat a running tween on the
 * transform in opposite ways: the pop-in kills it and starts over, while the button effect leaves
 * it alone and returns.
 */
#include "ui/shell/anim/UIAnimUtil.h"

#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Pellagon {

using Platform::TweenEngine;
using Platform::TweenShortcuts;
using Platform::UI::RectOf;

Platform::Sequence UIAnimUtil::ShowScaleShowAnim(Platform::GameObject& object, float during, float delay, float scale) {
    Platform::UI::RectTransform& rect = RectOf(object);
    TweenEngine::Current().Kill(rect);
    rect.SetLocalScale({0, 0, 0});
    Platform::Sequence sequence = TweenEngine::Current().NewSequence();
    // Two thirds of the time go to growing and one third to settling: a during of 0.3 gives 0.2 s
    // up to `scale` and 0.1 s back to 1.
    sequence.Append(TweenShortcuts::Scale(rect, scale, during * 2 / 3).SetDelay(delay))
        .Append(TweenShortcuts::Scale(rect, 1.0f, during / 3))
        .SetDelay(delay);
    return sequence;
}

void UIAnimUtil::FadeShowBottomBtn(Platform::UI::Button& btmBtn, float delayTime, float showTime) {
    Platform::UI::RectTransform& rect = RectOf(btmBtn.Object());
    // The current y is read below as the resting place. Starting again in mid-rise, say at 180 on
    // the way to 200, would make 180 the new end.
    if (TweenEngine::Current().IsTweening(rect))
        return;
    TweenShortcuts::LocalMoveY(rect, rect.LocalPosition().y - 50, showTime).From().SetDelay(delayTime);
    // Image and label are both optional, and each fades from 0 up to the alpha it has at the call.
    if (auto* image = btmBtn.Object().GetComponent<Platform::UI::Image>())
        TweenShortcuts::Fade(*image, 0, showTime).From().SetDelay(delayTime);
    if (auto* label = btmBtn.Object().GetComponentInChildren<Platform::UI::Text>(true))
        TweenShortcuts::Fade(*label, 0, showTime).From().SetDelay(delayTime);
}

}  // namespace Pellagon
