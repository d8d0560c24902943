/*
 * Builds a scale sequence for an object or a graphic. Both overloads only find the transform and
 * pass it to one shared builder, which hands back the sequence without loops.
 */
#include "ui/shell/anim/BreathAnim.h"

#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"

namespace Pellagon {

using Platform::TweenShortcuts;

namespace {

Platform::Sequence Breath(Platform::UI::RectTransform& rect, float minScale, float maxScale, float breathTime,
                          float pauseTime) {
    // Applied at once and not as a step, so the first growth starts from minScale. Later loops
    // need no reset, because the shrink ends at the same value.
    rect.SetLocalScale({minScale, minScale, minScale});
    Platform::Sequence sequence = Platform::TweenEngine::Current().NewSequence();
    // A pass lasts twice breathTime plus pauseTime: 0.5 and 1 give 2 s.
    sequence.Append(TweenShortcuts::Scale(rect, maxScale, breathTime))
        .Append(TweenShortcuts::Scale(rect, minScale, breathTime))
        .AppendInterval(pauseTime);
    return sequence;
}

}  // namespace

Platform::Sequence BreathAnim::DOBreath(Platform::GameObject& obj, float minScale, float maxScale, float breathTime,
                                        float pauseTime) {
    return Breath(Platform::UI::RectOf(obj), minScale, maxScale, breathTime, pauseTime).SetTarget(obj);
}

Platform::Sequence BreathAnim::DOBreath(Platform::UI::Graphic& graphic, float minScale, float maxScale, float breathTime,
                                        float pauseTime) {
    return Breath(graphic.Rect(), minScale, maxScale, breathTime, pauseTime);
}

}  // namespace Pellagon
