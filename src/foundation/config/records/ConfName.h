#pragma once

#include "foundation/config/ConfColumns.h"

#include <string>

namespace Pellagon {

// One entry of the random name pool.
struct ConfName : ConfigBase {
    int Id = 0;
    std::string FirstName;
    std::string LastName;
};

CONF_COLUMNS(ConfName, Id, FirstName, LastName);

}  // namespace Pellagon
