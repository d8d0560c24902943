#include "platform/tween/TextTyping.h"

#include <algorithm>
#include <cmath>

namespace Pellagon::Platform {
namespace {

// Bytes of the tag starting at `at`, or 0 when none starts there.
std::size_t TagLength(std::string_view text, std::size_t at, bool richText) {
    if (!richText || text[at] != '<')
        return 0;
    std::size_t close = text.find_first_of("<>", at + 1);
    return close != std::string_view::npos && text[close] == '>' ? close - at + 1 : 0;
}

// Bytes of the UTF-8 character starting at `at`.
std::size_t CharLength(std::string_view text, std::size_t at) {
    std::size_t end = at + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        ++end;
    return end - at;
}

// Walks the text: tags and characters, one piece at a time. Calls visit(offset, length, isTag)
// until it returns false.
template <class Visit>
void Walk(std::string_view text, bool richText, Visit&& visit) {
    for (std::size_t at = 0; at < text.size();) {
        std::size_t tag = TagLength(text, at, richText);
        std::size_t length = tag ? tag : CharLength(text, at);
        if (!visit(at, length, tag != 0))
            return;
        at += length;
    }
}

// The byte offset just past the first `count` characters and the tags right after them; 0 for
// no characters.
std::size_t PrefixEnd(std::string_view text, std::size_t count, bool richText) {
    if (count == 0)
        return 0;
    std::size_t seen = 0, end = 0;
    Walk(text, richText, [&](std::size_t at, std::size_t length, bool isTag) {
        if (!isTag && seen++ == count)
            return false;
        end = at + length;
        return true;
    });
    return end;
}

}  // namespace

std::size_t TextTyping::VisibleLength(std::string_view text, bool richText) {
    std::size_t count = 0;
    Walk(text, richText, [&](std::size_t, std::size_t, bool isTag) {
        count += isTag ? 0 : 1;
        return true;
    });
    return count;
}

std::string TextTyping::Typed(std::string_view start, std::string_view end, double progress, bool richText) {
    if (progress >= 1)
        return std::string(end);
    std::size_t total = VisibleLength(end, richText);
    // A little slack: durations arrive as floats, and 0.1 s of a 0.3 s typing is a whole third.
    auto shown = static_cast<std::size_t>(std::floor(std::max(0.0, progress) * double(total) + 1e-3));
    std::string typed(end.substr(0, PrefixEnd(end, shown, richText)));
    typed += start.substr(std::min(start.size(), PrefixEnd(start, shown, richText)));
    return typed;
}

}  // namespace Pellagon::Platform
