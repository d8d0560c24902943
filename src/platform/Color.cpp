/*
 * Converts colours between hex text and float channels, one byte to a channel.
 */
#include "platform/Color.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Pellagon::Platform {

bool Color::Parse(std::string_view text, Color& out) {
    if (text.size() != 7 && text.size() != 9)
        return false;
    if (text[0] != '#')
        return false;
    float channels[4] = {1, 1, 1, 1};
    // Seven characters stop the loop after i = 2, so alpha keeps its 1; nine give it a fourth
    // pass.
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        unsigned value = 0;
        const char* begin = text.data() + 1 + i * 2;
        auto [end, error] = std::from_chars(begin, begin + 2, value, 16);
        // "1g" parses as 1 without an error but ends one character early, so the end is checked
        // too.
        if (error != std::errc{} || end != begin + 2)
            return false;
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

std::string Color::Hex() const {
    // Clamps before scaling so that no channel exceeds two digits; 0.5 gives 127.5, rounded to
    // 128, "80".
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(r), byte(g), byte(b), byte(a));
}

}  // namespace Pellagon::Platform
