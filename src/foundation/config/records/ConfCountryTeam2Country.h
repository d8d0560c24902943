#pragma once

#include "foundation/config/ConfColumns.h"

#include <string>

namespace Pellagon {

// The country of a national team.
struct ConfCountryTeam2Country : ConfigBase {
    int Id = 0;
    std::string CountryTeam;  // ConfTeamEnum name of the national team
    std::string CountryCode;  // ConfCountryEnum name
};

CONF_COLUMNS(ConfCountryTeam2Country, Id, CountryTeam, CountryCode);

}  // namespace Pellagon
