/*
 * Sends each warning, error or exception to the engine log first and then to CrashLogManager, so
 * the engine log has the text even when crash reporting fails. Errors and exceptions come back
 * here as a warning, because AddCrashException calls LogWarning; that ends in AddCrashLog, which
 * logs nothing itself, and so the loop stops.
 */
#include "foundation/core/BaseDebug.h"

#include "foundation/core/CoreTexts.h"
#include "foundation/core/CrashLogManager.h"
#include "foundation/core/ExceptionText.h"
#include "platform/Engine.h"
#include "platform/EngineLog.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Pellagon {

void BaseDebug::Log(std::string_view) {}

void BaseDebug::LogWarning(std::string_view text) {
    if (!Enable)
        return;
    try {
        std::string line = fmt::format("{}{}{}", CoreTexts::LOG_PREFIX, CoreTexts::LOG_WARNING_PREFIX, text);
        Platform::EngineLog::Warning(line);
        CrashLogManager::Instance().AddCrashLog(line);
    } catch (...) {
        // Logging must never take its caller down.
    }
}

void BaseDebug::LogError(std::string_view text) {
    if (!Enable)
        return;
    try {
        std::string line = fmt::format("{}{}{}", CoreTexts::LOG_PREFIX, CoreTexts::LOG_ERROR_PREFIX, text);
        Platform::EngineLog::Error(line);
        // The crash report records an exception's type and message, so a plain text is wrapped and
        // appears there as std::runtime_error.
        CrashLogManager::Instance().AddCrashException(std::runtime_error(line));
    } catch (...) {
    }
}

void BaseDebug::LogException(const std::exception& exception) {
    if (!Enable)
        return;
    try {
        Platform::EngineLog::Exception(ExceptionText(exception));
        CrashLogManager::Instance().AddCrashException(exception);
    } catch (...) {
    }
}

void BaseDebug::InstallEngineReporter(Platform::Engine& engine, std::function<void(const std::exception&)> then) {
    // LogException lets nothing escape, so `then` runs even when logging fails or Enable is off.
    engine.SetExceptionReporter([then = std::move(then)](const std::exception& exception) {
        LogException(exception);
        if (then)
            then(exception);
    });
}

}  // namespace Pellagon
