#pragma once

#include <string_view>

namespace Pellagon {

// The language codes of the system. The localisation table's header names its columns with them.
struct LanguageType {
    static constexpr std::string_view en = "en";
    static constexpr std::string_view zh_CN = "zh-CN";
    static constexpr std::string_view zh_TW = "zh-TW";
    static constexpr std::string_view fr = "fr";
    static constexpr std::string_view de = "de";
    static constexpr std::string_view pt = "pt";
    static constexpr std::string_view es = "es";
    static constexpr std::string_view kr = "kr";
};

}  // namespace Pellagon
