/*
 * Lays out rotated line pieces as polygon rings and spokes. A draw first deactivates every piece
 * in the container, then takes them back one at a time through GetOneLine, which clones the
 * template when none is inactive. Each ring side and spoke is worked out as a centre, a size and a
 * direction, and Place applies these to the piece. Update repeats the draw when the watched fields
 * change, if that is switched on.
 */
#include "ui/shell/widgets/RegularPolygonDraw.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

#include "foundation/core/BaseDebug.h"
#include "ui/shell/ShellTexts.h"

namespace Pellagon {
namespace {

constexpr int InitialPieces = 5;
constexpr float Pi = std::numbers::pi_v<float>;

// Degrees from straight up to the direction, counter-clockwise positive; 0 for no direction.
float SignedAngleFromUp(Platform::Vector2 direction) {
    if (direction.x == 0 && direction.y == 0)
        return 0;
    // Negating x makes clockwise directions negative, as a rotation about z expects: (1, 0),
    // pointing right, gives -90.
    return std::atan2(-direction.x, direction.y) * 180 / Pi;
}

}  // namespace

void RegularPolygonDraw::DeclareFields(Platform::FieldList& fields) {
    fields.Add("lineWidth", &RegularPolygonDraw::lineWidth)
        .Add("lineTemplate", &RegularPolygonDraw::lineTemplate)
        .Add("lineContainer", &RegularPolygonDraw::lineContainer)
        .Add("sides", &RegularPolygonDraw::sides)
        .Add("count", &RegularPolygonDraw::count)
        .Add("needSplitLine", &RegularPolygonDraw::needSplitLine)
        .Add("radius", &RegularPolygonDraw::radius)
        .Add("changeOnEditor", &RegularPolygonDraw::changeOnEditor);
}

void RegularPolygonDraw::Awake() {
    if (!HasLines() || lineContainer->Object().ChildCount() > 0)
        return;
    // Only a first stock. The default grid of 4 rings with 5 sides and 5 spokes needs 4 * 5 + 5 =
    // 25 pieces, and GetOneLine makes the rest.
    for (int i = 0; i < InitialPieces; ++i)
        Object().OwnerScene().Instantiate(lineTemplate->Object(), &lineContainer->Object());
}

void RegularPolygonDraw::Update() {
    if (!changeOnEditor || (sides == oldSides && count == oldCount && radius == oldRadius))
        return;
    DrawPolygonWithRadarLine(radius, sides, count);
    // Remembered even when the draw was refused, so invalid sizes warn once per change and not on
    // every frame.
    oldSides = sides;
    oldCount = count;
    oldRadius = radius;
}

void RegularPolygonDraw::DrawPolygonWithRadarLine(float chartRadius, int sideCount, int radarCount) {
    if (!HasLines()) {
        BaseDebug::LogError(fmt::format(ShellTexts::RadarWithoutLines, Object().Path()));
        return;
    }
    // Deactivating the pieces is what frees them for GetOneLine. It comes before the size check,
    // so refused sizes clear the old grid too.
    for (const auto& piece : lineContainer->Object().Children())
        piece->SetActive(false);
    // The field count is checked besides radarCount because the ring radius is divided by it.
    if (chartRadius <= 0 || sideCount < 3 || radarCount <= 0 || count <= 0) {
        BaseDebug::LogWarning(fmt::format(ShellTexts::RadarNothingDrawn, chartRadius, sideCount, radarCount));
        return;
    }
    // With chartRadius 100 and count 4 the rings lie at 25, 50, 75 and 100; a radarCount of 2
    // draws just 25 and 50, while the spokes keep the full 100.
    for (int ring = 1; ring <= radarCount; ++ring)
        DrawPolygon(static_cast<float>(ring) * chartRadius / static_cast<float>(count), sideCount);
    if (needSplitLine)
        DrawRadarLine(chartRadius, sideCount);
}

void RegularPolygonDraw::DrawPolygon(float ringRadius, int sideCount) {
    if (sideCount <= 0)
        return;
    const float n = static_cast<float>(sideCount);
    for (int side = 0; side < sideCount; ++side) {
        // Points to the middle of the side, halfway between two corners: with 5 sides the corners
        // are at 0 and 72 degrees and the first normal at 36.
        Vec2 normal = GetDirectionVector(Pi * static_cast<float>(2 * side + 1) / n);
        if (auto* piece = GetOneLine())
            DrawLine(*piece, normal * GetPerpendicularLength(ringRadius, sideCount),
                     GetPolygonSideLength(ringRadius, sideCount), normal);
    }
}

void RegularPolygonDraw::DrawRadarLine(float spokeLength, int sideCount) {
    if (sideCount <= 0)
        return;
    for (int corner = 0; corner < sideCount; ++corner) {
        Vec2 direction = GetDirectionVector(2 * Pi * static_cast<float>(corner) / static_cast<float>(sideCount));
        // Centred at half its length, the spoke runs from the chart's centre to the corner. Its
        // length is the height here, along the direction, whereas DrawLine puts the length in the
        // width, across the normal.
        if (auto* piece = GetOneLine())
            Place(*piece, direction * (spokeLength / 2), {lineWidth, spokeLength}, direction);
    }
}

void RegularPolygonDraw::DrawLine(Platform::UI::RectTransform& piece, Vec2 center, float length, Vec2 normal) const {
    Place(piece, center, {length, lineWidth}, normal);
}

Platform::UI::RectTransform* RegularPolygonDraw::GetOneLine() {
    if (!HasLines())
        return nullptr;
    Platform::GameObject* free = nullptr;
    for (const auto& child : lineContainer->Object().Children())
        if (!child->ActiveSelf() && !child->IsDestroyed()) {
            free = child.get();
            break;
        }
    if (free == nullptr)
        free = &Object().OwnerScene().Instantiate(lineTemplate->Object(), &lineContainer->Object());
    free->SetActive(true);
    return &Platform::UI::RectOf(*free);
}

float RegularPolygonDraw::GetPerpendicularLength(float ringRadius, int sideCount) {
    // Distance from the centre to the middle of a side: radius 100 with 5 sides gives 100 * cos
    // 36° ≈ 80.9.
    return ringRadius * std::cos(Pi / static_cast<float>(sideCount));
}

float RegularPolygonDraw::GetPolygonSideLength(float ringRadius, int sideCount) {
    // The full side, twice the half seen from the centre: radius 100 with 5 sides gives 200 * sin
    // 36° ≈ 117.6.
    return 2 * ringRadius * std::sin(Pi / static_cast<float>(sideCount));
}

RegularPolygonDraw::Vec2 RegularPolygonDraw::GetDirectionVector(float radian) {
    // Sine goes to x and cosine to y, so 0 gives (0, 1), straight up, and a quarter turn gives (1,
    // 0), to the right.
    return {std::sin(radian), std::cos(radian)};
}

bool RegularPolygonDraw::HasLines() const { return lineTemplate != nullptr && lineContainer != nullptr; }

void RegularPolygonDraw::Place(Platform::UI::RectTransform& piece, Vec2 center, Vec2 size, Vec2 direction) const {
    // With both anchors in the container's middle, the position counts from the chart's centre and
    // the size delta is the piece's actual size. The centred pivot makes it turn about its own
    // middle.
    piece.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    piece.SetPivot({0.5f, 0.5f});
    piece.SetAnchoredPosition(center);
    piece.SetSizeDelta(size);
    piece.SetLocalRotationZ(SignedAngleFromUp(direction));
}

}  // namespace Pellagon
