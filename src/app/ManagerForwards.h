/*
 * Ten stateless forwarders let code that knows just a port's interface reach the career managers.
 * A call comes in through the interface, asks GameLogic for the manager and hands over the
 * arguments in the same order; what the manager returns goes back unchanged. No rule, check or
 * save is added on the way, so a change of behaviour belongs in the manager. The look-up has to
 * stay inside each method, because a reference kept in a field could outlive its manager.
 * GameLogic must also never hand out one of these objects as its manager, or the call would call
 * itself without end.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "career/GameLogic.h"
#include "competitions/CompetitionsPorts.h"
#include "state/ItemData.h"
#include "state/StatePorts.h"

// What fills the lower layers' ports of the career managers: each call goes to GameLogic's manager
// of the moment, so a manager that ClearAllManager dropped is made afresh on its next use.
namespace Pellagon::Wiring {

// The port has two families of calls, resources with 64-bit amounts and goods with int amounts,
// and a third that takes ItemData for either a single item or a list. The overloads share names,
// so the argument types alone decide which one of the manager is reached.
class ItemsOfGameLogic final : public IItemManager {
public:
    // The save flag is passed on as given; nothing is written to disk by the forwarder itself.
    void AddResource(ConfResourceEnum r, std::int64_t n, ItemChangeReason why, bool save) override {
        GameLogic::ItemMgr().AddResource(r, n, why, save);
    }
    void ReduceResource(ConfResourceEnum r, std::int64_t n, ItemChangeReason why, bool save) override {
        GameLogic::ItemMgr().ReduceResource(r, n, why, save);
    }
    // Shares its name with the goods count below: enumerators of value 3 in the two enums still
    // reach two different methods, and only this one returns 64 bits.
    std::int64_t GetCount(ConfResourceEnum r) override { return GameLogic::ItemMgr().GetCount(r); }
    // The amount goes on as text; it is not parsed or checked here.
    bool CheckEnough(ConfResourceEnum r, const std::string& n) override { return GameLogic::ItemMgr().CheckEnough(r, n); }
    bool CheckEnough(ConfResourceEnum r, std::int64_t n) override { return GameLogic::ItemMgr().CheckEnough(r, n); }
    bool CheckEnough(const ItemData& item) override { return GameLogic::ItemMgr().CheckEnough(item); }
    bool CheckMoneyEnough(std::int64_t n) override { return GameLogic::ItemMgr().CheckMoneyEnough(n); }
    // Diamonds are asked for as an int and money as 64 bits: 3000000000 fits CheckMoneyEnough but
    // would be narrowed on its way into this call.
    bool CheckDiamondEnough(int n) override { return GameLogic::ItemMgr().CheckDiamondEnough(n); }
    bool CheckDiamondEnough(const std::string& n) override { return GameLogic::ItemMgr().CheckDiamondEnough(n); }
    void AddGoods(ConfGoodsEnum g, int n, ItemChangeReason why, bool save) override {
        GameLogic::ItemMgr().AddGoods(g, n, why, save);
    }
    void ReduceGoods(ConfGoodsEnum g, int n, ItemChangeReason why, bool save) override {
        GameLogic::ItemMgr().ReduceGoods(g, n, why, save);
    }
    int GetCount(ConfGoodsEnum g) override { return GameLogic::ItemMgr().GetCount(g); }
    bool CheckEnough(ConfGoodsEnum g, int n) override { return GameLogic::ItemMgr().CheckEnough(g, n); }
    bool AddItem(const ItemData& item, ItemChangeReason why, bool save) override {
        return GameLogic::ItemMgr().AddItem(item, why, save);
    }
    // The list form returns nothing, unlike the single item above, so a caller cannot learn from
    // it whether the items were added.
    void AddItem(const std::vector<ItemData>& items, ItemChangeReason why, bool save) override {
        GameLogic::ItemMgr().AddItem(items, why, save);
    }
    void ReduceItem(const std::vector<ItemData>& items, ItemChangeReason why, bool save) override {
        GameLogic::ItemMgr().ReduceItem(items, why, save);
    }
    std::string GetLackOfStr(const ItemData& item) override { return GameLogic::ItemMgr().GetLackOfStr(item); }
    // Takes no save flag, unlike ReduceItem, and answers with a bool, so the result has to be
    // passed back for the caller to see whether the cost was met.
    bool CostItem(const ItemData& cost, ItemChangeReason why) override { return GameLogic::ItemMgr().CostItem(cost, why); }
    bool CostItem(const std::vector<ItemData>& costs, ItemChangeReason why) override {
        return GameLogic::ItemMgr().CostItem(costs, why);
    }
    bool CheckItemEnough(const ItemData& cost) override { return GameLogic::ItemMgr().CheckItemEnough(cost); }
    bool ExchangeItem(const ItemData& cost, const ItemData& reward, ItemChangeReason why) override {
        return GameLogic::ItemMgr().ExchangeItem(cost, reward, why);
    }
    bool ExchangeItem(const std::vector<ItemData>& costs, const std::vector<ItemData>& rewards,
                      ItemChangeReason why) override {
        return GameLogic::ItemMgr().ExchangeItem(costs, rewards, why);
    }
    // The vector is the caller's own, passed on by reference: what the manager puts in it is seen
    // by the caller. The returned text is a second, separate result.
    std::string BuyShopBox(std::vector<ItemData>& items, bool isTen, bool byAds, int shopBoxId) override {
        return GameLogic::ItemMgr().BuyShopBox(items, isTen, byAds, shopBoxId);
    }
    std::vector<ItemData> OpenBox(int boxId, int count) override { return GameLogic::ItemMgr().OpenBox(boxId, count); }
    std::vector<ItemData> AddReward(const std::string& rewards, ItemChangeReason why, bool save) override {
        return GameLogic::ItemMgr().AddReward(rewards, why, save);
    }
    // Both parameters are references to the caller's variables and go through without a copy, so
    // one call can bring back up to three numbers: the return value, resCode and buyShopId.
    int GetUpgardeCheering_Diamond(int& resCode, int& buyShopId) override {
        return GameLogic::ItemMgr().GetUpgardeCheering_Diamond(resCode, buyShopId);
    }
    // Ends the manager's instance, not this forwarder, which owns nothing and can be called again
    // afterwards.
    void DestroyInstance() override { GameLogic::ItemMgr().DestroyInstance(); }
};

class HonorsOfGameLogic final : public IHonorManager {
public:
    void EnterLeague(ConfMatchEnum m, MatchStage s, ConfDivisionEnum d, bool attend) override {
        GameLogic::HonorMgr().EnterLeague(m, s, d, attend);
    }
    // The final is told by its stage and the division title below by its division. The two enum
    // types differ, so crossing the calls would not compile.
    void GetFinalChampion(ConfMatchEnum m, MatchStage s) override { GameLogic::HonorMgr().GetFinalChampion(m, s); }
    void GetDivChampion(ConfMatchEnum m, ConfDivisionEnum d) override { GameLogic::HonorMgr().GetDivChampion(m, d); }
    void GetSeasonMvp(ConfMatchEnum m, int years) override { GameLogic::HonorMgr().GetSeasonMvp(m, years); }
    void GetSingleMvp() override { GameLogic::HonorMgr().GetSingleMvp(); }
    void GetSeasonAwardKing(ConfMatchEnum m, AwardTypeEnum king) override {
        GameLogic::HonorMgr().GetSeasonAwardKing(m, king);
    }
    void GetSeasonWKing() override { GameLogic::HonorMgr().GetSeasonWKing(); }
    void GetSeasonRunKing(int runs) override { GameLogic::HonorMgr().GetSeasonRunKing(runs); }
    int GetHonorCount(ConfHonorEnum id) override { return GameLogic::HonorMgr().GetHonorCount(id); }
    bool HasHonor(ConfHonorEnum id) override { return GameLogic::HonorMgr().HasHonor(id); }
    void Initialize() override { GameLogic::HonorMgr().Initialize(); }
    // The list comes back by value, so a caller can clear the manager's list with the next method
    // and still walk through the one it holds.
    std::vector<ConfHonorEnum> GetNewCompletedHonors() override { return GameLogic::HonorMgr().GetNewCompletedHonors(); }
    void ClearNewCompletedHonors() override { GameLogic::HonorMgr().ClearNewCompletedHonors(); }
};

class AbilitiesOfGameLogic final : public IAbilityManager {
public:
    void InitData(int rebirths, PlayerDuty duty) override { GameLogic::AbilityMgr().InitData(rebirths, duty); }
    OrderedMap<ConfAbilityEnum, int> GetBattleAbilityLevelDic() override {
        return GameLogic::AbilityMgr().GetBattleAbilityLevelDic();
    }
    // The id and the experience are both int, so swapping them would compile without a word. The
    // ability is the caller's object, passed by reference, and changes made to it are seen there.
    int AddAbilityExp(int id, int exp, UserAbility& ability) override {
        return GameLogic::AbilityMgr().AddAbilityExp(id, exp, ability);
    }
    // The shared pointer keeps the ability alive for its holder even after the manager is dropped,
    // but a manager made later need not work on that same object. A null would be passed on as it
    // is.
    std::shared_ptr<UserAbility> GetAbility(int id) override { return GameLogic::AbilityMgr().GetAbility(id); }
    std::vector<UserAbility> GetAbilityList() override { return GameLogic::AbilityMgr().GetAbilityList(); }
    BattleAbility ConvertMyBattleAblity() override { return GameLogic::AbilityMgr().ConvertMyBattleAblity(); }
    int GetTotalLevel() override { return GameLogic::AbilityMgr().GetTotalLevel(); }
    int GetAvgLevel() override { return GameLogic::AbilityMgr().GetAvgLevel(); }
    void AddAbilityLevel(int id, int levels) override { GameLogic::AbilityMgr().AddAbilityLevel(id, levels); }
    int AbilityCount() override { return GameLogic::AbilityMgr().AbilityCount(); }
    void AddAllAbilityLevel4Debug(int level) override { GameLogic::AbilityMgr().AddAllAbilityLevel4Debug(level); }
    void DestroyInstance() override { GameLogic::AbilityMgr().DestroyInstance(); }
};

class EquipmentOfGameLogic final : public IEquipManager {
public:
    void InitData(PlayerDuty duty) override { GameLogic::EquipMgr().InitData(duty); }
    int GetEquipLevel(ConfArmorEnum id) override { return GameLogic::EquipMgr().GetEquipLevel(id); }
    // The outcome is told by the returned UpdateEquipError, which the caller has to look at.
    UpdateEquipError UpdateEquip(ConfArmorEnum id) override { return GameLogic::EquipMgr().UpdateEquip(id); }
    int GetAllEquipAbilityAddon() override { return GameLogic::EquipMgr().GetAllEquipAbilityAddon(); }
    void DestroyInstance() override { GameLogic::EquipMgr().DestroyInstance(); }
};

class AchievementsOfGameLogic final : public IAchvManager {
public:
    void UpdateProgress(ConfAchvTriggerEnum trigger, int delta, bool saveMax) override {
        GameLogic::AchvMgr().UpdateProgress(trigger, delta, saveMax);
    }
    void CheckCompleteAchv(ConfAchvTriggerEnum trigger, int value) override {
        GameLogic::AchvMgr().CheckCompleteAchv(trigger, value);
    }
    bool IsAchvFinish(int id) override { return GameLogic::AchvMgr().IsAchvFinish(id); }
    bool IsAchvClaimed(int id) override { return GameLogic::AchvMgr().IsAchvClaimed(id); }
    int GetAchvGroupFinishCount(int group) override { return GameLogic::AchvMgr().GetAchvGroupFinishCount(group); }
    // Takes an int id just as ClaimPointReward does, so the compiler cannot tell an achievement's
    // id from a point reward's; take care which of the two similar names is called.
    bool ClaimAchvPoint(int id) override { return GameLogic::AchvMgr().ClaimAchvPoint(id); }
    int GetAchvProgressValue(int id) override { return GameLogic::AchvMgr().GetAchvProgressValue(id); }
    int NowAchvPointsSum() override { return GameLogic::AchvMgr().NowAchvPointsSum(); }
    bool ClaimPointReward(int id) override { return GameLogic::AchvMgr().ClaimPointReward(id); }
    bool IsPointRewardClaimed(int id) override { return GameLogic::AchvMgr().IsPointRewardClaimed(id); }
    bool IsAchvPointGroupCanGet(int group) override { return GameLogic::AchvMgr().IsAchvPointGroupCanGet(group); }
    void DestroyInstance() override { GameLogic::AchvMgr().DestroyInstance(); }
};

class SeasonsOfGameLogic final : public ISeasonManager {
public:
    void SeasonStart(Date now, ConfMatchEnum m, MatchStage s) override { GameLogic::SeasonMgr().SeasonStart(now, m, s); }
    // The match is taken by value and moved on, which saves a second change of the reference
    // count. After the move the parameter is empty, so nothing added below this call may use it.
    void SeasonEnd(std::shared_ptr<MatchBase> match, ConfMatchEnum m, MatchStage s, int division, Date date) override {
        GameLogic::SeasonMgr().SeasonEnd(std::move(match), m, s, division, date);
    }
    void SeasonHalfEnd(ConfMatchEnum m, int division, Date date) override {
        GameLogic::SeasonMgr().SeasonHalfEnd(m, division, date);
    }
    bool HasHalfRegularEnd(ConfMatchEnum m, Date date) override { return GameLogic::SeasonMgr().HasHalfRegularEnd(m, date); }
    std::vector<TeamRankData> GetRegularPromoteTeams(ConfMatchEnum m) override {
        return GameLogic::SeasonMgr().GetRegularPromoteTeams(m);
    }
    std::shared_ptr<MatchBase> GetMatchByDivision(ConfMatchEnum m, ConfDivisionEnum d) override {
        return GameLogic::SeasonMgr().GetMatchByDivision(m, d);
    }
    // The day stays a reference to the caller's date all the way to the manager, where the methods
    // above pass dates by value.
    void EndFinishedPlayoffs(const Date& today) override { GameLogic::SeasonMgr().EndFinishedPlayoffs(today); }
};

class RoleOfGameLogic final : public IRoleManager {
public:
    void LoginRole(int roleId) override { GameLogic::RoleMgr().LoginRole(roleId); }
    void DeleteRole(int roleId) override { GameLogic::RoleMgr().DeleteRole(roleId); }
    void AddGameDay(int days) override { GameLogic::RoleMgr().AddGameDay(days); }
    void WeeklyRefresh() override { GameLogic::RoleMgr().WeeklyRefresh(); }
    void DailyRefresh() override { GameLogic::RoleMgr().DailyRefresh(); }
    // The int returned is the new role's id, the one LoginRole takes: the career benchmark creates
    // a role and then logs in with that number. The name is moved on, so it is empty or
    // unspecified here after the call.
    int CreateRole(std::string name, int startRoleId, Sim::Position pos, ConfCountryEnum country, ConfTeamEnum clubId,
                   PlayerDuty duty) override {
        return GameLogic::RoleMgr().CreateRole(std::move(name), startRoleId, pos, country, clubId, duty);
    }
    void SetBatterPosition(Sim::Position pos) override { GameLogic::RoleMgr().SetBatterPosition(pos); }
    int AssignExp(int abilityId) override { return GameLogic::RoleMgr().AssignExp(abilityId); }
    bool HasExpAssignTimes() override { return GameLogic::RoleMgr().HasExpAssignTimes(); }
    int GetFreeExp() override { return GameLogic::RoleMgr().GetFreeExp(); }
    int GetEnergy() override { return GameLogic::RoleMgr().GetEnergy(); }
    void RecoverFullEnergy() override { GameLogic::RoleMgr().RecoverFullEnergy(); }
    void AdRecoverEnergy() override { GameLogic::RoleMgr().AdRecoverEnergy(); }
    void AdRecoverInjury() override { GameLogic::RoleMgr().AdRecoverInjury(); }
    void AdRecoverStatus() override { GameLogic::RoleMgr().AdRecoverStatus(); }
    void AdRecoverFatigue() override { GameLogic::RoleMgr().AdRecoverFatigue(); }
    void ModifyStatusValue(int addOn) override { GameLogic::RoleMgr().ModifyStatusValue(addOn); }
    void RecoverStatus(RoleStatus toStatus) override { GameLogic::RoleMgr().RecoverStatus(toStatus); }
    // Goes to the role manager alone; GetSingleMvp of the honors port is a separate call to a
    // different manager.
    void AddSingleMvp() override { GameLogic::RoleMgr().AddSingleMvp(); }
    void TryDoPotentialData() override { GameLogic::RoleMgr().TryDoPotentialData(); }
};

// Passes on two calls of the contract manager, the rating score and the progress of a personal
// goal, to code that needs nothing else of contracts.
class ContractGoalsOfGameLogic final : public IContractGoals {
public:
    void UpdateRateScore(float score) override { GameLogic::ContractMgr().UpdateRateScore(score); }
    void UpdateGoalProgress(ConfPersonalGoalTypeEnum goal, int n) override {
        GameLogic::ContractMgr().UpdateGoalProgress(goal, n);
    }
};

// The port is named for the history, but the calls go to the game manager. Each one reports a
// single club, so both sides of a game take two calls, one with won true and one with false.
class WinHistoryOfGameLogic final : public ITeamWinHistory {
public:
    void UpdateTeamWinDataByYear(ConfMatchEnum m, int year, ConfTeamEnum club, bool won) override {
        GameLogic::GameMgr().UpdateTeamWinDataByYear(m, year, club, won);
    }
};

// The forwarders stay usable after this call since they hold no manager. A reference taken from
// GameLogic before it does not, and must be fetched again, as the career benchmark does with its
// round manager after each restore.
class ResetOfGameLogic final : public IManagerReset {
public:
    void ClearAllManagers() override { GameLogic::ClearAllManager(); }
};

}  // namespace Pellagon::Wiring
