#pragma once

#include <string>
#include <string_view>

namespace Pellagon {

// Encoded numbers: a 32-bit integer combined with a fixed key by exclusive or, written in decimal
// and encoded in Base64 (standard alphabet, padded). The save files and the configuration tables
// share the one key, read from the app's settings file.
class DecodeUtil {
public:
    // Throws std::runtime_error when the settings file holds no key.
    static std::string EncodeToStr(int num);
    // Throws std::invalid_argument for a text that is not Base64 or not a decimal number,
    // std::out_of_range for a number outside 32 bits, std::runtime_error when there is no key.
    static int DecodeToInt(std::string_view text);

    static int EncryptInt(int value);
    static int DecryptInt(int encryptedValue);
};

// The form the game calls: decoding never fails.
class DecodeUtilExtension {
public:
    static std::string Encode(int num) { return DecodeUtil::EncodeToStr(num); }
    // 0 for any text that does not decode (a text that is not empty is also logged).
    static int Decode(std::string_view text);
};

}  // namespace Pellagon
