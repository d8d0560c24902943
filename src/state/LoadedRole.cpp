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
    BaseDebug::LogWarning(fmt::format(StateTexts::LogFieldOutOfRange, owner, operation, field, value, low, high));
    return std::clamp(value, low, high);
}

template <class T>
void Store(T& field, T value, const ActionEvent<>& changed) {
    if (field == value)
        return;
    field = value;
    changed.Raise();
}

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
    return next ? GameEnergyCost(next->CfgSchedule().get()) : 0;
}

void LoadedRole::ChangeEnergy(int diff, std::string_view operation) const {
    Data::RoleData& role = Role(operation);
    Store(role.energy, std::clamp(role.energy + diff, MinEnergy, std::max(MaxEnergy, role.energy)),
          ActionManager::Common::OnChangeEnergy);
}

void LoadedRole::GrantEnergy(int amount, std::string_view operation) const {
    Data::RoleData& role = Role(operation);
    Store(role.energy, std::max(MinEnergy, role.energy + amount), ActionManager::Common::OnChangeEnergy);
}

void LoadedRole::SetEnergy(int value, std::string_view operation) const {
    Store(Role(operation).energy, Clamped(value, MinEnergy, MaxEnergy, owner_, operation, "energy"),
          ActionManager::Common::OnChangeEnergy);
}

void LoadedRole::ChangeStatus(int diff, std::string_view operation) const {
    Data::RoleData& role = Role(operation);
    Store(role.status, std::clamp(role.status + diff, MinStatus, MaxStatus), ActionManager::Common::OnChangeStatus);
}

void LoadedRole::SetStatus(int value, std::string_view operation) const {
    Store(Role(operation).status, Clamped(value, MinStatus, MaxStatus, owner_, operation, "status"),
          ActionManager::Common::OnChangeStatus);
}

void LoadedRole::ChangeFatigue(float diff, std::string_view operation) const {
    Data::RoleData& role = Role(operation);
    Store(role.Fatigue, std::clamp(role.Fatigue + diff, MinFatigue, MaxFatigue), ActionManager::Common::OnChangeFatigue);
}

void LoadedRole::SetFatigue(float value, std::string_view operation) const {
    Store(Role(operation).Fatigue, Clamped(value, MinFatigue, MaxFatigue, owner_, operation, "fatigue"),
          ActionManager::Common::OnChangeFatigue);
}

}  // namespace Pellagon
