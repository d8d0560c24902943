#include "state/TeamVs.h"

#include "foundation/config/extensions/ConfClubExtensions.h"

namespace Pellagon {

int TeamVs::AwayDivision() const { return ConfClubExtensions::Division(AwayTeam); }

int TeamVs::HomeDivision() const { return ConfClubExtensions::Division(HomeTeam); }

}  // namespace Pellagon
