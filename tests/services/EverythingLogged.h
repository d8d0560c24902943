#pragma once

#include "foundation/core/CrashLogManager.h"
#include "platform/CrashReporter.h"
#include "platform/EngineLog.h"

#include <string>
#include <vector>

namespace Pellagon::Testing {

// Every line of the engine log and the crash report, breadcrumbs and keys included.
inline std::vector<std::string> EverythingLogged() {
    std::vector<std::string> lines = Platform::EngineLog::RecentLines();
    for (const std::string& line : Platform::CrashReporter::LogLines())
        lines.push_back(line);
    for (const auto& [key, value] : Platform::CrashReporter::CustomKeys())
        lines.push_back(key + "=" + value);
    for (const std::string& crumb : CrashLogManager::Instance().LogList())
        lines.push_back(crumb);
    return lines;
}

}  // namespace Pellagon::Testing
