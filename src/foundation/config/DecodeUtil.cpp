/*
 * Turns integers into encoded text and back: encoding combines the number with the key, writes the
 * result in decimal and then in Base64, and decoding takes the same steps backwards. The key is
 * asked of AppSettings on every call, and its absence throws. DecodeUtilExtension wraps decoding
 * so that a failure becomes 0.
 */
#include "foundation/config/DecodeUtil.h"

#include "foundation/config/AppSettings.h"
#include "foundation/config/CellText.h"
#include "foundation/config/ConfigTexts.h"
#include "foundation/core/BaseDebug.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <stdexcept>
#include <vector>

namespace Pellagon {
namespace {

int Key() {
    std::optional<int> key = AppSettings::EncodedNumberKey();
    if (!key)
        throw std::runtime_error("the encoded-number key is not configured");
    return *key;
}

std::string ToBase64(std::string_view bytes) {
    // EVP_EncodeBlock writes 4 characters for every 3 bytes begun, plus a closing zero byte that
    // its result does not count: 8 bytes need 4 * 3 + 1 = 13.
    std::vector<unsigned char> out(4 * ((bytes.size() + 2) / 3) + 1);
    int length = EVP_EncodeBlock(out.data(), reinterpret_cast<const unsigned char*>(bytes.data()),
                                 static_cast<int>(bytes.size()));
    return std::string(reinterpret_cast<const char*>(out.data()), static_cast<std::size_t>(length));
}

bool IsBase64Character(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// Padding may only close the text, and at most two characters of it.
std::size_t CheckedPadding(std::string_view text) {
    if (text.size() % 4 != 0)
        throw std::invalid_argument(fmt::format("'{}' is not Base64: its length is not a multiple of 4", text));
    std::size_t padding = 0;
    while (padding < text.size() && padding < 2 && text[text.size() - 1 - padding] == '=')
        ++padding;
    // A '=' still inside this range, such as a third one at the end, fails the character test.
    for (std::size_t i = 0; i < text.size() - padding; ++i)
        if (!IsBase64Character(text[i]))
            throw std::invalid_argument(fmt::format("'{}' is not Base64", text));
    return padding;
}

std::string FromBase64(std::string_view text) {
    std::size_t padding = CheckedPadding(text);
    std::vector<unsigned char> out(text.size() / 4 * 3 + 1);
    int length = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                 static_cast<int>(text.size()));
    if (length < 0)
        throw std::invalid_argument(fmt::format("'{}' is not Base64", text));
    // EVP_DecodeBlock counts padding as zero bytes: 12 characters ending in one '=' give a length
    // of 9, of which 8 are real.
    return std::string(reinterpret_cast<const char*>(out.data()), static_cast<std::size_t>(length) - padding);
}

}  // namespace

// With a key of 5, 9 becomes 9 ^ 5 = 12, and the text 12 becomes MTI=.
std::string DecodeUtil::EncodeToStr(int num) {
    return ToBase64(std::to_string(num ^ Key()));
}

int DecodeUtil::DecodeToInt(std::string_view text) {
    return CellText::ToInt32(FromBase64(text)) ^ Key();
}

int DecodeUtil::EncryptInt(int value) {
    return value ^ Key();
}

// The same operation as EncryptInt, since exclusive or undoes itself: with a key of 5, 12 gives 9
// again.
int DecodeUtil::DecryptInt(int encryptedValue) {
    return encryptedValue ^ Key();
}

int DecodeUtilExtension::Decode(std::string_view text) {
    try {
        return DecodeUtil::DecodeToInt(text);
    } catch (const std::exception& error) {
        // A missing key ends here too. The caller cannot tell this 0 from an encoded 0.
        if (!text.empty())
            BaseDebug::LogWarning(fmt::format(ConfigTexts::LogDecodeFailed, error.what()));
        return 0;
    }
}

}  // namespace Pellagon
