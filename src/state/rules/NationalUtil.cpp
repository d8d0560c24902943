/*
 * Answers questions about the national tournaments: which competitions count as national, how long
 * a membership lasts, which team a region or country maps to and in which years a tournament is
 * due. Only IsTrigNationalMatch reads the loaded role; the others work from their arguments and
 * the config tables.
 */
#include "state/rules/NationalUtil.h"

#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfCountry.h"
#include "foundation/rules/MatchUtil.h"
#include "state/FastLink.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"
#include "state/rules/TeamUtil.h"

namespace Pellagon {
namespace {

// Days a membership lasts, counted from the joining date.
constexpr int MembershipDays = 350;

}  // namespace

bool NationalUtil::IsLeagueMatch(ConfMatchEnum matchId) { return MatchUtil::IsLeagueMatch(matchId); }

bool NationalUtil::IsNationalMatch(ConfMatchEnum matchId) {
    return matchId == ConfMatchEnum::CBC || matchId == ConfMatchEnum::WBC;
}

// The comparison is strict: 349 days after joining still counts, 350 days after no longer does.
bool NationalUtil::HasUserAttendedToNational(const Date& joinDate, const Date& today) {
    return joinDate.AddDays(MembershipDays) > today;
}

// The array is static, so the returned reference stays valid for the whole run.
const std::array<ConfTeamEnum, 4>& NationalUtil::GetCBCTeamList() {
    static constexpr std::array<ConfTeamEnum, 4> teams{ConfTeamEnum::Z_AMERICA, ConfTeamEnum::Z_EUROPE,
                                                       ConfTeamEnum::Z_ASIA, ConfTeamEnum::Z_OTHERREGION};
    return teams;
}

// The region number is itself the team's enum value. Anything outside the range from Z_EUROPE to
// Z_OTHERREGION falls back to Z_AMERICA, so the caller always gets a team.
ConfTeamEnum NationalUtil::RegionToCBCTeam(int region) {
    if (region >= EnumValue(ConfTeamEnum::Z_EUROPE) && region <= EnumValue(ConfTeamEnum::Z_OTHERREGION))
        return static_cast<ConfTeamEnum>(region);
    return ConfTeamEnum::Z_AMERICA;
}

ConfTeamEnum NationalUtil::CountryToTeamCode(ConfCountryEnum country) {
    ConfRow<ConfCountry> row = ConfigManger::Instance().GetConfCountryByCode(country);
    // A country without a row or without a team code has no team, which is no error here.
    if (!row || row->TeamCode.empty())
        return ConfTeamEnum::NONE;
    return TeamUtil::Str2TeamEnum(row->TeamCode);
}

bool NationalUtil::IsTrigNationalMatch(ConfMatchEnum matchId) {
    auto summary = FastLink::RoleMiniData();
    auto role = FastLink::RoleData();
    // Without a loaded role the answer is false, not an exception. The role must also be in the
    // MPB.
    if (!summary || !role || summary->leagueLevel != ConfMatchEnum::MPB)
        return false;
    // The tournaments alternate every two years: 2024 leaves 0 and is a CBC year, 2026 leaves 2
    // and is a WBC year; odd years have neither.
    int yearInCycle = role->today.Year() % 4;
    return (matchId == ConfMatchEnum::CBC && yearInCycle == 0) || (matchId == ConfMatchEnum::WBC && yearInCycle == 2);
}

}  // namespace Pellagon
