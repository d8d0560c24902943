/*
 * Fills the parts of the season-end data that depend on the loaded role. The base constructor
 * reads the division from the role's summary, and the MiPB one then adds the qualifiers from the
 * role's record.
 */
#include "career/popups/LRegularEndUIProperties.h"

#include "state/FastLink.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"

namespace Pellagon {

LRegularEndUIProperties::LRegularEndUIProperties(Date fightDate, ConfMatchEnum league)
    : FightDate(fightDate), League(league) {
    if (auto summary = FastLink::RoleMiniData())
        MyDivision = summary->Division();
}

LRegularEndMiPBUIProperties::LRegularEndMiPBUIProperties(Date fightDate, std::vector<TeamRankData> sortedRankList,
                                                         UIType uiType)
    : LRegularEndUIProperties(fightDate, ConfMatchEnum::MiPB), UiType(uiType), SortedRankList(std::move(sortedRankList)) {
    // The record is tested apart from the summary, so either can be missing without the other's
    // value being lost.
    if (auto role = FastLink::RoleData())
        AllPQTeamList = role->GetHalfRegularTopTeams();
}

}  // namespace Pellagon
