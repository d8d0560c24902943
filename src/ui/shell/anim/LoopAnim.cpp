/*
 * Plays one of seven endless motions on the element, picked by loopType or called directly. Each
 * adds its steps to a fresh looping sequence. The shake and the wind keep their sequence, which
 * blocks a second start and gives the Clear methods something to stop; the others keep none, so
 * each call adds another sequence.
 */
#include "ui/shell/anim/LoopAnim.h"

#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"

namespace Pellagon {

using Platform::Ease;
using Platform::TweenShortcuts;

namespace {

// The loop count is set before there are steps; those the caller adds afterwards are part of the
// loop.
Platform::Sequence Endless() {
    Platform::Sequence sequence = Platform::TweenEngine::Current().NewSequence();
    sequence.SetLoops(-1);
    return sequence;
}

}  // namespace

void LoopAnim::DeclareFields(Platform::FieldList& fields) {
    fields.Add("loopType", &LoopAnim::loopType)
        .Add("playOnStart", &LoopAnim::playOnStart)
        .Add("playOnEnable", &LoopAnim::playOnEnable)
        .Add("rotateSpeed", &LoopAnim::rotateSpeed);
}

void LoopAnim::Awake() { anchoredPositionOld = Rect().AnchoredPosition(); }

// Looked up on first use and then kept, so callers need not depend on Awake having run.
Platform::UI::RectTransform& LoopAnim::Rect() {
    if (rect == nullptr)
        rect = &Platform::UI::RectOf(Object());
    return *rect;
}

void LoopAnim::Play() {
    switch (loopType) {
    case AnimLoopType::None: return;
    case AnimLoopType::Scale: return Scale();
    case AnimLoopType::UpDown: return UpDown();
    case AnimLoopType::LefRight: return LefRight();
    case AnimLoopType::ClockwiseRotation: return ClockwiseRotation();
    case AnimLoopType::CounterClockwiseRotation: return CounterClockwiseRotation();
    case AnimLoopType::LockShake: return LockShake();
    case AnimLoopType::Wind: return Wind();
    }
}

void LoopAnim::Scale() {
    // Both goals are absolute, so the element settles at scale 1 whatever scale it had before.
    Endless()
        .Append(TweenShortcuts::Scale(Rect(), 1.2f, 1))
        .Append(TweenShortcuts::Scale(Rect(), 1.0f, 1))
        .SetDelay(1);
}

void LoopAnim::UpDown() {
    // Read once, when the motion is built: a y of 100 gives the fixed goals 102 and 98.
    float y0 = Rect().AnchoredPosition().y;
    Endless().Append(TweenShortcuts::AnchorPosY(Rect(), y0 + 2, 0.3f)).Append(TweenShortcuts::AnchorPosY(Rect(), y0 - 2, 0.3f));
}

void LoopAnim::LefRight() {
    // From an x of 100 the goals are 104, 100, 96 and 100. Ending where it began lets the 1.2 s
    // pass repeat without a jump.
    float x0 = Rect().AnchoredPosition().x;
    Endless()
        .Append(TweenShortcuts::AnchorPosX(Rect(), x0 + 4, 0.4f))
        .Append(TweenShortcuts::AnchorPosX(Rect(), x0, 0.2f))
        .Append(TweenShortcuts::AnchorPosX(Rect(), x0 - 4, 0.4f))
        .Append(TweenShortcuts::AnchorPosX(Rect(), x0, 0.2f));
}

void LoopAnim::ClockwiseRotation() {
    // A full turn ends at the angle it started from, and linear easing keeps the speed even across
    // the join. A larger rotateSpeed turns more slowly, as it is a duration.
    Endless().Append(TweenShortcuts::LocalRotateBy(Rect(), -360, rotateSpeed).SetEase(Ease::Linear));
}

void LoopAnim::CounterClockwiseRotation() {
    Endless().Append(TweenShortcuts::LocalRotateBy(Rect(), 360, rotateSpeed).SetEase(Ease::Linear));
}

void LoopAnim::LockShake() {
    // Keeps a second call, such as one from the start hook after the enable hook, from stacking
    // another shake.
    if (lockShakeSeq)
        return;
    Platform::UI::RectTransform& r = Rect();
    float y0 = r.AnchoredPosition().y;
    Platform::Sequence sequence = Endless();
    sequence.Insert(0, TweenShortcuts::AnchorPosY(r, y0 + 1.5f, 0.1f));
    // The turns follow the 0.1 s lift back to back, starting at 0.1, 0.25, 0.4, 0.55 and 0.7, and
    // the last ends upright at 0.85.
    float at = 0.1f;
    for (float degrees : {-30.0f, 30.0f, -20.0f, 10.0f, 0.0f}) {
        sequence.Insert(at, TweenShortcuts::Rotate(r, degrees, 0.15f));
        at += 0.15f;
    }
    // The drop overlaps the turns at 0.6 to 0.7. The rest is added after the last turn, so a pass
    // takes 1.85 s.
    sequence.Insert(0.6f, TweenShortcuts::AnchorPosY(r, y0 - 1.5f, 0.1f)).AppendInterval(1);
    lockShakeSeq = sequence;
}

void LoopAnim::Wind() {
    if (windSeq)
        return;
    Platform::UI::RectTransform& r = Rect();
    // The callback sets the angle the last swing ends on, so the 4 s passes join smoothly and only
    // the first start can snap.
    windSeq = Endless()
                  .AppendCallback([&r] { r.SetLocalRotationZ(10); })
                  .Append(TweenShortcuts::Rotate(r, -10, 2).SetEase(Ease::InOutQuad))
                  .Append(TweenShortcuts::Rotate(r, 10, 2).SetEase(Ease::InOutQuad));
}

void LoopAnim::ClearLockShake() {
    if (lockShakeSeq)
        lockShakeSeq->Kill();
    lockShakeSeq.reset();
    // The kill can leave the element lifted or turned, so both are put back.
    Rect().SetAnchoredPosition(anchoredPositionOld);
    Rect().SetLocalRotationZ(0);
}

void LoopAnim::ClearWind() {
    if (windSeq)
        windSeq->Kill();
    windSeq.reset();
    // The wind only turns the element, so its position is left alone.
    Rect().SetLocalRotationZ(0);
}

}  // namespace Pellagon
