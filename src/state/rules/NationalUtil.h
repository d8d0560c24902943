#pragma once

#include <array>

#include "foundation/config/enums/ConfCountryEnum.h"
#include "foundation/config/enums/ConfMatchEnum.h"
#include "foundation/config/enums/ConfTeamEnum.h"
#include "state/Date.h"

namespace Pellagon {

// The national-team rules: which competitions are national, who is a member, the CBC's regional
// teams and the years of the two tournaments.
class NationalUtil {
public:
    static bool IsLeagueMatch(ConfMatchEnum matchId);
    static bool IsNationalMatch(ConfMatchEnum matchId);
    // A member from the day he joined through 349 days later.
    static bool HasUserAttendedToNational(const Date& joinDate, const Date& today);
    static const std::array<ConfTeamEnum, 4>& GetCBCTeamList();
    // The regional team of a region; any region but Europe, Asia and the other region is America.
    static ConfTeamEnum RegionToCBCTeam(int region);
    // The national team of the country's row; NONE for a country without a row or a team, and
    // std::invalid_argument for a team text that is no club.
    static ConfTeamEnum CountryToTeamCode(ConfCountryEnum country);
    // Only a top-league role: the CBC in years divisible by 4, the WBC two years later.
    static bool IsTrigNationalMatch(ConfMatchEnum matchId);
};

}  // namespace Pellagon
