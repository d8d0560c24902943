/*
 * Classifies competition ids by range and maps regional teams to their divisions.
 */
#include "foundation/rules/MatchUtil.h"

#include <fmt/format.h>

#include "foundation/core/BaseDebug.h"
#include "foundation/rules/RulesTexts.h"

namespace Pellagon {

bool MatchUtil::IsLeagueMatch(int matchId) {
    // Both ends count, so the league ids must stay together between CLB and MPB; an id added
    // between them becomes a league too.
    return matchId >= static_cast<int>(ConfMatchEnum::CLB) && matchId <= static_cast<int>(ConfMatchEnum::MPB);
}

ConfDivisionEnum MatchUtil::TeamRegion(ConfTeamEnum teamCode) {
    switch (teamCode) {
    case ConfTeamEnum::Z_AMERICA: return ConfDivisionEnum::AMERICA;
    case ConfTeamEnum::Z_EUROPE: return ConfDivisionEnum::EUROPE;
    case ConfTeamEnum::Z_ASIA: return ConfDivisionEnum::ASIA;
    case ConfTeamEnum::Z_OTHERREGION: return ConfDivisionEnum::OTHER_REGION;
    default:
        BaseDebug::LogError(fmt::format(RulesTexts::LogTeamWithoutRegion, EnumToString(teamCode)));
        // Callers get the value 0 and no exception, so the log is the only sign of a wrong team.
        return ConfDivisionEnum{};
    }
}

}  // namespace Pellagon
