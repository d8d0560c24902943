#pragma once

#include "platform/Scene.h"
#include "platform/tween/Sequence.h"

namespace Pellagon {

// An endless glow of the object's group alpha, its image or its label.
class LoomAnim : public Platform::Component {
public:
    void Play(float time, float waitTime, float minAlpha = 0.5f, float maxAlpha = 1);
    // Each pass begins at maxAlpha.
    void PlayImage(float time, float waitTime, float minAlpha = 0.5f, float maxAlpha = 1);
    void PlayText(float time, float waitTime, float minAlpha = 0.5f, float maxAlpha = 1);
    void Stop() { sequence.Kill(); }

private:
    Platform::Sequence sequence;
};

}  // namespace Pellagon
