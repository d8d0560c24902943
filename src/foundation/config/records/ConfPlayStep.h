#pragma once

#include "foundation/config/ConfColumns.h"

#include <string>

namespace Pellagon {

// The texts of one kind of key step of a game.
struct ConfPlayStep : ConfigBase {
    int Id = 0;
    std::string StepType;  // the key-step type; rows are found by it
    std::string Name;      // text key
    std::string Desc;      // text key
};

CONF_COLUMNS(ConfPlayStep, Id, StepType, Name, Desc);

}  // namespace Pellagon
