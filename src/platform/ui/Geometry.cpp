#include "platform/ui/Geometry.h"

namespace Pellagon::Platform::UI {

Rect Affine2::Bounds(const Rect& r) const {
    Vec2 corners[4] = {Apply(r.Min()), Apply({r.XMax(), r.y}), Apply({r.x, r.YMax()}), Apply({r.XMax(), r.YMax()})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace Pellagon::Platform::UI
