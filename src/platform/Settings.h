#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Pellagon::Platform {

// The device's key-value settings store: integers, floats and texts by key, kept in memory and
// persisted by Save as one JSON file in the data folder. A key holds one kind of value; reading
// it as another kind gives the caller's default. Safe from any thread.
class Settings {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0.0f);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes the store atomically; a failure is logged and the old file kept.
    static void Save();

    // Drops what is in memory and reads the file again (start-up and tests). A missing file gives
    // an empty store. A damaged one (not a flat object of integers, floats and texts, or larger
    // than a settings file ever is) is logged with its path, set aside as settings.json.damaged-N
    // and gives an empty store too.
    static void Reload();

    static std::filesystem::path File();
};

}  // namespace Pellagon::Platform
