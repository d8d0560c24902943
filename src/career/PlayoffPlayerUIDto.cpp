/*
 * Builds the rows of the playoff-team screen from the bracket of the role's league. SetData fixes
 * the league and year first, then picks the loader for that league. The loaders turn pairings into
 * rows through TeamVsListToDataList and pass them to SetRows, which orders and stores them. The
 * row builder reads LeagueLevel and Year from the object, so both must be set before a loader
 * runs.
 */
#include "career/PlayoffPlayerUIDto.h"

#include <algorithm>

#include "career/GameLogic.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/extensions/ConfClubExtensions.h"
#include "state/FastLink.h"
#include "state/RoleMiniData.h"
#include "state/TeamWinData.h"
#include "state/rules/TeamUtil.h"

namespace Pellagon::DTOs {

bool PlayoffPlayerUIItemDto::IsUser() const {
    auto role = FastLink::RoleMiniData();
    return role && role->clubId == EnumValue(ConfTeamEnum);
}

void PlayoffPlayerUIDto::SetData() {
    // Without a role the league keeps its previous value, CLB on a fresh object.
    if (auto role = FastLink::RoleMiniData())
        LeagueLevel = role->leagueLevel;
    Year = FastLink::Today().Year();
    confDivisionList = ConfigManger::Instance().GetConfMatchDivisions(LeagueLevel);
    std::stable_sort(confDivisionList.begin(), confDivisionList.end(),
                     [](const auto& a, const auto& b) { return a->Id < b->Id; });
    switch (LeagueLevel) {
    case ConfMatchEnum::MPB:
        SetDataMPB();
        break;
    case ConfMatchEnum::MiPB:
        SetDataMiPB();
        break;
    case ConfMatchEnum::CLB:
        SetDataCLB();
        break;
    // Any other league leaves the rows already held untouched.
    default:
        break;
    }
}

void PlayoffPlayerUIDto::SetDataCLB() {
    TeamUtil::PlayoffBracket bracket = TeamUtil::GetPlayoffBracket(LeagueLevel);
    // A bracket with no first round yet counts as an empty list, which clears the rows.
    SetRows(TeamVsListToDataList(bracket.r1List.value_or(TeamUtil::TeamVsList{})));
}

void PlayoffPlayerUIDto::SetDataMiPB() { SetDataCLB(); }

void PlayoffPlayerUIDto::SetDataMPB() {
    TeamUtil::PlayoffBracket bracket = TeamUtil::GetPlayoffBracket(LeagueLevel);
    std::vector<PlayoffPlayerUIItemDto> rows = TeamVsListToDataList(bracket.r1List.value_or(TeamUtil::TeamVsList{}));
    std::vector<PlayoffPlayerUIItemDto> waiting =
        TeamVsListToDataList(bracket.r2List.value_or(TeamUtil::TeamVsList{}));
    // The order of appending matters little, since SetRows sorts both rounds together.
    rows.insert(rows.end(), waiting.begin(), waiting.end());
    SetRows(std::move(rows));
}

std::vector<PlayoffPlayerUIItemDto> PlayoffPlayerUIDto::TeamVsListToDataList(
    const std::vector<TeamVs>& pairings) const {
    std::vector<PlayoffPlayerUIItemDto> rows;
    auto add = [&](Pellagon::ConfTeamEnum team, int seed) {
        // An undecided side of a pairing is dropped here, so a second-round pairing with one known
        // club gives one row.
        if (team == Pellagon::ConfTeamEnum::NONE)
            return;
        auto record = GameLogic::GameMgr().FindTeamWinData(LeagueLevel, Year, EnumValue(team));
        PlayoffPlayerUIItemDto& row = rows.emplace_back();
        row.SetData(team, record ? record->Wins : 0, record ? record->Losses : 0, seed);
    };
    for (const TeamVs& vs : pairings) {
        add(vs.AwayTeam, vs.AwaySeed);
        add(vs.HomeTeam, vs.HomeSeed);
    }
    return rows;
}

// Division outranks seed: seed 3 of division 1 comes before seed 1 of division 2. The stable sort
// keeps pairing order for equal division and seed.
void PlayoffPlayerUIDto::SetRows(std::vector<PlayoffPlayerUIItemDto> rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const PlayoffPlayerUIItemDto& a, const PlayoffPlayerUIItemDto& b) {
        const int divisionA = ConfClubExtensions::Division(a.ConfTeamEnum);
        const int divisionB = ConfClubExtensions::Division(b.ConfTeamEnum);
        if (divisionA != divisionB)
            return divisionA < divisionB;
        return a.Seed < b.Seed;
    });
    itemDataList = std::move(rows);
}

}  // namespace Pellagon::DTOs
