/*
 * Fades a screen by moving its CanvasGroup alpha a little on each Update. Animate sets the start,
 * the end and the timer; Update counts down and calls Finish, which runs the stored callback.
 */
#include "ui/shell/frame/SimpleFadeTransition.h"

#include "platform/Engine.h"

#include <algorithm>

namespace UIFramework {

using Pellagon::Platform::UI::CanvasGroup;

void SimpleFadeTransition::DeclareFields(Pellagon::Platform::FieldList& fields) {
    fields.Add("fadeDuration", &SimpleFadeTransition::fadeDuration).Add("fadeOut", &SimpleFadeTransition::fadeOut);
}

void SimpleFadeTransition::Animate(Pellagon::Platform::UI::RectTransform& target, std::function<void()> callWhenFinished) {
    // A fade still waiting to report is completed first: its group jumps to the end value and its
    // callback runs before the new state is set.
    if (currentAction) {
        if (canvasGroup != nullptr)
            canvasGroup->alpha = endValue;
        std::exchange(currentAction, nullptr)();
    }
    currentTarget = &target.Object();
    canvasGroup = currentTarget->GetComponent<CanvasGroup>();
    if (canvasGroup == nullptr)
        canvasGroup = &currentTarget->AddComponent<CanvasGroup>();
    startValue = fadeOut ? 1.0f : 0.0f;
    endValue = fadeOut ? 0.0f : 1.0f;
    currentAction = std::move(callWhenFinished);
    timer = fadeDuration;
    canvasGroup->alpha = startValue;
    shouldAnimate = true;
}

void SimpleFadeTransition::Update() {
    if (!shouldAnimate)
        return;
    if (timer > 0) {
        timer -= Pellagon::Platform::Engine::Current().DeltaTime();
        float share = fadeDuration > 0 ? std::clamp(timer / fadeDuration, 0.0f, 1.0f) : 0.0f;
        // With fadeDuration 0.5 and 0.125 left, share is 0.25: fading in gives 1 + (0 - 1) * 0.25
        // = 0.75, fading out gives 0.25. A timer below zero is clamped to the end value, and
        // Finish follows on the next Update.
        canvasGroup->alpha = endValue + (startValue - endValue) * share;
        return;
    }
    Finish();
}

void SimpleFadeTransition::Finish() {
    // Restored after a fade-out too, so that a later show without a fade is not left transparent.
    canvasGroup->alpha = 1;
    // Cleared before the callback, which may start a new fade; clearing it afterwards would stop
    // that one.
    shouldAnimate = false;
    if (currentAction)
        std::exchange(currentAction, nullptr)();
}

}  // namespace UIFramework
