#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Pellagon::Platform {

// Stands in for the crash-reporting SDK: user id, custom keys, log lines and handled exceptions,
// kept in memory and appended to a file in the data folder once one is opened. Safe from any thread.
class CrashReporter {
public:
    struct HandledException {
        std::string type;
        std::string message;
    };

    static void SetUserId(std::string_view id);
    // Whether an uncaught exception is reported as a fatal crash; off until the game turns it on.
    static void SetReportUncaughtAsFatal(bool fatal);
    static bool ReportsUncaughtAsFatal();
    static void SetCustomKey(std::string_view key, std::string_view value);
    static void Log(std::string_view line);
    static void RecordException(std::string_view type, std::string_view message);

    static void OpenFile(const std::filesystem::path& file);

    static std::string UserId();
    static std::map<std::string, std::string> CustomKeys();
    static std::vector<std::string> LogLines();
    static std::vector<HandledException> Exceptions();

    // Forgets what is held in memory (tests).
    static void Reset();
};

}  // namespace Pellagon::Platform
