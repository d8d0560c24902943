#pragma once

#include "foundation/config/CellList.h"
#include "foundation/config/ConfColumns.h"

#include <optional>
#include <string>

namespace Pellagon {

// One ability of the role.
struct ConfAbility : ConfigBase {
    int Id = 0;                                 // ConfAbilityEnum value
    std::string Code;
    std::optional<ListString> Positons;         // position codes the ability belongs to
    std::string _name;                          // localisation key of Name()
    std::string _shortName;                     // localisation key of ShortName()
    std::string _desc;                          // localisation key of Desc()
    std::optional<ListInt> Hexagonratios;       // shares in the radar axes
    std::optional<ListInt> PitcerBatttleattrs;  // battle attributes it raises for a pitcher
    std::optional<ListInt> BatterBattleattrs;   // the same for a batter

    std::string Name() const { return Translate(_name); }
    std::string ShortName() const { return Translate(_shortName); }
    std::string Desc() const { return Translate(_desc); }
};

CONF_COLUMNS(ConfAbility, Id, Code, Positons, _name, _shortName, _desc, Hexagonratios,
    PitcerBatttleattrs, BatterBattleattrs);

}  // namespace Pellagon
