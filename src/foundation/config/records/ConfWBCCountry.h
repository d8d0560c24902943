#pragma once

#include "foundation/config/ConfColumns.h"

#include <string>

namespace Pellagon {

// A country of the world tournament.
struct ConfWBCCountry : ConfigBase {
    int Id = 0;
    std::string CountryCode;
    int Region = 0;
    float Prop = 0;
};

CONF_COLUMNS(ConfWBCCountry, Id, CountryCode, Region, Prop);

}  // namespace Pellagon
