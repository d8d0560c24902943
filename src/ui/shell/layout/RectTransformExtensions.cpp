/*
 * Reads and writes rectangles through small static helpers that hold no state of their own. Most
 * setters read the current value, replace one component and write the whole value back. The
 * measuring queries start from the four world corners, project them through the camera when screen
 * or viewport results are wanted, and then pick corners by index. Overlap areas are decided in
 * world space first and only then measured in the space asked for.
 */
#include "ui/shell/layout/RectTransformExtensions.h"

#include <algorithm>
#include <cmath>

namespace Pellagon {

using Vec2 = Platform::UI::Vec2;
using Corners = std::array<Platform::UI::Vec3, 4>;
// Indices into the corner arrays. They must match the order WorldCorners gives, because each size,
// edge and overlap below picks its corners by them.
enum Corner { LeftBottom = 0, LeftTop = 1, RightTop = 2, RightBottom = 3 };

void RectTransformExtensions::SetAnchoredPositionX(Rect& rect, float x) {
    // The setter takes both components, so the current y is read back and passed through
    // unchanged.
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
}
void RectTransformExtensions::SetAnchoredPositionY(Rect& rect, float y) {
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
}
void RectTransformExtensions::SetAnchoredPosition(Rect& rect, float x, float y) { rect.SetAnchoredPosition({x, y}); }
void RectTransformExtensions::SetLeft(Rect& rect, float x) { rect.SetOffsetMin({x, rect.OffsetMin().y}); }
// The sign flips because the upper-right offset grows to the right: SetRight with 20 stores -20,
// which moves the right edge 20 units left. SetLeft needs no flip, as its offset already grows
// inward.
void RectTransformExtensions::SetRight(Rect& rect, float x) { rect.SetOffsetMax({-x, rect.OffsetMax().y}); }
// Flipped for the same reason as in SetRight: a top of 15 stores -15, lowering the top edge.
void RectTransformExtensions::SetTop(Rect& rect, float y) { rect.SetOffsetMax({rect.OffsetMax().x, -y}); }
void RectTransformExtensions::SetBottom(Rect& rect, float y) { rect.SetOffsetMin({rect.OffsetMin().x, y}); }
void RectTransformExtensions::SetSizeDeltaWidth(Rect& rect, float width) {
    rect.SetSizeDelta({width, rect.SizeDelta().y});
}
void RectTransformExtensions::SetSizeDeltaHeight(Rect& rect, float height) {
    rect.SetSizeDelta({rect.SizeDelta().x, height});
}

void RectTransformExtensions::SetLocalPosition(Rect& rect, Vec3 newLocalPos) { rect.SetLocalPosition(newLocalPos); }
void RectTransformExtensions::SetLocalPositionX(Rect& rect, float x) {
    Vec3 p = rect.LocalPosition();
    rect.SetLocalPosition({x, p.y, p.z});
}
void RectTransformExtensions::SetLocalPositionY(Rect& rect, float y) {
    Vec3 p = rect.LocalPosition();
    rect.SetLocalPosition({p.x, y, p.z});
}
void RectTransformExtensions::SetLocalPositionZ(Rect& rect, float z) { rect.SetLocalPositionZ(z); }
// One factor goes to all three axes, z included, so an earlier non-uniform scale is lost.
void RectTransformExtensions::SetLocalScale(Rect& rect, float scale) { rect.SetLocalScale({scale, scale, scale}); }
void RectTransformExtensions::SetLocalScaleX(Rect& rect, float x) {
    auto s = rect.LocalScale();
    rect.SetLocalScale({x, s.y, s.z});
}
void RectTransformExtensions::SetLocalScaleY(Rect& rect, float y) {
    auto s = rect.LocalScale();
    rect.SetLocalScale({s.x, y, s.z});
}
void RectTransformExtensions::SetLocalScaleZ(Rect& rect, float z) {
    auto s = rect.LocalScale();
    rect.SetLocalScale({s.x, s.y, z});
}
void RectTransformExtensions::SetLocalRotationZ(Rect& rect, float z) { rect.SetLocalRotationZ(z); }

float RectTransformExtensions::GetLocalRotationZ(const Rect& rect) {
    // fmod keeps the sign of its input, so -450 gives -90 here, and the next step turns that into
    // 270.
    float angle = std::fmod(rect.LocalRotationZ(), 360.0f);
    if (angle < 0)
        angle += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360 in float, which would fall outside
    // the half-open range, so it becomes 0.
    return angle >= 360.0f ? 0.0f : angle;
}

// Each corner is projected in place, so the result keeps the corner order the indices rely on.
Corners RectTransformExtensions::Screen(const Rect& rect, const Camera& camera) {
    Corners corners = rect.WorldCorners();
    for (auto& corner : corners)
        corner = camera.WorldToScreenPoint(corner);
    return corners;
}

Corners RectTransformExtensions::Viewport(const Rect& rect, const Camera& camera) {
    Corners corners = rect.WorldCorners();
    for (auto& corner : corners)
        corner = camera.WorldToViewportPoint(corner);
    return corners;
}

// Measures the bottom edge along x only. The absolute value keeps the width positive when the
// rectangle is mirrored and its left corner lies to the right.
float RectTransformExtensions::Width(const Corners& c) { return std::abs(c[RightBottom].x - c[LeftBottom].x); }
float RectTransformExtensions::Height(const Corners& c) { return std::abs(c[LeftTop].y - c[LeftBottom].y); }

// Per axis: the span of both together less the differences of their far and near edges, which
// is the length of their intersection.
float RectTransformExtensions::OverlapArea(const Rect& rect1, const Rect& rect2, const Corners& a, const Corners& b) {
    // Without this test, rectangles apart on both axes would get a positive area. Spans 0 to 2 and
    // 5 to 6 give 6 - 4 - 5 = -3, and two such axes would multiply to 9.
    if (!IsOverlap(rect1, rect2))
        return 0;
    // Spans 0 to 10 and 6 to 14 give 14 - 4 - 6 = 4, the length from 6 to 10. When one span
    // contains the other, the result is the inner length.
    auto axis = [](float min1, float max1, float min2, float max2) {
        float span = std::max(max1, max2) - std::min(min1, min2);
        return span - std::abs(max1 - max2) - std::abs(min1 - min2);
    };
    float width = axis(a[LeftBottom].x, a[RightBottom].x, b[LeftBottom].x, b[RightBottom].x);
    float height = axis(a[LeftBottom].y, a[LeftTop].y, b[LeftBottom].y, b[LeftTop].y);
    return width * height;
}

bool RectTransformExtensions::IsOverlap(const Rect& rect1, const Rect& rect2) {
    // Uses only the left, right, top and bottom sides taken from the corners, so it is exact for
    // rectangles aligned with the world axes.
    Corners a = rect1.WorldCorners();
    Corners b = rect2.WorldCorners();
    return a[RightBottom].x > b[LeftBottom].x && b[RightBottom].x > a[LeftBottom].x && a[LeftTop].y > b[LeftBottom].y &&
           b[LeftTop].y > a[LeftBottom].y;
}

// Under the default rounding mode 2.5 gives 2 and 3.5 gives 4. The rounded value must fit an int,
// since the cast is undefined outside that range.
int RectTransformExtensions::RoundToInt(double f) { return static_cast<int>(std::nearbyint(f)); }

// The three spaces share one set of queries over the corners.
#define PELLAGON_CORNER_QUERIES(Space, PARAMS, ARGS)                                                                  \
    Platform::UI::Vec3 RectTransformExtensions::GetLeftBottomFrom##Space PARAMS { return (Space ARGS)[LeftBottom]; }   \
    Platform::UI::Vec3 RectTransformExtensions::GetLeftTopFrom##Space PARAMS { return (Space ARGS)[LeftTop]; }         \
    Platform::UI::Vec3 RectTransformExtensions::GetRightTopFrom##Space PARAMS { return (Space ARGS)[RightTop]; }       \
    Platform::UI::Vec3 RectTransformExtensions::GetRightBottomFrom##Space PARAMS { return (Space ARGS)[RightBottom]; } \
    float RectTransformExtensions::GetWidthFrom##Space PARAMS { return Width(Space ARGS); }                         \
    float RectTransformExtensions::GetHeightFrom##Space PARAMS { return Height(Space ARGS); }                       \
    float RectTransformExtensions::GetAreaFrom##Space PARAMS {                                                       \
        Corners c = Space ARGS;                                                                                      \
        return Width(c) * Height(c);                                                                                 \
    }                                                                                                                \
    float RectTransformExtensions::GetLeftPosFrom##Space PARAMS { return (Space ARGS)[LeftBottom].x; }              \
    float RectTransformExtensions::GetRightPosFrom##Space PARAMS { return (Space ARGS)[RightBottom].x; }            \
    float RectTransformExtensions::GetTopPosFrom##Space PARAMS { return (Space ARGS)[LeftTop].y; }                  \
    float RectTransformExtensions::GetBottomPosFrom##Space PARAMS { return (Space ARGS)[LeftBottom].y; }

// Each expansion pastes the space's name into the function names and calls the corner helper of
// that same name, so World, Screen and Viewport must keep matching the declared query names. Every
// query fetches its corners afresh; a caller needing several edges pays for the projection each
// time.
PELLAGON_CORNER_QUERIES(World, (const Rect& rect), (rect))
PELLAGON_CORNER_QUERIES(Screen, (const Rect& rect, const Camera& camera), (rect, camera))
PELLAGON_CORNER_QUERIES(Viewport, (const Rect& rect, const Camera& camera), (rect, camera))
#undef PELLAGON_CORNER_QUERIES

float RectTransformExtensions::GetOverlapAreaFromWorld(const Rect& rect1, const Rect& rect2) {
    return OverlapArea(rect1, rect2, World(rect1), World(rect2));
}
float RectTransformExtensions::GetOverlapAreaFromScreen(const Rect& rect1, const Rect& rect2, const Camera& camera) {
    // The world rectangles decide whether there is an overlap at all, and the projected corners
    // give its size in square pixels.
    return OverlapArea(rect1, rect2, Screen(rect1, camera), Screen(rect2, camera));
}
float RectTransformExtensions::GetOverlapAreaFromViewport(const Rect& rect1, const Rect& rect2, const Camera& camera) {
    return OverlapArea(rect1, rect2, Viewport(rect1, camera), Viewport(rect2, camera));
}

}  // namespace Pellagon
