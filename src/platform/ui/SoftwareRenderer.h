#pragma once

#include "platform/ui/Bitmap.h"
#include "platform/ui/ColorTransform.h"

namespace Pellagon::Platform::UI {

// Draws bitmaps into an opaque target with its own loops, any affine map (rotation, mirroring),
// clipped to a rectangle. What it draws is tinted and premultiplied beforehand (see
// TintedBitmap), so that a pixel costs one multiply-add per channel, four pixels at a time.
// Unscaled, unrotated copies take a direct path; a bitmap of one colour is a fill.
class SoftwareRenderer {
public:
    SoftwareRenderer(int width, int height) : target_(width, height, 0xFF000000u) {}

    Bitmap& Target() { return target_; }
    const Bitmap& Target() const { return target_; }
    void Resize(int width, int height) { target_ = Bitmap(width, height, 0xFF000000u); }
    void Clear(std::uint32_t color);

    // A straight-alpha bitmap under a tint, then through the colour effect, premultiplied, as Draw
    // takes it.
    static Bitmap Premultiplied(const Bitmap& source, Color tint, const ColorTransform& effect = {});
    // sourceToTarget maps the premultiplied source's pixel space (corners, y down) into the target's.
    void Draw(const Bitmap& premultiplied, const Affine2& sourceToTarget, PixelRect clip);

private:
    // The per-pixel path of Premultiplied when a colour effect applies.
    static Bitmap PremultipliedThrough(const Bitmap& source, Color tint, const ColorTransform& effect);
    void DrawDirect(const Bitmap& source, int x0, int y0, bool mirrorX, bool mirrorY, PixelRect clip);
    void Fill(std::uint32_t color, PixelRect area);
    void DrawMapped(const Bitmap& source, const Affine2& sourceToTarget, PixelRect clip);

    Bitmap target_;
};

}  // namespace Pellagon::Platform::UI
