/*
 * Pops an element from nothing to full size after a delay, either when the component is enabled or
 * when Play is called. Each start kills the member sequence before building the next, so two pops
 * never drive the same scale.
 */
#include "ui/shell/anim/ScaleShowAnim.h"

#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/RectTransform.h"

namespace Pellagon {

void ScaleShowAnim::DeclareFields(Platform::FieldList& fields) {
    fields.Add("playOnEnable", &ScaleShowAnim::playOnEnable).Add("delayTime", &ScaleShowAnim::delayTime);
}

void ScaleShowAnim::Play() {
    sequence.Kill();
    Platform::UI::RectTransform& rect = Platform::UI::RectOf(Object());
    // Hidden right away, so the element does not stand at full size until the sequence takes its
    // first step.
    rect.SetLocalScale({0, 0, 0});
    sequence = Platform::TweenEngine::Current().NewSequence();
    sequence.SetTarget(*this)
        .AppendCallback([&rect] { rect.SetLocalScale({0, 0, 0}); })
        .AppendInterval(delayTime)
        .Append(Platform::TweenShortcuts::Scale(rect, 1.0f, 1.2f).SetEase(Platform::Ease::OutBack));
}

}  // namespace Pellagon
