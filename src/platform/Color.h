#pragma once

#include <string>
#include <string_view>

namespace Pellagon::Platform {

// An RGBA colour with straight alpha, each component 0 to 1 (the game's own colour type converts
// to it member by member).
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    // "#rrggbb" or "#rrggbbaa"; false when the text is not one.
    static bool Parse(std::string_view text, Color& out);
    std::string Hex() const;

    friend Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend Color operator*(Color c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
    // A tint: component by component.
    friend Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    bool operator==(const Color&) const = default;
};

}  // namespace Pellagon::Platform
