#pragma once

#include "platform/ui/Bitmap.h"

#include <string_view>

namespace Pellagon::Platform::UI {

// Plain shapes drawn in code: the placeholders of missing sprites and the stand-in effects.
struct Shapes {
    // How much of the pixel at (x, y) a shape of w x h covers, 0..1, for smooth edges: "rect",
    // "rounded" (corners of that radius), "circle" (the largest that fits, centred) or "frame".
    static float Coverage(std::string_view shape, float x, float y, float w, float h, float radius);
    // The shape in white, its coverage in the alpha.
    static Bitmap White(std::string_view shape, int width, int height, float radius = 0);
};

}  // namespace Pellagon::Platform::UI
