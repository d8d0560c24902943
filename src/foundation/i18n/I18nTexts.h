#pragma once

#include <string_view>

// Fixed texts of the localisation: the table's resource, the line-break escapes and the log texts.
namespace Pellagon::I18nTexts {

// resources/i18n/Localization.csv
inline constexpr std::string_view LocalisationResource = "i18n/Localization";

// A translation writes a line break as either escape.
inline constexpr std::string_view EscapedLineBreak = "\\n";
inline constexpr std::string_view MarkupLineBreak = "<br>";
inline constexpr std::string_view LineBreak = "\n";

// What a label shows before it has a key, and what screens clear labels with.
inline constexpr std::string_view BlankText = "";

// Log texts (fmt formats).
inline constexpr std::string_view LogSystemLanguage = "i18n: system language {}";
inline constexpr std::string_view LogTableMissing = "i18n: no localisation table at {}; every key reads as itself";
inline constexpr std::string_view LogMalformedRow =
    "i18n: localisation row {} is skipped: '{}' has {} cells, the header has {}";

}  // namespace Pellagon::I18nTexts
