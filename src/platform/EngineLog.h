#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Pellagon::Platform {

// The engine's log: stderr, a log file in the data folder once one is opened, and a small ring of
// recent lines that tests read. Safe from any thread.
class EngineLog {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Exception(std::string_view text);

    // Adds the log file (appending). A folder that cannot be written is reported on stderr.
    static void OpenFile(const std::filesystem::path& file);

    // The newest lines, oldest first, each as "<level>: <text>" (level warning, error, exception or
    // info).
    static std::vector<std::string> RecentLines();
    static void ClearRecent();

    // How many warnings, and errors or exceptions, were written since the process started.
    static std::uint64_t WarningCount();
    static std::uint64_t ErrorCount();

    // Quiets stderr (tests that provoke many errors); the ring and the file still receive lines.
    static void SetStderrEnabled(bool enabled);
};

}  // namespace Pellagon::Platform
