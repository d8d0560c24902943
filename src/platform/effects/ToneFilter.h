#pragma once

#include "platform/Color.h"
#include "platform/FieldList.h"
#include "platform/ui/ColorTransform.h"

namespace Pellagon::Platform {

// Greys the graphics of its object: a tone intensity of 0 leaves their colours, 1 draws them in
// grey. The renderer passes every pixel it draws for them through Effect().
class ToneFilter : public Component, public UI::IColorEffect {
public:
    static void DeclareFields(FieldList& fields);

    float ToneIntensity() const { return intensity_; }
    void SetToneIntensity(float intensity);

    // The colour at the filter's intensity: mixed toward its own luminance; alpha kept.
    Color Apply(const Color& color) const { return Effect().Apply(color); }
    UI::ColorTransform Effect() const override;

private:
    float intensity_ = 0;
};

}  // namespace Pellagon::Platform
