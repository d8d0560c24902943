#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace Pellagon::Platform {

// Every file the game writes goes through here: a temporary file of its own in the same folder,
// flushed to disk, then renamed over the old one, so a crash never leaves a half-written file and
// two writers, threads or processes, never write into one temporary.
class AtomicFile {
public:
    // What SetAside puts between a damaged file's name and its number.
    static constexpr std::string_view DamagedSuffix = ".damaged-";

    // Throws std::runtime_error naming the file when it cannot be written; the old file is kept.
    static void Write(const std::filesystem::path& file, std::string_view bytes);

    // The whole file, or nullopt when it does not exist or cannot be read.
    static std::optional<std::string> Read(const std::filesystem::path& file);

    // Renames a damaged file to its name + DamagedSuffix + N, the first N not taken, so that it
    // stays on disk for a look but is never read again. Gives the new path; on failure `error` is
    // set and the file stays where it was.
    static std::filesystem::path SetAside(const std::filesystem::path& file, std::error_code& error);
};

}  // namespace Pellagon::Platform
