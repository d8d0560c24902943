#pragma once

#include "platform/effects/EffectPlayer.h"

namespace Pellagon::Platform {

// A band of light sweeping across a graphic, once a pass: the renderer draws it at Location(),
// from 0 (the left edge) to 1 (the right), `width` of the graphic wide.
class Shine : public EffectPlayer {
public:
    float width = 0.25f;
    float brightness = 1;

    float Location() const { return Progress(); }
};

}  // namespace Pellagon::Platform
