/*
 * Looks up the clubs' configured divisions and settles on one for the pairing.
 */
#include "state/PlayoffVs.h"

#include <fmt/format.h>

#include "foundation/config/extensions/ConfClubExtensions.h"
#include "foundation/core/BaseDebug.h"
#include "state/StateTexts.h"

namespace Pellagon {

int PlayoffVs::AwayDivision() const { return ConfClubExtensions::Division(AwayTeam); }

int PlayoffVs::HomeDivision() const { return ConfClubExtensions::Division(HomeTeam); }

int PlayoffVs::Division() const {
    const int away = AwayDivision();
    // An open bye returns before the home lookup, as NONE is no club to look up. The visitor has
    // been looked up by then, so it must be set.
    if (HomeTeam == ConfTeamEnum::NONE)
        return away;
    const int home = HomeDivision();
    if (home != away)
        BaseDebug::LogWarning(fmt::format(StateTexts::LogPairingOfTwoDivisions, EnumToString(AwayTeam), away,
                                          EnumToString(HomeTeam), home));
    return away;
}

}  // namespace Pellagon
