/*
 * Holds one Hall-of-Fame table row as plain values; Name has no Translate() accessor, unlike the
 * localised records, so readers get the stored text.
 */
#pragma once

#include "foundation/config/ConfColumns.h"

#include <string>

namespace Pellagon {

// A Hall-of-Fame figure.
struct ConfHofNpc : ConfigBase {
    int Id = 0;
    std::string Name;
    std::string TeamCode;
    int Age = 0;
    int Position = 0;
    std::string Icon;
    int Number = 0;           // shirt number
    std::string NumberColor;
    std::string BorderColor;
    int Country = 0;          // ConfCountryEnum value
};

// Names every field above, in declaration order.
CONF_COLUMNS(ConfHofNpc, Id, Name, TeamCode, Age, Position, Icon, Number, NumberColor, BorderColor, Country);

}  // namespace Pellagon
