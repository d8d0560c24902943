#pragma once

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <array>

namespace Pellagon {

// One value of a rectangle set at once, keeping the rest; its corners, sizes and edges in world
// units, screen pixels or viewport fractions; and the overlap of two rectangles.
class RectTransformExtensions {
public:
    using Rect = Platform::UI::RectTransform;
    using Camera = Platform::UI::CanvasCamera;
    using Vec3 = Platform::UI::Vec3;

    static void SetAnchoredPositionX(Rect& rect, float x);
    static void SetAnchoredPositionY(Rect& rect, float y);
    static void SetAnchoredPosition(Rect& rect, float x, float y);
    static void SetLeft(Rect& rect, float x);    // lower-left offset x = x
    static void SetRight(Rect& rect, float x);   // upper-right offset x = -x
    static void SetTop(Rect& rect, float y);     // upper-right offset y = -y
    static void SetBottom(Rect& rect, float y);  // lower-left offset y = y
    static void SetSizeDeltaWidth(Rect& rect, float width);
    static void SetSizeDeltaHeight(Rect& rect, float height);
    static void SetLocalPosition(Rect& rect, Vec3 newLocalPos);
    static void SetLocalPositionX(Rect& rect, float x);
    static void SetLocalPositionY(Rect& rect, float y);
    static void SetLocalPositionZ(Rect& rect, float z);
    static void SetLocalScale(Rect& rect, float scale);
    static void SetLocalScaleX(Rect& rect, float x);
    static void SetLocalScaleY(Rect& rect, float y);
    static void SetLocalScaleZ(Rect& rect, float z);
    // z degrees about z; the 2D scene keeps no rotation about x or y.
    static void SetLocalRotationZ(Rect& rect, float z);
    // From 0 up to 360.
    static float GetLocalRotationZ(const Rect& rect);

    static Vec3 GetLeftBottomFromWorld(const Rect& rect);
    static Vec3 GetLeftTopFromWorld(const Rect& rect);
    static Vec3 GetRightTopFromWorld(const Rect& rect);
    static Vec3 GetRightBottomFromWorld(const Rect& rect);
    static float GetWidthFromWorld(const Rect& rect);
    static float GetHeightFromWorld(const Rect& rect);
    static float GetAreaFromWorld(const Rect& rect);
    static float GetLeftPosFromWorld(const Rect& rect);
    static float GetRightPosFromWorld(const Rect& rect);
    static float GetTopPosFromWorld(const Rect& rect);
    static float GetBottomPosFromWorld(const Rect& rect);
    static float GetOverlapAreaFromWorld(const Rect& rect1, const Rect& rect2);

    static Vec3 GetLeftBottomFromScreen(const Rect& rect, const Camera& camera);
    static Vec3 GetLeftTopFromScreen(const Rect& rect, const Camera& camera);
    static Vec3 GetRightTopFromScreen(const Rect& rect, const Camera& camera);
    static Vec3 GetRightBottomFromScreen(const Rect& rect, const Camera& camera);
    static float GetWidthFromScreen(const Rect& rect, const Camera& camera);
    static float GetHeightFromScreen(const Rect& rect, const Camera& camera);
    static float GetAreaFromScreen(const Rect& rect, const Camera& camera);
    static float GetLeftPosFromScreen(const Rect& rect, const Camera& camera);
    static float GetRightPosFromScreen(const Rect& rect, const Camera& camera);
    static float GetTopPosFromScreen(const Rect& rect, const Camera& camera);
    static float GetBottomPosFromScreen(const Rect& rect, const Camera& camera);
    static float GetOverlapAreaFromScreen(const Rect& rect1, const Rect& rect2, const Camera& camera);

    static Vec3 GetLeftBottomFromViewport(const Rect& rect, const Camera& camera);
    static Vec3 GetLeftTopFromViewport(const Rect& rect, const Camera& camera);
    static Vec3 GetRightTopFromViewport(const Rect& rect, const Camera& camera);
    static Vec3 GetRightBottomFromViewport(const Rect& rect, const Camera& camera);
    static float GetWidthFromViewport(const Rect& rect, const Camera& camera);
    static float GetHeightFromViewport(const Rect& rect, const Camera& camera);
    static float GetAreaFromViewport(const Rect& rect, const Camera& camera);
    static float GetLeftPosFromViewport(const Rect& rect, const Camera& camera);
    static float GetRightPosFromViewport(const Rect& rect, const Camera& camera);
    static float GetTopPosFromViewport(const Rect& rect, const Camera& camera);
    static float GetBottomPosFromViewport(const Rect& rect, const Camera& camera);
    static float GetOverlapAreaFromViewport(const Rect& rect1, const Rect& rect2, const Camera& camera);

    // Strict overlap in world space: rectangles that only touch do not overlap.
    static bool IsOverlap(const Rect& rect1, const Rect& rect2);
    // The nearest whole number, a half going to the even neighbour.
    static int RoundToInt(double f);

private:
    // Bottom-left, top-left, top-right, bottom-right.
    using Corners = std::array<Vec3, 4>;
    static Corners World(const Rect& rect) { return rect.WorldCorners(); }
    static Corners Screen(const Rect& rect, const Camera& camera);
    static Corners Viewport(const Rect& rect, const Camera& camera);
    static float Width(const Corners& c);
    static float Height(const Corners& c);
    static float OverlapArea(const Rect& rect1, const Rect& rect2, const Corners& a, const Corners& b);
};

}  // namespace Pellagon
