#include "platform/effects/ToneFilter.h"

#include <algorithm>

namespace Pellagon::Platform {

void ToneFilter::SetToneIntensity(float intensity) { intensity_ = std::clamp(intensity, 0.0f, 1.0f); }

}  // namespace Pellagon::Platform
