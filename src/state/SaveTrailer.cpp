#include "state/SaveTrailer.h"

#include <fmt/format.h>

#include <array>
#include <cstdint>

#include "state/MsgPackGuard.h"
#include "state/SaveFormatError.h"

namespace Pellagon::Save {
namespace {

constexpr std::array<std::uint32_t, 256> CrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < table.size(); ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

// CRC-32 as zip and PNG compute it.
std::uint32_t Crc32(std::string_view bytes) {
    static constexpr std::array<std::uint32_t, 256> table = CrcTable();
    std::uint32_t c = 0xffffffffu;
    for (char byte : bytes)
        c = table[(c ^ static_cast<std::uint8_t>(byte)) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

std::uint32_t ReadBigEndian(std::string_view four) {
    std::uint32_t value = 0;
    for (char byte : four)
        value = (value << 8) | static_cast<std::uint8_t>(byte);
    return value;
}

}  // namespace

std::string SaveTrailer::Append(std::string value) {
    std::uint32_t crc = Crc32(value);
    value += Marker;
    for (int shift = 24; shift >= 0; shift -= 8)
        value += static_cast<char>((crc >> shift) & 0xff);
    return value;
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
