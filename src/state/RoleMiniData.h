#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/config/enums/ConfCountryEnum.h"
#include "foundation/config/enums/ConfHexagonEnum.h"
#include "foundation/config/enums/ConfMatchEnum.h"
#include "foundation/config/enums/ConfRoleStatEnum.h"
#include "foundation/config/enums/ConfTeamEnum.h"
#include "foundation/config/enums/Position.h"
#include "foundation/util/Color.h"
#include "foundation/util/OrderedMap.h"
#include "state/Date.h"
#include "state/IArchieve.h"
#include "state/RoleStatData.h"
#include "state/SaveKeys.h"

namespace Pellagon::Data {

// The saved summary of one role (its summary file): identity, look, duty, club, league, ability
// total, injury and the season statistics by year.
class RoleMiniData : public IArchieve {
public:
    int roleId = 0;
    std::optional<std::string> name;
    ConfCountryEnum country{};
    int age = 0;
    int startRoleId = 0;  // the ConfRoles start template
    int position = -1;    // a Sim::Position value; -1 = not chosen yet
    int duty = 0;         // PlayerDuty: 1 pitcher, 2 batter
    std::int64_t createTime = 0;  // Unix ms (UTC)
    bool isRetire = false;
    int clubId = 0;  // a ConfTeamEnum value
    ConfMatchEnum matchId = ConfMatchEnum::CLB;  // the league, or a national tournament while it runs
    int abilityTotalLevel = 0;
    std::vector<int> _honorGetIds;  // kept for older files
    OrderedMap<ConfHexagonEnum, float> _hexagon;
    bool Injured = false;
    std::optional<Date> InjuringEndTime;
    ConfMatchEnum leagueLevel{};  // 0 until a league is reached
    Date enterClubDate;
    OrderedMap<int, RoleStatData> _seasonStatData;  // by calendar year
    int Fans = 0;

    Sim::Position Position() const { return static_cast<Sim::Position>(position); }
    ConfTeamEnum TeamCode() const { return static_cast<ConfTeamEnum>(clubId); }
    // From the ConfRoles row of the start template (empty, 0 and white without one; an unreadable
    // colour text is white).
    std::string Portrait() const;
    int JerseyNumber() const;
    Color JerseyColor() const;
    // Of the club's ConfTeam row; 0 without one.
    int Division() const;
    int Group() const;

    void SetRoleId(int id) { roleId = id; }
    void SetStartRoleId(int id) { startRoleId = id; }
    void SetName(std::string text) { name = std::move(text); }
    void SetPosition(int value) { position = value; }
    void SetDuty(int value) { duty = value; }
    void SetCountry(ConfCountryEnum value) { country = value; }
    void SetCreateTime(std::int64_t value) { createTime = value; }
    void SetAge(int value) { age = value; }
    void SetIsRetire(bool value) { isRetire = value; }
    void SetMatchId(ConfMatchEnum value) { matchId = value; }
    void SetLeagueLevel(ConfMatchEnum value) { leagueLevel = value; }
    // Also restarts the current role's club streak.
    void SetClubId(int club, const Date& enterClubTime);
    void AddAbilityTotalLevel(int n) { abilityTotalLevel += n; }
    void AddFans(int n) { Fans += n; }

    void SetHexagonData(ConfHexagonEnum axis, float value) { _hexagon.Set(axis, value); }
    std::vector<float> GetHexagons() const;

    void SetInjuryed(const Date& endDate) {
        Injured = true;
        InjuringEndTime = endDate;
    }
    void SetInjuryedRecover() {
        Injured = false;
        InjuringEndTime.reset();
    }
    // Injured, with an end date after today.
    bool IsInjured() const;

    // Adds to the statistic of today's year.
    void AddSeasonStatData(ConfRoleStatEnum key, int n);
    // The year's statistics, or a new empty record that is not stored.
    RoleStatData GetStatData(int year) const;
    int GetGamePlayed(int year) const;
    int GetAllStatCount(ConfRoleStatEnum key) const;
};

// Key 13 and keys 20 to 32 are fields the summary no longer has. They stay, written as nil, so
// that the keys after them (Fans at 33) keep their numbers in existing saves.
SAVE_KEYS(RoleMiniData,
    KEY(0, roleId),
    KEY(1, name),
    KEY(2, country),
    KEY(3, age),
    KEY(4, startRoleId),
    KEY(5, position),
    KEY(6, duty),
    KEY(7, createTime),
    KEY(8, isRetire),
    KEY(9, clubId),
    KEY(10, matchId),
    KEY(11, abilityTotalLevel),
    KEY(12, _honorGetIds),
    RETIRED(13),  // a field no longer kept
    KEY(14, _hexagon),
    KEY(15, Injured),
    KEY(16, InjuringEndTime),
    KEY(17, leagueLevel),
    KEY(18, enterClubDate),
    KEY(19, _seasonStatData),
    // 20 to 32: fields no longer kept
    RETIRED(20), RETIRED(21), RETIRED(22), RETIRED(23), RETIRED(24), RETIRED(25), RETIRED(26),
    RETIRED(27), RETIRED(28), RETIRED(29), RETIRED(30), RETIRED(31), RETIRED(32),
    KEY(33, Fans));

// Keys 0 to 19 were in the first summary files; the fans came later and start at 0.
SAVE_REQUIRED_KEYS(RoleMiniData, 20);

// A summary with no role id or a negative age; "" when it is sound.
std::string LoadProblem(const RoleMiniData& summary);

}  // namespace Pellagon::Data
