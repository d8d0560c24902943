#include "foundation/config/AutoLoadConf.h"

#include "foundation/config/ConfTableLoads.h"

namespace Pellagon {

Platform::Routine AutoLoadConf::LoadConf() {
    for (const ConfTableLoad& table : ConfTableLoads())
        co_await table.load(std::string(table.tableName));
}

}  // namespace Pellagon
