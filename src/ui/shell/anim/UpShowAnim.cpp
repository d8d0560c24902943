/*
 * Plays a one-shot rise that appears and vanishes again on the way. Play first puts the element at
 * startY with alpha 0, then builds one sequence for movement and fades, so a replay begins from
 * the same pose wherever the last one stopped.
 */
#include "ui/shell/anim/UpShowAnim.h"

#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"
#include "ui/shell/anim/AnimationExtensions.h"
#include "ui/shell/layout/Extensions.h"

namespace Pellagon {

void UpShowAnim::DeclareFields(Platform::FieldList& fields) {
    fields.Add("playOnEnable", &UpShowAnim::playOnEnable)
        .Add("delayTime", &UpShowAnim::delayTime)
        .Add("duration", &UpShowAnim::duration)
        .Add("startY", &UpShowAnim::startY)
        .Add("endY", &UpShowAnim::endY);
}

void UpShowAnim::Play() {
    sequence.Kill();
    Platform::UI::RectTransform& rect = Rect();
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, startY});
    Extensions::SetAlpha(Object(), 0);
    float half = duration / 2;
    sequence = Platform::TweenEngine::Current().NewSequence();
    // The inserted fades use absolute times and so must add delayTime themselves. With a delay of
    // 1 and a duration of 0.5, the rise runs from 1 to 1.5 s, the fade-in from 1 to 1.25 s and the
    // fade-out from 1.25 to 1.5 s.
    sequence.SetTarget(*this)
        .AppendInterval(delayTime)
        .Append(Platform::TweenShortcuts::AnchorPosY(rect, endY, duration))
        .Insert(delayTime, AnimationExtensions::DOFade(Object(), 1, half))
        .Insert(delayTime + half, AnimationExtensions::DOFade(Object(), 0, half));
}

}  // namespace Pellagon
