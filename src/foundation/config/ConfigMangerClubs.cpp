// The queries on clubs, their players and coaches, leagues, divisions, groups, win-rate factors,
// countries and the role-creation templates.
#include "foundation/config/ConfigMangerClubs.h"

#include "foundation/FoundationPorts.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfBattleWLFactor.h"
#include "foundation/config/records/ConfCountry.h"
#include "foundation/config/records/ConfCountryTeam2Country.h"
#include "foundation/config/records/ConfDivision.h"
#include "foundation/config/records/ConfMPBGroup.h"
#include "foundation/config/records/ConfMatch.h"
#include "foundation/config/records/ConfMiPB2MPB.h"
#include "foundation/config/records/ConfName.h"
#include "foundation/config/records/ConfPlayer.h"
#include "foundation/config/records/ConfRoles.h"
#include "foundation/config/records/ConfTeam.h"
#include "foundation/config/records/ConfTeamCoach.h"
#include "foundation/config/records/ConfTeamTier.h"
#include "foundation/core/BaseDebug.h"

#include <algorithm>

namespace Pellagon {
namespace {

// The filter of the clubs of one competition.
auto OfCompetition(ConfMatchEnum matchId) {
    // Captured by value because the filter is returned and runs after this function's parameter
    // has ceased to exist.
    return [matchId](const ConfTeam& team) { return team.MatchId == EnumValue(matchId); };
}

}  // namespace

const ConfigManger& ConfigMangerClubs::Config() const {
    // A compile-time downcast without a run-time check. It relies on this family being only a base
    // part of ConfigManger, as its protected constructor and destructor are meant to keep it.
    return static_cast<const ConfigManger&>(*this);
}

ConfigManger& ConfigMangerClubs::Config() {
    return static_cast<ConfigManger&>(*this);
}

const ConfRows<ConfTeam>& ConfigMangerClubs::GetAllTeams() const {
    return Config().WholeTable<ConfTeam>();
}

ConfRows<ConfTeam> ConfigMangerClubs::GetCLBTeams() const {
    return Config().RowsWhere<ConfTeam>(OfCompetition(ConfMatchEnum::CLB));
}

ConfRows<ConfTeam> ConfigMangerClubs::GetMiPBTeams() const {
    return Config().RowsWhere<ConfTeam>(OfCompetition(ConfMatchEnum::MiPB));
}

ConfRows<ConfTeam> ConfigMangerClubs::GetMPBTeams() const {
    return Config().RowsWhere<ConfTeam>(OfCompetition(ConfMatchEnum::MPB));
}

ConfRows<ConfTeam> ConfigMangerClubs::GetWbcTeams() const {
    return Config().RowsWhere<ConfTeam>(OfCompetition(ConfMatchEnum::WBC));
}

ConfRows<ConfTeam> ConfigMangerClubs::GetTeamsByDivision(int matchId, int division) const {
    return Config().RowsWhere<ConfTeam>(
        [&](const ConfTeam& team) { return team.MatchId == matchId && team.Division == division; });
}

// Orders the clubs of a division by Id, with the loaded role's own club moved to the front. The
// work is done on the list GetTeamsByDivision built for this call, so the table keeps its order.
ConfRows<ConfTeam> ConfigMangerClubs::GetConfTeamsByDivSorted(int matchId, int division) const {
    ConfRows<ConfTeam> teams = GetTeamsByDivision(matchId, division);
    std::stable_sort(teams.begin(), teams.end(),
                     [](const ConfRow<ConfTeam>& a, const ConfRow<ConfTeam>& b) { return a->Id < b->Id; });
    std::optional<int> myClub = FoundationPorts::LoadedRole.Get()->ClubId();
    // Without a club there is nothing to move, and the plain Id order stands.
    if (!myClub)
        return teams;
    auto mine = std::find_if(teams.begin(), teams.end(),
                             [&](const ConfRow<ConfTeam>& team) { return team->Id == *myClub; });
    // Rotating just the stretch up to the own club moves it to the front and keeps the others in
    // order: 11, 14, 17, 20 with club 17 becomes 17, 11, 14, 20. A club from another division is
    // not found and the order stays as sorted.
    if (mine != teams.end())
        std::rotate(teams.begin(), mine, mine + 1);
    return teams;
}

// An id without a row is stored as nullptr as well, so an unknown id is searched for only once.
// The method is not const because it fills the cache.
ConfRow<ConfTeam> ConfigMangerClubs::GetConfTeamByID(int teamID) {
    std::lock_guard lock(_cacheLock);
    auto cached = _confTeamCache.find(teamID);
    if (cached != _confTeamCache.end())
        return cached->second;
    return _confTeamCache.emplace(teamID, Config().ById<ConfTeam>(teamID)).first->second;
}

ConfRow<ConfTeamTier> ConfigMangerClubs::GetConfTeamTierByMatchId(int MatchId) const {
    return Config().FirstWhere<ConfTeamTier>([&](const ConfTeamTier& tier) { return tier.MatchId == MatchId; });
}

// Looks up the parent club in a map built from the whole table on first use. A club without an
// entry gives NONE, so callers have to allow for it.
ConfTeamEnum ConfigMangerClubs::GetMPBTeamByMiPBTeam(ConfTeamEnum teamCode) {
    std::vector<std::string> repeated;
    ConfTeamEnum parent = ConfTeamEnum::NONE;
    {
        std::lock_guard lock(_cacheLock);
        // Filled whole or not at all, so a bad name fails every call rather than leaving half a map.
        if (miPBTeamMPBTeamDic.empty()) {
            // Built in a local map and moved into the member at the end: if parsing a name throws,
            // the member is still empty and the next call starts over.
            std::unordered_map<int, ConfTeamEnum> parents;
            for (const ConfRow<ConfMiPB2MPB>& row : Config().WholeTable<ConfMiPB2MPB>()) {
                ConfTeamEnum mipb = EnumParse<ConfTeamEnum>(row->MipbTeam);
                ConfTeamEnum mpb = EnumParse<ConfTeamEnum>(row->MpbTeam);
                // emplace does not overwrite, so the first row of a repeated club wins. The name
                // is kept for the log, which is written only by the call that fills the map.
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

// Players are matched by the enum member's name against TeamCode, letter case included. The
// reference stays valid after the lock is released, because unordered_map keeps its elements in
// place and stored lists are not changed. A team without players gets an empty list, cached too.
const ConfRows<ConfPlayer>& ConfigMangerClubs::GetConfPlayerListByTeam(ConfTeamEnum teamCode) {
    std::string key = EnumToString(teamCode);
    std::lock_guard lock(_cacheLock);
    auto cached = _confTeamPlayerMap.find(key);
    if (cached != _confTeamPlayerMap.end())
        return cached->second;
    ConfRows<ConfPlayer> players = Config().RowsWhere<ConfPlayer>([&](const ConfPlayer& player) { return player.TeamCode == key; });
    // key may be moved only now: the filter above refers to it and has finished by this point.
    return _confTeamPlayerMap.emplace(std::move(key), std::move(players)).first->second;
}

// The first call indexes every player, later ones only look up. If the table is empty the map
// stays empty, and each call goes through the table again.
ConfRow<ConfPlayer> ConfigMangerClubs::GetConfPlayerById(int id) {
    std::lock_guard lock(_cacheLock);
    if (_confPlayerMap.empty()) {
        // Assignment by index means the later row wins when an Id occurs twice.
        for (const ConfRow<ConfPlayer>& player : Config().WholeTable<ConfPlayer>())
            _confPlayerMap[player->Id] = player;
    }
    // find instead of the index operator, which would add an empty entry for each unknown id.
    auto found = _confPlayerMap.find(id);
    return found == _confPlayerMap.end() ? nullptr : found->second;
}

// ChangeClubCoach shuffles the coach table, so this scan uses the locked variant of FirstWhere.
ConfRow<ConfTeamCoach> ConfigMangerClubs::GetConfTeamCoachByTeamCode(ConfTeamEnum teamCode) const {
    std::string name = EnumToString(teamCode);
    return Config().FirstWhereLocked<ConfTeamCoach>([&](const ConfTeamCoach& coach) { return coach.TeamCode == name; });
}

ConfRow<ConfTeamCoach> ConfigMangerClubs::GetConfTeamCoachById(int id) const {
    return Config().ById<ConfTeamCoach>(id);
}

// Takes the first coach of a fresh shuffle who is not nowId, which makes the pick random. At most
// one row is skipped if Ids are unique; nullptr is returned when no other coach exists.
ConfRow<ConfTeamCoach> ConfigMangerClubs::ChangeClubCoach(int nowId) {
    for (const ConfRow<ConfTeamCoach>& coach : Config().ShuffleRows<ConfTeamCoach>())
        if (coach->Id != nowId)
            return coach;
    return nullptr;
}

ConfRow<ConfMatch> ConfigMangerClubs::GetConfMatchById(int id) const {
    return Config().ById<ConfMatch>(id);
}

ConfRows<ConfDivision> ConfigMangerClubs::GetConfMatchDivisions(int matchId) const {
    return Config().RowsWhere<ConfDivision>([&](const ConfDivision& division) { return division.MatchId == matchId; });
}

ConfRow<ConfDivision> ConfigMangerClubs::GetConfMatchDivisionById(int id) const {
    return Config().FirstWhere<ConfDivision>([&](const ConfDivision& division) { return division.Id == id; });
}

ConfRow<ConfMPBGroup> ConfigMangerClubs::GetConfMPBGroupById(ConfMPBGroupEnum group) const {
    return Config().ById<ConfMPBGroup>(EnumValue(group));
}

// atYear is a zero-based position among the competition's rows in table order, not a calendar
// year. With three rows, 0 gives the first and 2 the third; 5 and -1 lie outside and both fall
// back to the last.
ConfRow<ConfBattleWLFactor> ConfigMangerClubs::GetConfBattleWLFactorById(int matchId, int atYear) const {
    ConfRows<ConfBattleWLFactor> factors =
        Config().RowsWhere<ConfBattleWLFactor>([&](const ConfBattleWLFactor& factor) { return factor.MatchId == matchId; });
    if (factors.empty())
        return nullptr;
    // The lower bound is tested first, so the cast to an unsigned index never sees a negative
    // value.
    if (atYear >= 0 && atYear < static_cast<int>(factors.size()))
        return factors[static_cast<std::size_t>(atYear)];
    return factors.back();
}

// Createsort is both switch and sort key: 0 or less leaves the country out, the rest are listed in
// ascending order. Values 3, 0, 1 give the third country and then the first; equal values keep
// their table order.
ConfRows<ConfCountry> ConfigMangerClubs::GetConfCountriesForCreateRole() const {
    ConfRows<ConfCountry> countries = Config().RowsWhere<ConfCountry>([](const ConfCountry& country) { return country.Createsort > 0; });
    std::stable_sort(countries.begin(), countries.end(), [](const ConfRow<ConfCountry>& a, const ConfRow<ConfCountry>& b) {
        return a->Createsort < b->Createsort;
    });
    return countries;
}

ConfRow<ConfCountry> ConfigMangerClubs::GetConfCountryById(ConfCountryEnum country) const {
    return Config().ById<ConfCountry>(EnumValue(country));
}

// Despite the name, the row is matched on its numeric Id and no code text is compared.
ConfRow<ConfCountry> ConfigMangerClubs::GetConfCountryByCode(ConfCountryEnum countryCode) const {
    return Config().FirstWhere<ConfCountry>([&](const ConfCountry& country) { return country.Id == EnumValue(countryCode); });
}

// The result 0 stands for a missing country and looks the same as a row whose Region is 0.
int ConfigMangerClubs::GetCountryRegion(ConfCountryEnum countryCode) const {
    ConfRow<ConfCountry> country = GetConfCountryById(countryCode);
    return country ? country->Region : 0;
}

// The table holds team names as text, so the enum is turned into its member name once before the
// scan and must match exactly, letter case included.
ConfRow<ConfCountryTeam2Country> ConfigMangerClubs::GetTeam2CountryByTeamCode(ConfTeamEnum teamCode) const {
    std::string name = EnumToString(teamCode);
    return Config().FirstWhere<ConfCountryTeam2Country>(
        [&](const ConfCountryTeam2Country& row) { return row.CountryTeam == name; });
}

const ConfRows<ConfRoles>& ConfigMangerClubs::GetAllConfRoles() const {
    return Config().WholeTable<ConfRoles>();
}

ConfRow<ConfRoles> ConfigMangerClubs::GetConfRolesById(int id) const {
    return Config().ById<ConfRoles>(id);
}

const ConfRows<ConfName>& ConfigMangerClubs::GetAllConfName() const {
    return Config().WholeTable<ConfName>();
}

}  // namespace Pellagon
