#pragma once

#include "platform/Color.h"
#include "platform/Scene.h"

namespace Pellagon::Platform {

// Greys a graphic: a tone intensity of 0 leaves its colours, 1 draws it in grey. The renderer
// passes each colour it draws for the graphic through Apply.
class ToneFilter : public Component {
public:
    float ToneIntensity() const { return intensity_; }
    void SetToneIntensity(float intensity);

    // The colour at the filter's intensity: mixed toward its own luminance; alpha kept.
    Color Apply(const Color& color) const;

private:
    float intensity_ = 0;
};

}  // namespace Pellagon::Platform
