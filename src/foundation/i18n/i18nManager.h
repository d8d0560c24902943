#pragma once

#include "foundation/core/Singleton.h"
#include "platform/TextKeyed.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

namespace Pellagon {

// Chooses the language in use, holds every translation of the localisation table, translates keys
// and switches the language at run time (every localised label then refreshes). The table is read
// once at start-up on the main thread and only read afterwards, so i18n may be called from the
// round's worker thread too; the language in use is guarded for the switch.
class i18nManager : public Singleton<i18nManager> {
public:
    // Picks the language: the saved code as it stands, else the system language mapped to a
    // supported code (saved at once).
    void Initial();
    // Loads the localisation table and installs the translation of the configuration records.
    void LoadTxtByLanguage();

    // The key's text in the language in use; the key itself when that language or the key has no
    // text; the empty text for a blank key.
    std::string i18n(std::string_view key) const;

    // Moves on whenever any key's text may have changed: a table loaded, a language chosen, a
    // manager made afresh. A label that keeps its last translation asks again when it moved.
    static std::uint64_t TextsVersion() { return textsVersion_.load(std::memory_order_acquire); }

    // The chosen code when it is supported, else the default code.
    std::string GetUsingLanguage() const;
    // Switches to a supported code (an unsupported one becomes the default), saves it and tells the
    // labels.
    void SetLanguageType(std::string_view languageType);

    static std::string_view DefaultLanguage();
    static bool IsSupported(std::string_view code);
    // The supported code a device language ("de-DE", "zh-Hant-TW") maps to.
    static std::string MapSystemLanguage(std::string_view systemLanguage);

private:
    friend class Singleton<i18nManager>;
    i18nManager() { TextsChanged(); }

    static void TextsChanged() { textsVersion_.fetch_add(1, std::memory_order_acq_rel); }

    using Texts = Platform::TextMap<std::string>;

    void _LoadI18NTxt();
    void SetUsingLanguage(std::string code);

    // Language code to (key to text).
    Platform::TextMap<Texts> _dataDict;
    mutable std::mutex languageMutex_;
    std::string usingLanguage;  // chosen or saved; may be unsupported
    static inline std::atomic<std::uint64_t> textsVersion_{0};
};

}  // namespace Pellagon
