#pragma once

#include <cstdint>
#include <optional>

#include "foundation/config/ConfigTable.h"
#include "foundation/config/records/ConfContract.h"
#include "foundation/util/OrderedMap.h"
#include "state/Date.h"
#include "state/SaveKeys.h"

namespace Pellagon::Data {

enum class ContractState : int { Pending = 0, RUNNING = 1, COMPLETED = 2, REJECTED = 3 };

enum class ContractTypeEnum : int {
    None = 0,
    FirstContract = 1,
    RenewContract = 2,
    InvitingContract = 3,
    ActiveLeaveContract = 4,
    ActiveAddSalaryContract = 5,
};

// One contract of the role, or one offer.
class ContractData {
public:
    int CfgId = 0;
    Date CreateDate;
    OrderedMap<int, int> _goals;                     // personal goal id -> progress
    OrderedMap<int, std::int64_t> _goalsClaimDict;  // goal id -> claim time, Unix ms (UTC)
    int weeklySalary = 0;
    ContractTypeEnum Type = ContractTypeEnum::None;
    int ClubId = 0;
    ContractState State = ContractState::Pending;
    Date EndDate;          // last day; for an offer, the day after which it lapses
    Date AgreeExpireDate;  // answer deadline
    bool Readed = false;
    bool RenewNotice = false;
    bool RedDotHasShow = false;

    // The ConfContract row of CfgId, nullptr when the table has none.
    ConfRow<Pellagon::ConfContract> ConfContract() const;

    void NewContract(int id, int clubId, ContractTypeEnum type, ContractState state, const Date& createDate,
                     int termDays, OrderedMap<int, int> goals, int salary, int agreeExpireDays);
    // Fills this record as the renewal of `old` and saves the current role's career record;
    // std::runtime_error when old's contract row is missing.
    void RenewContract(const ContractData& old, int newWeeklySalary);

    void Change(int clubId, int salary) {
        ClubId = clubId;
        weeklySalary = salary;
    }
    void SetState(ContractState state) { State = state; }
    void SetSalary(int salary) { weeklySalary = salary; }
    void SetEndDate(const Date& date) { EndDate = date; }
    void SetRenewNotice(bool notice) { RenewNotice = notice; }
    void MarkAsRead() { Readed = true; }
    // salary × (1 + percent) in single precision, rounded to the nearest, halves to even.
    void AddSalaryPercent(float percent);

    int GetGoalsCount() const { return static_cast<int>(_goals.size()); }
    // The goal id at that place of the goal map; std::out_of_range outside 0..count-1.
    int GoalAt(int index) const;
    int GetGoalProgressById(int goalId) const;
    bool IsGoalClaimed(int goalId) const { return _goalsClaimDict.contains(goalId); }
    bool CanClaim(int goalId) const;
    // Records the claim time (now when none is given), whether or not the goal is in the contract.
    void ClaimGoal(int goalId, std::optional<std::int64_t> claimTime = std::nullopt);
    // A goal not in the contract is logged and nothing changes.
    void AddGoalProgress(int goalId, int n);
};

SAVE_KEYS(ContractData,
    KEY(0, CfgId),
    KEY(1, CreateDate),
    KEY(2, _goals),
    KEY(3, _goalsClaimDict),
    KEY(4, weeklySalary),
    KEY(5, Type),
    KEY(6, ClubId),
    KEY(7, State),
    KEY(8, EndDate),
    KEY(9, AgreeExpireDate),
    KEY(10, Readed),
    KEY(11, RenewNotice),
    KEY(12, RedDotHasShow));

}  // namespace Pellagon::Data
