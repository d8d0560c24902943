#pragma once

#include "foundation/config/ConfColumns.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/ConfigTexts.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/core/SceneSingleton.h"
#include "platform/Routine.h"

#include <fmt/format.h>

#include <string>

namespace Pellagon {

// Fills the configuration registry at start-up, one table per frame, in the order of ConfTables. The
// start-up object runs LoadConf and waits for it to end.
class AutoLoadConf : public SceneSingleton<AutoLoadConf> {
public:
    Platform::Routine LoadConf();

    // Registers T's table, then waits one frame.
    template <ConfRecord T>
    static Platform::Routine LoadConfig(std::string tableName = std::string(ConfTableName<T>())) {
        BaseDebug::Log(fmt::format(ConfigTexts::LogTableLoading, tableName));
        ConfigManger::Instance().LoadTable<T>(tableName);
        co_await Platform::NextFrame{};
    }
};

}  // namespace Pellagon
