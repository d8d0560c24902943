#pragma once

#include "foundation/config/CellList.h"
#include "foundation/config/ConfColumns.h"

#include <optional>
#include <string>

namespace Pellagon {

// One bonus of ordinary training.
struct ConfClubPlayerBonus : ConfigBase {
    int Id = 0;                          // ConfClubPlayerBonusEnum value
    std::string Code;
    std::string _name;                   // localisation key of Name()
    std::string Desc;
    std::optional<ListInt> AbilityList;  // the abilities the bonus raises
    int Duty = 0;                        // 1 pitcher, 2 batter

    std::string Name() const { return Translate(_name); }
};

CONF_COLUMNS(ConfClubPlayerBonus, Id, Code, _name, Desc, AbilityList, Duty);

}  // namespace Pellagon
