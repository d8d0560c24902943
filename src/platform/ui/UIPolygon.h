#pragma once

#include "platform/ui/Graphic.h"

#include <vector>

namespace Pellagon::Platform::UI {

// A filled regular polygon inside its rectangle: one distance per corner as a fraction of the
// radius (half the rectangle's width), corners from the start angle on, counter-clockwise. Corner i
// lies at angle θ = rotation + i × 360 / sides (degrees) in the direction (−cos θ, −sin θ), so 270
// puts corner 0 straight up.
class UIPolygon : public Graphic {
public:
    static void DeclareFields(FieldList& fields);

    int sides = 5;
    float rotation = 270;
    std::vector<float> distances;  // missing corners are drawn at the full radius

    void DrawPolygon(int sideCount, std::vector<float> cornerDistances, float startAngle);
    // The unit direction of corner i of a polygon of that many sides starting at that angle.
    static Vec2 CornerDirection(int i, int sideCount, float startAngle);
    // The corners in the node's space.
    std::vector<Vec2> Corners() const;

    void Draw(DrawContext& context) override;
    void AddVisualState(FrameSignature& signature) const override;

private:
    Bitmap Build(int width, int height) const;

    TintedBitmap cache_;
    std::vector<Vec2> cachedCorners_;
    PixelRect cachedSize_;
};

}  // namespace Pellagon::Platform::UI
