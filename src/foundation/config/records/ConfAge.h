#pragma once

#include "foundation/config/ConfColumns.h"

#include <string>

namespace Pellagon {

// One age of the role.
struct ConfAge : ConfigBase {
    int Id = 0;
    int Age = 0;         // the highest Age of the table is the age past which the role retires
    int MaxLevel = 0;
    float Discount = 0;
};

CONF_COLUMNS(ConfAge, Id, Age, MaxLevel, Discount);

}  // namespace Pellagon
