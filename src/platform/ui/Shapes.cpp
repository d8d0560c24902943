/*
 * Works out how much of a pixel a plain shape covers, mostly from the distance to its edge, and
 * stores that as the alpha of white bitmaps.
 */
#include "platform/ui/Shapes.h"

#include <algorithm>
#include <cmath>

namespace Pellagon::Platform::UI {

float Shapes::Coverage(std::string_view shape, float x, float y, float w, float h, float radius) {
    // The distance is taken from the box shrunk by r on each side, which rounds the corners. The
    // half added puts coverage 0.5 right on the edge.
    auto roundedBox = [&](float r) {
        float qx = std::max(std::abs(x - w / 2) - (w / 2 - r), 0.0f);
        float qy = std::max(std::abs(y - h / 2) - (h / 2 - r), 0.0f);
        return std::clamp(r - std::hypot(qx, qy) + 0.5f, 0.0f, 1.0f);
    };
    if (shape == "circle") {
        float r = std::min(w, h) / 2;
        return std::clamp(r - std::hypot(x - w / 2, y - h / 2) + 0.5f, 0.0f, 1.0f);
    }
    if (shape == "rounded")
        return roundedBox(radius);
    if (shape == "frame") {
        float edge = std::min({x, y, w - x, h - y});
        // The border is at least 2 pixels wide, or a sixteenth of the shorter side: 4 for 64 x 64.
        return edge < std::max(2.0f, std::min(w, h) / 16) ? 1.0f : 0.25f;
    }
    return 1.0f;
}

Bitmap Shapes::White(std::string_view shape, int width, int height, float radius) {
    Bitmap bitmap(std::max(1, width), std::max(1, height));
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x) {
            // Coverage is asked for at the pixel's centre, hence the halves.
            float cover = Coverage(shape, float(x) + 0.5f, float(y) + 0.5f, float(bitmap.Width()),
                                   float(bitmap.Height()), radius);
            bitmap.At(x, y) = std::uint32_t(std::lround(cover * 255)) << 24 | 0x00FFFFFFu;
        }
    bitmap.DetectUniform();
    return bitmap;
}

}  // namespace Pellagon::Platform::UI
