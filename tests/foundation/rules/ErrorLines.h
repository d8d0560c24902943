#pragma once

#include "platform/EngineLog.h"

namespace Pellagon::Testing {

// Error lines in the engine log since it was last cleared.
inline int RecentErrorLines() {
    int n = 0;
    for (const auto& line : Platform::EngineLog::RecentLines())
        n += line.rfind("error", 0) == 0;
    return n;
}

}  // namespace Pellagon::Testing
