#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Pellagon {

// An RGBA colour, each component 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }

    // An HTML colour: #RGB, #RRGGBB, #RGBA, #RRGGBBAA or a colour name (red, cyan, ...).
    static std::optional<Color> ParseHtml(std::string_view text);
    // RRGGBB in upper-case hexadecimal.
    std::string ToHtmlRGB() const;

    bool operator==(const Color&) const = default;
};

}  // namespace Pellagon
