/*
 * Builds endless alpha loops for an object, an image or a label and hands them to the caller. Each
 * overload supplies a function that makes one fade for its kind of target, and a shared builder
 * puts the fades in order. No sequence is stored or given a target here, so the caller should keep
 * the returned one in order to stop it.
 */
#include "ui/shell/anim/LoomAnimExtension.h"

#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"
#include "ui/shell/anim/AnimationExtensions.h"

#include <functional>

namespace Pellagon {

namespace {

using Fade = std::function<Platform::Tweener(float alpha, float seconds)>;

// The function is called twice, both times during this call, so a temporary is enough. The first
// fade starts from the target's present alpha. With time 0.8 and waitTime 0.4 a pass takes 2 s.
Platform::Sequence Loom(const Fade& fade, float time, float waitTime, float minAlpha, float maxAlpha) {
    Platform::Sequence sequence = Platform::TweenEngine::Current().NewSequence();
    sequence.Append(fade(minAlpha, time)).Append(fade(maxAlpha, time)).AppendInterval(waitTime).SetLoops(-1);
    return sequence;
}

// Takes the common base, so that images and labels share one fade function.
Platform::Sequence LoomGraphic(Platform::UI::Graphic& graphic, float time, float waitTime, float minAlpha, float maxAlpha) {
    return Loom([&graphic](float alpha, float seconds) { return Platform::TweenShortcuts::Fade(graphic, alpha, seconds); },
                time, waitTime, minAlpha, maxAlpha);
}

}  // namespace

Platform::Sequence LoomAnimExtension::DOLoom(Platform::GameObject& obj, float time, float waitTime, float minAlpha,
                                             float maxAlpha) {
    return Loom([&obj](float alpha, float seconds) { return AnimationExtensions::DOFade(obj, alpha, seconds); }, time,
                waitTime, minAlpha, maxAlpha);
}

Platform::Sequence LoomAnimExtension::DOLoom(Platform::UI::Image& img, float time, float waitTime, float minAlpha,
                                             float maxAlpha) {
    return LoomGraphic(img, time, waitTime, minAlpha, maxAlpha);
}

Platform::Sequence LoomAnimExtension::DOLoom(Platform::UI::Text& text, float time, float waitTime, float minAlpha,
                                             float maxAlpha) {
    return LoomGraphic(text, time, waitTime, minAlpha, maxAlpha);
}

}  // namespace Pellagon
