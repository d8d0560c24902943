/*
 * Measures the first MessagePack value by reading headers and skipping payloads. FirstValueLength
 * loops over values: ReadHeader moves the shared Cursor past one header and its payload and
 * reports how many children follow, and a stack of counts tracks the containers still open. Each
 * read and skip goes through the Cursor's bounds check, so truncated input ends in
 * SaveFormatError.
 */
#include "state/MsgPackGuard.h"

#include <fmt/format.h>

#include <cstdint>
#include <vector>

#include "state/SaveFormatError.h"

namespace Pellagon::Save {
namespace {

class Cursor {
public:
    explicit Cursor(std::string_view bytes) : bytes_(bytes) {}

    std::size_t Position() const { return pos_; }
    std::size_t Left() const { return bytes_.size() - pos_; }

    std::uint8_t Byte() {
        Need(1);
        // The cast keeps bytes from 0x80 up positive where char is signed; the range tests in
        // ReadHeader depend on that.
        return static_cast<std::uint8_t>(bytes_[pos_++]);
    }

    // A big-endian unsigned number of `width` bytes.
    std::uint64_t Number(std::size_t width) {
        // The whole width is checked before the first byte is read. The bytes 0x01 0x02 then give
        // 1 * 256 + 2 = 258.
        Need(width);
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < width; ++i)
            value = (value << 8) | static_cast<std::uint8_t>(bytes_[pos_++]);
        return value;
    }

    void Skip(std::uint64_t count) {
        Need(count);
        pos_ += static_cast<std::size_t>(count);
    }

private:
    void Need(std::uint64_t count) const {
        // Comparing with the bytes left, instead of adding count to pos_, cannot overflow for a
        // huge count. Since pos_ never passes the end, Left() does not wrap either.
        if (count > Left())
            throw SaveFormatError(fmt::format("value cut short at byte {} (needs {} more, {} left)", pos_,
                                              count, Left()));
    }

    std::string_view bytes_;
    std::size_t pos_ = 0;
};

// Reads one value's header and skips its payload; gives the number of child values that follow
// (0 for a scalar or an empty container).
std::uint64_t ReadHeader(Cursor& in) {
    std::size_t at = in.Position();
    std::uint8_t b = in.Byte();
    if (b <= 0x7f || b >= 0xe0)
        return 0;  // fixint
    // Each map entry is a key and a value, so 0x82, a map of two entries, reports four children.
    if (b <= 0x8f)
        return 2ull * (b & 0x0f);  // fixmap
    if (b <= 0x9f)
        return b & 0x0f;  // fixarray
    if (b <= 0xbf) {
        in.Skip(b & 0x1f);  // fixstr
        return 0;
    }
    switch (b) {
    case 0xc0: case 0xc2: case 0xc3: return 0;
    case 0xc4: in.Skip(in.Number(1)); return 0;
    case 0xc5: in.Skip(in.Number(2)); return 0;
    case 0xc6: in.Skip(in.Number(4)); return 0;
    // The extra byte in the ext formats is the type byte, which the stored length leaves out. The
    // fixed sizes from 0xd4 to 0xd8 include it too: 1 + 1, 2 + 1 and so on up to 16 + 1.
    case 0xc7: in.Skip(in.Number(1) + 1); return 0;
    case 0xc8: in.Skip(in.Number(2) + 1); return 0;
    case 0xc9: in.Skip(in.Number(4) + 1); return 0;
    case 0xca: in.Skip(4); return 0;
    case 0xcb: in.Skip(8); return 0;
    case 0xcc: case 0xd0: in.Skip(1); return 0;
    case 0xcd: case 0xd1: in.Skip(2); return 0;
    case 0xce: case 0xd2: in.Skip(4); return 0;
    case 0xcf: case 0xd3: in.Skip(8); return 0;
    case 0xd4: in.Skip(2); return 0;
    case 0xd5: in.Skip(3); return 0;
    case 0xd6: in.Skip(5); return 0;
    case 0xd7: in.Skip(9); return 0;
    case 0xd8: in.Skip(17); return 0;
    case 0xd9: in.Skip(in.Number(1)); return 0;
    case 0xda: in.Skip(in.Number(2)); return 0;
    case 0xdb: in.Skip(in.Number(4)); return 0;
    case 0xdc: return in.Number(2);
    case 0xdd: return in.Number(4);
    case 0xde: return 2 * in.Number(2);
    case 0xdf: return 2 * in.Number(4);
    // The cases above leave only 0xc1, which MessagePack never uses.
    default: throw SaveFormatError(fmt::format("unused type byte 0x{:02x} at byte {}", b, at));
    }
}

}  // namespace

std::size_t MsgPackGuard::FirstValueLength(std::string_view bytes) {
    Cursor in(bytes);
    // For the bytes 92 01 91 02 the stack goes from [2] to [1] after 01, to [1, 1] after 91, and
    // is emptied by 02, which gives length 4.
    std::vector<std::uint64_t> open;  // children still due in each open container
    do {
        std::size_t at = in.Position();
        std::uint64_t children = ReadHeader(in);
        if (children > 0) {
            // Every child takes at least one byte, so a count beyond the bytes left is a lie.
            if (children > in.Left())
                throw SaveFormatError(fmt::format("container at byte {} claims {} values, only {} bytes follow",
                                                  at, children, in.Left()));
            // Counts open containers only: the 65th nested one with children is refused, while an
            // empty one is never pushed.
            if (open.size() >= MaxDepth)
                throw SaveFormatError(fmt::format("containers nest deeper than {} at byte {}", MaxDepth, at));
            open.push_back(children);
            continue;
        }
        // A finished value uses up one place in its parent. If that was the last, the parent is
        // finished too and counts in its own parent, so one scalar can close several levels.
        while (!open.empty() && --open.back() == 0)
            open.pop_back();
    } while (!open.empty());
    return in.Position();
}

}  // namespace Pellagon::Save
