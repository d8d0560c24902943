#pragma once

#include "foundation/config/ConfRow.h"
#include "foundation/config/enums/ConfCountryEnum.h"
#include "foundation/config/enums/ConfMPBGroupEnum.h"
#include "foundation/config/enums/ConfMatchEnum.h"
#include "foundation/config/enums/ConfTeamEnum.h"

#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Pellagon {

class ConfigManger;
struct ConfBattleWLFactor;
struct ConfCountry;
struct ConfCountryTeam2Country;
struct ConfDivision;
struct ConfMPBGroup;
struct ConfMatch;
struct ConfName;
struct ConfPlayer;
struct ConfRoles;
struct ConfTeam;
struct ConfTeamCoach;
struct ConfTeamTier;

// Clubs, players, coaches, leagues, divisions, groups, win-rate factors, countries and the
// role-creation templates: a query family of ConfigManger (whose header states the rules all
// families share), reached as ConfigManger::Instance().GetX(...). The rows are returned by record
// type only; a unit that reads them includes their record headers.
class ConfigMangerClubs {
public:
    const ConfRows<ConfTeam>& GetAllTeams() const;
    ConfRows<ConfTeam> GetCLBTeams() const;
    ConfRows<ConfTeam> GetMiPBTeams() const;
    ConfRows<ConfTeam> GetMPBTeams() const;
    ConfRows<ConfTeam> GetWbcTeams() const;
    ConfRows<ConfTeam> GetTeamsByDivision(int matchId, int division) const;
    ConfRows<ConfTeam> GetTeamsByDivision(ConfMatchEnum matchId, int division) const {
        return GetTeamsByDivision(EnumValue(matchId), division);
    }
    // Sorted by id, then the loaded role's club moved to the front; only sorted while no role is
    // loaded.
    ConfRows<ConfTeam> GetConfTeamsByDivSorted(int matchId, int division) const;
    // Cached by id; a miss is remembered too.
    ConfRow<ConfTeam> GetConfTeamByID(int teamID);
    ConfRow<ConfTeam> GetConfTeamByID(ConfTeamEnum teamID) { return GetConfTeamByID(EnumValue(teamID)); }
    ConfRow<ConfTeam> GetConfTeamByCode(ConfTeamEnum teamCode) { return GetConfTeamByID(teamCode); }
    ConfRow<ConfTeam> GetConfTeamByCode(int teamCode) { return GetConfTeamByID(teamCode); }
    ConfRow<ConfTeamTier> GetConfTeamTierByMatchId(int MatchId) const;
    // The parent top-league club of a second-league club, or NONE.
    ConfTeamEnum GetMPBTeamByMiPBTeam(ConfTeamEnum teamCode);
    // Cached per club: the same list object on every call.
    const ConfRows<ConfPlayer>& GetConfPlayerListByTeam(ConfTeamEnum teamCode);
    // Of several rows with one id the last wins.
    ConfRow<ConfPlayer> GetConfPlayerById(int id);
    ConfRow<ConfTeamCoach> GetConfTeamCoachByTeamCode(ConfTeamEnum teamCode) const;
    ConfRow<ConfTeamCoach> GetConfTeamCoachById(int id) const;
    // Shuffles the coach table, then its first coach whose id is not nowId; nullptr when none.
    ConfRow<ConfTeamCoach> ChangeClubCoach(int nowId);
    ConfRow<ConfMatch> GetConfMatchById(int id) const;
    ConfRow<ConfMatch> GetConfMatchById(ConfMatchEnum id) const { return GetConfMatchById(EnumValue(id)); }
    ConfRows<ConfDivision> GetConfMatchDivisions(int matchId) const;
    ConfRows<ConfDivision> GetConfMatchDivisions(ConfMatchEnum matchId) const {
        return GetConfMatchDivisions(EnumValue(matchId));
    }
    ConfRow<ConfDivision> GetConfMatchDivisionById(int id) const;
    ConfRow<ConfMPBGroup> GetConfMPBGroupById(ConfMPBGroupEnum group) const;
    // The league's row at position atYear; its last row when atYear is negative or past the end.
    ConfRow<ConfBattleWLFactor> GetConfBattleWLFactorById(int matchId, int atYear) const;
    ConfRows<ConfCountry> GetConfCountriesForCreateRole() const;
    ConfRow<ConfCountry> GetConfCountryById(ConfCountryEnum country) const;
    ConfRow<ConfCountry> GetConfCountryByCode(ConfCountryEnum countryCode) const;
    // 0 when the country has no row.
    int GetCountryRegion(ConfCountryEnum countryCode) const;
    ConfRow<ConfCountryTeam2Country> GetTeam2CountryByTeamCode(ConfTeamEnum teamCode) const;
    const ConfRows<ConfRoles>& GetAllConfRoles() const;
    ConfRow<ConfRoles> GetConfRolesById(int id) const;
    const ConfRows<ConfName>& GetAllConfName() const;

protected:
    ConfigMangerClubs() = default;
    ~ConfigMangerClubs() = default;

private:
    const ConfigManger& Config() const;
    ConfigManger& Config();

    // Lazy caches (see ConfigManger.h), locked against the round's worker thread.
    std::unordered_map<std::string, ConfRows<ConfPlayer>> _confTeamPlayerMap;
    std::unordered_map<int, ConfRow<ConfPlayer>> _confPlayerMap;
    std::unordered_map<int, ConfRow<ConfTeam>> _confTeamCache;
    std::unordered_map<int, ConfTeamEnum> miPBTeamMPBTeamDic;
    mutable std::mutex _cacheLock;
};

}  // namespace Pellagon
