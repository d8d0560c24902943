/*
 * Changes and queries the account record, whose dictionaries and lists are shared by the
 * operations below. Writers look up an entry and create it when absent, while the const readers
 * use Find, so a query leaves no empty entry behind. The seven-day functions build on one another:
 * GetAllowDay turns the clock into a day number, HasDay7RewardTimeFit compares it, and
 * CanClaimDay7Reward adds the claim check. After a load, LoadProblem judges the role list and
 * InitAfterLoaded starts the seven-day clock. Apart from ClaimDay7Reward, nothing here marks the
 * record dirty.
 */
#include "state/GameData.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "foundation/config/DecodeUtil.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/util/TimeUtils.h"
#include "state/FastLink.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"
#include "state/GameDataExtensions.h"

namespace Pellagon {
namespace {

constexpr int SecondsPerDay = 86400;

bool IsBlank(const std::string& text) {
    // An empty text counts as blank, because all_of is true for an empty range. The unsigned char
    // parameter matters: std::isspace is undefined for negative values, which a plain char may
    // hold.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// The one place that maps the flag to a dictionary, so claiming and checking cannot pick different
// tracks. The const overload below must keep the same choice.
OrderedMap<int, bool>& Track(GameData& data, bool free) {
    return free ? data.claimedDay7FreeRewardDict : data.claimedDay7PaidRewardDict;
}

const OrderedMap<int, bool>& Track(const GameData& data, bool free) {
    return free ? data.claimedDay7FreeRewardDict : data.claimedDay7PaidRewardDict;
}

}  // namespace

void GameData::AddRoleId(int roleId) {
    // Keeps each id listed once, which LoadProblem demands of a loaded account.
    if (std::find(roleIds.begin(), roleIds.end(), roleId) == roleIds.end())
        roleIds.push_back(roleId);
}

void GameData::DeleteRoleId(int roleId) {
    std::erase(roleIds, roleId);
    // Runs after the erase, so the last played role is one that is still listed, or 0, the two
    // cases LoadProblem accepts.
    lastPlayedRole = roleIds.empty() ? 0 : roleIds.front();
}

int GameData::Diamond() const {
    if (IsBlank(diamondEncode))
        return 0;
    return DecodeUtilExtension::Decode(diamondEncode);
}

void GameData::AddDiamond(int addDiamond) {
    if (addDiamond < 0)
        throw std::invalid_argument(fmt::format(StateTexts::NegativeAddDiamond, addDiamond));
    // Diamond() reads a blank balance as 0, so the first grant to a blank record starts from
    // there. The sum is encoded again at once and no plain balance is stored.
    diamondEncode = DecodeUtilExtension::Encode(Diamond() + addDiamond);
}

void GameData::SubDiamond(int subDiamond) {
    if (subDiamond < 0)
        throw std::invalid_argument(fmt::format(StateTexts::NegativeSubDiamond, subDiamond));
    diamondEncode = DecodeUtilExtension::Encode(Diamond() - subDiamond);
}

int GameData::GetGoodsCount(int gid) const {
    const int* count = goodsDict.Find(gid);
    return count ? *count : 0;
}

void GameData::AddGoods(int gid, int count) {
    // Neither check returns: both only log, and the count is still added below.
    if (count <= 0)
        BaseDebug::LogError(fmt::format(StateTexts::LogGoodsCountNotPositive, gid, count));
    if (gid == 0)
        BaseDebug::LogError(fmt::format(StateTexts::LogGoodsIdZero, count));
    // The index operator creates a missing entry, so a first grant needs no separate case.
    goodsDict[gid] += count;
}

void GameData::SubGoods(int gid, int count) {
    // As in AddGoods, a count that is not positive is logged and still applied; only a good
    // without an entry stops the change.
    if (count <= 0)
        BaseDebug::LogError(fmt::format(StateTexts::LogGoodsCountNotPositive, gid, -count));
    int* held = goodsDict.Find(gid);
    if (held == nullptr) {
        BaseDebug::LogError(fmt::format(StateTexts::LogGoodsNotHeld, gid));
        return;
    }
    *held -= count;
}

void GameData::UpdateClubRank(ConfMatchEnum matchId, int clubId, int rank, int winCount, int loseCount) {
    auto& clubs = clubRankDict[static_cast<int>(matchId)];
    auto entry = std::find_if(clubs.begin(), clubs.end(), [&](const auto& c) { return c.ClubId == clubId; });
    if (entry == clubs.end())
        entry = clubs.insert(clubs.end(), Data::ClubRankData{});
    entry->SetClubRank(clubId, rank, winCount, loseCount);
}

std::vector<Data::ClubRankData> GameData::GetClubRanks(ConfMatchEnum matchId, int) const {
    const auto* clubs = clubRankDict.Find(static_cast<int>(matchId));
    return clubs ? *clubs : std::vector<Data::ClubRankData>{};
}

const Data::ClubRankData* GameData::GetClubRank(ConfMatchEnum matchId, int clubId) const {
    const auto* clubs = clubRankDict.Find(static_cast<int>(matchId));
    if (clubs == nullptr)
        return nullptr;
    auto entry = std::find_if(clubs->begin(), clubs->end(), [&](const auto& c) { return c.ClubId == clubId; });
    return entry == clubs->end() ? nullptr : &*entry;
}

float GameData::GetTeamGB(ConfMatchEnum matchId, int, int teamCode) const {
    const auto* clubs = clubRankDict.Find(static_cast<int>(matchId));
    if (clubs == nullptr || clubs->empty())
        return 0;
    // The first of the smallest ranks leads.
    auto leader = std::min_element(clubs->begin(), clubs->end(),
                                   [](const auto& a, const auto& b) { return a.Rank < b.Rank; });
    const Data::ClubRankData* club = GetClubRank(matchId, teamCode);
    if (club == nullptr)
        return 0;
    // Games behind is the mean of the win gap and the loss gap. With a leader at 90-50 and the
    // club at 85-56, (90 - 85) + (56 - 50) = 11, and 11 / 2 gives 5.5. Dividing by 2.0f keeps the
    // half game.
    int behind = (leader->WinCount - club->WinCount) + (club->LoseCount - leader->LoseCount);
    return static_cast<float>(behind) / 2.0f;
}

void GameData::UpdateTeamWinData(ConfMatchEnum matchId, int year, ConfTeamEnum teamCode, bool winOrLose) {
    // Creates the competition and the year on first use, so the first result of a season needs no
    // preparation.
    auto& clubs = teamYearWinDataDict[static_cast<int>(matchId)][year];
    int code = static_cast<int>(teamCode);
    auto entry = std::find_if(clubs.begin(), clubs.end(), [&](const auto& c) { return c.TeamCode == code; });
    if (entry == clubs.end()) {
        entry = clubs.insert(clubs.end(), Data::TeamWinData{});
        // Gives the new entry its code, by which the search above finds it for the club's next
        // result.
        entry->Init(code);
    }
    winOrLose ? entry->AddWins(1) : entry->AddLosses(1);
}

const Data::TeamWinData* GameData::FindTeamWinData(ConfMatchEnum matchId, int year, ConfTeamEnum teamCode) const {
    const auto* years = teamYearWinDataDict.Find(static_cast<int>(matchId));
    const auto* clubs = years ? years->Find(year) : nullptr;
    if (clubs == nullptr)
        return nullptr;
    int code = static_cast<int>(teamCode);
    auto entry = std::find_if(clubs->begin(), clubs->end(), [&](const auto& c) { return c.TeamCode == code; });
    return entry == clubs->end() ? nullptr : &*entry;
}

void GameData::UpdateShopDailyRefreshTime(int refreshTime, std::vector<int> sellingIds) {
    LastShopDailyRefreshTime = refreshTime;
    // The bought marks belong to one selection, so they go together with the old selling list.
    // Otherwise an id offered again would still count as bought.
    shopDailyBuyedDict.clear();
    shopDailySellingIds = std::move(sellingIds);
}

void GameData::AddShopDailyBuyed(int id) {
    if (!shopDailyBuyedDict.contains(id))
        shopDailyBuyedDict.Set(id, true);
}

std::vector<int> GameData::GetShopDailyBuyed() const {
    std::vector<int> ids;
    // An entry's presence is the mark; the bool is not read.
    for (const auto& [id, bought] : shopDailyBuyedDict)
        ids.push_back(id);
    return ids;
}

int GameData::GetAllowDay() const {
    std::int64_t now = TimeUtils::GetNowUtcSeconds();
    if (now < day7RewardOpenTime)
        return 0;
    // Days run in blocks of 86400 seconds from the opening moment, not from midnight, and start at
    // 1. At 86399 seconds after opening the result is 0 + 1 = 1, at 86400 it is 2. A clock set
    // before the opening gives 0 above.
    return static_cast<int>((now - day7RewardOpenTime) / SecondsPerDay) + 1;
}

bool GameData::HasDay7RewardTimeFit(int day) const {
    int allowed = GetAllowDay();
    // Without the first test, day 0 would fit while the track is not yet open, since 0 >= 0.
    return allowed > 0 && allowed >= day;
}

bool GameData::HasClaimedDay7Reward(int day, bool free) const { return Track(*this, free).contains(day); }

void GameData::ClaimDay7Reward(int day, bool free) {
    // Records the claim without testing it; CanClaimDay7Reward holds the time and duplicate
    // checks. Claiming a day again leaves the same entry.
    Track(*this, free).Set(day, true);
    Data::GameDataExtensions::MarkDirty(*this);
}

bool GameData::CanClaimDay7Reward(int day, bool free) const {
    return HasDay7RewardTimeFit(day) && !HasClaimedDay7Reward(day, free);
}

std::string LoadProblem(const GameData& account) {
    const std::vector<int>& ids = account.roleIds;
    for (auto it = ids.begin(); it != ids.end(); ++it) {
        if (*it <= 0)
            return fmt::format(StateTexts::ProblemRoleId, *it);
        // Searches only the ids before this one, so a hit means a repeat. For 3, 5, 3 the third
        // step searches 3, 5, finds the first 3 and reports it.
        if (std::find(ids.begin(), it, *it) != it)
            return fmt::format(StateTexts::ProblemRoleListedTwice, *it);
    }
    if (account.lastPlayedRole != 0 && std::find(ids.begin(), ids.end(), account.lastPlayedRole) == ids.end())
        return fmt::format(StateTexts::ProblemLastPlayedNotListed, account.lastPlayedRole);
    return {};
}

void GameData::InitAfterLoaded() {
    // 0 stands for a track that never opened. A time already stored is kept, or each load would
    // start the seven days again.
    if (day7RewardOpenTime == 0)
        day7RewardOpenTime = TimeUtils::GetNowUtcSeconds();
}

void GameData::TryApplyNextDayReset() {
    if (NextDateResetMatchId == 0)
        return;
    auto summary = FastLink::RoleMiniData();
    if (!summary) {
        BaseDebug::LogWarning(fmt::format(StateTexts::LogNoRoleForReset, NextDateResetMatchId));
        return;
    }
    summary->SetMatchId(static_cast<ConfMatchEnum>(NextDateResetMatchId));
    // Cleared only once the summary has taken the competition; the early return above leaves the
    // switch pending for a later call.
    NextDateResetMatchId = 0;
}

}  // namespace Pellagon
