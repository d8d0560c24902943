#include "platform/effects/ToneFilter.h"

#include <algorithm>

namespace Pellagon::Platform {

void ToneFilter::SetToneIntensity(float intensity) { intensity_ = std::clamp(intensity, 0.0f, 1.0f); }

Color ToneFilter::Apply(const Color& color) const {
    float grey = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    auto mix = [this, grey](float channel) { return channel + (grey - channel) * intensity_; };
    return {mix(color.r), mix(color.g), mix(color.b), color.a};
}

}  // namespace Pellagon::Platform
