#include "state/SaveTrailer.h"

#include <fmt/format.h>

#include <array>
#include <cstdint>

#include "state/MsgPackGuard.h"
#include "state/SaveFormatError.h"

namespace Pellagon::Save {
namespace {

// Table k gives the CRC of a byte followed by k zero bytes, so that eight bytes are folded in at
// once (slicing by eight): the saves are checked and summed on every write and every load.
using CrcTables = std::array<std::array<std::uint32_t, 256>, 8>;

constexpr CrcTables MakeCrcTables() {
    CrcTables tables{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
        tables[0][n] = c;
    }
    for (std::size_t k = 1; k < tables.size(); ++k)
        for (std::uint32_t n = 0; n < 256; ++n)
            tables[k][n] = (tables[k - 1][n] >> 8) ^ tables[0][tables[k - 1][n] & 0xff];
    return tables;
}

// CRC-32 as zip and PNG compute it.
std::uint32_t Crc32(std::string_view bytes) {
    static constexpr CrcTables t = MakeCrcTables();
    std::uint32_t c = 0xffffffffu;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t n = bytes.size();
    for (; n >= 8; n -= 8, p += 8) {
        std::uint32_t low = c ^ (std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
                                 std::uint32_t(p[3]) << 24);
        c = t[7][low & 0xff] ^ t[6][(low >> 8) & 0xff] ^ t[5][(low >> 16) & 0xff] ^ t[4][low >> 24] ^
            t[3][p[4]] ^ t[2][p[5]] ^ t[1][p[6]] ^ t[0][p[7]];
    }
    for (; n > 0; --n, ++p)
        c = t[0][(c ^ *p) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

std::uint32_t ReadBigEndian(std::string_view four) {
    std::uint32_t value = 0;
    for (char byte : four)
        value = (value << 8) | static_cast<std::uint8_t>(byte);
    return value;
}

}  // namespace

std::string SaveTrailer::Append(std::string_view value) {
    std::uint32_t crc = Crc32(value);
    std::string file;
    file.reserve(value.size() + Size);
    file += value;
    file += Marker;
    for (int shift = 24; shift >= 0; shift -= 8)
        file += static_cast<char>((crc >> shift) & 0xff);
    return file;
}

std::string_view SaveTrailer::Value(std::string_view file) {
    if (file.size() >= Size && file.substr(file.size() - Size, Marker.size()) == Marker) {
        std::string_view value = file.substr(0, file.size() - Size);
        std::uint32_t saved = ReadBigEndian(file.substr(file.size() - 4));
        if (std::uint32_t actual = Crc32(value); actual != saved)
            throw SaveFormatError(fmt::format("checksum {:08x} where the trailer says {:08x}", actual, saved));
        return value;
    }
    // No whole trailer at the end: a file of an older build, unless a cut trailer follows the value.
    std::string_view rest = file.substr(MsgPackGuard::FirstValueLength(file));
    if (!rest.empty() && rest.front() == Marker.front())
        throw SaveFormatError(fmt::format("a trailer of {} bytes where it has {}", rest.size(), Size));
    return file;
}

}  // namespace Pellagon::Save
