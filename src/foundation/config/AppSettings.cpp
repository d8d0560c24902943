/*
 * Reads typed values from a JSON settings resource that is loaded on first use and then cached.
 * The public getters hand Member a type check and a report, and turn what it returns into a plain
 * value, nullopt or false. One mutex guards the cached document and the set of reported names, so
 * getters may be called from several threads. Reload empties the cache, and the next getter reads
 * the resource again.
 */
#include "foundation/config/AppSettings.h"

#include "foundation/config/ConfigTexts.h"
#include "foundation/core/BaseDebug.h"
#include "platform/EngineLog.h"
#include "platform/Resources.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <limits>
#include <mutex>
#include <set>

namespace Pellagon {
namespace {

std::optional<nlohmann::json> ReadSettings() {
    std::optional<std::string> text = Platform::Resources::LoadText(ConfigTexts::SettingsResource);
    // The false argument turns parse exceptions off: malformed text yields a discarded value,
    // which is not an object. Missing, malformed and non-object settings therefore share the one
    // error below.
    nlohmann::json settings = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!settings.is_object()) {
        BaseDebug::LogError(ConfigTexts::LogSettingsMissing);
        return std::nullopt;
    }
    return settings;
}

struct Cache {
    std::mutex mutex;
    bool read = false;
    std::optional<nlohmann::json> settings;
    std::set<std::string, std::less<>> reported;  // members whose problem was logged
};

// A function-local static is built on the first call, and the language makes that construction
// thread-safe.
Cache& TheCache() {
    static Cache cache;
    return cache;
}

// The member of the file (read once) that passes the check; else the problem is logged once, as
// `report` says, and nothing comes back.
template <class Check, class Report>
std::optional<nlohmann::json> Member(std::string_view member, Check&& check, Report&& report) {
    Cache& cache = TheCache();
    // Held while check and report run, so neither may call back into AppSettings: the mutex is not
    // recursive.
    std::lock_guard lock(cache.mutex);
    if (!cache.read) {
        cache.settings = ReadSettings();
        // Set even when reading failed, so a bad resource is logged once and not tried again until
        // Reload.
        cache.read = true;
    }
    if (!cache.settings)
        return std::nullopt;
    auto found = cache.settings->find(member);
    if (found != cache.settings->end() && check(*found))
        return *found;
    // The set is keyed by name alone, so a member that fails as text and later as a flag is
    // reported only the first time.
    if (cache.reported.emplace(member).second)
        report();
    return std::nullopt;
}

void ReportError(std::string_view format, std::string_view member) {
    BaseDebug::LogError(fmt::format(fmt::runtime(format), member));
}

}  // namespace

std::optional<int> AppSettings::EncodedNumberKey() {
    const std::string_view member = ConfigTexts::EncodedNumberKeyMember;
    auto value = Member(
        member,
        [](const nlohmann::json& found) {
            // Fractional numbers such as 1.5 fail the first test. The range test keeps the later
            // cast from narrowing: 3000000000 fits a long long but not an int, so it is refused.
            return found.is_number_integer() && found.get<long long>() >= std::numeric_limits<int>::min() &&
                   found.get<long long>() <= std::numeric_limits<int>::max();
        },
        [&] { ReportError(ConfigTexts::LogSettingsNoKey, member); });
    if (!value)
        return std::nullopt;
    return static_cast<int>(value->get<long long>());
}

std::optional<std::string> AppSettings::Text(std::string_view member) {
    auto value = Member(
        member, [](const nlohmann::json& found) { return found.is_string(); },
        [&] { ReportError(ConfigTexts::LogSettingsNoText, member); });
    if (!value)
        return std::nullopt;
    return value->get<std::string>();
}

std::optional<std::string> AppSettings::Endpoint(std::string_view member) {
    // Carries the reason for a refusal from the check to the report. An absent member never
    // reaches the check, so it stays false and an error is logged.
    bool empty = false;
    auto value = Member(
        member,
        [&](const nlohmann::json& found) {
            empty = found.is_string() && found.get_ref<const std::string&>().empty();
            return found.is_string() && !empty;
        },
        [&] {
            // An empty string is a deliberate way to switch a service off, so it earns an
            // information line, though the caller still gets nullopt.
            if (empty)
                Platform::EngineLog::Info(fmt::format(ConfigTexts::LogSettingsServiceOff, member));
            else
                ReportError(ConfigTexts::LogSettingsNoText, member);
        });
    if (!value)
        return std::nullopt;
    return value->get<std::string>();
}

bool AppSettings::Flag(std::string_view member) {
    auto value = Member(
        member, [](const nlohmann::json& found) { return found.is_boolean(); },
        [&] { ReportError(ConfigTexts::LogSettingsNoFlag, member); });
    // A missing or mistyped flag reads as false, just like one set to false; only the log tells
    // them apart.
    return value && value->get<bool>();
}

void AppSettings::Reload() {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    cache.read = false;
    cache.settings.reset();
    // Forgetting the reported names lets problems that remain after a reload be logged again.
    cache.reported.clear();
}

}  // namespace Pellagon
