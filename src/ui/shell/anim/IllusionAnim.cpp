/*
 * Clones the element and tweens only the clone, leaving the original's own alpha and scale alone.
 * Play makes a new copy for each call and schedules its removal, while PlayLoop reuses one copy in
 * an endless sequence. Both record the latest copy in the same fields, and that is the one
 * StopLoop destroys.
 */
#include "ui/shell/anim/IllusionAnim.h"

#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/RectTransform.h"
#include "ui/shell/anim/AnimationExtensions.h"
#include "ui/shell/layout/Extensions.h"

#include <algorithm>

namespace Pellagon {

using Platform::TweenEngine;
using Platform::TweenShortcuts;
using Platform::UI::RectOf;

Platform::GameObject& IllusionAnim::MakeClone() {
    // A copy under the same parent sits at the same place; drawn just before the original.
    Platform::GameObject& copy = Object().OwnerScene().Instantiate(Object(), Object().Parent());
    // The lower bound matters when the original is the first child, where the subtraction would
    // give -1.
    copy.SetSiblingIndex(std::max(0, Object().SiblingIndex() - 1));
    // The copy carries this component too, so it is switched off there.
    if (auto* own = copy.GetComponent<IllusionAnim>())
        own->SetEnabled(false);
    clone = &copy;
    cloneLife = Platform::TweenTarget(copy);
    return copy;
}

Platform::Sequence IllusionAnim::Play(float endScale, float endAlpha, float duration) {
    sequence.Kill();
    Platform::GameObject& copy = MakeClone();
    sequence = TweenEngine::Current().NewSequence();
    // Inserting at 0 makes the scale run alongside the fade instead of after it.
    sequence.Append(AnimationExtensions::DOFade(copy, endAlpha, duration))
        .Insert(0, TweenShortcuts::Scale(RectOf(copy), endScale, duration));
    // Captured by value for this copy, because the next MakeClone overwrites cloneLife and the
    // timer must judge its own copy.
    Platform::TweenTarget life(copy);
    // The timer is not part of the sequence, so a later Play that kills the sequence still leaves
    // this copy to be removed: a duration of 1 means after 1.5 s.
    TweenEngine::Current().DelayedCall(duration + 0.5f, [&copy, life] {
        if (life.Alive())
            copy.OwnerScene().Destroy(copy);
    });
    return sequence;
}

void IllusionAnim::PlayLoop(float endScale, float endAlpha, float duration, float gap) {
    StopLoop();
    Platform::GameObject& copy = MakeClone();
    Platform::UI::RectTransform& own = RectOf(Object());
    sequence = TweenEngine::Current().NewSequence();
    // The original's scale is read when the callback runs, not when the loop is built.
    sequence.AppendCallback([&copy, &own] {
                Extensions::SetAlpha(copy, 1);
                RectOf(copy).SetLocalScale(own.LocalScale());
            })
        .Append(AnimationExtensions::DOFade(copy, endAlpha, duration))
        .Join(TweenShortcuts::Scale(RectOf(copy), endScale, duration))
        .AppendInterval(gap)
        .SetLoops(-1);
}

void IllusionAnim::StopLoop() {
    // The copy may already be gone, for example through Play's timer, so the pointer is used only
    // after the life check.
    if (clone != nullptr && cloneLife.Alive())
        clone->OwnerScene().Destroy(*clone);
    clone = nullptr;
    cloneLife = {};
    sequence.Kill();
}

}  // namespace Pellagon
