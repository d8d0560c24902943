#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Hollin {

using Bytes = std::vector<std::uint8_t>;

// Hex texts and digests (through libcrypto).
class CodecUtils {
public:
    // Two lower-case hex digits per byte, no separators.
    static std::string Hex(const Bytes& bytes);
    // Pairs of hex digits of either case; a last odd character is ignored. Throws
    // std::invalid_argument on a character that is not a hex digit.
    static Bytes UnHex(std::string_view text);
    static Bytes Md5(const Bytes& bytes);
    static Bytes Md5(std::string_view text);  // its UTF-8 bytes
    static Bytes HmacSha256(const Bytes& key, const Bytes& data);
    static Bytes HmacSha256(std::string_view key, const Bytes& data);
};

}  // namespace Hollin
