#pragma once

#include "foundation/config/ConfColumns.h"

#include <string>

namespace Pellagon {

// One country.
struct ConfCountry : ConfigBase {
    int Id = 0;            // ConfCountryEnum value
    std::string Code;
    std::string _name;     // localisation key of Name()
    int Region = 0;
    int Createsort = 0;    // above 0: offered at role creation, in ascending order
    std::string TeamCode;  // ConfTeamEnum name of the country's national team

    std::string Name() const { return Translate(_name); }
};

CONF_COLUMNS(ConfCountry, Id, Code, _name, Region, Createsort, TeamCode);

}  // namespace Pellagon
