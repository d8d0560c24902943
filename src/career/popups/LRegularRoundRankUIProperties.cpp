/*
 * Gathers the standings to show after a match day. The date and league come from the battle
 * result, the rows from the shared battle manager and the division from the role's summary.
 */
#include "career/popups/LRegularRoundRankUIProperties.h"

#include <fmt/format.h>

#include <stdexcept>

#include "career/CareerTexts.h"
#include "competitions/BattleManager.h"
#include "state/FastLink.h"
#include "state/RoleMiniData.h"

namespace Pellagon {

LRegularRoundRankUIProperties::LRegularRoundRankUIProperties(const BattleResult& result) {
    if (!result.BattleData || !result.MatchSchedule)
        throw std::invalid_argument(fmt::format(CareerTexts::LogRoundRecordNoDay, "LRegularRoundRankUIProperties"));
    FightDate = result.MatchSchedule->startDate;
    League = result.MatchId();
    // The rows are not part of result, so they are the ones the manager gives at the moment of
    // construction.
    TeamRankDataList = Battle::BattleManager::Instance().GetTeamRankDatas();
    auto summary = FastLink::RoleMiniData();
    MyDivision = summary ? summary->Division() : 0;
}

}  // namespace Pellagon
