/*
 * Reads and changes the role reachable through FastLink, which is asked again on every call, so
 * the only thing kept here is the owner name used in messages. The static queries answer NONE,
 * false or 0 when a record they need is absent, while each change goes through Role(), which
 * throws before a field is touched. The new value is then limited and handed to Store, which
 * writes first and raises the event second. Energy alone has arithmetic of its own, because a
 * granted amount may lie above the maximum.
 */
#include "state/LoadedRole.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "foundation/config/ConfigManger.h"
#include "foundation/core/ActionManager.h"
#include "foundation/core/BaseDebug.h"
#include "state/FastLink.h"
#include "state/GameData.h"
#include "state/MatchData.h"
#include "state/MatchSchedule.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"
#include "state/StateTexts.h"
#include "state/rules/NationalUtil.h"

namespace Pellagon {
namespace {

template <class T>
T Clamped(T value, T low, T high, std::string_view owner, std::string_view operation, std::string_view field) {
    if (value >= low && value <= high)
        return value;
    // The warning carries the value as it was asked for, so it must be logged before the clamped
    // one replaces it.
    BaseDebug::LogWarning(fmt::format(StateTexts::LogFieldOutOfRange, owner, operation, field, value, low, high));
    return std::clamp(value, low, high);
}

template <class T>
void Store(T& field, T value, const ActionEvent<>& changed) {
    // An equal value ends here, so listeners are not called for a change that the bounds
    // swallowed, such as +5 on a status already at 100.
    if (field == value)
        return;
    field = value;
    changed.Raise();
}

// A field with its one range and its one event.
template <class T>
struct Ranged {
    std::string_view name;
    T Data::RoleData::*member;
    T low, high;
    const ActionEvent<>& changed;

    // Clamps without a warning, since running into a bound is normal for a delta: a status of 95
    // changed by 10 gives 105 and is stored as 100.
    void Change(Data::RoleData& role, T diff) const {
        Store(role.*member, std::clamp(role.*member + diff, low, high), changed);
    }
    void Set(Data::RoleData& role, T value, std::string_view owner, std::string_view operation) const {
        Store(role.*member, Clamped(value, low, high, owner, operation, name), changed);
    }
};

const Ranged<int> Energy{"energy", &Data::RoleData::energy, LoadedRole::MinEnergy, LoadedRole::MaxEnergy,
                         ActionManager::Common::OnChangeEnergy};
const Ranged<int> Status{"status", &Data::RoleData::status, LoadedRole::MinStatus, LoadedRole::MaxStatus,
                         ActionManager::Common::OnChangeStatus};
const Ranged<float> Fatigue{"fatigue", &Data::RoleData::Fatigue, LoadedRole::MinFatigue, LoadedRole::MaxFatigue,
                            ActionManager::Common::OnChangeFatigue};

}  // namespace

bool LoadedRole::IsLoaded() { return FastLink::RoleData() && FastLink::RoleMiniData(); }

Data::RoleData& LoadedRole::Role(std::string_view operation) const {
    auto role = FastLink::RoleData();
    if (!role)
        throw std::logic_error(fmt::format(StateTexts::OperationWithoutRole, owner_, operation));
    return *role;
}

Data::RoleMiniData& LoadedRole::Summary(std::string_view operation) const {
    auto summary = FastLink::RoleMiniData();
    if (!summary)
        throw std::logic_error(fmt::format(StateTexts::OperationWithoutRole, owner_, operation));
    return *summary;
}

GameData& LoadedRole::Account(std::string_view operation) const {
    auto account = FastLink::GameData();
    if (!account)
        throw std::logic_error(fmt::format(StateTexts::OperationWithoutAccount, owner_, operation));
    return *account;
}

ConfTeamEnum LoadedRole::PlayerSide(ConfMatchEnum competition) {
    auto summary = FastLink::RoleMiniData();
    if (!summary)
        return ConfTeamEnum::NONE;
    if (NationalUtil::IsLeagueMatch(competition))
        return summary->TeamCode();
    auto role = FastLink::RoleData();
    // The team code is returned without asking whether the role is a member on a given day;
    // NationalTeamOn makes that check.
    return role && NationalUtil::IsNationalMatch(competition) ? role->NationalTeamCode : ConfTeamEnum::NONE;
}

ConfTeamEnum LoadedRole::PlayerSideToday() {
    auto summary = FastLink::RoleMiniData();
    return summary ? PlayerSide(summary->matchId) : ConfTeamEnum::NONE;
}

bool LoadedRole::IsNationalMember(const Date& day) {
    auto role = FastLink::RoleData();
    return role && NationalUtil::HasUserAttendedToNational(role->NationalJoinDate, day);
}

ConfTeamEnum LoadedRole::NationalTeamOn(const Date& day) {
    // The role can be dereferenced unchecked because IsNationalMember gives true only when one is
    // loaded.
    return IsNationalMember(day) ? FastLink::RoleData()->NationalTeamCode : ConfTeamEnum::NONE;
}

int LoadedRole::GameEnergyCost(const ConfSchedule* schedule) {
    return schedule ? ConfigManger::Instance().GetHpCost(schedule->MatchId, schedule->Stage) : 0;
}

int LoadedRole::NextGameEnergyCost() {
    auto role = FastLink::RoleData();
    if (!role || !FastLink::RoleMiniData())
        return 0;
    const auto next = role->matchData().GetNextSchedule(PlayerSideToday(), role->today);
    // The schedule found may still have no configured row; GameEnergyCost turns that null into 0.
    return next ? GameEnergyCost(next->CfgSchedule().get()) : 0;
}

// Spending from above the maximum that items granted keeps what is left above it.
void LoadedRole::ChangeEnergy(int diff, std::string_view operation) const {
    Data::RoleData& role = Role(operation);
    // The upper bound rises to the present energy. With a maximum of M, M+20 changed by -5 gives
    // M+15, and changed by +5 stays M+20; Energy.Change would cut both to M.
    Store(role.energy, std::clamp(role.energy + diff, MinEnergy, std::max(MaxEnergy, role.energy)), Energy.changed);
}

void LoadedRole::GrantEnergy(int amount, std::string_view operation) const {
    Data::RoleData& role = Role(operation);
    // There is no upper bound here, and a negative amount still stops at MinEnergy.
    Store(role.energy, std::max(MinEnergy, role.energy + amount), Energy.changed);
}

void LoadedRole::SetEnergy(int value, std::string_view operation) const {
    // Unlike a grant, a value above MaxEnergy is cut to it, with the warning.
    Energy.Set(Role(operation), value, owner_, operation);
}

void LoadedRole::ChangeStatus(int diff, std::string_view operation) const { Status.Change(Role(operation), diff); }

void LoadedRole::SetStatus(int value, std::string_view operation) const {
    Status.Set(Role(operation), value, owner_, operation);
}

void LoadedRole::ChangeFatigue(float diff, std::string_view operation) const { Fatigue.Change(Role(operation), diff); }

void LoadedRole::SetFatigue(float value, std::string_view operation) const {
    Fatigue.Set(Role(operation), value, owner_, operation);
}

}  // namespace Pellagon
