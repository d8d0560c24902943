#pragma once

#include "platform/FieldList.h"
#include "platform/Scene.h"
#include "platform/ui/RectTransform.h"

namespace Pellagon {

// The grid of a radar chart: concentric regular polygons and the spokes to their corners, drawn
// with copies of one thin line template inside a container whose centre is the chart's. Angles
// run clockwise from straight up, so every ring has a corner straight up. Pieces are made when
// needed and reused on every redraw.
class RegularPolygonDraw : public Platform::Component {
public:
    using Vec2 = Platform::Vector2;
    static void DeclareFields(Platform::FieldList& fields);

    float lineWidth = 2;
    Platform::UI::RectTransform* lineTemplate = nullptr;
    Platform::UI::RectTransform* lineContainer = nullptr;
    int sides = 5;
    int count = 4;
    bool needSplitLine = true;
    float radius = 100;
    bool changeOnEditor = false;  // redraw whenever sides, count or radius change
    int oldSides = 0;
    int oldCount = 0;
    float oldRadius = 0;

    int Sides() const { return sides; }

    void Awake() override;
    void Update() override;

    // radarCount rings at radius i / count of the full one, then the spokes when asked. Invalid
    // sizes give one warning and an empty grid.
    void DrawPolygonWithRadarLine(float chartRadius, int sideCount, int radarCount);
    void DrawPolygonWithRadarLine(int newSides) { DrawPolygonWithRadarLine(radius, newSides, count); }
    void DrawPolygon(float ringRadius, int sideCount);
    void DrawRadarLine(float spokeLength, int sideCount);
    // The piece lies across the normal, its centre at the point.
    void DrawLine(Platform::UI::RectTransform& piece, Vec2 center, float length, Vec2 normal) const;
    // The first inactive piece in the container, else a new copy of the template; active.
    Platform::UI::RectTransform* GetOneLine();

    static float GetPerpendicularLength(float ringRadius, int sideCount);
    static float GetPolygonSideLength(float ringRadius, int sideCount);
    static Vec2 GetDirectionVector(float radian);

private:
    bool HasLines() const;
    void Place(Platform::UI::RectTransform& piece, Vec2 center, Vec2 size, Vec2 direction) const;
};

}  // namespace Pellagon
