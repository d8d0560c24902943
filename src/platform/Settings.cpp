#include "platform/Settings.h"

#include "platform/AppPaths.h"
#include "platform/AtomicFile.h"
#include "platform/EngineLog.h"

#include <nlohmann/json.hpp>

#include <mutex>
#include <optional>

namespace Pellagon::Platform {
namespace {

constexpr const char* kFileName = "settings.json";

struct Store {
    std::mutex mutex;
    std::optional<nlohmann::json> values;  // loaded on first use

    nlohmann::json& Values() {
        if (!values)
            values = ReadFile();
        return *values;
    }

    static nlohmann::json ReadFile() {
        auto text = AtomicFile::Read(Settings::File());
        if (!text)
            return nlohmann::json::object();
        try {
            auto parsed = nlohmann::json::parse(*text);
            if (parsed.is_object())
                return parsed;
            EngineLog::Error("settings: " + Settings::File().string() +
                             " is not a JSON object; starting with empty settings");
        } catch (const nlohmann::json::exception& e) {
            EngineLog::Error("settings: " + Settings::File().string() + " is damaged (" + e.what() +
                             "); starting with empty settings");
        }
        return nlohmann::json::object();
    }
};

Store& Shared() {
    static Store store;
    return store;
}

const nlohmann::json* Find(nlohmann::json& values, std::string_view key) {
    auto it = values.find(key);
    return it == values.end() ? nullptr : &*it;
}

}  // namespace

int Settings::GetInt(std::string_view key, int fallback) {
    Store& s = Shared();
    std::lock_guard lock(s.mutex);
    const auto* value = Find(s.Values(), key);
    return value && value->is_number_integer() ? value->get<int>() : fallback;
}

float Settings::GetFloat(std::string_view key, float fallback) {
    Store& s = Shared();
    std::lock_guard lock(s.mutex);
    const auto* value = Find(s.Values(), key);
    return value && value->is_number_float() ? value->get<float>() : fallback;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) {
    Store& s = Shared();
    std::lock_guard lock(s.mutex);
    const auto* value = Find(s.Values(), key);
    return value && value->is_string() ? value->get<std::string>() : std::string(fallback);
}

void Settings::SetInt(std::string_view key, int value) {
    Store& s = Shared();
    std::lock_guard lock(s.mutex);
    s.Values()[std::string(key)] = value;
}

void Settings::SetFloat(std::string_view key, float value) {
    Store& s = Shared();
    std::lock_guard lock(s.mutex);
    s.Values()[std::string(key)] = static_cast<double>(value);
}

void Settings::SetString(std::string_view key, std::string_view value) {
    Store& s = Shared();
    std::lock_guard lock(s.mutex);
    s.Values()[std::string(key)] = std::string(value);
}

bool Settings::HasKey(std::string_view key) {
    Store& s = Shared();
    std::lock_guard lock(s.mutex);
    return Find(s.Values(), key) != nullptr;
}

void Settings::DeleteKey(std::string_view key) {
    Store& s = Shared();
    std::lock_guard lock(s.mutex);
    s.Values().erase(std::string(key));
}

void Settings::DeleteAll() {
    Store& s = Shared();
    std::lock_guard lock(s.mutex);
    s.values = nlohmann::json::object();
}

void Settings::Save() {
    Store& s = Shared();
    std::string text;
    {
        std::lock_guard lock(s.mutex);
        text = s.Values().dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    try {
        AtomicFile::Write(File(), text);
    } catch (const std::exception& e) {
        EngineLog::Error(std::string("settings: ") + e.what());
    }
}

void Settings::Reload() {
    Store& s = Shared();
    std::lock_guard lock(s.mutex);
    s.values = Store::ReadFile();
}

std::filesystem::path Settings::File() { return AppPaths::DataDir() / kFileName; }

}  // namespace Pellagon::Platform
