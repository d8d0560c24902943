// The queries on clubs, their players and coaches, leagues, divisions, groups, win-rate factors,
// countries and the role-creation templates.
#include "foundation/FoundationPorts.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/core/BaseDebug.h"

#include <algorithm>

namespace Pellagon {
namespace {

// The filter of the clubs of one competition.
auto OfCompetition(ConfMatchEnum matchId) {
    return [matchId](const ConfTeam& team) { return team.MatchId == EnumValue(matchId); };
}

}  // namespace

const ConfigManger::Rows<ConfTeam>& ConfigManger::GetAllTeams() const {
    return WholeTable<ConfTeam>();
}

ConfigManger::Rows<ConfTeam> ConfigManger::GetCLBTeams() const {
    return RowsWhere<ConfTeam>(OfCompetition(ConfMatchEnum::CLB));
}

ConfigManger::Rows<ConfTeam> ConfigManger::GetMiPBTeams() const {
    return RowsWhere<ConfTeam>(OfCompetition(ConfMatchEnum::MiPB));
}

ConfigManger::Rows<ConfTeam> ConfigManger::GetMPBTeams() const {
    return RowsWhere<ConfTeam>(OfCompetition(ConfMatchEnum::MPB));
}

ConfigManger::Rows<ConfTeam> ConfigManger::GetWbcTeams() const {
    return RowsWhere<ConfTeam>(OfCompetition(ConfMatchEnum::WBC));
}

ConfigManger::Rows<ConfTeam> ConfigManger::GetTeamsByDivision(int matchId, int division) const {
    return RowsWhere<ConfTeam>(
        [&](const ConfTeam& team) { return team.MatchId == matchId && team.Division == division; });
}

ConfigManger::Rows<ConfTeam> ConfigManger::GetConfTeamsByDivSorted(int matchId, int division) const {
    Rows<ConfTeam> teams = GetTeamsByDivision(matchId, division);
    std::stable_sort(teams.begin(), teams.end(),
                     [](const ConfRow<ConfTeam>& a, const ConfRow<ConfTeam>& b) { return a->Id < b->Id; });
    std::optional<int> myClub = FoundationPorts::LoadedRole.Get()->ClubId();
    if (!myClub)
        return teams;
    auto mine = std::find_if(teams.begin(), teams.end(),
                             [&](const ConfRow<ConfTeam>& team) { return team->Id == *myClub; });
    if (mine != teams.end())
        std::rotate(teams.begin(), mine, mine + 1);
    return teams;
}

ConfRow<ConfTeam> ConfigManger::GetConfTeamByID(int teamID) {
    std::lock_guard lock(_cacheLock);
    auto cached = _confTeamCache.find(teamID);
    if (cached != _confTeamCache.end())
        return cached->second;
    return _confTeamCache.emplace(teamID, ById<ConfTeam>(teamID)).first->second;
}

ConfRow<ConfTeamTier> ConfigManger::GetConfTeamTierByMatchId(int MatchId) const {
    return FirstWhere<ConfTeamTier>([&](const ConfTeamTier& tier) { return tier.MatchId == MatchId; });
}

ConfTeamEnum ConfigManger::GetMPBTeamByMiPBTeam(ConfTeamEnum teamCode) {
    std::vector<std::string> repeated;
    ConfTeamEnum parent = ConfTeamEnum::NONE;
    {
        std::lock_guard lock(_cacheLock);
        // Filled whole or not at all, so a bad name fails every call rather than leaving half a map.
        if (miPBTeamMPBTeamDic.empty()) {
            std::unordered_map<int, ConfTeamEnum> parents;
            for (const ConfRow<ConfMiPB2MPB>& row : WholeTable<ConfMiPB2MPB>()) {
                ConfTeamEnum mipb = EnumParse<ConfTeamEnum>(row->MipbTeam);
                ConfTeamEnum mpb = EnumParse<ConfTeamEnum>(row->MpbTeam);
                if (!parents.emplace(EnumValue(mipb), mpb).second)
                    repeated.push_back(row->MipbTeam);
            }
            miPBTeamMPBTeamDic = std::move(parents);
        }
        auto found = miPBTeamMPBTeamDic.find(EnumValue(teamCode));
        if (found != miPBTeamMPBTeamDic.end())
            parent = found->second;
    }
    // Logged outside the lock: a log sink may well read the configuration itself.
    for (const std::string& club : repeated)
        BaseDebug::LogError(fmt::format(ConfigTexts::LogMiPBTeamRepeated, club));
    return parent;
}

const ConfigManger::Rows<ConfPlayer>& ConfigManger::GetConfPlayerListByTeam(ConfTeamEnum teamCode) {
    std::string key = EnumToString(teamCode);
    std::lock_guard lock(_cacheLock);
    auto cached = _confTeamPlayerMap.find(key);
    if (cached != _confTeamPlayerMap.end())
        return cached->second;
    Rows<ConfPlayer> players = RowsWhere<ConfPlayer>([&](const ConfPlayer& player) { return player.TeamCode == key; });
    return _confTeamPlayerMap.emplace(std::move(key), std::move(players)).first->second;
}

ConfRow<ConfPlayer> ConfigManger::GetConfPlayerById(int id) {
    std::lock_guard lock(_cacheLock);
    if (_confPlayerMap.empty()) {
        for (const ConfRow<ConfPlayer>& player : WholeTable<ConfPlayer>())
            _confPlayerMap[player->Id] = player;
    }
    auto found = _confPlayerMap.find(id);
    return found == _confPlayerMap.end() ? nullptr : found->second;
}

ConfRow<ConfTeamCoach> ConfigManger::GetConfTeamCoachByTeamCode(ConfTeamEnum teamCode) const {
    std::string name = EnumToString(teamCode);
    return FirstWhereLocked<ConfTeamCoach>([&](const ConfTeamCoach& coach) { return coach.TeamCode == name; });
}

ConfRow<ConfTeamCoach> ConfigManger::GetConfTeamCoachById(int id) const {
    return ById<ConfTeamCoach>(id);
}

ConfRow<ConfTeamCoach> ConfigManger::ChangeClubCoach(int nowId) {
    for (const ConfRow<ConfTeamCoach>& coach : ShuffleRows<ConfTeamCoach>())
        if (coach->Id != nowId)
            return coach;
    return nullptr;
}

ConfRow<ConfMatch> ConfigManger::GetConfMatchById(int id) const {
    return ById<ConfMatch>(id);
}

ConfigManger::Rows<ConfDivision> ConfigManger::GetConfMatchDivisions(int matchId) const {
    return RowsWhere<ConfDivision>([&](const ConfDivision& division) { return division.MatchId == matchId; });
}

ConfRow<ConfDivision> ConfigManger::GetConfMatchDivisionById(int id) const {
    return FirstWhere<ConfDivision>([&](const ConfDivision& division) { return division.Id == id; });
}

ConfRow<ConfMPBGroup> ConfigManger::GetConfMPBGroupById(ConfMPBGroupEnum group) const {
    return ById<ConfMPBGroup>(EnumValue(group));
}

ConfRow<ConfBattleWLFactor> ConfigManger::GetConfBattleWLFactorById(int matchId, int atYear) const {
    Rows<ConfBattleWLFactor> factors =
        RowsWhere<ConfBattleWLFactor>([&](const ConfBattleWLFactor& factor) { return factor.MatchId == matchId; });
    if (factors.empty())
        return nullptr;
    if (atYear >= 0 && atYear < static_cast<int>(factors.size()))
        return factors[static_cast<std::size_t>(atYear)];
    return factors.back();
}

ConfigManger::Rows<ConfCountry> ConfigManger::GetConfCountriesForCreateRole() const {
    Rows<ConfCountry> countries = RowsWhere<ConfCountry>([](const ConfCountry& country) { return country.Createsort > 0; });
    std::stable_sort(countries.begin(), countries.end(), [](const ConfRow<ConfCountry>& a, const ConfRow<ConfCountry>& b) {
        return a->Createsort < b->Createsort;
    });
    return countries;
}

ConfRow<ConfCountry> ConfigManger::GetConfCountryById(ConfCountryEnum country) const {
    return ById<ConfCountry>(EnumValue(country));
}

ConfRow<ConfCountry> ConfigManger::GetConfCountryByCode(ConfCountryEnum countryCode) const {
    return FirstWhere<ConfCountry>([&](const ConfCountry& country) { return country.Id == EnumValue(countryCode); });
}

int ConfigManger::GetCountryRegion(ConfCountryEnum countryCode) const {
    ConfRow<ConfCountry> country = GetConfCountryById(countryCode);
    return country ? country->Region : 0;
}

ConfRow<ConfCountryTeam2Country> ConfigManger::GetTeam2CountryByTeamCode(ConfTeamEnum teamCode) const {
    std::string name = EnumToString(teamCode);
    return FirstWhere<ConfCountryTeam2Country>(
        [&](const ConfCountryTeam2Country& row) { return row.CountryTeam == name; });
}

const ConfigManger::Rows<ConfRoles>& ConfigManger::GetAllConfRoles() const {
    return WholeTable<ConfRoles>();
}

ConfRow<ConfRoles> ConfigManger::GetConfRolesById(int id) const {
    return ById<ConfRoles>(id);
}

const ConfigManger::Rows<ConfName>& ConfigManger::GetAllConfName() const {
    return WholeTable<ConfName>();
}

}  // namespace Pellagon
