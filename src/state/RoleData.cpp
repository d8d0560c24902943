/*
 * Keeps the state of one role: date, money, contracts, messages, abilities, club history and best
 * games. An offer waits in _pendingContracts until SetNewContractData makes it CurrentContract and
 * adds it to _historyContracts. Methods that depend on the role's present club or match read the
 * summary from FastLink::RoleMiniData and do without when it is missing. The contracts and
 * messages in the lists are dereferenced without a null check, so AfterLoad must clear out null
 * entries before a loaded role is used.
 */
#include "state/RoleData.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "foundation/core/ActionManager.h"
#include "foundation/core/BaseDebug.h"
#include "state/FastLink.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"
#include "state/StateTexts.h"

namespace Pellagon::Data {
namespace {

constexpr std::size_t MaxContractsShown = 50;

void PostDateChanged() { ActionManager::Post(ActionManager::Common::OnChangeDate); }

template <class T>
void DropAbsent(std::vector<std::shared_ptr<T>>& list) {
    std::erase(list, nullptr);
}

}  // namespace

MatchData& RoleData::matchData() {
    if (!_matchData)
        _matchData = std::make_shared<MatchData>();
    return *_matchData;
}

void RoleData::SetToday(const Date& date) {
    today = date;
    PostDateChanged();
}

void RoleData::UpdateToday(int days) {
    today = today.AddDays(days);
    // Unlike SetToday, moving on by days also credits them to the summary's current match; without
    // a summary only the date moves.
    if (auto summary = FastLink::RoleMiniData())
        _stayMatchDays[static_cast<int>(summary->matchId)] += days;
    PostDateChanged();
}

std::optional<DateTime> RoleData::TryGetAgeCd(int age) const {
    const DateTime* time = _ageCdTime.Find(age);
    return time ? std::optional<DateTime>(*time) : std::nullopt;
}

void RoleData::AddMoney(std::int64_t count) {
    if (count <= 0)
        BaseDebug::LogError(fmt::format(StateTexts::LogMoneyCountNotPositive, "AddMoney", count));
    Money += count;
}

void RoleData::SubMoney(std::int64_t count) {
    if (count <= 0)
        BaseDebug::LogError(fmt::format(StateTexts::LogMoneyCountNotPositive, "SubMoney", count));
    // Money stops at 0: taking 150 from 100 leaves 0, and the caller is not told of the shortfall.
    Money = std::max<std::int64_t>(0, Money - count);
}

void RoleData::SetNewContractData(const std::shared_ptr<ContractData>& contract) {
    if (contract->State != ContractState::RUNNING)
        BaseDebug::LogError(fmt::format(StateTexts::LogContractNotRunning, contract->CfgId,
                                        static_cast<int>(contract->State)));
    // The old contract is completed before the pointer is replaced. If it came in through this
    // method it already lies in _historyContracts and stays on record there.
    if (CurrentContract)
        CurrentContract->SetState(ContractState::COMPLETED);
    CurrentContract = contract;
    std::erase(_pendingContracts, contract);
    _historyContracts.push_back(contract);
}

void RoleData::AddPendingContract(const std::shared_ptr<ContractData>& contract) {
    if (contract->State != ContractState::Pending)
        BaseDebug::LogError(fmt::format(StateTexts::LogContractNotPending, contract->CfgId,
                                        static_cast<int>(contract->State)));
    _pendingContracts.push_back(contract);
}

// Changes the role as well as reading it: pending offers are sorted oldest first in place, and
// those past the limit are dropped from the role. The limit counts the current contract, so with
// one and 60 offers, 49 are kept and the 11 newest go.
RoleData::ContractList RoleData::GetAllContracts(const Date&) {
    ContractList shown;
    if (CurrentContract)
        shown.push_back(CurrentContract);
    std::stable_sort(_pendingContracts.begin(), _pendingContracts.end(),
                     [](const auto& a, const auto& b) { return a->CreateDate < b->CreateDate; });
    std::size_t kept = 0;
    while (kept < _pendingContracts.size() && shown.size() < MaxContractsShown)
        shown.push_back(_pendingContracts[kept++]);
    _pendingContracts.resize(kept);
    return shown;
}

// The first match in list order wins. EndDate plays no part here, unlike in GetLeaveClubContract,
// where an offer ending today no longer counts.
std::shared_ptr<ContractData> RoleData::GetPendingContractByClub(int clubId) const {
    for (const auto& offer : _pendingContracts)
        if (offer->ClubId == clubId && offer->State == ContractState::Pending)
            return offer;
    return nullptr;
}

std::shared_ptr<ContractData> RoleData::GetLeaveClubContract(const Date& today) const {
    for (const auto& offer : _pendingContracts)
        if (offer->Type == ContractTypeEnum::ActiveLeaveContract && offer->State == ContractState::Pending &&
            offer->EndDate > today)
            return offer;
    return nullptr;
}

// Only a strictly higher weekly salary counts: against 500, an offer of 500 is passed over.
// Without a current contract the bar is 0. The first fit in list order is returned, not the best
// paid.
std::shared_ptr<ContractData> RoleData::GetPendingAddSalaryContract(const Date& today) const {
    int salary = CurrentContract ? CurrentContract->weeklySalary : 0;
    for (const auto& offer : _pendingContracts)
        if (offer->State == ContractState::Pending && offer->weeklySalary > salary && offer->EndDate > today)
            return offer;
    return nullptr;
}

int RoleData::GetNewInviteContractCount(const Date& today) const {
    return static_cast<int>(std::count_if(_pendingContracts.begin(), _pendingContracts.end(), [&](const auto& offer) {
        return offer->Type == ContractTypeEnum::InvitingContract && offer->State == ContractState::Pending &&
               offer->EndDate > today;
    }));
}

// The running contract is found in the history because SetNewContractData adds it there on
// signing. A club with several such contracts appears once for each.
std::vector<int> RoleData::GetAllValidContractClubIds() const {
    std::vector<int> clubs;
    for (const auto& contract : _historyContracts)
        if (contract->State == ContractState::Pending || contract->State == ContractState::RUNNING)
            clubs.push_back(contract->ClubId);
    return clubs;
}

void RoleData::RemoveFirstMatchScore() {
    if (!_matchScores.empty())
        _matchScores.erase(_matchScores.begin());
}

float RoleData::GetMatchScore(int index) const {
    // Checked while still signed; after the cast to std::size_t a negative index would become a
    // huge one.
    if (index < 0 || index >= GetMatchScoreCount())
        throw std::out_of_range(fmt::format(StateTexts::MatchScoreIndexOutOfRange, index, GetMatchScoreCount()));
    return _matchScores[static_cast<std::size_t>(index)];
}

void RoleData::AddMessage(const std::shared_ptr<MessageBase>& message) {
    if (std::find(_messageList.begin(), _messageList.end(), message) == _messageList.end())
        _messageList.push_back(message);
}

// A message still lives on its expiry day: Expiredtime equal to today stays, as it does in
// GetValidMessages.
void RoleData::RemoveExpiredMessages(const Date& today) {
    std::erase_if(_messageList, [&](const auto& message) { return message->Expiredtime < today; });
}

std::vector<std::shared_ptr<MessageBase>> RoleData::GetValidMessages(const Date& date) const {
    std::vector<std::shared_ptr<MessageBase>> valid;
    for (const auto& message : _messageList)
        if (message->Expiredtime >= date && message->MsgState != MessageState::Deleted)
            valid.push_back(message);
    return valid;
}

std::vector<UserAbility> RoleData::GetAbilityList() const {
    std::vector<UserAbility> list;
    for (const auto& [type, ability] : _abilityDic)
        list.push_back(ability);
    return list;
}

int RoleData::GetTotalAbilityLevel() const {
    int total = 0;
    for (const auto& [type, ability] : _abilityDic)
        total += ability.Level;
    return total;
}

int RoleData::GetBeginSeasonAbilityLevel(ConfAbilityEnum type) const {
    const int* level = SeasonBeginAvgAbilityDict.Find(type);
    return level ? *level : 0;
}

int RoleData::BeginSeasonAvgAbilityLevel() const {
    if (SeasonBeginAvgAbilityDict.empty())
        return 0;
    std::int64_t total = 0;
    for (const auto& [type, level] : SeasonBeginAvgAbilityDict)
        total += level;
    // The division drops the fraction: levels 3, 4 and 4 give 11 / 3 = 3. The size is cast to a
    // signed type so that a negative total is not converted to unsigned.
    return static_cast<int>(total / static_cast<std::int64_t>(SeasonBeginAvgAbilityDict.size()));
}

int RoleData::GetEquipLevel(ConfArmorEnum armorId) const {
    const int* level = _equipDict.Find(static_cast<int>(armorId));
    return level ? *level : 0;
}

OrderedMap<ConfArmorEnum, int> RoleData::GetAllEquipLevels() const {
    OrderedMap<ConfArmorEnum, int> levels;
    for (const auto& [armor, level] : _equipDict)
        levels.Set(static_cast<ConfArmorEnum>(armor), level);
    return levels;
}

void RoleData::EnterClub(int clubId) {
    ClubData club;
    club.SetClubId(clubId);
    _clubDict.Set(clubId, club);
}

void RoleData::UpdateMyRegularLeagueRank(int rank) {
    auto summary = FastLink::RoleMiniData();
    if (ClubData* club = summary ? GetClubData(summary->clubId) : nullptr)
        club->UpdateMyRegularLeagueRank(rank);
}

int RoleData::GetClubLastRoundLeagueRank() const {
    auto summary = FastLink::RoleMiniData();
    const ClubData* club = summary ? _clubDict.Find(summary->clubId) : nullptr;
    return club ? club->LastRoundLeagueRank : 0;
}

// 0 marks the start of a season at the club and 1 its end; other values change nothing. The count
// rises when both marks are set, in either order, and repeating a 0 before the 1 adds nothing.
void RoleData::SetClubKeepStay(int clubId, int seasonStartOrEnd) {
    if (seasonStartOrEnd != 0 && seasonStartOrEnd != 1)
        return;
    auto& [atStart, atEnd, count] = _clubKeepStayDict[clubId];
    (seasonStartOrEnd == 0 ? atStart : atEnd) = true;
    if (atStart && atEnd) {
        ++count;
        // One count per season: the next season starts both flags afresh.
        atStart = false;
        atEnd = false;
    }
}

int RoleData::GetClubKeepStayCount(int clubId) const {
    const ClubKeepStay* stay = _clubKeepStayDict.Find(clubId);
    return stay ? std::get<2>(*stay) : 0;
}

int RoleData::GetSingleMvp(int year) const {
    const int* count = _singleMvpDict.Find(year);
    return count ? *count : 0;
}

void RoleData::SetAllStar(int year) {
    if (std::find(_allStarYears.begin(), _allStarYears.end(), year) == _allStarYears.end())
        _allStarYears.push_back(year);
}

// Only the first year is kept for a level: entering in 2030 and again in 2032 leaves 2030.
void RoleData::EnterLeagueYear(ConfMatchEnum level, int year) {
    if (!_enterLeagueYearDict.contains(level))
        _enterLeagueYearDict.Set(level, year);
}

int RoleData::GetEnterLeagueYear(ConfMatchEnum level) const {
    const int* year = _enterLeagueYearDict.Find(level);
    return year ? *year : 0;
}

// True only when the team is new. ClearDataWhenSeasonEnd empties the list, so the same team can be
// added again afterwards.
bool RoleData::AddHalfRegularTopTeam(ConfTeamEnum team) {
    if (std::find(_halfRegularTopTeams.begin(), _halfRegularTopTeams.end(), team) != _halfRegularTopTeams.end())
        return false;
    _halfRegularTopTeams.push_back(team);
    return true;
}

void RoleData::ClearDataWhenSeasonEnd() {
    OpeningDayMatchup = {ConfTeamEnum::NONE, ConfTeamEnum::NONE};
    AllStarCandidates.clear();
    _halfRegularTopTeams.clear();
}

// False also when there is no summary, so the peak updates below then take the role for the home
// side.
bool RoleData::RoleIsAway(ConfTeamEnum awayTeam) {
    auto summary = FastLink::RoleMiniData();
    return summary && summary->TeamCode() == awayTeam;
}

// Created on first use, so a peak update leaves an object behind even when the match does not
// qualify.
Data::PeakMatchData& RoleData::Peak() {
    if (!PeakMatchData)
        PeakMatchData = std::make_shared<Data::PeakMatchData>();
    return *PeakMatchData;
}

void RoleData::UpdatePeakMatchDataWhenPitcher(const Date& date, ConfTeamEnum awayTeam, ConfTeamEnum homeTeam,
                                              int awayScore, int homeScore, int p_ER, float p_era, int p_SO,
                                              int p_BB, int p_H, int p_outs, int p_runned) {
    Data::PeakMatchData& peak = Peak();
    bool away = RoleIsAway(awayTeam);
    int mine = away ? awayScore : homeScore;
    int theirs = away ? homeScore : awayScore;
    // Only a win counts, with at least 12 outs (four innings) and p_runned of at most 2.
    if (p_runned > 2 || p_outs < 12 || mine <= theirs)
        return;
    // An equal p_ER replaces the stored match, a higher one does not: with 1 stored, 1 gets
    // through and 2 is refused. A stored -1 lets any value through.
    if (peak.P_ER != -1 && peak.P_ER < p_ER)
        return;
    peak.SetMatchData(date, awayTeam, homeTeam, awayScore, homeScore);
    peak.SetMyPeakPitcherData(p_ER, p_era, p_SO, p_BB, p_H);
}

void RoleData::UpdatePeakMatchDataWhenBatter(const Date& date, ConfTeamEnum awayTeam, ConfTeamEnum homeTeam,
                                             int awayScore, int homeScore, int b_H, float b_AVG, int b_RBI,
                                             float b_OPS) {
    Data::PeakMatchData& peak = Peak();
    bool away = RoleIsAway(awayTeam);
    int margin = away ? awayScore - homeScore : homeScore - awayScore;
    if (margin <= 0 || margin <= peak.MyScoreDiff())
        return;
    // The average must rise as well as the margin, so a bigger win with a lower average leaves the
    // record alone. A stored average of 0 skips this test. The negated comparison also refuses
    // NaN, which a plain less-or-equal would let pass.
    if (peak.B_AVG != 0 && !(b_AVG > peak.B_AVG))
        return;
    peak.SetMatchData(date, awayTeam, homeTeam, awayScore, homeScore);
    peak.SetMyPeakBatterData(b_H, b_AVG, b_RBI, b_OPS);
}

void RoleData::SetJoinNationalMatch(ConfTeamEnum team, const Date& date) {
    BaseDebug::Log(fmt::format(StateTexts::LogJoinNational, EnumToString(team), date.ToInt()));
    NationalJoinDate = date;
    NationalTeamCode = team;
}

void RoleData::AddNpcInHof(int id, int year) {
    if (!_hofNpcDict.contains(id))
        _hofNpcDict.Set(id, year);
}

std::vector<std::pair<int, int>> RoleData::GetHofNpcYearList(int needCount) const {
    std::vector<std::pair<int, int>> entries(_hofNpcDict.begin(), _hofNpcDict.end());
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    // A negative needCount is raised to 0 first, since cast directly it would become huge and keep
    // every entry. With years 3, 5 and 4 and a needCount of 2, the result holds 5 and 4.
    if (entries.size() > static_cast<std::size_t>(std::max(0, needCount)))
        entries.resize(static_cast<std::size_t>(std::max(0, needCount)));
    return entries;
}

std::string LoadProblem(const RoleData& role) {
    if (role.RoleId <= 0)
        return fmt::format(StateTexts::ProblemRoleId, role.RoleId);
    if (role.today < role.birthDate)
        return fmt::format(StateTexts::ProblemTodayBeforeBirth, role.today.ToString(), role.birthDate.ToString());
    bool running = role.CurrentContract && role.CurrentContract->State == ContractState::RUNNING;
    // The day of birth itself passes without a contract; from the next day on a RUNNING one is
    // required.
    if (role.birthDate < role.today && !running)
        return fmt::format(StateTexts::ProblemNoRunningContract, role.today.ToString());
    return {};
}

// CurrentContract may stay null, since the methods here that use it check for that.
void AfterLoad(RoleData& role, std::size_t) {
    DropAbsent(role._messageList);
    DropAbsent(role._historyContracts);
    DropAbsent(role._pendingContracts);
}

}  // namespace Pellagon::Data
