/*
 * Gathers the figures for two season-end screens, one about the league and its awards, the other
 * about the player's own season. Both read the current career through FastLink when they are
 * constructed, so the role data must already describe the season being shown. The league side
 * passes what it read to a second constructor that takes plain values and orders the awards. The
 * personal side picks its statistics by the player's duty, then adds the ability rows.
 */
#include <algorithm>
#include <string>

#include "career/popups/PopProperties.h"
#include "foundation/config/ConfConst.h"
#include "state/FastLink.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"
#include "state/UserAbility.h"
#include "state/rules/GameUtil.h"

namespace Pellagon {
namespace {

std::string TodaysYear() { return std::to_string(FastLink::Today().Year()); }

ConfMatchEnum RoleLeague() {
    const auto summary = FastLink::RoleMiniData();
    return summary ? summary->matchId : ConfMatchEnum{};
}

// Awards of type 5 rank 0, of type 6 rank 1, every other 2.
int AwardRank(AwardTypeEnum type) {
    if (type == AwardTypeEnum::KingVardel)
        return 0;
    return type == AwardTypeEnum::KingQuarrin ? 1 : 2;
}

// The rows follow the order of the role's ability list, each pairing the level at the start of the
// season with the level now.
std::vector<DTOs::SeasonEndPersonalItemDto> AbilityRows(const Data::RoleData& role) {
    std::vector<DTOs::SeasonEndPersonalItemDto> rows;
    for (const UserAbility& ability : role.GetAbilityList()) {
        DTOs::SeasonEndPersonalItemDto row;
        // The casts come before the division so that the share keeps its fraction: an ability at
        // half the maximum gives 0.5, where whole-number division would give 0.
        row.SetData(ability.Id, role.GetBeginSeasonAbilityLevel(ability.Id), ability.Level,
                    float(ability.Level) / float(ConfConst::MAX_ABILITY_LEVEL));
        rows.push_back(row);
    }
    return rows;
}

}  // namespace

// A null result still yields the league and the year, with no champion and an empty award list.
SeasonEndTeamUIProperties::SeasonEndTeamUIProperties(const std::shared_ptr<SeasonSummaryResult>& result)
    : SeasonEndTeamUIProperties(RoleLeague(), TodaysYear(), result ? result->ChampionTeam : nullptr,
                                result ? result->AwardPlayers : std::vector<AwardPlayer>{}) {}

SeasonEndTeamUIProperties::SeasonEndTeamUIProperties(ConfMatchEnum league, std::string year,
                                                     std::shared_ptr<TeamData> champion, std::vector<AwardPlayer> awards)
    : League(league), Year(std::move(year)), ChampionTeamData(std::move(champion)),
      AwardPlayerList(SortAwards(std::move(awards))) {}

std::vector<AwardPlayer> SeasonEndTeamUIProperties::SortAwards(std::vector<AwardPlayer> awards) {
    // The sort has to be stable because all types other than 5 and 6 share rank 2 and must keep
    // their incoming order: A, 6, B, 5 becomes 5, 6, A, B.
    std::stable_sort(awards.begin(), awards.end(),
                     [](const AwardPlayer& a, const AwardPlayer& b) { return AwardRank(a.AwardType) < AwardRank(b.AwardType); });
    return awards;
}

SeasonEndPersonalUIProperties::SeasonEndPersonalUIProperties(const std::shared_ptr<SeasonPersonResult>& given) {
    const auto summary = FastLink::RoleMiniData();
    const auto role = FastLink::RoleData();
    // Without a role there is nothing to read, and Data keeps its initial values.
    if (!summary || !role)
        return;
    // Takes the place of a null argument, so the code below needs no further null checks. It lives
    // until the constructor ends, which keeps the reference valid.
    const auto ownRecord = std::make_shared<SeasonPersonResult>();
    const SeasonPersonResult& result = given ? *given : *ownRecord;
    const int year = FastLink::Today().Year();
    Data.SetDataTitle(std::to_string(year));
    const Data::RoleStatData stats = result.StatData();
    const int mvp = role->GetSingleMvp(year);
    // The duty is stored as a number, hence the comparison with EnumValue. If it is neither of the
    // two, the personal and peak statistics stay unset, while the title, the peak teams and the
    // abilities are still filled.
    const bool pitcher = summary->duty == EnumValue(PlayerDuty::PITCHER);
    const bool batter = summary->duty == EnumValue(PlayerDuty::BATTER);
    if (pitcher)
        Data.SetPersonalPitcher(stats.Era(), mvp, GameUtil::Outs2IpFormat(stats.Outs()), stats.WinCount(),
                                stats.LoseCount(), stats.SO(), stats.BB(), stats.WHIP(), stats.PHitted());
    else if (batter)
        Data.SetPersonalBatter(stats.AVG(), mvp, stats.G(), stats.HR(), stats.RBI(), stats.OBP(), stats.SB(), stats.BH());
    const SeasonPersonResult::PeakVs vs = result.PeakTeamVs();
    Data.SetPeakTeams(result.PeakDate(), vs.AwayTeam, vs.HomeTeam, vs.AwayScore, vs.HomeScore);
    if (pitcher) {
        const SeasonPersonResult::PeakPitcher peak = result.PeakPitcherData();
        Data.SetPeakPitcher(peak.ER, peak.ERA, peak.SO, peak.BB, peak.H);
    } else if (batter) {
        const SeasonPersonResult::PeakBatter peak = result.PeakBatterData();
        Data.SetPeakBatter(peak.H, peak.AVG, peak.RBI, peak.OPS);
    }
    Data.SetAbility(result.BeingAvgAbilityLevel(), result.NowAvgAblityLevel(), AbilityRows(*role));
}

}  // namespace Pellagon
