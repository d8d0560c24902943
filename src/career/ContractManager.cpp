/*
 * Runs the role's contracts, from the first contract through offers, requests and renewal to goal
 * rewards, by changing the loaded role. Offers get their terms from a config row, their salary
 * from GetContractSalary and their goals from DrawGoals. An offer then waits in the role's pending
 * list until AcceptContract makes it the running contract, RejectContract turns it down or its
 * answer date passes. A request takes two calls: GenerateLeaveContract builds it, then
 * PublishLeaveContract stores it and starts the pause before the next. CheckContract takes a
 * running contract through notice and renewal, one step a call.
 */
#include "career/ContractManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <stdexcept>

#include "career/CareerPorts.h"
#include "career/CareerTexts.h"
#include "career/ContractTrainMessages.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfContract.h"
#include "foundation/config/records/ConfPersonalGoal.h"
#include "foundation/config/records/ConfTeam.h"
#include "foundation/core/ActionManager.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/i18n/i18nManager.h"
#include "foundation/util/RandUtil.h"
#include "foundation/util/Utility.h"
#include "state/FastLink.h"
#include "state/LoadedRole.h"
#include "state/GameData.h"
#include "state/MatchStage.h"
#include "state/RoleData.h"
#include "state/RoleDataExtensions.h"
#include "state/RoleMiniData.h"
#include "state/RoleMiniDataExtensions.h"
#include "state/rules/GameUtil.h"

namespace Pellagon {
namespace {

using Data::ContractData;
using Data::ContractState;
using Data::ContractTypeEnum;
using ContractPtr = IContractManager::ContractPtr;

constexpr int OfferAnswerDays = 90;
constexpr int RequestDays = 7;
// Counted from lastJumpContractDate, which PublishLeaveContract sets, so building a request
// without publishing it does not start the pause.
constexpr int RequestPauseDays = 180;
constexpr int NoticeDays = 14;
constexpr int RatingsKept = 5;
constexpr float InvitingRating = 8.5f;
constexpr int InviteRedraws = 10;
constexpr int FirstContractRow = 1;
constexpr int BatterFirstGoal = 1;
constexpr int PitcherFirstGoal = 7;

constexpr LoadedRole Loaded{"ContractManager"};


bool IsUpperLeague(ConfMatchEnum matchId) { return matchId == ConfMatchEnum::MiPB || matchId == ConfMatchEnum::MPB; }

// The last day counts in full: an offer with AgreeExpireDate 10 June is live on 10 June and no
// longer on 11 June.
bool IsLive(const ContractData& offer, const Date& today) {
    return offer.State == ContractState::Pending && offer.AgreeExpireDate >= today;
}

int LiveOfferCount(const Data::RoleData& role) {
    return static_cast<int>(std::count_if(role._pendingContracts.begin(), role._pendingContracts.end(),
                                          [&](const ContractPtr& offer) { return IsLive(*offer, role.today); }));
}

// A uniform whole number from min to max, both included.
int Between(int min, int max) { return RandUtil::Range(min, max + 1); }

std::string ClubShortName(int clubId) {
    auto club = ConfigManger::Instance().GetConfTeamByID(clubId);
    if (!club) {
        BaseDebug::LogError(fmt::format(CareerTexts::ConfigRowMissing, "ConfTeam", clubId));
        return {};
    }
    return club->ShortName;
}

void ShowTip(std::string_view key) { CareerPorts::Screens.Get()->ShowTip(i18nManager::Instance().i18n(key)); }

void MarkCareerDirty(const Data::RoleData& role) { Data::RoleDataExtensions::MarkDirty(role); }

void ContractMessage(const std::string& clubName, ContractMessageTypeValueEnum type, MessageState state) {
    ContractTrainMessages::Get()->CreateContractMessage(clubName, type, state);
}

// goalCount distinct goals drawn uniformly, or all of them when there are no more.
OrderedMap<int, int> DrawGoals(ConfRows<ConfPersonalGoal> goals, int goalCount) {
    int count = std::clamp(goalCount, 0, static_cast<int>(goals.size()));
    // Only the first count places are shuffled: with 5 goals and a count of 2, place 0 takes one
    // of places 0 to 4, then place 1 takes one of places 1 to 4. A goal already drawn is out of
    // reach of later steps, so none comes twice.
    for (int i = 0; i < count; ++i)
        std::swap(goals[i], goals[RandUtil::Range(i, static_cast<int>(goals.size()))]);
    OrderedMap<int, int> drawn;
    for (int i = 0; i < count; ++i)
        drawn.Set(goals[i]->Id, 0);
    return drawn;
}

// The league the role's club would fall back to for its standing.
std::optional<ConfMatchEnum> LevelBelow(ConfMatchEnum level) {
    if (level == ConfMatchEnum::MPB)
        return ConfMatchEnum::MiPB;
    if (level == ConfMatchEnum::MiPB)
        return ConfMatchEnum::CLB;
    return std::nullopt;
}

// Decides what a request asks for: true to leave, false for more salary. A G_CHAMPION count above
// zero, a club ranked 6th or lower, or no standing in either league leads to leaving; a top-five
// club leaves it to a draw.
bool ChoosesLeave(const Data::RoleMiniData& summary, const GameData& account) {
    if (summary.GetAllStatCount(ConfRoleStatEnum::G_CHAMPION) != 0)
        return true;
    const Data::ClubRankData* rank = account.GetClubRank(summary.leagueLevel, summary.clubId);
    if (!rank)
        if (auto below = LevelBelow(summary.leagueLevel))
            rank = account.GetClubRank(*below, summary.clubId);
    if (!rank || rank->Rank > 5)
        return true;
    // Only 81 to 99 pass, so 19 of the 99 equally likely draws choose to leave.
    return Between(1, 99) > 80;
}

// The clubs of the role's league and division that a request may go to.
std::vector<int> RequestClubs(const Data::RoleMiniData& summary, bool leave) {
    // Both kinds of request accept a club of the role's own tier; leaving adds the lower tier
    // values and asking for salary the higher ones. With own tier 2, leaving takes tiers up to 2
    // and a raise takes 2 and above.
    auto own = GameUtil::ClubTier(summary.TeamCode());
    std::vector<int> clubs;
    for (const auto& club : ConfigManger::Instance().GetTeamsByDivision(summary.leagueLevel, summary.Division())) {
        if (club->Id == summary.clubId)
            continue;
        auto tier = GameUtil::ClubTier(static_cast<ConfTeamEnum>(club->Id));
        if (leave ? tier <= own : tier >= own)
            clubs.push_back(club->Id);
    }
    return clubs;
}

}  // namespace

std::vector<ContractPtr> GameLogic::ContractManager::GetAllContracts() {
    Data::RoleData& role = Loaded.Role("GetAllContracts");
    return role.GetAllContracts(role.today);
}

// Works from the weekly salary of the running contract, or from 0 without one, so the types that
// take a maximum then come out at baseSalary. Divisions round down: 1005 renews at 1105. The
// product is formed in int before the division, so the weekly salary times 120 has to fit, which
// holds up to 17,895,697.
int GameLogic::ContractManager::GetContractSalary(ContractTypeEnum type, int baseSalary) {
    const auto& running = Loaded.Role("GetContractSalary").CurrentContract;
    int w = running ? running->weeklySalary : 0;
    switch (type) {
    case ContractTypeEnum::RenewContract:
        return w * 110 / 100;
    case ContractTypeEnum::InvitingContract:
        // The base salary is a floor: from 1000 a week the draw gives 1010 to 1150, and with a
        // base of 1200 the result is 1200 whatever was drawn.
        return std::max(w * Between(101, 115) / 100, baseSalary);
    case ContractTypeEnum::ActiveLeaveContract:
        return std::max(w * Between(90, 110) / 100, baseSalary);
    case ContractTypeEnum::ActiveAddSalaryContract:
        return std::max(w * Between(105, 120) / 100, baseSalary);
    default:
        return baseSalary;
    }
}

ContractPtr GameLogic::ContractManager::CreateFirstContract(Date date) {
    Data::RoleMiniData& summary = Loaded.Summary("CreateFirstContract");
    ConfigManger& config = ConfigManger::Instance();
    auto row = config.GetConfContractById(FirstContractRow);
    if (!row)
        throw std::runtime_error(fmt::format(CareerTexts::ConfigRowMissing, "ConfContract", FirstContractRow));
    int goalId = static_cast<PlayerDuty>(summary.duty) == PlayerDuty::PITCHER ? PitcherFirstGoal : BatterFirstGoal;
    OrderedMap<int, int> goals;
    // A missing goal row is logged and leaves the contract without goals, whereas a missing
    // contract row above stops the creation, since term and salary come from it.
    if (config.GetConfPersonalGoalById(goalId))
        goals.Set(goalId, 0);
    else
        BaseDebug::LogError(fmt::format(CareerTexts::LogFirstGoalMissing, goalId));
    auto contract = std::make_shared<ContractData>();
    contract->NewContract(row->Id, summary.clubId, ContractTypeEnum::FirstContract, ContractState::RUNNING, date,
                          row->TermDays, std::move(goals), row->BaseSalary, 0);
    contract->MarkAsRead();
    return contract;
}

// Builds the offer without storing it: invitations go on to StoreInvitation, requests go back to
// the caller of GenerateLeaveContract. The role's league and the rank passed in pick the row.
ContractPtr GameLogic::ContractManager::CreateContract(ContractTypeEnum type, int clubId, int clubRank) {
    Data::RoleData& role = Loaded.Role("CreateContract");
    Data::RoleMiniData& summary = Loaded.Summary("CreateContract");
    ConfigManger& config = ConfigManger::Instance();
    auto row = config.GetConfContractBy(summary.leagueLevel, clubRank);
    if (!row) {
        BaseDebug::LogError(fmt::format(CareerTexts::LogContractRowMissing, EnumValue(summary.leagueLevel), clubRank));
        return nullptr;
    }
    int salary = GetContractSalary(type, row->BaseSalary);
    auto goals = DrawGoals(config.GetConfPersonalGoalsByMatchId(row->MatchId, static_cast<PlayerDuty>(summary.duty)),
                           row->GoalCount);
    auto offer = std::make_shared<ContractData>();
    offer->NewContract(row->Id, clubId, ContractTypeEnum::InvitingContract, ContractState::Pending, role.today,
                       row->TermDays, std::move(goals), salary, OfferAnswerDays);
    return offer;
}

// Position counts from 0 for the best club. With position 7 of 30 clubs, a draw of 40 gives 2 to 6
// and a draw of 60 gives 8 to 12, so the club at the position itself is left out. Clamping can
// bring it back: position 0 with a low draw gives 0 to 0.
std::pair<int, int> GameLogic::ContractManager::InviteWindow(int position, int count, int draw) {
    int low = draw < 60 ? position - 5 : position + 1;
    int top = draw < 60 ? position - 1 : position + 5;
    auto clamp = [count](int at) { return std::clamp(at, 0, std::max(count - 1, 0)); };
    return {clamp(low), clamp(top)};
}

std::optional<Data::ClubRankData> GameLogic::ContractManager::ChooseAClubRank() {
    Data::RoleData& role = Loaded.Role("ChooseAClubRank");
    Data::RoleMiniData& summary = Loaded.Summary("ChooseAClubRank");
    auto account = FastLink::GameData();
    auto ranks = account ? account->GetClubRanks(summary.leagueLevel, 0) : std::vector<Data::ClubRankData>{};
    if (ranks.empty()) {
        BaseDebug::LogWarning(fmt::format(CareerTexts::LogNoClubRanks, EnumValue(summary.leagueLevel)));
        return std::nullopt;
    }
    // The window works on positions, so the list must be in rank order first; clubs of equal rank
    // keep the order they came in.
    std::stable_sort(ranks.begin(), ranks.end(), [](const auto& a, const auto& b) { return a.Rank < b.Rank; });
    auto own = std::find_if(ranks.begin(), ranks.end(), [&](const auto& r) { return r.ClubId == summary.clubId; });
    int count = static_cast<int>(ranks.size());
    // A role whose club is not in the standings is placed last, so a low draw leads to the clubs
    // just above the bottom.
    int position = own == ranks.end() ? count - 1 : static_cast<int>(own - ranks.begin());
    auto [low, top] = InviteWindow(position, count, Between(1, 99));
    // Range leaves out its upper end, so equal ends would give it nothing to draw from.
    int drawn = low == top ? low : RandUtil::Range(low, top);
    // The clubs the role is bound to already; its own club always among them.
    std::vector<int> bound = role.GetAllValidContractClubIds();
    bound.push_back(summary.clubId);
    auto isBound = [&](int at) { return std::find(bound.begin(), bound.end(), ranks[at].ClubId) != bound.end(); };
    // After the first draw there are at most 10 more; when the last of them is bound too, no
    // invitation is made. The limit is needed because every club in the window may be bound, as
    // with a window of 0 to 0 around the role's own club.
    for (int redraw = 0; isBound(drawn); ++redraw) {
        if (redraw == InviteRedraws)
            return std::nullopt;
        drawn = Between(low, top);
    }
    return ranks[drawn];
}

void GameLogic::ContractManager::StoreInvitation(const ContractPtr& offer) {
    Data::RoleData& role = Loaded.Role("StoreInvitation");
    ContractMessage(ClubShortName(offer->ClubId), ContractMessageTypeValueEnum::NewContract,
                    MessageState::WaitingProcess);
    role.AddPendingContract(offer);
    MarkCareerDirty(role);
    ActionManager::Post(ActionManager::Main::RefreshMainUI);
}

// Nothing is made while the running contract and the live offers add up to more than one: a role
// under contract must have no live offer, and a role without a contract at most one.
ContractPtr GameLogic::ContractManager::NewInviteContract() {
    Data::RoleData& role = Loaded.Role("NewInviteContract");
    int running = role.CurrentContract ? 1 : 0;
    if (running + LiveOfferCount(role) > 1)
        return nullptr;
    auto club = ChooseAClubRank();
    if (!club)
        return nullptr;
    auto offer = CreateContract(ContractTypeEnum::InvitingContract, club->ClubId, club->Rank);
    if (offer)
        StoreInvitation(offer);
    return offer;
}

void GameLogic::ContractManager::CreateClubInviteContract(int clubId, int clubRank) {
    if (auto offer = CreateContract(ContractTypeEnum::InvitingContract, clubId, clubRank))
        StoreInvitation(offer);
}

void GameLogic::ContractManager::UpdateRateScore(float score) {
    Data::RoleMiniData& summary = Loaded.Summary("UpdateRateScore");
    if (!IsUpperLeague(summary.matchId))
        return;
    Data::RoleData& role = Loaded.Role("UpdateRateScore");
    role.AddMatchScore(score);
    if (role.GetMatchScoreCount() > RatingsKept)
        role.RemoveFirstMatchScore();
    bool allHigh = std::none_of(role._matchScores.begin(), role._matchScores.end(),
                                [](float kept) { return kept < InvitingRating; });
    // NewInviteContract has to stay last, because it makes and stores the offer as soon as it is
    // called. The ratings are cleared only when an offer came of it; otherwise they stay and the
    // next match tries again with the newest 5.
    if (role.GetMatchScoreCount() >= RatingsKept && allHigh && IsUpperLeague(summary.leagueLevel) &&
        NewInviteContract())
        role.ClearMatchScores();
}

bool GameLogic::ContractManager::IsTransferEnabled() { return IsUpperLeague(Loaded.Summary("IsTransferEnabled").matchId); }

int GameLogic::ContractManager::GetPendingContractsCount() {
    Data::RoleData& role = Loaded.Role("GetPendingContractsCount");
    auto all = role.GetAllContracts(role.today);
    return static_cast<int>(
        std::count_if(all.begin(), all.end(), [&](const ContractPtr& c) { return IsLive(*c, role.today); }));
}

ContractPtr GameLogic::ContractManager::GetContractById(int contractId) {
    for (const ContractPtr& contract : GetAllContracts())
        if (contract->CfgId == contractId)
            return contract;
    return nullptr;
}

// Checks the conditions in turn and shows the tip of the first that fails. Nothing in the role
// changes here, so a request can be dropped without being recorded.
void GameLogic::ContractManager::GenerateLeaveContract(ContractPtr& willContract) {
    willContract = nullptr;
    Data::RoleData& role = Loaded.Role("GenerateLeaveContract");
    Data::RoleMiniData& summary = Loaded.Summary("GenerateLeaveContract");
    if (!IsUpperLeague(summary.leagueLevel))
        return ShowTip(CareerTexts::LeaveWrongLeagueKey);
    if (role.CurrentMatchStage() == static_cast<int>(MatchStage::PLAYOFF))
        return ShowTip(CareerTexts::LeaveInPlayoffKey);
    // A request from exactly 180 days ago no longer blocks, one from 179 days ago does.
    if (role.lastJumpContractDate > role.today.AddDays(-RequestPauseDays))
        return ShowTip(CareerTexts::LeaveTooSoonKey);
    if (LiveOfferCount(role) > 0)
        return ShowTip(CareerTexts::LeaveOfferWaitingKey);
    Pellagon::GameData& account = Loaded.Account("GenerateLeaveContract");
    bool leave = ChoosesLeave(summary, account);
    std::vector<int> clubs = RequestClubs(summary, leave);
    if (clubs.empty())
        return ShowTip(CareerTexts::LeaveNoClubKey);
    // The contract row is picked by the standing of the present club, not of the club asked.
    // Without a standing, INT_MAX stands for a rank below every other.
    const Data::ClubRankData* rank = account.GetClubRank(summary.matchId, summary.clubId);
    auto type = leave ? ContractTypeEnum::ActiveLeaveContract : ContractTypeEnum::ActiveAddSalaryContract;
    auto request = CreateContract(type, clubs[RandUtil::Range(0, static_cast<int>(clubs.size()))],
                                  rank ? rank->Rank : INT_MAX);
    if (!request)
        return;
    request->SetEndDate(role.today.AddDays(RequestDays));
    willContract = request;
}

void GameLogic::ContractManager::PublishLeaveContract(ContractPtr contract) {
    if (!contract) {
        BaseDebug::LogError(CareerTexts::LogPublishNothing);
        return;
    }
    Data::RoleData& role = Loaded.Role("PublishLeaveContract");
    // Cleared before the request is added, so the request is the only pending contract afterwards
    // and earlier offers are dropped.
    role.ClearPendingContracts();
    role.AddPendingContract(contract);
    role.SetLastJumpContractDate(role.today);
    ContractMessage("", ContractMessageTypeValueEnum::PublishLeaveContract, MessageState::OnlyRead);
    MarkCareerDirty(role);
}

// Each call does at most one thing: notice, renewal or raise. A contract that reaches its end
// without a notice gets the notice in this call and is renewed by a later one.
void GameLogic::ContractManager::CheckContract() {
    if (!IsUpperLeague(Loaded.Summary("CheckContract").matchId))
        return;
    Data::RoleData& role = Loaded.Role("CheckContract");
    ContractPtr running = role.CurrentContract;
    if (!running) {
        BaseDebug::LogError(CareerTexts::LogCheckWithoutContract);
        return;
    }
    if (running->State != ContractState::RUNNING)
        BaseDebug::LogError(fmt::format(CareerTexts::LogCheckContractNotRunning, running->CfgId,
                                        static_cast<int>(running->State)));
    const Date& today = role.today;
    // With an end date of 20 October the notice comes from 7 October on, as 14 days later is 21
    // October; on 6 October the two dates are equal and nothing is sent yet.
    if (running->EndDate < today.AddDays(NoticeDays) && !running->RenewNotice) {
        if (role.GetPendingContractByClub(running->ClubId))
            return;
        std::string text = i18nManager::Instance().i18n(CareerTexts::RenewNoticeKey);
        ContractTrainMessages::Get()->CreateTextMessage(Utility::SafeFormat(text, ClubShortName(running->ClubId)));
        // Without the flag this branch would be taken again on every later call, and the renewal
        // below would never be reached.
        running->SetRenewNotice(true);
        MarkCareerDirty(role);
        return;
    }
    if (running->EndDate <= today) {
        auto renewed = std::make_shared<ContractData>();
        // The salary rises by 10 percent, 1000 to 1100. It is worked out before
        // SetNewContractData, while the old contract is still the one GetContractSalary reads.
        renewed->RenewContract(*running, GetContractSalary(ContractTypeEnum::RenewContract, 0));
        role.SetNewContractData(renewed);
        MarkCareerDirty(role);
        ContractMessage(ClubShortName(renewed->ClubId), ContractMessageTypeValueEnum::AutoRenewContract,
                        MessageState::OnlyRead);
        return;
    }
    // An even chance on each call. The pending contract is closed as REJECTED so that it no longer
    // waits, and the role stays at its club with the new salary.
    if (ContractPtr higher = role.GetPendingAddSalaryContract(today); higher && Between(1, 100) <= 50) {
        higher->SetState(ContractState::REJECTED);
        running->SetSalary(higher->weeklySalary);
    }
}

// The answer date is not looked at, so an offer that has lapsed but is still Pending can be
// rejected too.
void GameLogic::ContractManager::RejectContract(ContractPtr contract) {
    Data::RoleData& role = Loaded.Role("RejectContract");
    if (!contract || contract->State != ContractState::Pending) {
        BaseDebug::LogError(fmt::format(CareerTexts::LogRejectNotWaiting, contract ? contract->CfgId : 0));
        return;
    }
    contract->SetState(ContractState::REJECTED);
    ContractMessage(ClubShortName(contract->ClubId), ContractMessageTypeValueEnum::RejectContract,
                    MessageState::OnlyRead);
    MarkCareerDirty(role);
    ActionManager::Post(ActionManager::Main::RefreshMainUI);
}

void GameLogic::ContractManager::AcceptContract(ContractPtr contract) {
    Data::RoleData& role = Loaded.Role("AcceptContract");
    Data::RoleMiniData& summary = Loaded.Summary("AcceptContract");
    int month = role.today.Month();
    if (month != 1 && month != 11 && month != 12)
        return ShowTip(CareerTexts::AcceptWrongMonthKey);
    if (contract && contract->ClubId == summary.clubId)
        return ShowTip(CareerTexts::AcceptOwnClubKey);
    // Compares pointers, not contents: the contract must be the very object in the pending list,
    // and a copy with the same values counts as lapsed.
    bool listed = contract && std::find(role._pendingContracts.begin(), role._pendingContracts.end(), contract) !=
                                  role._pendingContracts.end();
    if (!listed || !IsLive(*contract, role.today))
        return ShowTip(CareerTexts::AcceptLapsedKey);
    summary.SetClubId(contract->ClubId, role.today);
    role.EnterClub(contract->ClubId);
    contract->SetState(ContractState::RUNNING);
    role.SetNewContractData(contract);
    MarkCareerDirty(role);
    Data::RoleMiniDataExtensions::MarkDirty(summary);
}

void GameLogic::ContractManager::UpdateGoalProgress(ConfPersonalGoalTypeEnum goalType, int addCount) {
    Data::RoleData& role = Loaded.Role("UpdateGoalProgress");
    Data::RoleMiniData& summary = Loaded.Summary("UpdateGoalProgress");
    if (!role.CurrentContract)
        return;
    ContractData& contract = *role.CurrentContract;
    std::string typeName = EnumToString(goalType);
    ConfigManger& config = ConfigManger::Instance();
    // The ids are collected first and the progress added afterwards, so the goals are not changed
    // while the loop walks through them.
    std::vector<int> matching;
    for (const auto& [goalId, progress] : contract._goals) {
        auto row = config.GetConfPersonalGoalById(goalId);
        if (row && row->MatchId == EnumValue(summary.leagueLevel) && row->GoalType == typeName)
            matching.push_back(goalId);
    }
    for (int goalId : matching)
        contract.AddGoalProgress(goalId, addCount);
}

std::vector<ItemData> GameLogic::ContractManager::ClaimGoalReward(int goalId) {
    Data::RoleData& role = Loaded.Role("ClaimGoalReward");
    const ContractPtr& contract = role.CurrentContract;
    if (!contract || contract->State != ContractState::RUNNING || !contract->CanClaim(goalId))
        return {};
    auto row = ConfigManger::Instance().GetConfPersonalGoalById(goalId);
    contract->ClaimGoal(goalId);
    GameLogic::ItemMgr().AddReward(row->Reward, ItemChangeReason::ContractGoal, true);
    MarkCareerDirty(role);
    return ItemData::Parse(row->Reward);
}

bool GameLogic::ContractManager::ClaimKpiGoalReward(int goalId, int money) {
    Data::RoleData& role = Loaded.Role("ClaimKpiGoalReward");
    ConfigManger& config = ConfigManger::Instance();
    auto row = config.GetConfPersonalGoalById(goalId);
    if (!row || row->GoalType != EnumToString(ConfPersonalGoalTypeEnum::G_FINISH_ALL))
        return false;
    const ContractPtr& contract = role.CurrentContract;
    // Paid once: a second tap finds the claim already made.
    if (!contract || contract->State != ContractState::RUNNING || contract->IsGoalClaimed(goalId))
        return false;
    // Every other goal must be finished, claimed or not; one still open stops the payment. With
    // goals 3, 4 and 9, claiming 9 needs both 3 and 4 done. A goal without a config row is skipped
    // and cannot block the bonus.
    for (const auto& [otherId, progress] : contract->_goals)
        if (otherId != goalId && config.GetConfPersonalGoalById(otherId) && !contract->CanClaim(otherId) &&
            !contract->IsGoalClaimed(otherId))
            return false;
    GameLogic::ItemMgr().AddResource(ConfResourceEnum::MONEY, money, ItemChangeReason::ContractGoal, true);
    contract->ClaimGoal(goalId);
    MarkCareerDirty(role);
    return true;
}

}  // namespace Pellagon
