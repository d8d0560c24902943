/*
 * Pairs a numeric id with an optional position name.
 */
#pragma once

#include "foundation/config/ConfColumns.h"
#include "foundation/config/StringEnum.h"

#include <optional>
#include <string>

namespace Pellagon {

// One position.
struct ConfPosition : ConfigBase {
    int Id = 0;
    // Empty by default, so test it before dereferencing.
    std::optional<StringEnum> posName;
};

CONF_COLUMNS(ConfPosition, Id, posName);

}  // namespace Pellagon
