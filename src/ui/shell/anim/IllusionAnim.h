#pragma once

#include "platform/Scene.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenTarget.h"

namespace Pellagon {

// An afterimage: a copy of the element, drawn behind it, that grows and fades away.
class IllusionAnim : public Platform::Component {
public:
    // The copy is destroyed 0.5 s after its fade ends; earlier copies keep their own timers.
    Platform::Sequence Play(float endScale, float endAlpha, float duration);
    // One copy, faded again and again with a gap between passes.
    void PlayLoop(float endScale, float endAlpha, float duration, float gap);
    void StopLoop();
    void OnDestroy() override { sequence.Kill(); }

private:
    Platform::GameObject& MakeClone();

    Platform::Sequence sequence;
    Platform::GameObject* clone = nullptr;
    Platform::TweenTarget cloneLife;  // whether clone still stands
};

}  // namespace Pellagon
