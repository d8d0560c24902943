/*
 * Stands in for the managers with plain fields: a test sets the answers it needs, runs the code
 * that calls the interfaces, then reads the counters and lists. Most answers are fixed and do not
 * follow from earlier calls. The role and season doubles also work on the shared role data behind
 * FastLink, so a role must be loaded before their date and division methods run. The contract and
 * role doubles can write to one journal, which shows the order of calls across both.
 */
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fakes/CallJournal.h"
#include "state/FastLink.h"
#include "career/IAbilityManager.h"
#include "career/IAchvManager.h"
#include "career/IClubManager.h"
#include "career/IContractManager.h"
#include "career/IEquipManager.h"
#include "career/IGameManager.h"
#include "career/IGuideManager.h"
#include "career/IHonorManager.h"
#include "career/IItemManager.h"
#include "career/IMatchCdManager.h"
#include "career/IRoleManager.h"
#include "career/IRoundManager.h"
#include "career/ISeasonManager.h"
#include "career/ITrainManager.h"
#include "state/ItemData.h"
#include "state/RoleData.h"

// Doubles of the career logic's fourteen managers. Each does the least its callers observe, and
// records what the tests look at; the rest answers with empty values.
namespace Pellagon::Testing {

// Answers from two settable fields; the calls that add experience or levels change neither.
class FakeAbilityManager : public IAbilityManager {
public:
    // Given back by GetAvgLevel alone. GetTotalLevel stays 0, so with 50 here the two do not
    // agree.
    int avgLevel = 0;
    BattleAbility battleAbility;

    void InitData(int, PlayerDuty) override {}
    OrderedMap<ConfAbilityEnum, int> GetBattleAbilityLevelDic() override { return {}; }
    // Leaves the ability passed in untouched and reports 0.
    int AddAbilityExp(int, int, UserAbility&) override { return 0; }
    // Null for any id, so callers take their path for an ability the role does not have.
    std::shared_ptr<UserAbility> GetAbility(int) override { return nullptr; }
    std::vector<UserAbility> GetAbilityList() override { return {}; }
    // Returned by value: a caller that alters the result leaves the field as the test set it.
    BattleAbility ConvertMyBattleAblity() override { return battleAbility; }
    int GetTotalLevel() override { return 0; }
    int GetAvgLevel() override { return avgLevel; }
    void AddAbilityLevel(int, int) override {}
    int AbilityCount() override { return 0; }
    void AddAllAbilityLevel4Debug(int) override {}
    void DestroyInstance() override {}
};

// Keeps updates and completion checks in separate lists, each in call order; the order between an
// update and a check is not recorded.
class FakeAchvManager : public IAchvManager {
public:
    // One UpdateProgress call as it came in, with the trigger as a plain number for easy
    // comparison.
    struct Call {
        int trigger, delta;
        bool saveMax;
    };
    std::vector<Call> calls;
    std::vector<std::pair<int, int>> checks;  // trigger, value

    // Nothing is summed or capped: two updates by 1 leave two entries with delta 1, and saveMax is
    // stored without being applied.
    void UpdateProgress(ConfAchvTriggerEnum trigger, int delta, bool saveMax) override {
        calls.push_back({static_cast<int>(trigger), delta, saveMax});
    }
    void CheckCompleteAchv(ConfAchvTriggerEnum trigger, int value) override {
        checks.emplace_back(static_cast<int>(trigger), value);
    }
    // Progress recorded above does not feed back, so an achievement stays unfinished and unclaimed
    // however often it is updated.
    bool IsAchvFinish(int) override { return false; }
    bool IsAchvClaimed(int) override { return false; }
    int GetAchvGroupFinishCount(int) override { return 0; }
    bool ClaimAchvPoint(int) override { return false; }
    int GetAchvProgressValue(int) override { return 0; }
    int NowAchvPointsSum() override { return 0; }
    bool ClaimPointReward(int) override { return false; }
    bool IsPointRewardClaimed(int) override { return false; }
    bool IsAchvPointGroupCanGet(int) override { return false; }
    void DestroyInstance() override {}
};

// Holds no ranking and forgets the rank it is given: after an update to 3, GetMyRegularLeagueRank
// still answers 0.
class FakeClubManager : public IClubManager {
public:
    void NewSeasonTarget(int, int, MatchStage) override {}
    void UpdateMyRegularLeagueRank(int) override {}
    int GetMyRegularLeagueRank() override { return 0; }
    void CheckCompleteRegularEnd() override {}
    void CheckCompletePlayoffEnd() override {}
    void DestroyInstance() override {}
    std::vector<Data::ClubRankData> GetLeagueRankList() override { return {}; }
    // Refuses the change and leaves both reference arguments as the caller set them.
    bool ChangeCoach(int&, int&) override { return false; }
    float GetClubPrestigeRatio(int) override { return prestigeRatio; }
    // The default of 1 leaves a value multiplied by it unchanged; tests set another ratio to see
    // its effect.
    float prestigeRatio = 1;
};

// Has no contracts and takes none. CheckContract is the one call it notes, and only while a
// journal is set.
class FakeContractManager : public IContractManager, public Journaled {
public:
    std::vector<ContractPtr> GetAllContracts() override { return {}; }
    // The caller's pointer is left as it was, so code that expects a contract to be filled in
    // finds its own value.
    void GenerateLeaveContract(ContractPtr&) override {}
    void PublishLeaveContract(ContractPtr) override {}
    // With transfers off and no pending contracts, callers see a role with no contract business
    // open.
    bool IsTransferEnabled() override { return false; }
    ContractPtr CreateFirstContract(Date) override { return nullptr; }
    void UpdateRateScore(float) override {}
    void CheckContract() override { Note("CheckContract"); }
    int GetPendingContractsCount() override { return 0; }
    void RejectContract(ContractPtr) override {}
    void AcceptContract(ContractPtr) override {}
    void TrigNewContract4Debug() override {}
    ContractPtr GetContractById(int) override { return nullptr; }
    ContractPtr CreateDebugContract(Data::ContractTypeEnum, int, int) override { return nullptr; }
    void UpdateGoalProgress(ConfPersonalGoalTypeEnum, int) override {}
    std::vector<ItemData> ClaimGoalReward(int) override { return {}; }
    bool ClaimKpiGoalReward(int, int) override { return false; }
    void CreateClubInviteContract(int, int) override {}
    // Applies no factor for the contract type: a base salary of 1000 comes back as 1000.
    int GetContractSalary(Data::ContractTypeEnum, int baseSalary) override { return baseSalary; }
    void DestroyInstance() override {}
};

// Equipment that cannot be raised; its one setting is the total ability addon.
class FakeEquipManager : public IEquipManager {
public:
    int addon = 0;

    void InitData(PlayerDuty) override {}
    int GetEquipLevel(ConfArmorEnum) override { return 0; }
    // Refuses each upgrade as already at the maximum, although GetEquipLevel reports 0.
    UpdateEquipError UpdateEquip(ConfArmorEnum) override { return UpdateEquipError::MaxLevel; }
    int GetAllEquipAbilityAddon() override { return addon; }
    void DestroyInstance() override {}
};

// Hands out ids and a fixed device id; it keeps no win history and no player ids.
class FakeGameManager : public IGameManager {
public:
    std::string uuid = "test-device";
    // Settable, so a test can choose where the ids begin.
    int nextId = 1;

    std::string GetUuid() override { return uuid; }
    void UnlockByVideo() override {}
    // Returns the value before the increment: 1, then 2, then 3. Ids are distinct within one
    // double, while a second double starts at 1 again.
    int GenerateId() override { return nextId++; }
    void AddPlayerId(int) override {}
    // Null for any club and year, so callers must cope with a missing win record.
    std::shared_ptr<Data::TeamWinData> FindTeamWinData(ConfMatchEnum, int, int) override { return nullptr; }
    float GetTeamGB(ConfMatchEnum, int, int) override { return 0; }
    void UpdateTeamWinDataByYear(ConfMatchEnum, int, ConfTeamEnum, bool) override {}
    bool HasOpenedReviewRate() override { return false; }
    void SaveOpenedReviewRate(int) override {}
};

// Keeps guides out of the way: no starter guide triggers, and triggered guides count as finished.
class FakeGuideManager : public IGuideManager {
public:
    bool CheckTrigStarterGuide(GuideType) override { return false; }
    void FinishStarterGuide(GuideType) override {}
    void RegGuideUI(std::shared_ptr<UIGuideBase>) override {}
    void ForceTrigGuide(GuideType) override {}
    // True without any FinishTrigGuide call, unlike the other queries here, because false would
    // mean a guide still to be shown.
    bool IsTrigGuideFinished(GuideType) override { return true; }
    void FinishTrigGuide(GuideType) override {}
};

// Records the honours the tests look at and drops the others. What is recorded does not change the
// answers of HasHonor or GetHonorCount.
class FakeHonorManager : public IHonorManager {
public:
    int initialized = 0;
    std::vector<ConfMatchEnum> entered;    // competitions entered, in order
    std::vector<ConfMatchEnum> champions;  // final champion honours, in order
    int seasonWins = 0;                    // season wins honours

    // Keeps the competition alone; stage, division and flag are dropped, so two entries into one
    // competition look the same.
    void EnterLeague(ConfMatchEnum matchId, MatchStage, ConfDivisionEnum, bool) override { entered.push_back(matchId); }
    void GetFinalChampion(ConfMatchEnum matchId, MatchStage) override { champions.push_back(matchId); }
    void GetDivChampion(ConfMatchEnum, ConfDivisionEnum) override {}
    void GetSeasonMvp(ConfMatchEnum, int) override {}
    void GetSingleMvp() override {}
    void GetSeasonAwardKing(ConfMatchEnum, AwardTypeEnum) override {}
    // Shares the counter's meaning with no other honour, so one call raises it by exactly one.
    void GetSeasonWKing() override { ++seasonWins; }
    void GetSeasonRunKing(int) override {}
    int GetHonorCount(ConfHonorEnum) override { return 0; }
    bool HasHonor(ConfHonorEnum) override { return false; }
    // A count rather than a flag, so a second initialisation shows up as 2.
    void Initialize() override { ++initialized; }
    std::vector<ConfHonorEnum> GetNewCompletedHonors() override { return {}; }
    void ClearNewCompletedHonors() override {}
};

// Counts owned resources and goods in memory, and records what was granted and taken.
class FakeItemManager : public IItemManager {
public:
    // Keyed by the enum's number. Asking for an amount not held yet inserts it as 0, so a
    // comparison of the whole map also sees what was merely queried.
    std::map<int, std::int64_t> resources;
    std::map<int, int> goods;
    // Items given or taken as ItemData land here and do not touch the two maps: granting an item
    // leaves the matching count as it was.
    std::vector<ItemData> added, reduced;

    void AddResource(ConfResourceEnum r, std::int64_t n, ItemChangeReason, bool) override { resources[int(r)] += n; }
    // Has no lower limit: taking 8 from 5 leaves -3, so callers must check the amount first.
    void ReduceResource(ConfResourceEnum r, std::int64_t n, ItemChangeReason, bool) override { resources[int(r)] -= n; }
    std::int64_t GetCount(ConfResourceEnum r) override { return resources[int(r)]; }
    // The overloads taking a string or an ItemData refuse whatever is held; a test that needs a
    // yes must go through the ones with a number.
    bool CheckEnough(ConfResourceEnum, const std::string&) override { return false; }
    bool CheckEnough(ConfResourceEnum r, std::int64_t n) override { return resources[int(r)] >= n; }
    bool CheckEnough(const ItemData&) override { return false; }
    // Money and diamonds share the resource map, and an exact amount is enough: 100 held covers a
    // cost of 100.
    bool CheckMoneyEnough(std::int64_t n) override { return CheckEnough(ConfResourceEnum::MONEY, n); }
    bool CheckDiamondEnough(int n) override { return CheckEnough(ConfResourceEnum::DIAMOND, n); }
    bool CheckDiamondEnough(const std::string&) override { return false; }
    void AddGoods(ConfGoodsEnum g, int n, ItemChangeReason, bool) override { goods[int(g)] += n; }
    // Takes all or nothing: with 2 held, a request for 3 returns false and leaves 2.
    bool ReduceGoods(ConfGoodsEnum g, int n, ItemChangeReason, bool) override {
        if (goods[int(g)] < n)
            return false;
        goods[int(g)] -= n;
        return true;
    }
    int GetCount(ConfGoodsEnum g) override { return goods[int(g)]; }
    bool CheckEnough(ConfGoodsEnum g, int n) override { return goods[int(g)] >= n; }
    // Accepts any item and keeps the order of grants; the reason is not recorded.
    bool AddItem(const ItemData& item, ItemChangeReason, bool) override {
        added.push_back(item);
        return true;
    }
    void AddItem(const std::vector<ItemData>& items, ItemChangeReason, bool) override {
        // Appends each item by itself, so a grant of three items cannot be told from three single
        // grants.
        added.insert(added.end(), items.begin(), items.end());
    }
    void ReduceItem(const std::vector<ItemData>& items, ItemChangeReason, bool) override {
        reduced.insert(reduced.end(), items.begin(), items.end());
    }
    std::string GetLackOfStr(const ItemData&) override { return {}; }
    // Costs and exchanges given as items fail and record nothing, which leads callers down their
    // path for a lack of means.
    bool CostItem(const ItemData&, ItemChangeReason) override { return false; }
    bool CostItem(const std::vector<ItemData>&, ItemChangeReason) override { return false; }
    bool CheckItemEnough(const ItemData&) override { return false; }
    bool ExchangeItem(const ItemData&, const ItemData&, ItemChangeReason) override { return false; }
    bool ExchangeItem(const std::vector<ItemData>&, const std::vector<ItemData>&, ItemChangeReason) override {
        return false;
    }
    std::string BuyShopBox(std::vector<ItemData>&, bool, bool, int) override { return {}; }
    std::vector<ItemData> OpenBox(int, int) override { return {}; }
    std::vector<ItemData> AddReward(const std::string&, ItemChangeReason, bool) override { return {}; }
    int GetUpgardeCheering_Diamond(int&, int&) override { return 0; }
    void DestroyInstance() override {}
};

// Keeps no cooldown, so clearing it changes nothing that a test could read.
class FakeMatchCdManager : public IMatchCdManager {
public:
    std::string GetMatchCdDiamondCost() override { return {}; }
    std::string ClearMatchCd(bool) override { return {}; }
};

// Moves the role's date on as the real manager does, notes the round's calls and records every
// change of the role's condition.
class FakeRoleManager : public IRoleManager, public Journaled {
public:
    // The amounts in call order, with their sign; no condition value is kept or limited to a
    // range.
    std::vector<int> statusChanges;

    void LoginRole(int) override {}
    void DeleteRole(int) override {}
    // Changes the date before noting the call. The journal entry carries no number, so an advance
    // by 7 days reads like one by 1; the role's date shows the difference.
    void AddGameDay(int days) override {
        FastLink::RoleData()->today = FastLink::RoleData()->today.AddDays(days);
        Note("AddGameDay");
    }
    // Noted without refreshing anything. Its place in the journal relative to DailyRefresh and
    // AddGameDay is what a test can compare.
    void WeeklyRefresh() override { Note("WeeklyRefresh"); }
    void DailyRefresh() override { Note("DailyRefresh"); }
    // Creates nothing and answers 0, so no role can be loaded by this route.
    int CreateRole(std::string, int, Sim::Position, ConfCountryEnum, ConfTeamEnum, PlayerDuty) override { return 0; }
    void SetBatterPosition(Sim::Position) override {}
    int AssignExp(int) override { return 0; }
    bool HasExpAssignTimes() override { return false; }
    void ForgoExpAssignTimes() override {}
    // Stays as set: AssignExp spends none of it.
    int freeExp = 0;
    int GetFreeExp() override { return freeExp; }
    int GetEnergy() override { return 0; }
    void RecoverFullEnergy() override {}
    void AdRecoverEnergy() override {}
    void AdRecoverInjury() override {}
    void AdRecoverStatus() override {}
    void AdRecoverFatigue() override {}
    // Records the change without applying it to the role, so a later call does not see an earlier
    // one's effect.
    void ModifyStatusValue(int addOn) override { statusChanges.push_back(addOn); }
    void RecoverStatus(RoleStatus) override {}
    void AddSingleMvp() override {}
    void TryDoPotentialData() override { Note("TryDoPotentialData"); }
};

// Next runs on the press's worker thread while the main thread polls the result.
class FakeRoundManager : public IRoundManager {
public:
    // Atomic because one thread writes it while another polls it; None means that no result is
    // there yet.
    std::atomic<GameState> result = GameState::None;
    std::atomic<int> nextCalls = 0;

    // The count goes up before the result is published, so a thread that sees COMMON also sees
    // this call in nextCalls.
    void Next(ConfMatchEnum, bool) override {
        ++nextCalls;
        result = GameState::COMMON;
    }
    // Reports no time left, so a caller does not have to wait for the season to go on.
    GameState CheckSeasonCD(int& lefttime) override {
        lefttime = 0;
        return GameState::COMMON;
    }
    // Clears the result but not nextCalls. Without it, a poll for the next press would find the
    // COMMON of the last one.
    void ResetNextResult() override { result = GameState::None; }
    GameState NextResult() override { return result; }
    void DestroyInstance() override {}
};

// Finds the role's regular seasons by division and records the season calls it gets.
class FakeSeasonManager : public ISeasonManager {
public:
    // One SeasonEnd call without its match and date, which are dropped.
    struct End {
        ConfMatchEnum matchId;
        MatchStage stage;
        int division;
    };
    // Competitions in the order their seasons started; the stage is not kept, so a regular season
    // and a playoff of one league look alike.
    std::vector<ConfMatchEnum> starts;
    std::vector<End> ends;
    // Counts calls, whether or not any playoff had finished.
    int finishedPlayoffChecks = 0;

    void SeasonStart(Date, ConfMatchEnum matchId, MatchStage) override { starts.push_back(matchId); }
    // Records the end without changing the match, so its schedules and standings stay as the test
    // left them.
    void SeasonEnd(std::shared_ptr<MatchBase>, ConfMatchEnum matchId, MatchStage stage, int division, Date) override {
        ends.push_back({matchId, stage, division});
    }
    void SeasonHalfEnd(ConfMatchEnum, int, Date) override {}
    bool HasHalfRegularEnd(ConfMatchEnum, Date) override { return false; }
    std::vector<TeamRankData> GetRegularPromoteTeams(ConfMatchEnum) override { return {}; }
    // Searches the role's real match list and compares the division alone; the first hit wins.
    // Returns null when the competition has no match with that division.
    std::shared_ptr<MatchBase> GetMatchByDivision(ConfMatchEnum matchId, ConfDivisionEnum div) override {
        for (const auto& match : FastLink::RoleData()->matchData().GetMatchList(matchId))
            if (match->Division == static_cast<int>(div))
                return match;
        return nullptr;
    }
    void EndFinishedPlayoffs(const Date&) override { ++finishedPlayoffChecks; }
};

// Refuses or finds nothing throughout: no skill in training, no coach, no points to allot. It
// records no calls, so tests learn of it only through what the caller does next.
class FakeTrainManager : public ITrainManager {
public:
    int GetWeeklyCost() override { return 0; }
    bool AllotClubBonus(ConfClubPlayerBonusEnum, int) override { return false; }
    int GetDefaultAddPoint(ConfClubPlayerBonusEnum) override { return 0; }
    int GetUserAddPoint(ConfClubPlayerBonusEnum) override { return 0; }
    // Each operation with an error type gives one fixed refusal: learning finds no skill data,
    // halving the time finds no item, and a coach counts as a duplicate.
    SkillError LearnSkill(int) override { return SkillError::SkillDataNotExist; }
    bool CheckSkillCanTrain(const ConfSkillTrain&) override { return false; }
    std::shared_ptr<Data::SkillTrainData> GetTrainingSkill() override { return nullptr; }
    Data::SkillTrainSate GetSkillTrainSate(int) override { return Data::SkillTrainSate::Init; }
    SkillHalfTimeError ReduceSkillHalfTime() override { return SkillHalfTimeError::NoSkillItem; }
    // Null stands for no result, and the ability passed in keeps its experience.
    std::shared_ptr<SkillTrainCompleteResult> DoubleSpecialTrainExp(const ConfSkillTrain&, UserAbility&,
                                                                    int) override {
        return nullptr;
    }
    bool IsNeedTrainSkillRedDot() override { return false; }
    bool IsPersonalLearning(int) override { return false; }
    bool IsPersonalLearning(const ConfPersonalTrian&) override { return false; }
    AssignPersonalCoachError AssignPersonalCoach(int) override { return AssignPersonalCoachError::Duplicate; }
    void StopPersonalCoach(Data::PersonalCoachType, PersonalCoachStopReason) override {}
    void DestroyInstance() override {}
};

}  // namespace Pellagon::Testing
