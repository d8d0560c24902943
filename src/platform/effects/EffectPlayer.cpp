/*
 * Advances a clock through one pass and its rest while playing, wrapping or stopping it at the
 * end, and gives drawing code the share of the pass done.
 */
#include "platform/effects/EffectPlayer.h"

#include "platform/Engine.h"

#include <algorithm>
#include <cmath>

namespace Pellagon::Platform {

void EffectPlayer::DeclareFields(FieldList& fields) {
    Graphic::DeclareFields(fields);
    fields.Add("duration", &EffectPlayer::duration)
        .Add("interval", &EffectPlayer::interval)
        .Add("loop", &EffectPlayer::loop);
}

float EffectPlayer::Progress() const {
    if (duration <= 0)
        return 1;
    return static_cast<float>(std::min(time_ / duration, 1.0));
}

void EffectPlayer::Update() {
    if (!playing_)
        return;
    time_ += Engine::Current().DeltaTime();
    double cycle = std::max(0.0f, duration) + std::max(0.0f, interval);
    if (time_ < cycle)
        return;
    if (loop && cycle > 0) {
        // Keeps the overshoot: with a cycle of 1.5, a clock at 1.6 goes on from 0.1.
        time_ = std::fmod(time_, cycle);
    } else {
        time_ = cycle;
        playing_ = false;
    }
}

}  // namespace Pellagon::Platform
