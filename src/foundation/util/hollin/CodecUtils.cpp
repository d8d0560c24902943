/*
 * Turns bytes into hex text and back, and computes MD5 and HMAC-SHA256 through libcrypto. The text
 * overloads copy their characters into Bytes and hand over to the byte overloads. No state is kept
 * between calls; a bad hex digit leaves as std::invalid_argument, a libcrypto failure as
 * std::runtime_error.
 */
#include "foundation/util/hollin/CodecUtils.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <stdexcept>

namespace Hollin {
namespace {

int HexValue(char c, std::string_view text) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    throw std::invalid_argument(fmt::format("UnHex: '{}' in \"{}\" is not a hex digit", c, text));
}

Bytes AsBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

}  // namespace

std::string CodecUtils::Hex(const Bytes& bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (std::uint8_t byte : bytes) {
        text.push_back(digits[byte >> 4]);
        text.push_back(digits[byte & 0x0F]);
    }
    return text;
}

Bytes CodecUtils::UnHex(std::string_view text) {
    // Halving the size drops an odd last character before it is looked at: "4fA" has 3 characters,
    // so one byte comes out, 4 * 16 + 15 = 79.
    Bytes bytes(text.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(HexValue(text[2 * i], text) * 16 + HexValue(text[2 * i + 1], text));
    return bytes;
}

Bytes CodecUtils::Md5(const Bytes& bytes) {
    // Sized for the longest digest libcrypto can give; the resize below cuts it to the reported
    // length, 16 bytes for MD5.
    Bytes digest(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr) != 1)
        throw std::runtime_error("Md5: the digest could not be computed");
    digest.resize(length);
    return digest;
}

Bytes CodecUtils::Md5(std::string_view text) { return Md5(AsBytes(text)); }

Bytes CodecUtils::HmacSha256(const Bytes& key, const Bytes& data) {
    Bytes mac(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    // Without a buffer of the caller's, HMAC would answer in a static array shared between
    // threads, hence mac.data().
    if (HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), data.data(), data.size(), mac.data(),
             &length) == nullptr)
        throw std::runtime_error("HmacSha256: the code could not be computed");
    mac.resize(length);
    return mac;
}

Bytes CodecUtils::HmacSha256(std::string_view key, const Bytes& data) { return HmacSha256(AsBytes(key), data); }

}  // namespace Hollin
