/*
 * Draws a polygon by rasterising it once into a white bitmap and tinting that on each draw.
 * Corners works out the ring in the node's space, Build maps it to pixels and samples it with
 * Inside, and Draw keeps the result until the corners or the pixel size change. AddVisualState
 * reports the shape's inputs, so that a window knows when to draw again.
 */
#include "platform/ui/UIPolygon.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Pellagon::Platform::UI {
namespace {

// Even-odd rule: whether the point lies inside the closed ring of corners.
bool Inside(const std::vector<Vec2>& ring, float x, float y) {
    bool inside = false;
    // Each corner is paired with the one before it, the first with the last. An empty ring never
    // enters the loop, so the wrapped j is not used.
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const Vec2& a = ring[i];
        const Vec2& b = ring[j];
        // The first test passes only when the edge's ends lie on different sides of y, so b.y -
        // a.y is not zero in the division.
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

}  // namespace

void UIPolygon::DeclareFields(FieldList& fields) {
    Graphic::DeclareFields(fields);
    fields.Add("sides", &UIPolygon::sides).Add("rotation", &UIPolygon::rotation);
}

void UIPolygon::DrawPolygon(int sideCount, std::vector<float> cornerDistances, float startAngle) {
    sides = sideCount;
    distances = std::move(cornerDistances);
    rotation = startAngle;
}

Vec2 UIPolygon::CornerDirection(int i, int sideCount, float startAngle) {
    constexpr float pi = std::numbers::pi_v<float>;
    // With 4 sides from 270 degrees, corner 0 points to (0, 1) and corner 1, at 360, to (-1, 0).
    float theta = startAngle * pi / 180 + float(i) * 2 * pi / float(sideCount);
    return {-std::cos(theta), -std::sin(theta)};
}

std::vector<Vec2> UIPolygon::Corners() const {
    std::vector<Vec2> corners;
    if (sides < 3)
        return corners;
    UI::Rect r = Rect().LocalRect();
    Vec2 centre{r.x + r.width / 2, r.y + r.height / 2};
    float radius = r.width / 2;
    for (int i = 0; i < sides; ++i) {
        float d = std::size_t(i) < distances.size() ? distances[std::size_t(i)] : 1.0f;
        corners.push_back(centre + CornerDirection(i, sides, rotation) * (d * radius));
    }
    return corners;
}

void UIPolygon::AddVisualState(FrameSignature& signature) const {
    Graphic::AddVisualState(signature);
    // Whatever changes the shape belongs in here: a window skips drawing while the signature stays
    // the same.
    signature.Add(sides).Add(rotation);
    for (float distance : distances)
        signature.Add(distance);
}

void UIPolygon::Draw(DrawContext& context) {
    UI::Rect local = Rect().LocalRect();
    PixelRect size = DrawnSize(context, Rect().LocalToWorld(), local);
    if (size.Empty() || sides < 3 || !InClip(context, local))
        return;
    std::vector<Vec2> corners = Corners();
    // Colour is no part of this test, since the tint is applied when the bitmap is drawn; a fade
    // or a state change reuses the cache.
    if (corners != cachedCorners_ || size.width != cachedSize_.width || size.height != cachedSize_.height ||
        cache_.Source().Empty()) {
        cache_ = TintedBitmap(Build(size.width, size.height));
        cachedCorners_ = std::move(corners);
        cachedSize_ = size;
    }
    DrawBitmap(context, cache_, local, color * stateTint);
}

Bitmap UIPolygon::Build(int width, int height) const {
    UI::Rect r = Rect().LocalRect();
    // The ring in the bitmap's pixels: x across, y down from the rectangle's top.
    std::vector<Vec2> ring;
    // Draw has returned on an empty size before this divides by the rectangle's sides. For a
    // rectangle from -50 to 50 both ways and a 200 pixel bitmap, the point (0, 50) becomes (100,
    // 0).
    for (const Vec2& c : Corners())
        ring.push_back({(c.x - r.x) / r.width * float(width), (r.YMax() - c.y) / r.height * float(height)});
    Bitmap built(width, height);
    constexpr int samples = 4;  // per axis, for smooth edges
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            int hits = 0;
            for (int sy = 0; sy < samples; ++sy)
                for (int sx = 0; sx < samples; ++sx)
                    hits += Inside(ring, float(x) + (float(sx) + 0.5f) / samples, float(y) + (float(sy) + 0.5f) / samples);
            // Coverage becomes alpha: 8 of the 16 samples inside give 127.5, rounded to 128.
            auto alpha = static_cast<std::uint32_t>(std::lround(255.0 * hits / (samples * samples)));
            built.At(x, y) = (alpha << 24) | 0x00FFFFFFu;
        }
    return built;
}

}  // namespace Pellagon::Platform::UI
