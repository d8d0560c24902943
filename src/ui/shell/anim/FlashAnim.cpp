/*
 * Chains alpha fades into a sequence of a fixed number of flashes. Each public overload wraps its
 * target in a Fade function, so one builder serves images, labels and whole objects without
 * knowing which it drives. The builder calls that function twice per flash and appends the
 * tweeners it gets back.
 */
#include "ui/shell/anim/FlashAnim.h"

#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"
#include "ui/shell/anim/AnimationExtensions.h"

#include <functional>

namespace Pellagon {

namespace {

using Fade = std::function<Platform::Tweener(float alpha, float seconds)>;

// With flashCount 2, fade-out 0.2, pause 0.1 and fade-in 0.3, a flash takes 0.6 s and the whole
// 1.2 s; pauseAfterFadeIn makes that 1.4 s. A flashCount of 0 or less returns an empty sequence.
Platform::Sequence Flash(const Fade& fade, int flashCount, float fadeInTime, float fadeOutTime, float pauseTime,
                         float minAlpha, float maxAlpha, bool pauseAfterFadeIn) {
    Platform::Sequence sequence = Platform::TweenEngine::Current().NewSequence();
    for (int i = 0; i < flashCount; ++i) {
        // fadeOutTime belongs to the step towards minAlpha, although fadeInTime comes first in the
        // parameters. Nothing sets maxAlpha beforehand, so the first fade starts from the alpha
        // the target has.
        sequence.Append(fade(minAlpha, fadeOutTime)).AppendInterval(pauseTime).Append(fade(maxAlpha, fadeInTime));
        // This pause also follows the last flash, so the sequence ends pauseTime after the final
        // fade-in.
        if (pauseAfterFadeIn)
            sequence.AppendInterval(pauseTime);
    }
    return sequence;
}

Fade GraphicFade(Platform::UI::Graphic& graphic) {
    // The wrapper is called only while Flash builds the sequence, before the public method
    // returns.
    return [&graphic](float alpha, float seconds) { return Platform::TweenShortcuts::Fade(graphic, alpha, seconds); };
}

}  // namespace

Platform::Sequence FlashAnim::DOFlash(Platform::UI::Image& img, int flashCount, float fadeInTime, float fadeOutTime,
                                      float pauseTime, float minAlpha, float maxAlpha) {
    return Flash(GraphicFade(img), flashCount, fadeInTime, fadeOutTime, pauseTime, minAlpha, maxAlpha, false)
        .SetTarget(img.Object());
}

Platform::Sequence FlashAnim::DOFlash2(Platform::UI::Image& img, int flashCount, float fadeInTime, float fadeOutTime,
                                       float pauseTime, float minAlpha, float maxAlpha) {
    return Flash(GraphicFade(img), flashCount, fadeInTime, fadeOutTime, pauseTime, minAlpha, maxAlpha, true)
        .SetTarget(img.Object());
}

Platform::Sequence FlashAnim::DOFlash(Platform::UI::Text& txt, int flashCount, float fadeInTime, float fadeOutTime,
                                      float pauseTime, float minAlpha, float maxAlpha) {
    return Flash(GraphicFade(txt), flashCount, fadeInTime, fadeOutTime, pauseTime, minAlpha, maxAlpha, false);
}

Platform::Sequence FlashAnim::DOFlash2(Platform::UI::Text& txt, int flashCount, float fadeInTime, float fadeOutTime,
                                       float pauseTime, float minAlpha, float maxAlpha) {
    return Flash(GraphicFade(txt), flashCount, fadeInTime, fadeOutTime, pauseTime, minAlpha, maxAlpha, true);
}

Platform::Sequence FlashAnim::DOFlash(Platform::GameObject& obj, int flashCount, float fadeInTime, float fadeOutTime,
                                      float pauseTime, float minAlpha, float maxAlpha) {
    Fade fade = [&obj](float alpha, float seconds) { return AnimationExtensions::DOFade(obj, alpha, seconds); };
    return Flash(fade, flashCount, fadeInTime, fadeOutTime, pauseTime, minAlpha, maxAlpha, false);
}

}  // namespace Pellagon
