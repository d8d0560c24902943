#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Pellagon::Platform {

// Character-by-character typing of UTF-8 texts. With rich text, a markup tag ("<b>",
// "<color=#FF0000>", "</size>": a '<' closed by '>' before any other '<') is kept whole and
// counts as no character, so a typed text never shows part of one.
class TextTyping {
public:
    static std::size_t VisibleLength(std::string_view text, bool richText);

    // The text after `progress` (0..1) of typing `end` over `start`: the first share of end's
    // characters (with the tags among and right after them), then what remains of `start`
    // beyond as many characters.
    static std::string Typed(std::string_view start, std::string_view end, double progress, bool richText);
};

}  // namespace Pellagon::Platform
