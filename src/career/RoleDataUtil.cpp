/*
 * Moves the loaded role into a new league and club by changing its two records, the career data
 * and the summary, then marking both for saving and announcing the move. The salary step works on
 * the running contract and may decline without stopping the rest. The role manager's promotion
 * check reaches this code through its steps object.
 */
#include "career/RoleDataUtil.h"

#include <fmt/format.h>

#include <stdexcept>

#include "career/CareerTexts.h"
#include "career/GameLogic.h"
#include "career/MessageFactory.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfContract.h"
#include "foundation/core/BaseDebug.h"
#include "state/ContractData.h"
#include "state/LoadedRole.h"
#include "state/RoleData.h"
#include "state/RoleDataExtensions.h"
#include "state/RoleMiniData.h"
#include "state/RoleMiniDataExtensions.h"

namespace Pellagon {
namespace {

// The rank the first contract of a promoted role is priced at.
constexpr int PromotedClubRank = 10;
constexpr LoadedRole Loaded{"RoleDataUtil"};

// Changes the contract's club and salary together or leaves both as they are. The club id matters
// beyond this call, because the weekly salary message looks up its club name from the contract.
void SetFirstSalary(Data::RoleData& role, ConfMatchEnum league, int clubId) {
    ConfRow<ConfContract> row = ConfigManger::Instance().GetConfContractBy(league, PromotedClubRank);
    const std::shared_ptr<Data::ContractData>& contract = role.CurrentContract;
    if (!row || !contract || contract->State != Data::ContractState::RUNNING) {
        BaseDebug::LogError(fmt::format(CareerTexts::LogPromotionSalaryMissing, EnumValue(league)));
        return;
    }
    contract->ClubId = clubId;
    contract->weeklySalary = GameLogic::ContractMgr().GetContractSalary(Data::ContractTypeEnum::FirstContract, row->BaseSalary);
}

}  // namespace

void RoleDataUtil::PromoteToNextLeague(ConfMatchEnum nextLeague, int clubId) {
    Data::RoleData& role = Loaded.Role("PromoteToNextLeague");
    Data::RoleMiniData& summary = Loaded.Summary("PromoteToNextLeague");
    Date today = role.today;
    // League and club are held by value, so clearing the offer here does not alter what the steps
    // below apply.
    role.ClearPotentialClub();
    summary.SetLeagueLevel(nextLeague);
    summary.SetMatchId(nextLeague);
    role.EnterLeagueYear(nextLeague, today.Year());
    summary.SetClubId(clubId, today);
    role.EnterClub(clubId);
    SetFirstSalary(role, nextLeague, clubId);
    Data::RoleDataExtensions::MarkDirty(role);
    Data::RoleMiniDataExtensions::MarkDirty(summary);
    MessageFactory::CreateLeagueAdvanceMessage(EnumValue(nextLeague));
}

}  // namespace Pellagon
