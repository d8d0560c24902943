/*
 * Packs version texts into integers, parses pairs into a map and combines text with a repeating
 * key. The two parsers lean on Pellagon::Utility for the splitting.
 */
#include "foundation/util/hollin/Utils.h"

#include "foundation/util/UtilTexts.h"
#include "foundation/util/Utility.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Hollin {

int Utils::VersionToInt(std::string_view version) {
    int result = 0;
    for (int part : Pellagon::Utility::SplitToInt(version, "."))
        result = result * 100 + part;
    return result;
}

Pellagon::OrderedMap<int, int> Utils::String2Dict(std::string_view text) {
    Pellagon::OrderedMap<int, int> result;
    for (const auto& pair : Pellagon::Utility::PaserGroupValues(text, 2)) {
        if (result.contains(pair[0]))
            throw std::invalid_argument(fmt::format("String2Dict: key {} repeats in \"{}\"", pair[0], text));
        result[pair[0]] = pair[1];
    }
    return result;
}

std::string Utils::XorEncrypt(std::string_view text, std::string_view key) {
    if (key.empty())
        throw std::invalid_argument("XorEncrypt: the key is empty");
    std::string result(text);
    // XOR undoes itself, so a second call with the same key gives the text back.
    for (std::size_t i = 0; i < result.size(); ++i)
        result[i] = static_cast<char>(result[i] ^ key[i % key.size()]);
    return result;
}

}  // namespace Hollin
