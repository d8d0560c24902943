/*
 * Lets a test ask what was written to the engine log, which is one log for the whole process.
 * Construction turns stderr off and empties the recent lines, and destruction turns stderr on
 * again. The queries filter the log's own recent lines at the moment of the call, so the object
 * stores nothing itself, and clearing through one capture clears for every other.
 */
#pragma once

#include "platform/EngineLog.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace Pellagon::Testing {

// Collects what the code under test logs (engine log lines "<level>: <text>"), with stderr quiet.
class ConfigLogCapture {
public:
    ConfigLogCapture() {
        Platform::EngineLog::SetStderrEnabled(false);
        Platform::EngineLog::ClearRecent();
    }
    ~ConfigLogCapture() { Platform::EngineLog::SetStderrEnabled(true); }
    ConfigLogCapture(const ConfigLogCapture&) = delete;
    ConfigLogCapture& operator=(const ConfigLogCapture&) = delete;

    void Clear() { Platform::EngineLog::ClearRecent(); }

    std::vector<std::string> Errors() const { return Lines("error: "); }

    // The logged lines of a level ("error: ", "warning: ") that hold every given piece.
    std::size_t Count(std::string_view level, std::initializer_list<std::string_view> pieces) const {
        const std::vector<std::string> lines = Lines(level);
        return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            // With no pieces this holds for every line, so the result is then the number of lines
            // of that level.
            return std::all_of(pieces.begin(), pieces.end(),
                               [&](std::string_view piece) { return line.find(piece) != std::string::npos; });
        }));
    }
    bool Logged(std::string_view level, std::initializer_list<std::string_view> pieces) const {
        return Count(level, pieces) > 0;
    }

private:
    static std::vector<std::string> Lines(std::string_view level) {
        std::vector<std::string> lines;
        // The level is compared as a plain prefix: an empty one matches every line, and "error: "
        // needs its colon and space to match.
        for (const std::string& line : Platform::EngineLog::RecentLines())
            if (line.starts_with(level))
                lines.push_back(line);
        return lines;
    }
};

}  // namespace Pellagon::Testing
