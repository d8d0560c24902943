/*
 * Restarts or removes a row's highlight, with the caller's sequence as the only memory between
 * calls.
 */
#include "ui/screens/SelectionLight.h"

#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"

namespace Pellagon {

void SelectionLight::Show(Platform::UI::Image& box, Platform::Sequence& seq) {
    // Stops the old tween first; still running, it would go on writing over the start scale and
    // alpha set below.
    seq.Kill();
    box.Object().SetActive(true);
    auto& rect = box.Rect();
    rect.SetLocalScale({kStartScale, kStartScale, 1});
    box.color.a = 0;
    seq = Platform::TweenEngine::Current().NewSequence();
    seq.Append(Platform::TweenShortcuts::Fade(box, 1, kSeconds)).Join(Platform::TweenShortcuts::Scale(rect, 1.0f, kSeconds));
}

void SelectionLight::Hide(Platform::UI::Image& box, Platform::Sequence& seq) {
    seq.Kill();
    box.Object().SetActive(false);
}

}  // namespace Pellagon
