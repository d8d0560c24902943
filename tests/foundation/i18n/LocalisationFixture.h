/*
 * Isolates a localisation test from the machine's settings and from the tests that ran before it.
 * The constructor redirects state shared by the whole process, and the destructor resets it, so
 * two of these must not be alive at once. Constructing one loads no language: a test writes its
 * table first and then asks the manager to load it.
 */
#pragma once

#include "foundation/config/ConfigBase.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/i18n/i18nManager.h"
#include "platform/AppPaths.h"
#include "platform/EngineLog.h"
#include "platform/Settings.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace Pellagon::Testing {

// A fresh data folder (settings store), a resources folder holding only what the test writes, a
// chosen system language and a new localisation manager; everything is put back afterwards.
class LocalisationFixture {
public:
    explicit LocalisationFixture(const char* systemLocale = "en_US.UTF-8") {
        if (const char* old = std::getenv("LC_ALL"))
            oldLocale_ = old;
        setenv("LC_ALL", systemLocale, 1);
        Platform::AppPaths::SetDataDir(data_.Path());
        Platform::AppPaths::SetResourcesDir(resources_.Path());
        // Must follow SetDataDir, so that the settings are read from the new folder.
        Platform::Settings::Reload();
        Platform::EngineLog::SetStderrEnabled(false);
        Platform::EngineLog::ClearRecent();
        i18nManager::Destroy();
        ConfigManger::Destroy();
    }
    ~LocalisationFixture() {
        // Cleared first, so that configuration records cannot translate through a manager that is
        // about to be destroyed.
        ConfigBase::SetTranslator(nullptr);
        i18nManager::Destroy();
        ConfigManger::Destroy();
        Platform::AppPaths::SetResourcesDir(std::nullopt);
        Platform::AppPaths::SetDataDir(std::nullopt);
        Platform::Settings::Reload();
        Platform::EngineLog::SetStderrEnabled(true);
        if (oldLocale_)
            setenv("LC_ALL", oldLocale_->c_str(), 1);
        else
            unsetenv("LC_ALL");
    }
    LocalisationFixture(const LocalisationFixture&) = delete;
    LocalisationFixture& operator=(const LocalisationFixture&) = delete;

    // Writes resources/i18n/Localization.csv byte for byte.
    void WriteTable(std::string_view text) const {
        std::filesystem::create_directories(resources_.Path() / "i18n");
        std::ofstream(resources_.Path() / "i18n" / "Localization.csv", std::ios::binary) << text;
    }

    const std::filesystem::path& Resources() const { return resources_.Path(); }

private:
    TempDir data_;
    TempDir resources_;
    // Empty when LC_ALL was not set at all; the destructor then removes the variable instead of
    // leaving it blank.
    std::optional<std::string> oldLocale_;
};

}  // namespace Pellagon::Testing
