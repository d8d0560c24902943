#include "platform/effects/ToneFilter.h"

#include <algorithm>

namespace Pellagon::Platform {

void ToneFilter::DeclareFields(FieldList& fields) { fields.Add("toneIntensity", &ToneFilter::intensity_); }

// A template's value is taken as it stands, so it is kept within 0..1 here too.
UI::ColorTransform ToneFilter::Effect() const { return UI::ColorTransform::Grey(std::clamp(intensity_, 0.0f, 1.0f)); }

void ToneFilter::SetToneIntensity(float intensity) { intensity_ = std::clamp(intensity, 0.0f, 1.0f); }

}  // namespace Pellagon::Platform
