#pragma once

#include "foundation/config/ConfColumns.h"

#include <string>

namespace Pellagon {

// The season cool-down of one age.
struct ConfMatchCD : ConfigBase {
    int Id = 0;
    std::string _seasonName;  // localisation key of SeasonName()
    std::string _cdName;      // localisation key of CdName()
    int CdTime = 0;           // length in seconds of real time
    bool CanClear = false;    // may be cleared with diamonds
    int Age = 0;              // the role's age the row applies to

    std::string SeasonName() const { return Translate(_seasonName); }
    std::string CdName() const { return Translate(_cdName); }
};

CONF_COLUMNS(ConfMatchCD, Id, _seasonName, _cdName, CdTime, CanClear, Age);

}  // namespace Pellagon
