/*
 * Decodes UTF-8 by hand and stops at the first code point in a Han block. Malformed input is
 * skipped, never reported.
 */
#include "foundation/util/hollin/StringUtils.h"

#include <cstdint>

namespace Hollin {
namespace {

bool IsHanCodePoint(std::uint32_t c) {
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0x20000 && c <= 0x2FA1F);
}

}  // namespace

bool StringUtils::HasChinese(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the length; a stray continuation byte counts as 1 and is
        // stepped over.
        std::size_t length = lead < 0x80 ? 1 : lead >> 5 == 0x6 ? 2 : lead >> 4 == 0xE ? 3 : lead >> 3 == 0x1E ? 4 : 1;
        if (length > 1 && i + length <= text.size()) {
            // The mask keeps the lead's payload bits. For E4 B8 AD, E4 & 0F is 4, then 138 and
            // 4E2D (hex), a Han character.
            std::uint32_t c = lead & (0x7F >> length);
            for (std::size_t k = 1; k < length; ++k)
                c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
            if (IsHanCodePoint(c))
                return true;
        }
        i += length;
    }
    return false;
}

}  // namespace Hollin
