#pragma once

#include "platform/ui/Bitmap.h"

namespace Pellagon::Platform::UI {

// Draws bitmaps into an opaque target with its own loops: tint and alpha per pixel, any affine
// map (rotation, mirroring), clipped to a rectangle. Unscaled, unrotated copies take a direct
// path; a bitmap of one colour is a fill.
class SoftwareRenderer {
public:
    SoftwareRenderer(int width, int height) : target_(width, height, 0xFF000000u) {}

    Bitmap& Target() { return target_; }
    const Bitmap& Target() const { return target_; }
    void Resize(int width, int height) { target_ = Bitmap(width, height, 0xFF000000u); }
    void Clear(std::uint32_t color);

    // sourceToTarget maps the source's pixel space (corners, y down) into the target's.
    void Draw(const Bitmap& source, const Affine2& sourceToTarget, Color tint, PixelRect clip);

private:
    void DrawDirect(const Bitmap& source, int x0, int y0, bool mirrorX, bool mirrorY, Color tint, PixelRect clip);
    void Fill(std::uint32_t color, PixelRect area, Color tint);
    void DrawMapped(const Bitmap& source, const Affine2& sourceToTarget, Color tint, PixelRect clip);

    Bitmap target_;
};

}  // namespace Pellagon::Platform::UI
