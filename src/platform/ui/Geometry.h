#pragma once

#include "platform/FieldList.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Pellagon::Platform::UI {

struct Vec2 {
    float x = 0;
    float y = 0;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend bool operator==(Vec2, Vec2) = default;
    float operator[](int axis) const { return axis == 0 ? x : y; }
    float& operator[](int axis) { return axis == 0 ? x : y; }
};

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;
    friend bool operator==(Vec3, Vec3) = default;
};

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

// A colour with straight alpha, each channel 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    // "#rrggbb" or "#rrggbbaa"; false when the text is not one.
    static bool Parse(std::string_view text, Color& out);
    std::string Hex() const;
    friend Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace Pellagon::Platform::UI

namespace Pellagon::Platform {

template <>
struct FieldCodec<UI::Vec2> : PlainFieldCodec<UI::Vec2> {
    static std::string Read(const nlohmann::json& json, UI::Vec2& value, std::vector<PendingReference>&,
                            const std::string&) {
        if (!json.is_array() || json.size() != 2 || !json[0].is_number() || !json[1].is_number())
            return "expects [x, y]";
        value = {json[0].get<float>(), json[1].get<float>()};
        return {};
    }
};

template <>
struct FieldCodec<UI::Vec3> : PlainFieldCodec<UI::Vec3> {
    static std::string Read(const nlohmann::json& json, UI::Vec3& value, std::vector<PendingReference>&,
                            const std::string&) {
        if (!json.is_array() || json.size() != 3 || !json[0].is_number() || !json[1].is_number() ||
            !json[2].is_number())
            return "expects [x, y, z]";
        value = {json[0].get<float>(), json[1].get<float>(), json[2].get<float>()};
        return {};
    }
};

template <>
struct FieldCodec<UI::Color> : PlainFieldCodec<UI::Color> {
    static std::string Read(const nlohmann::json& json, UI::Color& value, std::vector<PendingReference>&,
                            const std::string&) {
        if (!json.is_string() || !UI::Color::Parse(json.get<std::string>(), value))
            return "expects a colour \"#rrggbb\" or \"#rrggbbaa\"";
        return {};
    }
};

}  // namespace Pellagon::Platform
