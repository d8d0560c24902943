#pragma once

#include <memory>
#include <vector>

#include "competitions/CompetitionsPorts.h"
#include "foundation/config/enums/ConfPersonalGoalTypeEnum.h"
#include "state/ContractData.h"
#include "state/Date.h"
#include "state/ItemData.h"

namespace Pellagon {

// The contract manager of the career logic: offers, requests, renewals, salaries and goals (the
// rating and goal progress a game leaves come through the competitions' port).
class IContractManager : public IContractGoals {
public:
    using ContractPtr = std::shared_ptr<Data::ContractData>;
    virtual ~IContractManager() = default;

    virtual std::vector<ContractPtr> GetAllContracts() = 0;
    // willContract is set to the drafted request, or to nullptr when it cannot be made.
    virtual void GenerateLeaveContract(ContractPtr& willContract) = 0;
    virtual void PublishLeaveContract(ContractPtr contract) = 0;
    virtual bool IsTransferEnabled() = 0;
    virtual ContractPtr CreateFirstContract(Date date) = 0;
    // The end-of-round check of running contracts and offers.
    virtual void CheckContract() = 0;
    virtual int GetPendingContractsCount() = 0;
    virtual void RejectContract(ContractPtr contract) = 0;
    virtual void AcceptContract(ContractPtr contract) = 0;
    virtual void TrigNewContract4Debug() = 0;
    virtual ContractPtr GetContractById(int contractId) = 0;
    virtual ContractPtr CreateDebugContract(Data::ContractTypeEnum type, int clubId, int rank) = 0;
    virtual std::vector<ItemData> ClaimGoalReward(int goalId) = 0;
    virtual bool ClaimKpiGoalReward(int goalId, int money) = 0;
    virtual void CreateClubInviteContract(int clubId, int clubRank) = 0;
    virtual int GetContractSalary(Data::ContractTypeEnum type, int baseSalary) = 0;
    virtual void DestroyInstance() = 0;
};

}  // namespace Pellagon
