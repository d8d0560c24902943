#pragma once

#include <string>

#include "foundation/config/ConfTableLoads.h"
#include "platform/Routine.h"

namespace Pellagon::Testing {

// Registers every configuration table as shipped; a table already registered is kept. The game's
// start-up load of each table, run to its end at once: the loading code of every record type is
// compiled in the game's own units, not again here.
inline void UseShippedTables() {
    const Platform::FrameTime next{.frame = Platform::Routine::CurrentFrame() + 1};
    for (const ConfTableLoad& table : ConfTableLoads()) {
        Platform::Routine load = table.load(std::string(table.tableName));
        while (!load.Step(next)) {
        }
    }
}

}  // namespace Pellagon::Testing
