#include "platform/ui/SoftwareRenderer.h"

#include <algorithm>
#include <cmath>

namespace Pellagon::Platform::UI {
namespace {

// A tint as whole numbers 0..256, so that multiplying by it is a shift.
struct Tint {
    int r, g, b, a;
    explicit Tint(Color c)
        : r(int(std::clamp(c.r, 0.0f, 1.0f) * 256)),
          g(int(std::clamp(c.g, 0.0f, 1.0f) * 256)),
          b(int(std::clamp(c.b, 0.0f, 1.0f) * 256)),
          a(int(std::clamp(c.a, 0.0f, 1.0f) * 256)) {}
    bool White() const { return r == 256 && g == 256 && b == 256; }
};

// x / 255 for x in 0..65025, without a division.
inline int Div255(int x) { return (x + 1 + (x >> 8)) >> 8; }

// An untinted, fully opaque draw: the source's own alpha alone decides.
inline void BlendPlain(std::uint32_t& dst, std::uint32_t src) {
    int sa = int(src >> 24);
    if (sa == 0)
        return;
    if (sa == 255) {
        dst = src;
        return;
    }
    int inv = 255 - sa;
    int dr = Div255(int(src >> 16 & 255) * sa + int(dst >> 16 & 255) * inv);
    int dg = Div255(int(src >> 8 & 255) * sa + int(dst >> 8 & 255) * inv);
    int db = Div255(int(src & 255) * sa + int(dst & 255) * inv);
    dst = 0xFF000000u | std::uint32_t(dr) << 16 | std::uint32_t(dg) << 8 | std::uint32_t(db);
}

inline void Blend(std::uint32_t& dst, std::uint32_t src, const Tint& t) {
    int sa = int(src >> 24) * t.a >> 8;
    if (sa == 0)
        return;
    int sr = int(src >> 16 & 255) * t.r >> 8;
    int sg = int(src >> 8 & 255) * t.g >> 8;
    int sb = int(src & 255) * t.b >> 8;
    if (sa >= 255) {
        dst = 0xFF000000u | std::uint32_t(sr) << 16 | std::uint32_t(sg) << 8 | std::uint32_t(sb);
        return;
    }
    int inv = 255 - sa;
    int dr = Div255(sr * sa + int(dst >> 16 & 255) * inv);
    int dg = Div255(sg * sa + int(dst >> 8 & 255) * inv);
    int db = Div255(sb * sa + int(dst & 255) * inv);
    dst = 0xFF000000u | std::uint32_t(dr) << 16 | std::uint32_t(dg) << 8 | std::uint32_t(db);
}

}  // namespace

void SoftwareRenderer::Clear(std::uint32_t color) {
    for (int y = 0; y < target_.Height(); ++y)
        std::fill_n(target_.Row(y), target_.Width(), color | 0xFF000000u);
}

void SoftwareRenderer::Draw(const Bitmap& source, const Affine2& m, Color tint, PixelRect clip) {
    clip = clip.Intersect({0, 0, target_.Width(), target_.Height()});
    if (source.Empty() || clip.Empty() || tint.a <= 0)
        return;
    if (auto uniform = source.UniformColor(); uniform && m.AxisAligned()) {
        // One colour, any size: a fill of the rectangle it covers.
        Vec2 a = m.Apply({0, 0}), b = m.Apply({float(source.Width()), float(source.Height())});
        int x0 = int(std::lround(std::min(a.x, b.x))), x1 = int(std::lround(std::max(a.x, b.x)));
        int y0 = int(std::lround(std::min(a.y, b.y))), y1 = int(std::lround(std::max(a.y, b.y)));
        Fill(*uniform, PixelRect{x0, y0, x1 - x0, y1 - y0}.Intersect(clip), tint);
        return;
    }
    // Within a pixel of its own size it is drawn pixel for pixel.
    bool unscaled = m.AxisAligned() && std::abs(std::abs(m.a) - 1) * float(source.Width()) < 1 &&
                    std::abs(std::abs(m.d) - 1) * float(source.Height()) < 1;
    if (!unscaled) {
        DrawMapped(source, m, tint, clip);
        return;
    }
    bool mirrorX = m.a < 0, mirrorY = m.d < 0;
    int x0 = int(std::lround(m.tx)) - (mirrorX ? source.Width() : 0);
    int y0 = int(std::lround(m.ty)) - (mirrorY ? source.Height() : 0);
    DrawDirect(source, x0, y0, mirrorX, mirrorY, tint, clip);
}

void SoftwareRenderer::Fill(std::uint32_t color, PixelRect area, Color tint) {
    Tint t(tint);
    for (int y = area.y; y < area.YMax(); ++y) {
        std::uint32_t* row = target_.Row(y);
        for (int x = area.x; x < area.XMax(); ++x)
            Blend(row[x], color, t);
    }
}

void SoftwareRenderer::DrawDirect(const Bitmap& source, int x0, int y0, bool mirrorX, bool mirrorY, Color tint,
                                  PixelRect clip) {
    PixelRect area = PixelRect{x0, y0, source.Width(), source.Height()}.Intersect(clip);
    if (area.Empty())
        return;
    if (auto uniform = source.UniformColor()) {
        Fill(*uniform, area, tint);
        return;
    }
    Tint t(tint);
    bool plain = t.White() && t.a >= 256;
    for (int y = area.y; y < area.YMax(); ++y) {
        int v = mirrorY ? source.Height() - 1 - (y - y0) : y - y0;
        const std::uint32_t* src = source.Row(v);
        std::uint32_t* dst = target_.Row(y);
        if (mirrorX) {
            for (int x = area.x; x < area.XMax(); ++x)
                Blend(dst[x], src[source.Width() - 1 - (x - x0)], t);
        } else if (plain) {
            const std::uint32_t* s = src + (area.x - x0);
            for (int x = area.x; x < area.XMax(); ++x)
                BlendPlain(dst[x], *s++);
        } else {
            const std::uint32_t* s = src + (area.x - x0);
            for (int x = area.x; x < area.XMax(); ++x)
                Blend(dst[x], *s++, t);
        }
    }
}

void SoftwareRenderer::DrawMapped(const Bitmap& source, const Affine2& m, Color tint, PixelRect clip) {
    float w = float(source.Width()), h = float(source.Height());
    Vec2 corners[4] = {m.Apply({0, 0}), m.Apply({w, 0}), m.Apply({0, h}), m.Apply({w, h})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    PixelRect area = PixelRect{int(std::floor(x0)), int(std::floor(y0)), int(std::ceil(x1)) - int(std::floor(x0)),
                               int(std::ceil(y1)) - int(std::floor(y0))}
                         .Intersect(clip);
    Affine2 inverse = m.Inverse();
    if (area.Empty() || inverse.Determinant() == 0)
        return;
    Tint t(tint);
    for (int y = area.y; y < area.YMax(); ++y) {
        std::uint32_t* dst = target_.Row(y);
        Vec2 p = inverse.Apply({float(area.x) + 0.5f, float(y) + 0.5f});
        for (int x = area.x; x < area.XMax(); ++x, p.x += inverse.a, p.y += inverse.b) {
            if (p.x < 0 || p.y < 0 || p.x >= w || p.y >= h)
                continue;
            Blend(dst[x], source.At(int(p.x), int(p.y)), t);
        }
    }
}

}  // namespace Pellagon::Platform::UI
