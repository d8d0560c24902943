/*
 * Reads the season summary straight from the role's records, the ability manager and today's date,
 * and keeps no copy. Two results made at different times therefore give the same answers when
 * asked at the same moment, and the year used is the one at the time of the call.
 */
#include "career/results/SeasonPersonResult.h"

#include "career/GameLogic.h"
#include "state/FastLink.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"

namespace Pellagon {
namespace {

// The peak getters need a loaded role with a peak record, since neither pointer is tested here.
const Data::PeakMatchData& Peak() { return *FastLink::RoleData()->PeakMatchData; }

}  // namespace

Data::RoleStatData SeasonPersonResult::StatData() const {
    return FastLink::RoleMiniData()->GetStatData(FastLink::Today().Year());
}

int SeasonPersonResult::NowAvgAblityLevel() const { return GameLogic::AbilityMgr().GetAvgLevel(); }

int SeasonPersonResult::BeingAvgAbilityLevel() const { return FastLink::RoleData()->BeginSeasonAvgAbilityLevel(); }

Date SeasonPersonResult::PeakDate() const { return Peak().PeakDate; }

SeasonPersonResult::PeakVs SeasonPersonResult::PeakTeamVs() const {
    const auto& peak = Peak();
    return {peak.AwayTeam, peak.HomeTeam, peak.AwayScore, peak.HomeScore};
}

SeasonPersonResult::PeakPitcher SeasonPersonResult::PeakPitcherData() const {
    const auto& peak = Peak();
    return {peak.P_ER, peak.P_ERA, peak.P_SO, peak.P_BB, peak.P_H};
}

SeasonPersonResult::PeakBatter SeasonPersonResult::PeakBatterData() const {
    const auto& peak = Peak();
    return {peak.B_H, peak.B_AVG, peak.B_RBI, peak.B_OPS};
}

}  // namespace Pellagon
