#pragma once

#include "platform/Scene.h"

namespace Pellagon::Platform {

// Runs an effect on a graphic (a highlight, a shine sweep) through its passes on scaled frame
// time: stop, rewind to the start, play. The renderer draws the effect at Progress().
class EffectPlayer : public Component {
public:
    float duration = 1;    // seconds of one pass
    float interval = 0;    // rest between passes, at the end of the pass
    bool loop = true;

    void Play() { playing_ = true; }
    void Stop() { playing_ = false; }
    void Rewind() { time_ = 0; }
    bool IsPlaying() const { return playing_; }

    // Share of the pass, 0 to 1; 1 while resting.
    float Progress() const;

    void Update() override;

private:
    double time_ = 0;  // into the pass and its rest
    bool playing_ = false;
};

}  // namespace Pellagon::Platform
