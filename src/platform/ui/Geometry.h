#pragma once

#include "platform/Color.h"
#include "platform/FieldList.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Pellagon::Platform::UI {

// The UI's values are the platform's own, so that widgets serve the tweens as they stand.
using Vec2 = Platform::Vector2;
using Vec3 = Platform::Vector3;
using Color = Platform::Color;

// An axis-aligned rectangle: its lower-left corner and its size (y up).
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    Vec2 Min() const { return {x, y}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x < XMax() && p.y >= y && p.y < YMax(); }
    bool Empty() const { return width <= 0 || height <= 0; }
    Rect Intersect(const Rect& o) const {
        float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        float x1 = std::min(XMax(), o.XMax()), y1 = std::min(YMax(), o.YMax());
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// A 2D affine map: p' = (a p.x + c p.y + tx, b p.x + d p.y + ty).
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2 Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    // Translation, then rotation about z (degrees, counter-clockwise), then scale, as a transform
    // applies them to a point of its own space.
    static Affine2 TRS(Vec2 t, float degrees, Vec2 s) {
        float r = degrees * 3.14159265358979f / 180.0f;
        float cs = std::cos(r), sn = std::sin(r);
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
    }
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float Determinant() const { return a * d - b * c; }
    Affine2 Inverse() const {
        float det = Determinant();
        if (det == 0)
            return {0, 0, 0, 0, 0, 0};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // This map after other: (this * other)(p) = this(other(p)).
    friend Affine2 operator*(const Affine2& m, const Affine2& o) {
        return {m.a * o.a + m.c * o.b, m.b * o.a + m.d * o.b, m.a * o.c + m.c * o.d,
                m.b * o.c + m.d * o.d, m.a * o.tx + m.c * o.ty + m.tx, m.b * o.tx + m.d * o.ty + m.ty};
    }
    // The axis-aligned box around a rectangle under the map.
    Rect Bounds(const Rect& r) const;
    // No rotation or shear: the map keeps rectangles axis-aligned (mirroring allowed).
    bool AxisAligned() const { return std::abs(b) < 1e-6f && std::abs(c) < 1e-6f; }
};

}  // namespace Pellagon::Platform::UI

namespace Pellagon::Platform {

template <>
struct FieldCodec<UI::Vec2> : PlainFieldCodec<UI::Vec2> {
    static std::string Read(const nlohmann::json& json, UI::Vec2& value, std::vector<PendingReference>&,
                            const std::string&);
};

template <>
struct FieldCodec<UI::Vec3> : PlainFieldCodec<UI::Vec3> {
    static std::string Read(const nlohmann::json& json, UI::Vec3& value, std::vector<PendingReference>&,
                            const std::string&);
};

template <>
struct FieldCodec<UI::Color> : PlainFieldCodec<UI::Color> {
    static std::string Read(const nlohmann::json& json, UI::Color& value, std::vector<PendingReference>&,
                            const std::string&);
};

}  // namespace Pellagon::Platform
