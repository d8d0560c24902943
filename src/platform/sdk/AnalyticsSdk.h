#pragma once

#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Pellagon::Platform::Sdk {

// The analytics SDK as far as the game uses it: a log level, an asynchronous check that its
// dependencies are available (0: they are) whose continuation runs on the main thread, its default
// app, a user id and events with or without parameters. This build has none: the stand-in records
// what it is given and answers the check with the status a test scripts (0 by default), on the
// engine's dispatch queue. Main thread only.
class AnalyticsSdk {
public:
    enum class LogLevel { Verbose, Debug, Info, Warning, Error };
    using Parameter = std::pair<std::string, std::variant<double, std::string>>;
    struct Event {
        std::string name;
        std::vector<Parameter> parameters;
    };
    struct App {
        std::string name;
    };

    static constexpr const char* kValueParameter = "value";
    static constexpr const char* kCurrencyParameter = "currency";

    static void SetLogLevel(LogLevel level);
    // Throws std::logic_error while no engine runs.
    static void CheckAndFixDependencies(std::function<void(int status)> continuation);
    static App DefaultApp();
    static void SetUserId(const std::string& userId);
    static void LogEvent(Event event);

    // What the stand-in was given, and its test seams.
    struct Record {
        LogLevel logLevel = LogLevel::Info;
        int checks = 0;
        std::string userId;
        std::vector<Event> events;
    };
    static const Record& Recorded();
    static void Reset();  // nothing recorded, checks answer 0, events are taken
    static void ScriptCheck(int status);
    // The next calls of SetUserId and LogEvent throw, as a broken SDK would.
    static void ScriptThrowing(bool throwing);
};

}  // namespace Pellagon::Platform::Sdk
