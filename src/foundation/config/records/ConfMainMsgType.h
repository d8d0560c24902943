#pragma once

#include "foundation/config/ConfColumns.h"

#include <string>

namespace Pellagon {

// One kind of main-screen message.
struct ConfMainMsgType : ConfigBase {
    int Id = 0;               // ConfMainMsgTypeEnum value
    std::string Code;
    std::string Icon;         // icon of messages of this kind
    int ExpireDays = 0;       // days after its creation a message expires
    bool IsFunction = false;
};

CONF_COLUMNS(ConfMainMsgType, Id, Code, Icon, ExpireDays, IsFunction);

}  // namespace Pellagon
