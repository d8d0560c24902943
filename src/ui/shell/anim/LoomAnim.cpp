/*
 * Pulses the alpha of the component's own object in an endless sequence. The three Play variants
 * share one sequence field and kill what it holds before building anew, so starting one kind ends
 * another. The image and label variants use a common builder, while the group variant lays out its
 * own steps.
 */
#include "ui/shell/anim/LoomAnim.h"

#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/shell/anim/AnimationExtensions.h"
#include "ui/shell/layout/Extensions.h"

namespace Pellagon {

namespace {

Platform::Sequence GraphicLoom(Platform::UI::Graphic& graphic, float time, float waitTime, float minAlpha, float maxAlpha) {
    Platform::Sequence sequence = Platform::TweenEngine::Current().NewSequence();
    // The callback lies inside the loop, so the alpha is set to maxAlpha before the fade down.
    // Play has no such step and first fades from the alpha it finds. With time 1 and waitTime 0.5
    // a pass takes 2.5 s.
    sequence.AppendCallback([&graphic, maxAlpha] { Extensions::SetAlpha(graphic, maxAlpha); })
        .Append(Platform::TweenShortcuts::Fade(graphic, minAlpha, time))
        .Append(Platform::TweenShortcuts::Fade(graphic, maxAlpha, time))
        .AppendInterval(waitTime)
        .SetLoops(-1);
    return sequence;
}

}  // namespace

void LoomAnim::Play(float time, float waitTime, float minAlpha, float maxAlpha) {
    sequence.Kill();
    sequence = Platform::TweenEngine::Current().NewSequence();
    sequence.Append(AnimationExtensions::DOFade(Object(), minAlpha, time))
        .Append(AnimationExtensions::DOFade(Object(), maxAlpha, time))
        .AppendInterval(waitTime)
        .SetLoops(-1);
}

void LoomAnim::PlayImage(float time, float waitTime, float minAlpha, float maxAlpha) {
    sequence.Kill();
    // Without an image the earlier sequence stays killed and nothing replaces it. PlayText does
    // the same without a label.
    if (auto* image = Object().GetComponent<Platform::UI::Image>())
        sequence = GraphicLoom(*image, time, waitTime, minAlpha, maxAlpha);
}

void LoomAnim::PlayText(float time, float waitTime, float minAlpha, float maxAlpha) {
    sequence.Kill();
    if (auto* label = Object().GetComponent<Platform::UI::Text>())
        sequence = GraphicLoom(*label, time, waitTime, minAlpha, maxAlpha);
}

}  // namespace Pellagon
