#pragma once

#include "platform/Scene.h"
#include "platform/effects/AnimationClip.h"
#include "platform/tween/TweenTargets.h"

namespace Pellagon::Platform {

// Plays an animation clip on an element, forward from its start or reversed from its end, on
// scaled frame time; it stops at the other end.
class ClipAnimation : public Component {
public:
    ITweenTransform* transform = nullptr;  // driven by the scale and position keys
    ITweenCanvasGroup* group = nullptr;    // driven by the alpha keys

    void SetClip(AnimationClip clip);
    const AnimationClip& Clip() const { return clip_; }

    void Play(bool reversed = false);
    void Stop() { playing_ = false; }
    bool IsPlaying() const { return playing_; }
    float Time() const { return time_; }

    // Writes the clip's values at `time` to the element.
    void Sample(float time);

    void Update() override;

private:
    AnimationClip clip_;
    float time_ = 0;
    bool reversed_ = false;
    bool playing_ = false;
};

}  // namespace Pellagon::Platform
