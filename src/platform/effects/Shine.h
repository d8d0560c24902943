#pragma once

#include "platform/effects/EffectPlayer.h"

namespace Pellagon::Platform {

// A band of light sweeping across its object's rectangle, once a pass: from wholly left of it at
// the start to wholly right of it at the end, `width` of the rectangle wide, brightest in its
// middle, drawn over the graphic and within its rectangle.
class Shine : public EffectPlayer {
public:
    static void DeclareFields(FieldList& fields);

    float width = 0.25f;
    float brightness = 1;

    // The band's middle across the rectangle: 0 its left edge, 1 its right.
    float Location() const { return -width / 2 + (1 + width) * Progress(); }

    void Draw(UI::DrawContext& context) override;

private:
    UI::TintedBitmap band_;
};

}  // namespace Pellagon::Platform
