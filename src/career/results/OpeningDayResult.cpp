/*
 * Turns the role's stored opening-day clubs into a pairing that starts at 0 to 0.
 */
#include "career/results/OpeningDayResult.h"

#include "state/FastLink.h"
#include "state/RoleData.h"

namespace Pellagon {

std::optional<TeamVs> OpeningDayResult::OpeningDayTeamVs() const {
    auto [away, home] = FastLink::RoleData()->OpeningDayMatchup;
    // Both sides must be NONE to count as nothing stored; one known club still gives a pairing.
    if (away == ConfTeamEnum::NONE && home == ConfTeamEnum::NONE)
        return std::nullopt;
    return TeamVs(away, home, 0, 0);
}

}  // namespace Pellagon
