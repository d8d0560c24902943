#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <string_view>

namespace Pellagon::Platform {
class Engine;
}

namespace Pellagon {

// The one logging facility. Log writes nothing in this build; warnings, errors and exceptions go to
// the engine log and to the crash report while Enable is set. Safe from any thread; never throws.
// Callers format their text first (fmt::format).
class BaseDebug {
public:
    static inline std::atomic<bool> Enable{true};

    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
    static void LogException(const std::exception& exception);

    // Routes the exceptions the engine catches (callbacks, routines, dispatched actions) here;
    // `then`, when given, runs after each is logged.
    static void InstallEngineReporter(Platform::Engine& engine, std::function<void(const std::exception&)> then = {});
};

// Forwards to BaseDebug.
class DebugHelper {
public:
    static void Log(std::string_view text) { BaseDebug::Log(text); }
    static void LogWarning(std::string_view text) { BaseDebug::LogWarning(text); }
    static void LogError(std::string_view text) { BaseDebug::LogError(text); }
};

}  // namespace Pellagon
