#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/config/enums/ConfMatchEnum.h"
#include "foundation/config/enums/ConfTeamEnum.h"
#include "foundation/util/OrderedMap.h"
#include "state/AchievementData.h"
#include "state/ClubRankData.h"
#include "state/SaveKeys.h"
#include "state/StateTexts.h"
#include "state/TeamWinData.h"

namespace Pellagon {

// The account-wide saved record (the account file): the roles, unlocked slots, the encoded
// diamond balance, goods, club ranks and win history, ad counters, tutorials, the daily shop, the
// seven-day track and a pending competition switch. The operations change the record only; the
// caller marks it dirty (Data::GameDataExtensions::MarkDirty), except ClaimDay7Reward.
class GameData {
public:
    using TeamWinHistory = OrderedMap<int, OrderedMap<int, std::vector<Data::TeamWinData>>>;

    int rebirthCount = 0;
    int recordIndex = 0;
    std::vector<int> roleIds;
    int lastPlayedRole = 0;
    TeamWinHistory teamYearWinDataDict;  // competition id -> year -> clubs
    std::string diamondEncode{StateTexts::InitialDiamondText};
    int unlockedRoleCount = 0;
    OrderedMap<int, int> goodsDict;
    OrderedMap<int, std::vector<Data::ClubRankData>> clubRankDict;  // ConfMatchEnum value -> clubs
    Data::AchievementData achievementData;
    int reserved10 = 0;  // unused; kept as read
    int adPlaySuccessCount = 0;
    int adJumpCount = 0;
    int starterGuideStep = 0;
    std::vector<int> trigGuideList;  // finished trigger tutorials, each once
    int LastShopDailyRefreshTime = 0;
    OrderedMap<int, bool> shopDailyBuyedDict;
    int reserved17 = 0;  // unused; kept as read
    OrderedMap<int, bool> claimedDay7FreeRewardDict;
    OrderedMap<int, bool> claimedDay7PaidRewardDict;
    int day7RewardOpenTime = 0;
    std::vector<int> shopDailySellingIds;
    int NextDateResetMatchId = 0;
    int SystemFreePitchCardGive = 0;

    // Roles.
    std::vector<int> GetRoleIds() const { return roleIds; }
    int GetRoleCount() const { return static_cast<int>(roleIds.size()); }
    void AddRoleId(int roleId);
    // Also makes the first remaining role the last played one (0 when none remains).
    void DeleteRoleId(int roleId);
    void SetLastPlayedRole(int roleId) { lastPlayedRole = roleId; }
    void AddUnlockedRoleCount(int addCnt) { unlockedRoleCount += addCnt; }
    int AutoIncRecordIndex() { return ++recordIndex; }

    // Diamonds: 0 for a blank text or one that does not decode. A negative amount is
    // std::invalid_argument and leaves the balance; the balance itself has no lower bound.
    int Diamond() const;
    void AddDiamond(int addDiamond);
    void SubDiamond(int subDiamond);

    // Goods: bad arguments are logged and the change goes on as described in GameData.cpp.
    int GetGoodsCount(int gid) const;
    void AddGoods(int gid, int count);
    void SubGoods(int gid, int count);

    // Club ranks by league; `stage` and `year` select nothing.
    void UpdateClubRank(ConfMatchEnum matchId, int clubId, int rank, int winCount, int loseCount);
    std::vector<Data::ClubRankData> GetClubRanks(ConfMatchEnum matchId, int stage) const;
    // The club's entry (valid until the league's list changes), nullptr when none.
    const Data::ClubRankData* GetClubRank(ConfMatchEnum matchId, int clubId) const;
    float GetTeamGB(ConfMatchEnum matchId, int year, int teamCode) const;

    // Team win history.
    void UpdateTeamWinData(ConfMatchEnum matchId, int year, ConfTeamEnum teamCode, bool winOrLose);
    const Data::TeamWinData* FindTeamWinData(ConfMatchEnum matchId, int year, ConfTeamEnum teamCode) const;

    // Daily shop.
    void UpdateShopDailyRefreshTime(int refreshTime, std::vector<int> sellingIds);
    void AddShopDailyBuyed(int id);
    std::vector<int> GetShopDailyBuyed() const;
    std::vector<int> GetShopDailySellingIds() const { return shopDailySellingIds; }

    // Seven-day reward track (times in UTC seconds).
    int GetAllowDay() const;
    bool HasDay7RewardTimeFit(int day) const;
    bool HasClaimedDay7Reward(int day, bool free) const;
    // Records the day on that track and saves the account.
    void ClaimDay7Reward(int day, bool free);
    bool CanClaimDay7Reward(int day, bool free) const;

    // Opens the seven-day track now when it never opened; runs after every load.
    void InitAfterLoaded();
    // Moves the current role summary to the pending competition, if one is pending and a role is
    // loaded; otherwise the switch stays pending.
    void TryApplyNextDayReset();
    void SetNextDateMatchId(int matchId) { NextDateResetMatchId = matchId; }
    void AddSystemFreePitchCardGive() { ++SystemFreePitchCardGive; }
};

SAVE_KEYS(GameData,
    KEY(0, rebirthCount),
    KEY(1, recordIndex),
    KEY(2, roleIds),
    KEY(3, lastPlayedRole),
    KEY(4, teamYearWinDataDict),
    KEY(5, diamondEncode),
    KEY(6, unlockedRoleCount),
    KEY(7, goodsDict),
    KEY(8, clubRankDict),
    KEY(9, achievementData),
    KEY(10, reserved10),
    KEY(11, adPlaySuccessCount),
    KEY(12, adJumpCount),
    KEY(13, starterGuideStep),
    KEY(14, trigGuideList),
    KEY(15, LastShopDailyRefreshTime),
    KEY(16, shopDailyBuyedDict),
    KEY(17, reserved17),
    KEY(18, claimedDay7FreeRewardDict),
    KEY(19, claimedDay7PaidRewardDict),
    KEY(20, day7RewardOpenTime),
    KEY(21, shopDailySellingIds),
    KEY(22, NextDateResetMatchId),
    KEY(23, SystemFreePitchCardGive));

// Keys 0 to 9 were in the first account files; the later ones start at their defaults.
SAVE_REQUIRED_KEYS(GameData, 10);

// An account listing a role id that is not positive or twice, or a last-played role it does not
// list; "" when it is sound.
std::string LoadProblem(const GameData& account);

}  // namespace Pellagon
