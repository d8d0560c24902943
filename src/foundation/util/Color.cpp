/*
 * Converts colours between HTML text and float components. Both text forms, '#' digits and names
 * from the table, end in FromHexDigits, which checks the digits and scales them to 0 to 1. The way
 * back goes through ToByte and leaves alpha out.
 */
#include "foundation/util/Color.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <utility>

namespace Pellagon {
namespace {

// Names must be lower case, because ParseHtml lowers its input before comparing; the values carry
// no '#', because they go straight to FromHexDigits.
constexpr std::array<std::pair<std::string_view, std::string_view>, 22> kNamedColors{{
    {"red", "ff0000"},     {"cyan", "00ffff"},     {"blue", "0000ff"},    {"darkblue", "0000a0"},
    {"lightblue", "add8e6"}, {"purple", "800080"}, {"yellow", "ffff00"},  {"lime", "00ff00"},
    {"fuchsia", "ff00ff"}, {"white", "ffffff"},    {"silver", "c0c0c0"},  {"grey", "808080"},
    {"black", "000000"},   {"orange", "ffa500"},   {"brown", "a52a2a"},   {"maroon", "800000"},
    {"green", "008000"},   {"olive", "808000"},    {"navy", "000080"},    {"teal", "008080"},
    {"aqua", "00ffff"},    {"magenta", "ff00ff"},
}};

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    // The cast to unsigned char matters: tolower on a negative char is undefined.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Hex digits only, 3, 4, 6 or 8 of them; a short form doubles each digit.
std::optional<Color> FromHexDigits(std::string_view digits) {
    if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8)
        return std::nullopt;
    // Checked before any arithmetic, so that HexDigit's -1 never enters a component.
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return HexDigit(c) >= 0; }))
        return std::nullopt;
    bool shortForm = digits.size() <= 4;
    std::size_t components = shortForm ? digits.size() : digits.size() / 2;
    // Alpha stays 1 when the text has only three components.
    std::array<float, 4> rgba{1, 1, 1, 1};
    for (std::size_t i = 0; i < components; ++i) {
        // Times 17 doubles a digit: 8 gives 136, which is 0x88, just as the long form computes 8 *
        // 16 + 8.
        int value = shortForm ? HexDigit(digits[i]) * 17
                              : HexDigit(digits[2 * i]) * 16 + HexDigit(digits[2 * i + 1]);
        rgba[i] = static_cast<float>(value) / 255.0f;
    }
    return Color{rgba[0], rgba[1], rgba[2], rgba[3]};
}

// Out-of-range components are clamped first, so the result always fits two hex digits; 0.5 gives
// 127.5, which rounds to 128 in the default rounding mode.
int ToByte(float component) {
    return static_cast<int>(std::nearbyint(std::clamp(component, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

std::optional<Color> Color::ParseHtml(std::string_view text) {
    if (text.starts_with('#'))
        return FromHexDigits(text.substr(1));
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto& [name, hex] : kNamedColors)
        if (lower == name)
            return FromHexDigits(hex);
    return std::nullopt;
}

std::string Color::ToHtmlRGB() const {
    return fmt::format("{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b));
}

}  // namespace Pellagon
