/*
 * Blends premultiplied 32-bit pixels into an opaque target, row by row. Premultiplied prepares a
 * bitmap with its tint and effect; Draw then takes one of three paths: a fill for a single colour,
 * a direct copy for an unscaled bitmap, or a walk through the inverse map for the rest. Blending
 * relies on two rules: a source channel is never larger than its alpha, and the target's alpha is
 * 255.
 */
#include "platform/ui/SoftwareRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Pellagon::Platform::UI {
namespace {

// Four pixels in one value, and the same bits as eight 16-bit lanes; GCC and Clang compile their
// operators to SIMD instructions.
using Pixels4 = std::uint32_t __attribute__((vector_size(16)));
using Lanes8 = std::uint16_t __attribute__((vector_size(16)));

// A premultiplied source over an opaque target: target * (1 - source alpha) + source, rounded.
// The target's channels are spread into 16-bit lanes, red with blue and green with alpha, so that
// one multiply scales two channels; the sums stay within their bytes.
inline std::uint32_t Over(std::uint32_t src, std::uint32_t dst) {
    std::uint32_t inv = 255 - (src >> 24);
    std::uint32_t rb = (dst & 0x00FF00FFu) * inv;
    std::uint32_t ga = (dst >> 8 & 0x00FF00FFu) * inv;
    // Adding 128 and the product's own high byte before the shift divides by 255 with rounding. A
    // channel of 200 under inv 127: 25400 + 128 + 99 = 25627, and >> 8 gives 100, where 25400 /
    // 255 is 99.6. The largest sum, 65025 + 128 + 254, still fits 16 bits, so no lane spills into
    // the next.
    rb = (rb + 0x00800080u + (rb >> 8 & 0x00FF00FFu)) >> 8 & 0x00FF00FFu;
    ga = (ga + 0x00800080u + (ga >> 8 & 0x00FF00FFu)) >> 8 & 0x00FF00FFu;
    // No byte carries into its neighbour because a premultiplied channel is at most its alpha: at
    // alpha 128 the source adds up to 128 to a target scaled down to 127 or less.
    return (src + (rb | ga << 8)) | 0xFF000000u;
}

// The same for four pixels.
inline Pixels4 Over(Pixels4 src, Pixels4 dst) {
    Pixels4 inv = 255 - (src >> 24);
    // Both halves of each pixel get the factor, one for each 16-bit lane. Lanes shift separately,
    // so the masks of the single-pixel form are not needed after the shift.
    Lanes8 scale = (Lanes8)(inv | inv << 16);
    Lanes8 rb = (Lanes8)(dst & 0x00FF00FFu) * scale;
    Lanes8 ga = (Lanes8)(dst >> 8 & 0x00FF00FFu) * scale;
    rb = (rb + 128 + (rb >> 8)) >> 8;
    ga = (ga + 128 + (ga >> 8)) >> 8;
    return (src + ((Pixels4)rb | (Pixels4)ga << 8)) | 0xFF000000u;
}

inline Pixels4 Load(const std::uint32_t* at) {
    Pixels4 p;
    // A copy works at any address; reading through a Pixels4 pointer would need 16-byte alignment,
    // which a row plus an offset need not have.
    std::memcpy(&p, at, sizeof p);
    return p;
}

inline void Store(std::uint32_t* at, Pixels4 p) { std::memcpy(at, &p, sizeof p); }

// The alpha bytes of four pixels, read as two 64-bit words; all 255 or all 0 means the pixels
// are copied or skipped without blending.
constexpr std::uint64_t kAlphas = 0xFF000000FF000000u;

void OverRow(std::uint32_t* dst, const std::uint32_t* src, int count) {
    int x = 0;
    for (; x + 4 <= count; x += 4) {
        std::uint64_t low, high;
        std::memcpy(&low, src + x, sizeof low);
        std::memcpy(&high, src + x + 2, sizeof high);
        // The "and" keeps 255 only where both words have it, and the "or" is 0 only if all four
        // alphas are 0. Skipping those is right because a premultiplied pixel of alpha 0 has no
        // colour to add.
        if ((low & high & kAlphas) == kAlphas)
            std::memcpy(dst + x, src + x, 4 * sizeof *src);
        else if (((low | high) & kAlphas) != 0)
            Store(dst + x, Over(Load(src + x), Load(dst + x)));
    }
    for (; x < count; ++x)
        dst[x] = Over(src[x], dst[x]);
}

void FillRow(std::uint32_t* dst, std::uint32_t color, int count) {
    // Adding a scalar to a zero vector spreads it over the four pixels.
    Pixels4 colors = Pixels4{} + color;
    bool opaque = color >> 24 == 255;
    int x = 0;
    for (; x + 4 <= count; x += 4)
        Store(dst + x, opaque ? colors : Over(colors, Load(dst + x)));
    for (; x < count; ++x)
        dst[x] = opaque ? color : Over(color, dst[x]);
}

// A channel 0..1 as a factor 0..256, so that multiplying by it is a shift.
inline std::uint32_t Factor(float channel) { return std::uint32_t(std::clamp(channel, 0.0f, 1.0f) * 256); }

// x / 255 rounded, for x in 0..65025.
inline std::uint32_t Div255(std::uint32_t x) { return (x + 128 + (x >> 8)) >> 8; }

}  // namespace

void SoftwareRenderer::Clear(std::uint32_t color) {
    // Forcing the alpha keeps the target opaque whatever colour is passed, and lets FillRow store
    // without blending.
    for (int y = 0; y < target_.Height(); ++y)
        FillRow(target_.Row(y), color | 0xFF000000u, target_.Width());
}

Bitmap SoftwareRenderer::Premultiplied(const Bitmap& source, Color tint, const ColorTransform& effect) {
    if (!effect.IsIdentity())
        return PremultipliedThrough(source, tint, effect);
    // Factors run to 256, so a tint of 1 changes nothing: 200 * 256 >> 8 is 200.
    std::uint32_t tr = Factor(tint.r), tg = Factor(tint.g), tb = Factor(tint.b), ta = Factor(tint.a);
    Bitmap out(source.Width(), source.Height());
    for (int y = 0; y < source.Height(); ++y) {
        const std::uint32_t* src = source.Row(y);
        std::uint32_t* dst = out.Row(y);
        for (int x = 0; x < source.Width(); ++x) {
            std::uint32_t p = src[x];
            std::uint32_t a = (p >> 24) * ta >> 8;
            // Tint first, then multiply by the tinted alpha, which keeps the channel within that
            // alpha. White at alpha 128 under a red tint of 0.5 and full tint alpha: 255 * 128 >>
            // 8 = 127, and 127 * 128 / 255 rounds to 64.
            std::uint32_t r = Div255(((p >> 16 & 255) * tr >> 8) * a);
            std::uint32_t g = Div255(((p >> 8 & 255) * tg >> 8) * a);
            std::uint32_t b = Div255(((p & 255) * tb >> 8) * a);
            dst[x] = a << 24 | r << 16 | g << 8 | b;
        }
    }
    out.DetectUniform();
    return out;
}

Bitmap SoftwareRenderer::PremultipliedThrough(const Bitmap& source, Color tint, const ColorTransform& effect) {
    Bitmap out(source.Width(), source.Height());
    for (int y = 0; y < source.Height(); ++y) {
        const std::uint32_t* src = source.Row(y);
        std::uint32_t* dst = out.Row(y);
        for (int x = 0; x < source.Width(); ++x) {
            std::uint32_t p = src[x];
            Color straight{float(p >> 16 & 255) / 255, float(p >> 8 & 255) / 255, float(p & 255) / 255,
                           float(p >> 24) / 255};
            // The effect takes straight colours, so the tint comes before it and the
            // multiplication by alpha after it.
            Color c = effect.Apply(straight * tint);
            auto channel = [&](float v) { return std::uint32_t(std::lround(std::clamp(v, 0.0f, 1.0f) * c.a * 255)); };
            std::uint32_t a = std::uint32_t(std::lround(std::clamp(c.a, 0.0f, 1.0f) * 255));
            dst[x] = a << 24 | channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
        }
    }
    out.DetectUniform();
    return out;
}

void SoftwareRenderer::Draw(const Bitmap& source, const Affine2& m, PixelRect clip) {
    // The paths below rely on the clip lying inside the target; they do not test the target's
    // bounds themselves.
    clip = clip.Intersect({0, 0, target_.Width(), target_.Height()});
    if (source.Empty() || clip.Empty())
        return;
    if (auto uniform = source.UniformColor(); uniform && m.AxisAligned()) {
        // One colour, any size: a fill of the rectangle it covers.
        Vec2 a = m.Apply({0, 0}), b = m.Apply({float(source.Width()), float(source.Height())});
        // Edges are rounded, not a position and a size, so that neighbours sharing an edge meet:
        // 10.4..20.6 fills 10 up to 21, and the one that begins at 20.6 begins at 21. Min and max
        // put the corners of a mirrored map in order.
        int x0 = int(std::lround(std::min(a.x, b.x))), x1 = int(std::lround(std::max(a.x, b.x)));
        int y0 = int(std::lround(std::min(a.y, b.y))), y1 = int(std::lround(std::max(a.y, b.y)));
        Fill(*uniform, PixelRect{x0, y0, x1 - x0, y1 - y0}.Intersect(clip));
        return;
    }
    // Within a pixel of its own size it is drawn pixel for pixel.
    bool unscaled = m.AxisAligned() && std::abs(std::abs(m.a) - 1) * float(source.Width()) < 1 &&
                    std::abs(std::abs(m.d) - 1) * float(source.Height()) < 1;
    // The limit is on the error over the whole side: 100 pixels at a scale of 1.005 are off by
    // half a pixel and copied directly, at 1.02 by two and mapped.
    if (!unscaled) {
        DrawMapped(source, m, clip);
        return;
    }
    bool mirrorX = m.a < 0, mirrorY = m.d < 0;
    // A mirrored bitmap extends backwards from its origin: with tx 50 and a width of 20 it covers
    // columns 30 to 49.
    int x0 = int(std::lround(m.tx)) - (mirrorX ? source.Width() : 0);
    int y0 = int(std::lround(m.ty)) - (mirrorY ? source.Height() : 0);
    DrawDirect(source, x0, y0, mirrorX, mirrorY, clip);
}

void SoftwareRenderer::Fill(std::uint32_t color, PixelRect area) {
    if (color >> 24 == 0)
        return;
    for (int y = area.y; y < area.YMax(); ++y)
        FillRow(target_.Row(y) + area.x, color, area.width);
}

void SoftwareRenderer::DrawDirect(const Bitmap& source, int x0, int y0, bool mirrorX, bool mirrorY, PixelRect clip) {
    PixelRect area = PixelRect{x0, y0, source.Width(), source.Height()}.Intersect(clip);
    if (area.Empty())
        return;
    if (auto uniform = source.UniformColor()) {
        Fill(*uniform, area);
        return;
    }
    for (int y = area.y; y < area.YMax(); ++y) {
        // Rows count from the unclipped y0, so clipping cuts the picture without shifting it.
        int v = mirrorY ? source.Height() - 1 - (y - y0) : y - y0;
        const std::uint32_t* src = source.Row(v);
        std::uint32_t* dst = target_.Row(y);
        if (mirrorX) {
            // The source is read backwards here, which OverRow cannot do.
            for (int x = area.x; x < area.XMax(); ++x)
                dst[x] = Over(src[source.Width() - 1 - (x - x0)], dst[x]);
        } else {
            OverRow(dst + area.x, src + (area.x - x0), area.width);
        }
    }
}

void SoftwareRenderer::DrawMapped(const Bitmap& source, const Affine2& m, PixelRect clip) {
    float w = float(source.Width()), h = float(source.Height());
    UI::Rect box = m.Bounds({0, 0, w, h});
    int x0 = int(std::floor(box.x)), y0 = int(std::floor(box.y));
    int x1 = int(std::ceil(box.XMax())), y1 = int(std::ceil(box.YMax()));
    PixelRect area = PixelRect{x0, y0, x1 - x0, y1 - y0}.Intersect(clip);
    Affine2 inverse = m.Inverse();
    // An inverse of determinant 0 would send the whole target onto a line or a point of the
    // source.
    if (area.Empty() || inverse.Determinant() == 0)
        return;
    for (int y = area.y; y < area.YMax(); ++y) {
        std::uint32_t* dst = target_.Row(y);
        // Each target pixel looks up where its centre falls in the source; sending source pixels
        // forward would leave holes when enlarging. The map is applied once per row, and each step
        // to the right adds the inverse's x column.
        Vec2 p = inverse.Apply({float(area.x) + 0.5f, float(y) + 0.5f});
        for (int x = area.x; x < area.XMax(); ++x, p.x += inverse.a, p.y += inverse.b) {
            // The box around a rotated bitmap also holds pixels outside it. The test must precede
            // the conversion to int, which would turn -0.5 into column 0.
            if (p.x < 0 || p.y < 0 || p.x >= w || p.y >= h)
                continue;
            dst[x] = Over(source.At(int(p.x), int(p.y)), dst[x]);
        }
    }
}

}  // namespace Pellagon::Platform::UI
