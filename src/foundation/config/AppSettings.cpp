#include "foundation/config/AppSettings.h"

#include "foundation/config/ConfigTexts.h"
#include "foundation/core/BaseDebug.h"
#include "platform/Resources.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <limits>
#include <mutex>
#include <string>

namespace Pellagon {
namespace {

std::optional<nlohmann::json> ReadSettings() {
    std::optional<std::string> text = Platform::Resources::LoadText(ConfigTexts::SettingsResource);
    nlohmann::json settings = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!settings.is_object()) {
        BaseDebug::LogError(ConfigTexts::LogSettingsMissing);
        return std::nullopt;
    }
    return settings;
}

std::optional<int> ReadInt(const std::optional<nlohmann::json>& settings, std::string_view member) {
    if (!settings)
        return std::nullopt;
    auto found = settings->find(member);
    if (found == settings->end() || !found->is_number_integer() ||
        found->get<long long>() < std::numeric_limits<int>::min() ||
        found->get<long long>() > std::numeric_limits<int>::max()) {
        BaseDebug::LogError(fmt::format(ConfigTexts::LogSettingsNoKey, member));
        return std::nullopt;
    }
    return static_cast<int>(found->get<long long>());
}

struct Cache {
    std::mutex mutex;
    bool read = false;
    std::optional<int> encodedNumberKey;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

}  // namespace

std::optional<int> AppSettings::EncodedNumberKey() {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    if (!cache.read) {
        cache.encodedNumberKey = ReadInt(ReadSettings(), ConfigTexts::EncodedNumberKeyMember);
        cache.read = true;
    }
    return cache.encodedNumberKey;
}

void AppSettings::Reload() {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    cache.read = false;
}

}  // namespace Pellagon
