#pragma once

#include <optional>
#include <utility>

#include "career/GameLogic.h"
#include "foundation/core/Singleton.h"
#include "state/ClubRankData.h"
#include "career/IContractManager.h"

namespace Pellagon {

// The role's employment: the first contract, offers from other clubs, the player's requests to
// leave or to earn more, the renewal at a term's end, and the personal goals of the running
// contract. Offers exist only in the two upper leagues. An offer is live while it waits and its
// last day to answer has not passed; old offers stay listed but no longer count. Keeps no state:
// everything lives in the loaded role's career record.
class GameLogic::ContractManager : public IContractManager, public Singleton<GameLogic::ContractManager> {
public:
    std::vector<ContractPtr> GetAllContracts() override;
    // willContract is nullptr after a tip when the request cannot be made.
    void GenerateLeaveContract(ContractPtr& willContract) override;
    void PublishLeaveContract(ContractPtr contract) override;
    bool IsTransferEnabled() override;
    // std::runtime_error when the contract table has no row 1.
    ContractPtr CreateFirstContract(Date date) override;
    void UpdateRateScore(float score) override;
    void CheckContract() override;
    int GetPendingContractsCount() override;
    void RejectContract(ContractPtr contract) override;
    void AcceptContract(ContractPtr contract) override;
    void TrigNewContract4Debug() override { NewInviteContract(); }
    ContractPtr GetContractById(int contractId) override;
    ContractPtr CreateDebugContract(Data::ContractTypeEnum type, int clubId, int rank) override {
        return CreateContract(type, clubId, rank);
    }
    void UpdateGoalProgress(ConfPersonalGoalTypeEnum goalType, int addCount) override;
    std::vector<ItemData> ClaimGoalReward(int goalId) override;
    bool ClaimKpiGoalReward(int goalId, int money) override;
    void CreateClubInviteContract(int clubId, int clubRank) override;
    int GetContractSalary(Data::ContractTypeEnum type, int baseSalary) override;
    void DestroyInstance() override { Destroy(); }

    // The positions of the sorted club ranks an invitation is drawn from, both ends included and
    // clamped to the list: the five better clubs on a draw below 60, else the five worse ones.
    static std::pair<int, int> InviteWindow(int position, int count, int draw);

private:
    friend class Singleton<GameLogic::ContractManager>;
    ContractManager() = default;

    // An offer from that club at that rank; nullptr, logged, without a contract row for it.
    ContractPtr CreateContract(Data::ContractTypeEnum type, int clubId, int clubRank);
    std::optional<Data::ClubRankData> ChooseAClubRank();
    ContractPtr NewInviteContract();
    void StoreInvitation(const ContractPtr& offer);
};

}  // namespace Pellagon
