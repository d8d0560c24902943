/*
 * Lays out a tournament as the lines of a result screen: groups, two knockout lists, semi-finals,
 * final and winner. One constructor finds the match being played through the current role, the
 * other is handed it, and both leave the work to Build. Build resets each line before filling it,
 * so a stage without pairings shows up as empty. From the knockouts on, opponents stand next to
 * each other in a list, away side first.
 */
#include "career/CareerTexts.h"
#include "career/popups/PopProperties.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/core/BaseDebug.h"
#include "state/FastLink.h"
#include "state/RoleData.h"
#include "state/rules/TeamUtil.h"

#include <fmt/format.h>

namespace Pellagon {
namespace {

using Side = WBCResultUIProperties::Side;

// Away then home, each with its own wins and the other's.
void AddPairings(std::vector<Side>& list, const std::vector<WBCVs>& pairings) {
    for (const WBCVs& vs : pairings) {
        // A pairing won 3 to 1 by the away team gives the away side 3 and 1, then the home side 1
        // and 3.
        list.push_back({TeamUtil::TeamCode2CountryCode(vs.AwayTeam), vs.AwayWinCount, vs.HomeWinCount});
        list.push_back({TeamUtil::TeamCode2CountryCode(vs.HomeTeam), vs.HomeWinCount, vs.AwayWinCount});
    }
}

}  // namespace

WBCResultUIProperties::WBCResultUIProperties(std::shared_ptr<BattleResult> result)
    : BattlePopProperties(std::move(result)) {
    // Keeps two lists in the second line even when no match is found and Build is not reached, the
    // same shape that Build produces.
    line2Data.resize(2);
    const auto role = FastLink::RoleData();
    auto match = role ? std::dynamic_pointer_cast<WBCMatch>(role->matchData().GetPlayingWBCMatch()) : nullptr;
    if (!match) {
        BaseDebug::LogError(fmt::format(CareerTexts::LogNoPlayingTournament, "WBCResultUIProperties", "WBC"));
        return;
    }
    Build(*match);
}

WBCResultUIProperties::WBCResultUIProperties(std::shared_ptr<BattleResult> result, const WBCMatch& match)
    : BattlePopProperties(std::move(result)) {
    Build(match);
}

void WBCResultUIProperties::Build(const WBCMatch& match) {
    line1Data.clear();
    std::vector<const WBCGroup*> groups;
    for (const WBCGroup& group : match.GetGroupList())
        groups.push_back(&group);
    // Sorting pointers leaves the order inside the const match untouched and copies no group.
    std::stable_sort(groups.begin(), groups.end(), [](auto* a, auto* b) { return a->Group < b->Group; });
    for (const WBCGroup* group : groups) {
        std::vector<Side>& list = line1Data.emplace_back();
        for (ConfTeamEnum team : group->GetTeams()) {
            const ConfCountryEnum country = TeamUtil::TeamCode2CountryCode(team);
            // A team whose country has no configuration is logged and left out, so a list can be
            // shorter than its group.
            if (!ConfigManger::Instance().GetConfCountryByCode(country)) {
                BaseDebug::LogError(fmt::format(CareerTexts::LogWBCSideWithoutCountry, EnumToString(team),
                                                EnumValue(country)));
                continue;
            }
            Side side{country};
            group->GetWinLoseCount(side.winCount, side.loseCount, team);
            list.push_back(side);
        }
    }

    line2Data.assign(2, {});
    // Both stay null unless GetSingleKnockout sets them, and the two lists are filled only when
    // both are present.
    const std::vector<WBCVs>* first = nullptr;
    const std::vector<WBCVs>* second = nullptr;
    match.GetSingleKnockout(first, second);
    if (first && second) {
        AddPairings(line2Data[0], *first);
        AddPairings(line2Data[1], *second);
    }

    line3Data.clear();
    // The list is added only when there are pairings, so the line holds no list at all rather than
    // an empty one.
    if (!match.GetSemiFinalList().empty())
        AddPairings(line3Data.emplace_back(), match.GetSemiFinalList());

    line4Data.clear();
    // Cleared before the early returns below, so that no winner from an earlier build can remain.
    line5Data.reset();
    const std::vector<WBCVs>& final = match.GetFinalList();
    if (final.empty())
        return;
    AddPairings(line4Data.emplace_back(), final);
    const WBCVs& deciding = final.front();
    // Until one side of the first final pairing has a win, the line for the winner has no value.
    if (deciding.AwayWinCount < 1 && deciding.HomeWinCount < 1)
        return;
    const bool away = deciding.AwayWinCount > deciding.HomeWinCount;
    // The winner's own count comes first: a final with 0 away wins and 1 home win gives the home
    // country with 1 and 0.
    line5Data = away ? Side{TeamUtil::TeamCode2CountryCode(deciding.AwayTeam), deciding.AwayWinCount, deciding.HomeWinCount}
                     : Side{TeamUtil::TeamCode2CountryCode(deciding.HomeTeam), deciding.HomeWinCount, deciding.AwayWinCount};
}

}  // namespace Pellagon
