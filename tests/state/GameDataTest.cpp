/*
 * Exercises the account record in memory, through its MessagePack form and through its save file.
 * Each test builds a GameData, or takes the one the data manager loaded, changes it and checks
 * what it then reports. The fixture puts a fixed clock behind the time calls, so the seven-day
 * track moves when a test advances the clock and stands still otherwise.
 */
#include <gtest/gtest.h>

#include "StateTestSupport.h"
#include "foundation/util/TimeUtils.h"
#include "platform/Clock.h"
#include "state/FastLink.h"
#include "state/SaveCodec.h"
#include "state/SaveFiles.h"

namespace Pellagon {
namespace {

using namespace std::chrono;

class GameDataTest : public Testing::SaveFolderTest {
protected:
    void SetUp() override {
        SaveFolderTest::SetUp();
        Platform::Clock::SetSource(clock_);
    }
    void TearDown() override {
        // The clock source is set through a static call, so it would outlive this fixture.
        // Clearing it keeps the fixed time out of the tests that follow.
        Platform::Clock::SetSource(nullptr);
        SaveFolderTest::TearDown();
    }

    std::shared_ptr<Platform::FixedClock> clock_ =
        std::make_shared<Platform::FixedClock>(system_clock::time_point{seconds{1'750'000'000}});
};

TEST_F(GameDataTest, NewAccountWritesTwentyFourKeysWithoutRetiredOnes) {
    GameData account;
    std::string bytes = Save::Encode(account);
    ASSERT_EQ(static_cast<unsigned char>(bytes[0]), 0xdc);  // array 16: 24 elements
    // The length follows the marker as two big-endian bytes, so index 2 is its low byte. 24
    // elements are past the 15 that a one-byte array header can hold.
    EXPECT_EQ(static_cast<unsigned char>(bytes[2]), 24);
    // 0xc0 is MessagePack nil. The search covers the whole buffer, so a field written as nil fails
    // here.
    EXPECT_EQ(bytes.find('\xc0'), std::string::npos);
    EXPECT_EQ(account.Diamond(), 0);
}

TEST_F(GameDataTest, DiamondBalanceIsEncodedAndHasNoLowerBound) {
    GameData account;
    account.AddDiamond(200);
    EXPECT_NE(account.diamondEncode, "200");
    // 200 - 250 leaves -50: an overdraft is kept, not refused or cut to zero.
    account.SubDiamond(250);
    EXPECT_EQ(account.Diamond(), -50);
    // Negative amounts throw before the balance changes, as the unchanged -50 below shows.
    EXPECT_THROW(account.AddDiamond(-1), std::invalid_argument);
    EXPECT_THROW(account.SubDiamond(-1), std::invalid_argument);
    EXPECT_EQ(account.Diamond(), -50);
    // Stored text that is blank or does not decode reads as a balance of 0 instead of throwing.
    account.diamondEncode = "  ";
    EXPECT_EQ(account.Diamond(), 0);
    account.diamondEncode = "not base64!";
    EXPECT_EQ(account.Diamond(), 0);
}

TEST_F(GameDataTest, RolesGoodsAndCounters) {
    GameData account;
    // The second 7 is dropped, and the ids stay in the order they were first added.
    for (int id : {5, 7, 9, 7})
        account.AddRoleId(id);
    EXPECT_EQ(account.GetRoleIds(), (std::vector<int>{5, 7, 9}));
    account.SetLastPlayedRole(5);
    // Deleting the last played role moves the mark to 7, the first of the remaining {7, 9}; with
    // no role left it becomes 0.
    account.DeleteRoleId(5);
    EXPECT_EQ(account.lastPlayedRole, 7);
    account.DeleteRoleId(7);
    account.DeleteRoleId(9);
    EXPECT_EQ(account.lastPlayedRole, 0);
    EXPECT_EQ(account.AutoIncRecordIndex(), 1);
    EXPECT_EQ(account.AutoIncRecordIndex(), 2);

    account.AddGoods(2001, 3);
    account.SubGoods(2001, 5);
    EXPECT_EQ(account.GetGoodsCount(2001), -2);
    EXPECT_EQ(ErrorLines(), 0);
    account.AddGoods(2002, 0);   // logged, applied
    account.SubGoods(3003, 1);   // never held: logged, nothing changes
    EXPECT_EQ(ErrorLines(), 2);
    EXPECT_TRUE(account.goodsDict.contains(2002));
    EXPECT_FALSE(account.goodsDict.contains(3003));
}

TEST_F(GameDataTest, ClubRanksAndGamesBehind) {
    GameData account;
    account.UpdateClubRank(ConfMatchEnum::MPB, 301, 1, 10, 2);
    account.UpdateClubRank(ConfMatchEnum::MPB, 302, 2, 7, 5);
    // A second update of club 302 overwrites its row, so the rank read back is 3.
    account.UpdateClubRank(ConfMatchEnum::MPB, 302, 3, 7, 5);
    EXPECT_EQ(account.GetClubRanks(ConfMatchEnum::MPB, 2).size(), 2u);
    EXPECT_EQ(account.GetClubRank(ConfMatchEnum::MPB, 302)->Rank, 3);
    // Games behind the leader: ((10 - 7) + (5 - 2)) / 2 = 3. An unknown club or a competition
    // without ranks gives 0.
    EXPECT_FLOAT_EQ(account.GetTeamGB(ConfMatchEnum::MPB, 2025, 302), 3.0f);
    EXPECT_FLOAT_EQ(account.GetTeamGB(ConfMatchEnum::MPB, 2025, 399), 0.0f);
    EXPECT_FLOAT_EQ(account.GetTeamGB(ConfMatchEnum::CLB, 2025, 302), 0.0f);
    EXPECT_EQ(account.GetClubRank(ConfMatchEnum::CLB, 302), nullptr);

    account.UpdateTeamWinData(ConfMatchEnum::MPB, 2025, ConfTeamEnum::N_ALA, true);
    account.UpdateTeamWinData(ConfMatchEnum::MPB, 2025, ConfTeamEnum::N_ALA, false);
    account.UpdateTeamWinData(ConfMatchEnum::MPB, 2025, ConfTeamEnum::N_ALA, true);
    const auto* wins = account.FindTeamWinData(ConfMatchEnum::MPB, 2025, ConfTeamEnum::N_ALA);
    ASSERT_NE(wins, nullptr);
    EXPECT_EQ(wins->Wins, 2);
    EXPECT_EQ(wins->GamePlayed(), 3);
    EXPECT_EQ(account.FindTeamWinData(ConfMatchEnum::MPB, 2024, ConfTeamEnum::N_ALA), nullptr);
}

TEST_F(GameDataTest, SevenDayTrackCountsWholeDaysSinceOpening) {
    GameData account;
    account.InitAfterLoaded();
    int opened = account.day7RewardOpenTime;
    EXPECT_EQ(opened, TimeUtils::GetNowUtcSeconds());
    EXPECT_EQ(account.GetAllowDay(), 1);
    clock_->Advance(seconds{86400});
    EXPECT_EQ(account.GetAllowDay(), 2);
    // An opening time one second ahead gives day 0, on which not even the first reward is due.
    account.day7RewardOpenTime = TimeUtils::GetNowUtcSeconds() + 1;
    EXPECT_EQ(account.GetAllowDay(), 0);
    EXPECT_FALSE(account.HasDay7RewardTimeFit(1));

    account.day7RewardOpenTime = opened;
    // An opening time that is already set survives a second initialisation; otherwise each load
    // would restart the track.
    account.InitAfterLoaded();
    EXPECT_EQ(account.day7RewardOpenTime, opened);
    EXPECT_TRUE(account.CanClaimDay7Reward(2, true));
    EXPECT_FALSE(account.CanClaimDay7Reward(3, true));
    // The claim marks day 2 for this flag value alone, and it also reaches the disk: the record
    // loaded below has it without a separate save.
    account.ClaimDay7Reward(2, true);
    EXPECT_FALSE(account.CanClaimDay7Reward(2, true));
    EXPECT_TRUE(account.CanClaimDay7Reward(2, false));
    auto saved = RecordUtil::LoadData<GameData>(StateTexts::RecordDir, Data::SaveFiles::Account());
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->HasClaimedDay7Reward(2, true));
}

TEST_F(GameDataTest, PendingCompetitionSwitchWaitsForARole) {
    Manager().LoadAllData();
    auto account = FastLink::GameData();
    account->SetNextDateMatchId(2001);
    account->TryApplyNextDayReset();
    EXPECT_EQ(account->NextDateResetMatchId, 2001);

    Manager().AddRoleData(std::make_shared<Data::RoleMiniData>(), std::make_shared<Data::RoleData>());
    // With a role present the pending id is applied to its summary, then reset to 0 so that it is
    // not applied again.
    account->TryApplyNextDayReset();
    EXPECT_EQ(FastLink::RoleMiniData()->matchId, ConfMatchEnum::CBC);
    EXPECT_EQ(account->NextDateResetMatchId, 0);
}

TEST_F(GameDataTest, AnAccountFileOfTwentyKeysKeepsTheLaterDefaults) {
    GameData account;
    account.rebirthCount = 3;
    account.shopDailySellingIds = {1, 2};
    account.SystemFreePitchCardGive = 4;
    msgpack::object_handle handle = Save::ParseFirstValue(Save::Encode(account));
    Save::SaveBuffer buffer;
    Save::Writer w(buffer);
    w.pack_array(20);
    // Copies the first 20 elements and leaves out the rest. The handle owns the decoded objects,
    // so it must live until this loop is done.
    for (int i = 0; i < 20; ++i)
        w.pack(handle.get().via.array.ptr[i]);

    GameData old = Save::Decode<GameData>(std::string_view(buffer.data(), buffer.size()));
    EXPECT_EQ(old.rebirthCount, 3);
    EXPECT_TRUE(old.shopDailySellingIds.empty());
    EXPECT_EQ(old.SystemFreePitchCardGive, 0);
    EXPECT_EQ(old.day7RewardOpenTime, 0);
    EXPECT_EQ(Save::Decode<GameData>(Save::Encode(account)).SystemFreePitchCardGive, 4);
}

}  // namespace
}  // namespace Pellagon
