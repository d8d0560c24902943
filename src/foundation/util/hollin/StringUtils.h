#pragma once

#include <sstream>
#include <string>
#include <string_view>

namespace Hollin {

class StringUtils {
public:
    // Whether the UTF-8 text holds a character of the Chinese script (the CJK ideograph blocks).
    static bool HasChinese(std::string_view text);

    // The items' texts joined with the delimiter.
    template <class Collection>
    static std::string CollectionToString(const Collection& collection, std::string_view delimiter) {
        std::ostringstream text;
        bool first = true;
        for (const auto& item : collection) {
            if (!first)
                text << delimiter;
            text << item;
            first = false;
        }
        return text.str();
    }
};

}  // namespace Hollin
