#pragma once

#include "foundation/util/OrderedMap.h"
#include "foundation/util/hollin/HollinTexts.h"

#include <sstream>
#include <string>
#include <string_view>
#include <utility>

namespace Hollin {

class Utils {
public:
    // "1.2.3" gives 10203; throws std::invalid_argument on a part that is not a number.
    static int VersionToInt(std::string_view version);
    // Key and value pairs split at the group and pair separators; a repeated key throws.
    static Pellagon::OrderedMap<int, int> String2Dict(std::string_view text);
    // Each byte combined with the key's byte at the same index modulo the key's length.
    static std::string XorEncrypt(std::string_view text, std::string_view key);

    // Each item followed by the separator, the last character then removed.
    template <class Collection>
    static std::string ListToString(const Collection& collection) {
        std::ostringstream text;
        for (const auto& item : collection)
            text << item << HollinTexts::ListSeparator;
        std::string joined = text.str();
        if (!joined.empty())
            joined.pop_back();
        return joined;
    }

    template <class Map, class Key, class Value>
    static Value GetOrDefault(const Map& dictionary, const Key& key, Value fallback) {
        auto it = dictionary.find(key);
        return it != dictionary.end() ? it->second : fallback;
    }

    template <class T>
    static void Swap(T& a, T& b) {
        std::swap(a, b);
    }
};

}  // namespace Hollin
