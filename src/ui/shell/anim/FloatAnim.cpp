/*
 * Runs three independent motions on one element: position, alpha and scale. Each starts a single
 * tween towards a random goal and names its own method as the completion handler, so the chain
 * renews itself until it is stopped or finds its flag off at the next step. Awake has to run
 * before them, since it stores the transform and the resting position they work from.
 */
#include "ui/shell/anim/FloatAnim.h"

#include "platform/Random.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"
#include "ui/shell/layout/Extensions.h"

namespace Pellagon {

using Platform::Random;

void FloatAnim::DeclareFields(Platform::FieldList& fields) {
    fields.Add("needFloat", &FloatAnim::needFloat)
        .Add("needFade", &FloatAnim::needFade)
        .Add("needSize", &FloatAnim::needSize)
        .Add("scope", &FloatAnim::scope)
        .Add("time", &FloatAnim::time);
}

void FloatAnim::Awake() {
    rect = &Platform::UI::RectOf(Object());
    img = Object().GetComponent<Platform::UI::Image>();
    sourcePosition = rect->AnchoredPosition();
}

void FloatAnim::Play() {
    PlayFloat();
    PlayFade();
    PlaySize();
}

void FloatAnim::PlayFloat() {
    if (!needFloat)
        return;
    // The offset is added to the resting position, not the current one, so drift cannot build up:
    // with scope 7 and a rest at (100, 50), goals stay within 93..107 and 43..57.
    Platform::Vector2 goal = sourcePosition + Platform::Vector2{Random::Range(-scope, scope), Random::Range(-scope, scope)};
    // A time of 3 gives moves of 2.5 to 3.5 s. Keep time above 0.5 so that the shortest draw stays
    // positive.
    floatTween = Platform::TweenShortcuts::AnchorPos(*rect, goal, Random::Range(time - 0.5f, time + 0.5f))
                     .SetEase(Platform::Ease::InOutQuad)
                     .OnComplete([this] { PlayFloat(); });
}

void FloatAnim::PlayFade() {
    // An element without an image skips this motion; the other two still run.
    if (!needFade || img == nullptr)
        return;
    Platform::UI::Image& image = *img;
    fadeTween = Platform::TweenEngine::Current()
                    .To<float>([&image] { return image.color.a; },
                               [&image](float alpha) { Extensions::SetAlpha(image, alpha); }, Random::Range(0.2f, 1.0f), 2)
                    .SetTarget(image)
                    .OnComplete([this] { PlayFade(); });
}

void FloatAnim::PlaySize() {
    if (!needSize)
        return;
    Platform::UI::RectTransform& r = *rect;
    // Reads x alone but writes all three axes, so the scale becomes uniform from the first step.
    sizeTween = Platform::TweenEngine::Current()
                    .To<float>([&r] { return r.LocalScale().x; }, [&r](float s) { r.SetLocalScale({s, s, s}); },
                               Random::Range(0.8f, 1.0f), 2)
                    .SetTarget(r)
                    .OnComplete([this] { PlaySize(); });
}

void FloatAnim::StartPlay() {
    // A filled handle marks a motion as started. StopPlay empties all three, which lets this
    // method start them again.
    if (!floatTween)
        PlayFloat();
    if (!fadeTween)
        PlayFade();
    if (!sizeTween)
        PlaySize();
}

void FloatAnim::StopPlay() {
    for (auto* tween : {&floatTween, &fadeTween, &sizeTween}) {
        if (*tween)
            (*tween)->Kill();
        tween->reset();
    }
    // Before Awake there is no transform and no resting position to restore.
    if (rect == nullptr)
        return;
    rect->SetAnchoredPosition(sourcePosition);
    rect->SetLocalScale({1, 1, 1});
    if (img != nullptr)
        Extensions::SetAlpha(*img, 1);
}

}  // namespace Pellagon
