/*
 * Draws a soft vertical band at the place its pass has reached. Draw turns Location into a
 * rectangle, renders the band's bitmap again when its pixel size changes, and clips it to the
 * graphic.
 */
#include "platform/effects/Shine.h"

#include <cmath>

namespace Pellagon::Platform {
namespace {

// White, its alpha rising linearly from the edges to the middle column.
UI::Bitmap Band(int width, int height) {
    UI::Bitmap band(std::max(1, width), std::max(1, height));
    for (int x = 0; x < band.Width(); ++x) {
        // Samples column centres: four columns give 0.25, 0.75, 0.75 and 0.25 of full alpha, or
        // 64, 191, 191 and 64.
        float across = (float(x) + 0.5f) / float(band.Width());
        auto alpha = std::uint32_t(std::lround((1 - std::abs(2 * across - 1)) * 255));
        for (int y = 0; y < band.Height(); ++y)
            band.At(x, y) = alpha << 24 | 0x00FFFFFFu;
    }
    return band;
}

}  // namespace

void Shine::DeclareFields(FieldList& fields) {
    EffectPlayer::DeclareFields(fields);
    fields.Add("width", &Shine::width).Add("brightness", &Shine::brightness);
}

void Shine::Draw(UI::DrawContext& context) {
    UI::Rect local = Rect().LocalRect();
    UI::Rect area{local.x + (Location() - width / 2) * local.width, local.y, width * local.width, local.height};
    // At either end of a pass the band lies outside the rectangle, so there is nothing to draw.
    if (area.Intersect(local).Empty() || !InClip(context, area))
        return;
    UI::PixelRect size = DrawnSize(context, Rect().LocalToWorld(), area);
    if (band_.Source().Width() != size.width || band_.Source().Height() != size.height)
        band_ = UI::TintedBitmap(Band(size.width, size.height));
    UI::Rect inside = (context.worldToPixels * Rect().LocalToWorld()).Bounds(local);
    UI::DrawContext within = context;
    // Rounds the edges inward, so the band never touches a pixel the rectangle covers only in
    // part.
    within.clip = context.clip.Intersect({int(std::ceil(inside.x)), int(std::ceil(inside.y)),
                                          int(std::floor(inside.XMax())) - int(std::ceil(inside.x)),
                                          int(std::floor(inside.YMax())) - int(std::ceil(inside.y))});
    DrawBitmap(within, band_, area, {1, 1, 1, brightness * color.a});
}

}  // namespace Pellagon::Platform
