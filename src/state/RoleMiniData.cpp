/*
 * Answers questions about a role's summary by joining its stored ids with the config tables and
 * the loaded career's date. Portrait, jersey, division and group look their row up on every call,
 * so a missing table or row gives a neutral value instead of an error. Season statistics are added
 * under today's year and read back by year or summed over the years.
 */
#include "state/RoleMiniData.h"

#include <fmt/format.h>

#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfRoles.h"
#include "foundation/config/records/ConfTeam.h"
#include "state/FastLink.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"
#include "state/StateTexts.h"

namespace Pellagon::Data {
namespace {

// Null both when the table is absent and when it has no such row, so callers test one result.
template <class T>
ConfRow<T> RowById(int id) {
    const ConfigTable<T>* table = ConfigManger::Instance().GetTable<T>();
    return table ? table->GetByID(id) : nullptr;
}

}  // namespace

std::string RoleMiniData::Portrait() const {
    auto row = RowById<ConfRoles>(startRoleId);
    return row ? row->Icon : std::string();
}

int RoleMiniData::JerseyNumber() const {
    auto row = RowById<ConfRoles>(startRoleId);
    return row ? row->Number : 0;
}

Color RoleMiniData::JerseyColor() const {
    auto row = RowById<ConfRoles>(startRoleId);
    return row ? Color::ParseHtml(row->NumberColor).value_or(Color::White()) : Color::White();
}

int RoleMiniData::Division() const {
    auto row = RowById<ConfTeam>(clubId);
    return row ? row->Division : 0;
}

int RoleMiniData::Group() const {
    auto row = RowById<ConfTeam>(clubId);
    return row ? row->Group : 0;
}

void RoleMiniData::SetClubId(int club, const Date& enterClubTime) {
    clubId = club;
    enterClubDate = enterClubTime;
    // The streak is kept in the career record; with no career loaded, only the two fields above
    // change.
    if (auto role = FastLink::RoleData())
        role->ResetClubStreak();
}

std::vector<float> RoleMiniData::GetHexagons() const {
    std::vector<float> values;
    // Values come in the map's order and an axis never set leaves no gap, so an index does not
    // identify an axis.
    for (const auto& [axis, value] : _hexagon)
        values.push_back(value);
    return values;
}

bool RoleMiniData::IsInjured() const {
    // An end on day 10 reads true on day 9 and false on day 10; Injured itself stays set until
    // SetInjuryedRecover.
    return Injured && InjuringEndTime.has_value() && *InjuringEndTime > FastLink::Today();
}

void RoleMiniData::AddSeasonStatData(ConfRoleStatEnum key, int n) {
    _seasonStatData[FastLink::Today().Year()].AddData(key, n);
}

RoleStatData RoleMiniData::GetStatData(int year) const {
    const RoleStatData* stats = _seasonStatData.Find(year);
    return stats ? *stats : RoleStatData{};
}

int RoleMiniData::GetGamePlayed(int year) const { return GetStatData(year).GamePlayed(); }

int RoleMiniData::GetAllStatCount(ConfRoleStatEnum key) const {
    int total = 0;
    for (const auto& [year, stats] : _seasonStatData)
        total += stats.GetData(key);
    return total;
}

std::string LoadProblem(const RoleMiniData& summary) {
    // 0 is the default of a record never filled in, so it is refused as well.
    if (summary.roleId <= 0)
        return fmt::format(StateTexts::ProblemRoleId, summary.roleId);
    if (summary.age < 0)
        return fmt::format(StateTexts::ProblemAge, summary.age);
    return {};
}

}  // namespace Pellagon::Data
