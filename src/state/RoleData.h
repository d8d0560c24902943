#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "foundation/config/enums/ConfAbilityEnum.h"
#include "foundation/config/enums/ConfArmorEnum.h"
#include "foundation/config/enums/ConfMatchEnum.h"
#include "foundation/config/enums/ConfTeamEnum.h"
#include "foundation/util/OrderedMap.h"
#include "state/CheerleaderData.h"
#include "state/ClubData.h"
#include "state/ContractData.h"
#include "state/Date.h"
#include "state/DraftData.h"
#include "state/HonorData.h"
#include "state/IArchieve.h"
#include "state/MatchData.h"
#include "state/MessageBase.h"
#include "state/PeakMatchData.h"
#include "state/SaveKeys.h"
#include "state/TrainData.h"
#include "state/UserAbility.h"

namespace Pellagon::Data {

// The saved career of one role (its career file). The operations are small, synchronous changes
// and queries that save nothing: the caller marks it dirty (RoleDataExtensions::MarkDirty).
// Lookups that hand out pointers into the record's maps are valid until that map changes.
class RoleData : public IArchieve {
public:
    using ClubKeepStay = std::tuple<bool, bool, int>;  // at a season start, at a season end, count
    using TeamPair = std::pair<ConfTeamEnum, ConfTeamEnum>;
    using ContractList = std::vector<std::shared_ptr<ContractData>>;

    int RoleId = 0;
    int FreeExp = 0;
    std::int64_t Money = 0;
    // Energy, condition and fatigue change only through LoadedRole, which owns their ranges.
    int energy = 0;
    int status = 0;
    Date birthDate;
    Date today;
    OrderedMap<int, int> _stayMatchDays;  // competition id -> days lived
    int prestige = 100;
    int retireCount = 0;
    CheerleaderData cheerleaderData;
    std::shared_ptr<ContractData> CurrentContract = std::make_shared<ContractData>();
    std::shared_ptr<MatchData> _matchData;  // created on first access (matchData)
    Date InjuredCd;
    OrderedMap<ConfAbilityEnum, UserAbility> _abilityDic;
    std::vector<std::shared_ptr<MessageBase>> _messageList;
    OrderedMap<int, int> _equipDict;  // ConfArmorEnum value -> level
    OrderedMap<int, ClubData> _clubDict;
    std::vector<float> _matchScores;
    ContractList _historyContracts;
    ContractList _pendingContracts;
    Date lastJumpContractDate;
    int OpeningDayCount = 0;
    Data::DraftData DraftData;
    OrderedMap<ConfMatchEnum, int> _enterLeagueYearDict;
    std::vector<ConfTeamEnum> _halfRegularTopTeams;
    std::vector<int> _allStarYears;
    int HOFYear = 0;
    OrderedMap<int, int> _hofNpcDict;  // inducted non-player member id -> year
    TeamPair OpeningDayMatchup{ConfTeamEnum::NONE, ConfTeamEnum::NONE};  // away, home
    OrderedMap<int, DateTime> _ageCdTime;  // age -> real UTC end of that age's season cool-down
    float Fatigue = 0;
    std::vector<int> AllStarCandidates;
    Date RandomEventCd;
    OrderedMap<ConfAbilityEnum, int> SeasonBeginAvgAbilityDict;
    Data::TrainData TrainData;
    std::shared_ptr<Data::PeakMatchData> PeakMatchData = std::make_shared<Data::PeakMatchData>();
    Date NationalJoinDate;
    ConfTeamEnum NationalTeamCode = ConfTeamEnum::NONE;
    HonorData honorData;
    OrderedMap<int, ClubKeepStay> _clubKeepStayDict;
    int ClubStreak = 0;  // games for the current club since joining it
    OrderedMap<int, int> _singleMvpDict;  // year -> single-game MVP awards
    int coachId = 0;
    int coachNoPlayOffYears = 0;
    ConfTeamEnum potentialClub = ConfTeamEnum::NONE;
    ConfMatchEnum potentialLeague{};  // 0 = no pending promotion

    // --- plain setters, counters and queries
    void SetRoleId(int id) { RoleId = id; }
    void SetBirthDate(const Date& date) { birthDate = date; }
    void SetRetireCount(int value) { retireCount = value; }
    void SetInjureCd(const Date& date) { InjuredCd = date; }
    void SetRandomEventCd(const Date& date) { RandomEventCd = date; }
    void SetLastJumpContractDate(const Date& date) { lastJumpContractDate = date; }
    void SetHofYear(int year) { HOFYear = year; }
    void SetNewCoachId(int id) { coachId = id; }
    void InitTrainData(Data::TrainData data) { TrainData = std::move(data); }
    void InitEquipDict(OrderedMap<int, int> levels) { _equipDict = std::move(levels); }
    void SetEquipLevel(ConfArmorEnum armorId, int level) { _equipDict.Set(static_cast<int>(armorId), level); }
    void AddFreeExp(int n) { FreeExp += n; }
    void ZeroFreeExp() { FreeExp = 0; }
    void AddOpeningDayCount(int n) { OpeningDayCount += n; }
    void AddCoachNoPlayOffYears() { ++coachNoPlayOffYears; }
    void ResetCoachNoPlayOffYears() { coachNoPlayOffYears = 0; }
    void AddClubStreak() { ++ClubStreak; }
    void ResetClubStreak() { ClubStreak = 0; }
    bool IsHofMember() const { return HOFYear > 0; }
    bool IsNpcInHof(int id) const { return _hofNpcDict.contains(id); }
    bool HasAnyHofNpc() const { return !_hofNpcDict.empty(); }
    const std::vector<int>& GetAllStarCandidates() const { return AllStarCandidates; }
    const std::vector<ConfTeamEnum>& GetHalfRegularTopTeams() const { return _halfRegularTopTeams; }
    const std::vector<std::shared_ptr<MessageBase>>& AllMessage() const { return _messageList; }
    int EquipCount() const { return static_cast<int>(_equipDict.size()); }
    int GetMatchScoreCount() const { return static_cast<int>(_matchScores.size()); }

    // The competitions record, created empty on first access.
    MatchData& matchData();

    // --- calendar: both post the date-change event to the main thread
    void SetToday(const Date& date);
    // Moves today on and adds the days to the stay of the current summary's competition.
    void UpdateToday(int days);
    void SetAgeCd(int age, DateTime time) { _ageCdTime.Set(age, time); }
    std::optional<DateTime> TryGetAgeCd(int age) const;

    // --- money
    // A count of 0 or less is logged; it is added all the same.
    void AddMoney(std::int64_t count);
    // A count of 0 or less is logged; the money never drops below 0.
    void SubMoney(std::int64_t count);

    // --- contracts
    void SetNewContractData(const std::shared_ptr<ContractData>& contract);
    void AddPendingContract(const std::shared_ptr<ContractData>& contract);
    void ClearPendingContracts() { _pendingContracts.clear(); }
    // The current contract, then the offers by creation date (equal dates in arrival order), at
    // most 50 entries in all; the offers beyond are dropped from the pending list for good.
    ContractList GetAllContracts(const Date& today);
    std::shared_ptr<ContractData> GetPendingContractByClub(int clubId) const;
    std::shared_ptr<ContractData> GetLeaveClubContract(const Date& today) const;
    std::shared_ptr<ContractData> GetPendingAddSalaryContract(const Date& today) const;
    int GetNewInviteContractCount(const Date& today) const;
    std::vector<int> GetAllValidContractClubIds() const;

    // --- match ratings
    void AddMatchScore(float score) { _matchScores.push_back(score); }
    void RemoveFirstMatchScore();
    void ClearMatchScores() { _matchScores.clear(); }
    // std::out_of_range outside 0..count-1.
    float GetMatchScore(int index) const;

    // --- messages
    // Appends unless this very object is in the list already.
    void AddMessage(const std::shared_ptr<MessageBase>& message);
    void RemoveExpiredMessages(const Date& today);
    std::vector<std::shared_ptr<MessageBase>> GetValidMessages(const Date& date) const;
    void ClearMessage() { _messageList.clear(); }

    // --- abilities
    void AddAbility(ConfAbilityEnum type, const UserAbility& ability) { _abilityDic.Set(type, ability); }
    void ClearAbility() { _abilityDic.clear(); }
    UserAbility* GetAbility(ConfAbilityEnum type) { return _abilityDic.Find(type); }
    int GetAbilityCount() const { return static_cast<int>(_abilityDic.size()); }
    std::vector<UserAbility> GetAbilityList() const;
    int GetTotalAbilityLevel() const;
    void SetSeasonBeginAbilityLevel(ConfAbilityEnum type, int level) { SeasonBeginAvgAbilityDict.Set(type, level); }
    int GetBeginSeasonAbilityLevel(ConfAbilityEnum type) const;
    int BeginSeasonAvgAbilityLevel() const;

    // --- equipment
    int GetEquipLevel(ConfArmorEnum armorId) const;
    OrderedMap<ConfArmorEnum, int> GetAllEquipLevels() const;

    // --- clubs
    void EnterClub(int clubId);
    ClubData* GetClubData(int clubId) { return _clubDict.Find(clubId); }
    void UpdateMyRegularLeagueRank(int rank);
    int GetClubLastRoundLeagueRank() const;
    // 0 at a league season start, 1 at a playoff end, for the current club; the count grows once
    // a season the role both starts and ends at the club.
    void SetClubKeepStay(int clubId, int seasonStartOrEnd);
    int GetClubKeepStayCount(int clubId) const;
    void SetPotentialClub(ConfMatchEnum league, ConfTeamEnum clubId) {
        potentialLeague = league;
        potentialClub = clubId;
    }
    void ClearPotentialClub() {
        potentialClub = ConfTeamEnum::NONE;
        potentialLeague = ConfMatchEnum{};
    }

    // --- season data
    void AddSingleMvp(int year) { _singleMvpDict[year] += 1; }
    int GetSingleMvp(int year) const;
    void SetAllStar(int year);
    void SetAllStarCandidates(const std::vector<int>& list) { AllStarCandidates = list; }
    void EnterLeagueYear(ConfMatchEnum level, int year);
    int GetEnterLeagueYear(ConfMatchEnum level) const;
    void SetOpeningDayMatchup(ConfTeamEnum first, ConfTeamEnum second) { OpeningDayMatchup = {first, second}; }
    bool AddHalfRegularTopTeam(ConfTeamEnum team);
    void ClearDataWhenSeasonEnd();
    int CurrentMatchStage() { return matchData().GetMatchStage(); }

    // --- best game
    void UpdatePeakMatchDataWhenPitcher(const Date& date, ConfTeamEnum awayTeam, ConfTeamEnum homeTeam, int awayScore,
                                        int homeScore, int p_ER, float p_era, int p_SO, int p_BB, int p_H, int p_outs,
                                        int p_runned);
    void UpdatePeakMatchDataWhenBatter(const Date& date, ConfTeamEnum awayTeam, ConfTeamEnum homeTeam, int awayScore,
                                       int homeScore, int b_H, float b_AVG, int b_RBI, float b_OPS);

    // --- national team
    void SetJoinNationalMatch(ConfTeamEnum team, const Date& date);
    void ClearNationalDataWhenEnd(ConfMatchEnum) { NationalJoinDate = Date(); }

    // --- Hall of Fame
    void AddNpcInHof(int id, int year);
    // At most needCount inductees, latest year first (equal years in map order).
    std::vector<std::pair<int, int>> GetHofNpcYearList(int needCount) const;

private:
    // The role's side of a game: the away side when awayTeam is the current club.
    static bool RoleIsAway(ConfTeamEnum awayTeam);
    Data::PeakMatchData& Peak();
};

// Keys 17, 21, 25, 29 and 33 are fields the record no longer has. They stay, written as nil, so
// that the keys after them keep their numbers in existing saves.
SAVE_KEYS(RoleData,
    KEY(0, RoleId),
    KEY(1, FreeExp),
    KEY(2, Money),
    KEY(3, energy),
    KEY(4, status),
    KEY(5, birthDate),
    KEY(6, today),
    KEY(7, _stayMatchDays),
    KEY(8, prestige),
    KEY(9, retireCount),
    KEY(10, cheerleaderData),
    KEY(11, CurrentContract),
    KEY(12, _matchData),
    KEY(13, InjuredCd),
    KEY(14, _abilityDic),
    KEY(15, _messageList),
    KEY(16, _equipDict),
    RETIRED(17),  // a field no longer kept
    KEY(18, _clubDict),
    KEY(19, _matchScores),
    KEY(20, _historyContracts),
    RETIRED(21),  // a field no longer kept
    KEY(22, _pendingContracts),
    KEY(23, lastJumpContractDate),
    KEY(24, OpeningDayCount),
    RETIRED(25),  // a field no longer kept
    KEY(26, DraftData),
    KEY(27, _enterLeagueYearDict),
    KEY(28, _halfRegularTopTeams),
    RETIRED(29),  // a field no longer kept
    KEY(30, _allStarYears),
    KEY(31, HOFYear),
    KEY(32, _hofNpcDict),
    RETIRED(33),  // a field no longer kept
    KEY(34, OpeningDayMatchup),
    KEY(35, _ageCdTime),
    KEY(36, Fatigue),
    KEY(37, AllStarCandidates),
    KEY(38, RandomEventCd),
    KEY(39, SeasonBeginAvgAbilityDict),
    KEY(40, TrainData),
    KEY(41, PeakMatchData),
    KEY(42, NationalJoinDate),
    KEY(43, NationalTeamCode),
    KEY(44, honorData),
    KEY(45, _clubKeepStayDict),
    KEY(46, ClubStreak),
    KEY(47, _singleMvpDict),
    KEY(48, coachId),
    KEY(49, coachNoPlayOffYears),
    KEY(50, potentialClub),
    KEY(51, potentialLeague));

// Keys 0 to 12 (the id, the dates, the contract and the competitions) were in the first career
// files; an older file fills the later keys with their defaults.
SAVE_REQUIRED_KEYS(RoleData, 13);

// A career that cannot be played: no role id, a birth date after today, or no running contract
// once the career is past its first day. "" when it is sound.
std::string LoadProblem(const RoleData& role);

// Entries that read as absent (nil, or a message of a kind without a registered key) are dropped,
// so no operation meets a null contract or message.
void AfterLoad(RoleData& role, std::size_t keysRead);

}  // namespace Pellagon::Data
