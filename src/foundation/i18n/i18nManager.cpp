/*
 * Keeps one key-to-text map per language code and answers lookups from the map of the language in
 * use. Initial settles the code and LoadTxtByLanguage fills the maps; until then a key that is not
 * blank reads as itself. The code is guarded by a mutex, but the maps are read without one, so
 * they must not change once other threads translate. Each change of code or table also moves the
 * version number that tells labels their kept translation is stale.
 */
#include "foundation/i18n/i18nManager.h"

#include "foundation/config/CSVService.h"
#include "foundation/config/CellText.h"
#include "foundation/config/ConfigBase.h"
#include "foundation/config/GameConst.h"
#include "foundation/core/ActionManager.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/i18n/I18nTexts.h"
#include "foundation/i18n/LanguageType.h"
#include "foundation/startup/PlayerPrefsIds.h"
#include "foundation/startup/ResManager.h"
#include "platform/Device.h"
#include "platform/Settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

namespace Pellagon {
namespace {

using Platform::Settings;

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so a replacement is not scanned again. The text
    // searched for must not be empty: it would be found at every position and the loop would not
    // end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Traditional script, or a region that writes it.
bool IsTraditionalChinese(std::string_view rest) {
    std::string lower = Lower(rest);
    for (std::string_view mark : {"hant", "tw", "hk", "mo"})
        if (lower.find(mark) != std::string::npos)
            return true;
    return false;
}

}  // namespace

void i18nManager::Initial() {
    // A saved code is taken without a support check, because GetUsingLanguage puts the default in
    // its place on reading; the stored setting stays as it was.
    std::string saved = Settings::GetString(PlayerPrefsIds::Language);
    if (!saved.empty()) {
        SetUsingLanguage(std::move(saved));
        return;
    }
    std::string code = MapSystemLanguage(Platform::Device::SystemLanguage());
    if (!IsSupported(code))
        code = std::string(DefaultLanguage());
    // Stored first, because the next call moves the string away.
    Settings::SetString(PlayerPrefsIds::Language, code);
    SetUsingLanguage(std::move(code));
    Settings::Save();
}

void i18nManager::LoadTxtByLanguage() {
    BaseDebug::Log(fmt::format(I18nTexts::LogSystemLanguage, Platform::Device::SystemLanguage()));
    _LoadI18NTxt();
    // Asks for the instance on each call instead of capturing this one, so the translator still
    // works after the singleton is dropped and built again.
    ConfigBase::SetTranslator([](const std::string& key) { return i18nManager::Instance().i18n(key); });
}

void i18nManager::_LoadI18NTxt() {
    std::optional<std::string> text = ResManager::Instance().Load<std::string>(I18nTexts::LocalisationResource);
    if (!text) {
        BaseDebug::Log(fmt::format(I18nTexts::LogTableMissing, I18nTexts::LocalisationResource));
        return;
    }
    std::vector<std::string> lines = CellText::SplitDroppingEmpty(*text, "\n");
    if (lines.empty())
        return;

    // parseLine hands out a shared list, so the header is copied before the rows are split.
    const std::vector<std::string> header = CSVService::parseLine(CellText::TrimCell(lines.front()));
    // Column 0 holds the keys. A language already in the dictionary is left out, so a repeated
    // header name keeps its first column and a second load alters no text. The pointers are held
    // across further insertions, which the map must allow.
    std::vector<std::pair<std::size_t, Texts*>> columns;
    for (std::size_t c = 1; c < header.size(); ++c)
        if (!_dataDict.contains(header[c]))
            columns.emplace_back(c, &_dataDict[header[c]]);

    for (std::size_t number = 1; number < lines.size(); ++number) {
        std::string_view line = CellText::TrimCell(lines[number]);
        const std::vector<std::string>& cells = CSVService::parseLine(line);
        // The equal width keeps cells[column] in range below. The logged number counts the split
        // lines with the header as 0. When a key occurs in two rows, the later one wins.
        if (cells.size() != header.size()) {
            BaseDebug::LogError(fmt::format(I18nTexts::LogMalformedRow, number, line, cells.size(), header.size()));
            continue;
        }
        for (auto [column, texts] : columns)
            (*texts)[cells[0]] = cells[column];
    }
    TextsChanged();
}

std::string i18nManager::i18n(std::string_view key) const {
    if (CellText::TrimSpace(key).empty())
        return {};
    auto language = _dataDict.find(GetUsingLanguage());
    if (language == _dataDict.end())
        return std::string(key);
    auto found = language->second.find(key);
    if (found == language->second.end())
        return std::string(key);
    std::string translated = found->second;
    ReplaceAll(translated, I18nTexts::EscapedLineBreak, I18nTexts::LineBreak);
    ReplaceAll(translated, I18nTexts::MarkupLineBreak, I18nTexts::LineBreak);
    return translated;
}

std::string i18nManager::GetUsingLanguage() const {
    std::lock_guard lock(languageMutex_);
    return IsSupported(usingLanguage) ? usingLanguage : std::string(DefaultLanguage());
}

// The new code and version must be in place before the event is raised: a label compares versions
// when it refreshes and would otherwise show its old translation again.
void i18nManager::SetLanguageType(std::string_view languageType) {
    std::string code(IsSupported(languageType) ? languageType : DefaultLanguage());
    Settings::SetString(PlayerPrefsIds::Language, code);
    SetUsingLanguage(std::move(code));
    Settings::Save();
    if (ActionManager::I18n::OnLoadLanguageI18nFile.Count() > 0)
        ActionManager::I18n::OnLoadLanguageI18nFile.Raise();
}

std::string_view i18nManager::DefaultLanguage() { return LanguageType::en; }

bool i18nManager::IsSupported(std::string_view code) {
    const auto& supported = GameConst::LanguageSupportList;
    return std::find(supported.begin(), supported.end(), code) != supported.end();
}

std::string i18nManager::MapSystemLanguage(std::string_view systemLanguage) {
    std::size_t sep = systemLanguage.find_first_of("-_");
    std::string language = Lower(systemLanguage.substr(0, sep));
    // Without a separator the rest must be set empty by hand, since npos + 1 wraps to 0 and would
    // give the whole text. "zh-Hant-TW" leaves "Hant-TW" and becomes zh-TW; plain "zh" becomes
    // zh-CN.
    std::string_view rest = sep == std::string_view::npos ? std::string_view{} : systemLanguage.substr(sep + 1);
    if (language == "zh")
        return std::string(IsTraditionalChinese(rest) ? LanguageType::zh_TW : LanguageType::zh_CN);
    static constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
        {"fr", LanguageType::fr}, {"de", LanguageType::de}, {"ko", LanguageType::kr},
        {"pt", LanguageType::pt}, {"es", LanguageType::es}};
    for (auto [name, code] : kLanguages)
        if (language == name)
            return std::string(code);
    return std::string(DefaultLanguage());
}

void i18nManager::SetUsingLanguage(std::string code) {
    std::lock_guard lock(languageMutex_);
    usingLanguage = std::move(code);
    // Moved while the lock is held, so a reader that sees the new version and then asks for the
    // language waits and gets the new code.
    TextsChanged();
}

}  // namespace Pellagon
