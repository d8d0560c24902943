/*
 * Starts, resumes or rests a frame's pulse, reading its state from the caller's sequence.
 */
#include "ui/screens/SelectionPulse.h"

#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"

namespace Pellagon {

void SelectionPulse::Play(Platform::UI::RectTransform& frame, Platform::Sequence& seq, bool lit) {
    if (!lit) {
        if (seq.IsActive())
            seq.Pause();
        frame.SetLocalScale({1, 1, 1});
        return;
    }
    if (seq.IsActive()) {
        // Already playing means the frame was lit before, so it is left alone and the pulse does
        // not jump on a repeated call.
        if (!seq.IsPlaying())
            seq.Restart();
        return;
    }
    seq = Platform::TweenEngine::Current().NewSequence();
    seq.Append(Platform::TweenShortcuts::Scale(frame, {kScale, kScale, 1}, kSeconds))
        .Append(Platform::TweenShortcuts::Scale(frame, {1, 1, 1}, kSeconds))
        .SetLoops(-1)
        .SetAutoKill(false);
}

}  // namespace Pellagon
