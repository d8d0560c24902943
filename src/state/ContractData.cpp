/*
 * Fills and updates one contract record: its dates, salary, goal progress and claims. A record
 * starts through NewContract, or through RenewContract, which carries an older one forward. Goals
 * live in two maps with the same ids, one for progress and one for claim times, and CanClaim
 * weighs both against the target in the goal table. ClaimGoal does not check anything itself, so
 * callers ask CanClaim first.
 */
#include "state/ContractData.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfPersonalGoal.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/util/TimeUtils.h"
#include "state/FastLink.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"
#include "state/RoleDataExtensions.h"
#include "state/StateTexts.h"

namespace Pellagon::Data {

ConfRow<Pellagon::ConfContract> ContractData::ConfContract() const {
    const auto* table = ConfigManger::Instance().GetTable<Pellagon::ConfContract>();
    return table ? table->GetByID(CfgId) : nullptr;
}

void ContractData::NewContract(int id, int clubId, ContractTypeEnum type, ContractState state, const Date& createDate,
                               int termDays, OrderedMap<int, int> goals, int salary, int agreeExpireDays) {
    CfgId = id;
    Type = type;
    ClubId = clubId;
    State = state;
    CreateDate = createDate;
    EndDate = createDate.AddDays(termDays);
    _goals = std::move(goals);
    weeklySalary = salary;
    _goalsClaimDict.clear();
    AgreeExpireDate = createDate.AddDays(agreeExpireDays);
}

void ContractData::RenewContract(const ContractData& old, int newWeeklySalary) {
    // Looked up before any field is written, so a missing row throws with this record unchanged.
    auto row = old.ConfContract();
    if (!row)
        throw std::runtime_error(fmt::format(StateTexts::ContractRowMissing, old.CfgId));
    CfgId = old.CfgId;
    ClubId = old.ClubId;
    CreateDate = old.CreateDate;
    Type = ContractTypeEnum::RenewContract;
    State = ContractState::RUNNING;
    // The new term runs on from the old end date, not from today, so renewing early loses no days.
    EndDate = old.EndDate.AddDays(row->TermDays);
    _goals = old._goals;
    // Claims travel with the progress; without them a goal already claimed could be claimed again
    // after the renewal.
    _goalsClaimDict = old._goalsClaimDict;
    weeklySalary = newWeeklySalary;
    AgreeExpireDate = old.AgreeExpireDate;
    if (auto role = FastLink::RoleData())
        RoleDataExtensions::MarkDirty(*role);
}

void ContractData::AddSalaryPercent(float percent) {
    // The percent is a fraction: 0.5 raises by half. A salary of 3 becomes 4.5 and rounds to 4,
    // while 5 becomes 7.5 and rounds to 8.
    float raised = static_cast<float>(weeklySalary) * (1.0f + percent);
    weeklySalary = static_cast<int>(std::nearbyint(raised));
}

int ContractData::GoalAt(int index) const {
    if (index < 0 || index >= GetGoalsCount())
        throw std::out_of_range(fmt::format(StateTexts::GoalIndexOutOfRange, index, GetGoalsCount()));
    return (_goals.begin() + index)->first;
}

int ContractData::GetGoalProgressById(int goalId) const {
    const int* progress = _goals.Find(goalId);
    return progress ? *progress : 0;
}

bool ContractData::CanClaim(int goalId) const {
    if (IsGoalClaimed(goalId) || !_goals.contains(goalId))
        return false;
    const auto* table = ConfigManger::Instance().GetTable<ConfPersonalGoal>();
    auto row = table ? table->GetByID(goalId) : nullptr;
    // A goal whose table row is missing cannot be claimed, whatever its progress; reaching the
    // target exactly is enough.
    return row && GetGoalProgressById(goalId) >= row->Target;
}

void ContractData::ClaimGoal(int goalId, std::optional<std::int64_t> claimTime) {
    _goalsClaimDict.Set(goalId, claimTime.value_or(TimeUtils::GetNowUtcMilliseconds()));
}

void ContractData::AddGoalProgress(int goalId, int n) {
    int* progress = _goals.Find(goalId);
    if (progress == nullptr) {
        BaseDebug::LogError(fmt::format(StateTexts::LogGoalNotInContract, goalId, CfgId));
        return;
    }
    *progress += n;
}

}  // namespace Pellagon::Data
