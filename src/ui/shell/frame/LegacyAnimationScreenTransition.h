#pragma once

#include "platform/Routine.h"
#include "platform/effects/AnimationClip.h"
#include "ui/shell/frame/ATransitionComponent.h"

namespace UIFramework::Examples {

// Plays a clip on the screen's clip animation, forward or reversed, and calls back once the
// clip's length has passed.
class LegacyAnimationScreenTransition : public ATransitionComponent {
public:
    static void DeclareFields(Pellagon::Platform::FieldList& fields);

    Pellagon::Platform::AnimationClip clip;
    bool playReverse = false;

    void Animate(Pellagon::Platform::UI::RectTransform& target, std::function<void()> callWhenFinished) override;

private:
    Pellagon::Platform::Routine CallAfter(float seconds);

    std::function<void()> previousCallbackWhenFinished;
    Pellagon::Platform::RoutineId running_ = 0;
};

}  // namespace UIFramework::Examples
