/*
 * Supplies the brackets with the year, the test for the role's club and the clubs of a league's
 * first round.
 */
#include "career/popups/PlayoffSpiderData.h"

#include "foundation/config/extensions/ConfClubExtensions.h"
#include "state/FastLink.h"
#include "state/rules/TeamUtil.h"

namespace Pellagon {

std::string PlayoffSpiderData::ThisYear() { return std::to_string(FastLink::Today().Year()); }

bool PlayoffSpiderData::IsMine(ConfTeamEnum club) { return ConfClubExtensions::IsMine(club); }

std::vector<ConfTeamEnum> PlayoffSpiderData::FirstRoundClubs(ConfMatchEnum league) {
    std::vector<ConfTeamEnum> clubs;
    // A bracket without a first round gives no clubs, for which PreviewFirstRound returns nothing.
    for (const TeamVs& vs : TeamUtil::GetPlayoffBracket(league).r1List.value_or(TeamUtil::TeamVsList{}))
        clubs.insert(clubs.end(), {vs.AwayTeam, vs.HomeTeam});
    return clubs;
}

}  // namespace Pellagon
