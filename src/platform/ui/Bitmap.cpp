/*
 * Holds 32-bit pixels in memory and scales, pastes, loads and saves them. Loading copies an SDL
 * surface into the bitmap's own vector, while saving lends that vector to SDL for the length of
 * the call. The uniform colour is a remembered result: it is set only by DetectUniform, and writes
 * through Row or At leave it as it was, so detection belongs after the last write.
 */
#include "platform/ui/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace Pellagon::Platform::UI {

PixelRect PixelRect::Intersect(const PixelRect& o) const {
    // Rectangles that don't meet get size 0, not a negative one: x 0 width 10 against x 20 width 5
    // has edges 20 and 10, so width 0.
    int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    int x1 = std::min(XMax(), o.XMax()), y1 = std::min(YMax(), o.YMax());
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// The pixel count is taken from the clamped members, so width_ and height_ must stay declared
// before pixels_. A negative size gives an empty bitmap.
Bitmap::Bitmap(int width, int height, std::uint32_t fill)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}

void Bitmap::DetectUniform() {
    uniform_.reset();
    if (pixels_.empty())
        return;
    std::uint32_t first = pixels_.front();
    if (std::all_of(pixels_.begin(), pixels_.end(), [first](std::uint32_t p) { return p == first; }))
        uniform_ = first;
}

std::uint32_t Bitmap::Pack(Color c) {
    // Clamping first keeps a channel out of its neighbour's bits; 0.5 becomes 127.5 and rounds to
    // 128.
    auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return byte(c.a) << 24 | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

// The source rectangle must lie inside this bitmap, since it is not clipped here.
Bitmap Bitmap::Resampled(PixelRect source, int width, int height) const {
    Bitmap out(width, height);
    if (out.Empty() || source.Empty())
        return out;
    float sx = float(source.width) / float(width), sy = float(source.height) / float(height);
    for (int y = 0; y < height; ++y) {
        // Pixel centres are matched, hence the half added and taken away: for 4 rows made into 2,
        // sy is 2 and row 0 reads at 0.5, midway between source rows 0 and 1. The clamp keeps edge
        // pixels within the source.
        float fy = std::clamp((float(y) + 0.5f) * sy - 0.5f, 0.0f, float(source.height - 1));
        int y0 = int(fy), y1 = std::min(y0 + 1, source.height - 1);
        int wy = int((fy - float(y0)) * 256);
        const std::uint32_t* r0 = Row(source.y + y0) + source.x;
        const std::uint32_t* r1 = Row(source.y + y1) + source.x;
        std::uint32_t* dst = out.Row(y);
        for (int x = 0; x < width; ++x) {
            float fx = std::clamp((float(x) + 0.5f) * sx - 0.5f, 0.0f, float(source.width - 1));
            int x0 = int(fx), x1 = std::min(x0 + 1, source.width - 1);
            int wx = int((fx - float(x0)) * 256);
            std::uint32_t p00 = r0[x0], p01 = r0[x1], p10 = r1[x0], p11 = r1[x1];
            std::uint32_t result = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                int c00 = int(p00 >> shift & 255), c01 = int(p01 >> shift & 255);
                int c10 = int(p10 >> shift & 255), c11 = int(p11 >> shift & 255);
                int top = c00 * (256 - wx) + c01 * wx;
                int bottom = c10 * (256 - wx) + c11 * wx;
                // Each pair of weights adds up to 256, so the two passes scale by 65536 and the
                // shift removes it: four samples of 255 give exactly 255.
                int value = (top * (256 - wy) + bottom * wy) >> 16;
                result |= std::uint32_t(value) << shift;
            }
            dst[x] = result;
        }
    }
    return out;
}

void Bitmap::Paste(const Bitmap& from, int x, int y) {
    // Clipping may move the corner, so the copy subtracts x and y to get back to source
    // coordinates: pasted at x -3, column 0 here takes source column 3.
    PixelRect area = PixelRect{x, y, from.width_, from.height_}.Intersect({0, 0, width_, height_});
    for (int row = area.y; row < area.YMax(); ++row)
        std::copy_n(from.Row(row - y) + (area.x - x), area.width, Row(row) + area.x);
    uniform_.reset();
}

std::optional<Bitmap> Bitmap::FromSurface(SDL_Surface* surface) {
    if (surface == nullptr)
        return std::nullopt;
    // The conversion makes a second surface that is freed here; the one passed in stays the
    // caller's.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (argb == nullptr)
        return std::nullopt;
    Bitmap bitmap(argb->w, argb->h);
    SDL_LockSurface(argb);
    // Copied row by row because a surface's pitch may be larger than its width times 4.
    for (int y = 0; y < argb->h; ++y)
        std::copy_n(reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch),
                    argb->w, bitmap.Row(y));
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return bitmap;
}

std::optional<Bitmap> Bitmap::LoadPng(const std::filesystem::path& file) {
    SDL_Surface* surface = IMG_Load(file.string().c_str());
    auto bitmap = FromSurface(surface);
    if (surface != nullptr)
        SDL_FreeSurface(surface);
    return bitmap;
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
    // The surface borrows pixels_ without copying, so freeing it leaves them in place; the cast
    // only satisfies SDL's signature, as saving just reads them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels_.data()), width_,
                                                              height_, 32, width_ * 4, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr)
        return false;
    bool saved = IMG_SavePNG(surface, file.string().c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace Pellagon::Platform::UI
