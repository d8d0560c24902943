#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Pellagon::Platform {

// Every file the game writes goes through here: a temporary file in the same folder, flushed to
// disk, then renamed over the old one, so a crash never leaves a half-written file. One lock
// serialises all writes, whichever thread makes them.
class AtomicFile {
public:
    // Throws std::runtime_error naming the file when it cannot be written; the old file is kept.
    static void Write(const std::filesystem::path& file, std::string_view bytes);

    // The whole file, or nullopt when it does not exist or cannot be read.
    static std::optional<std::string> Read(const std::filesystem::path& file);
};

}  // namespace Pellagon::Platform
