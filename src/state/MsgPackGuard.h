#pragma once

#include <cstddef>
#include <string_view>

namespace Pellagon::Save {

// Walks the first MessagePack value of a byte string without building it, so that a damaged or
// hostile file is refused before anything is allocated for it: every length and element count
// must fit in the bytes that follow, the value must be complete, and containers may nest at most
// MaxDepth deep. Returns the length of that first value (what follows it is ignored); throws
// SaveFormatError otherwise.
class MsgPackGuard {
public:
    static constexpr std::size_t MaxDepth = 64;

    static std::size_t FirstValueLength(std::string_view bytes);
};

}  // namespace Pellagon::Save
