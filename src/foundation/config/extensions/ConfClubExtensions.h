#pragma once

#include "foundation/config/ConfigTable.h"
#include "foundation/config/enums/ConfCountryEnum.h"
#include "foundation/config/enums/ConfDivisionEnum.h"
#include "foundation/config/enums/ConfTeamEnum.h"
#include "foundation/config/records/ConfDivision.h"
#include "foundation/config/records/ConfTeam.h"

#include <string>

namespace Pellagon::Platform::UI {
struct Sprite;
}

namespace Pellagon {

// A club's configured values read from its ConfTeamEnum value (the ConfTeam row id). The functions
// that read a column need a row: NONE and other values without one throw std::invalid_argument.
class ConfClubExtensions {
public:
    // The club's row, or nullptr.
    static ConfRow<ConfTeam> Config(ConfTeamEnum team);
    static int Division(ConfTeamEnum team);
    static int Division(int team) { return Division(static_cast<ConfTeamEnum>(team)); }
    static ConfDivisionEnum DivisionEnum(ConfTeamEnum team);
    // The row of the club's division, or nullptr.
    static ConfRow<ConfDivision> DivisionConfig(ConfTeamEnum team);
    static int Group(ConfTeamEnum team);
    static std::string FullName(ConfTeamEnum team);
    static std::string ShortName(ConfTeamEnum team);
    // The club's logo, by its code (no row needed).
    static const Platform::UI::Sprite& Logo(ConfTeamEnum team);
    // Whether it is the loaded role's club; false while no role is loaded.
    static bool IsMine(ConfTeamEnum team);
    // The country of the club's ConfCountryTeam2Country row; US with an error logged without one.
    static ConfCountryEnum Country(ConfTeamEnum team);
    // A club or national team drawn uniformly; never NONE, which has no row.
    static ConfTeamEnum GetRandomTeam();
};

}  // namespace Pellagon
