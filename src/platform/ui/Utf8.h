#pragma once

#include <cstddef>
#include <string>

namespace Pellagon::Platform::UI {

// The code point that starts at byte i of a UTF-8 text, and i moved past it; a broken sequence
// reads as U+FFFD.
inline char32_t NextCodepoint(const std::string& text, std::size_t& i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char c = byte(i);
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : 0;
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    std::size_t start = i++;
    for (int k = 0; k < extra && i < text.size() && (byte(i) & 0xC0) == 0x80; ++k)
        cp = cp << 6 | (byte(i++) & 0x3F);
    if (extra > 0 && i - start != std::size_t(extra) + 1)
        return 0xFFFD;
    return cp;
}

}  // namespace Pellagon::Platform::UI
