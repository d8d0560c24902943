/*
 * Plays a clip on the target's ClipAnimation and uses a timed routine to report the end. Animate
 * stores the callback and starts CallAfter, which waits for the clip's length and then calls it.
 * One run is active at a time, tracked by running_ and the stored callback.
 */
#include "ui/shell/frame/LegacyAnimationScreenTransition.h"

#include "foundation/core/BaseDebug.h"
#include "platform/effects/ClipAnimation.h"
#include "ui/shell/ShellTexts.h"

#include <fmt/format.h>

namespace UIFramework::Examples {

void LegacyAnimationScreenTransition::DeclareFields(Pellagon::Platform::FieldList& fields) {
    fields.Add("playReverse", &LegacyAnimationScreenTransition::playReverse);
}

void LegacyAnimationScreenTransition::Animate(Pellagon::Platform::UI::RectTransform& target,
                                              std::function<void()> callWhenFinished) {
    // A new call ends the previous run early: its routine is stopped, then its callback is called
    // here, so the earlier caller still gets its finish.
    if (running_ != 0)
        StopRoutine(std::exchange(running_, 0));
    if (previousCallbackWhenFinished)
        std::exchange(previousCallbackWhenFinished, nullptr)();
    auto* animation = target.Object().GetComponent<Pellagon::Platform::ClipAnimation>();
    // With nothing to play the callback runs at once, so the screen still completes its show or
    // hide.
    if (animation == nullptr) {
        Pellagon::BaseDebug::LogError(fmt::format(Pellagon::ShellTexts::NoClipAnimation, target.Object().Path()));
        if (callWhenFinished)
            callWhenFinished();
        return;
    }
    animation->SetClip(clip);
    animation->Play(playReverse);
    previousCallbackWhenFinished = std::move(callWhenFinished);
    running_ = StartRoutine(CallAfter(clip.length));
}

Pellagon::Platform::Routine LegacyAnimationScreenTransition::CallAfter(float seconds) {
    co_await Pellagon::Platform::WaitSeconds{seconds};
    // Cleared before the callback, which may call Animate again; a leftover id would make that
    // call stop the routine it is running in.
    running_ = 0;
    if (previousCallbackWhenFinished)
        std::exchange(previousCallbackWhenFinished, nullptr)();
}

}  // namespace UIFramework::Examples
