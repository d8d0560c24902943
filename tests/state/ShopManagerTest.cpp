/*
 * Checks how the daily shop set is drawn, kept and replaced. Time comes from a fixed clock and the
 * offers from a small config table, while the drawn ids, the purchases and the time of the last
 * draw live in the account data and its save. GetDailyShopItems fills the list and returns true
 * when it drew a new set, false when it returned the stored one.
 */
#include <gtest/gtest.h>

#include "StateTestSupport.h"
#include "foundation/core/DevData.h"
#include "platform/Clock.h"
#include "state/FastLink.h"
#include "state/ShopManager.h"

namespace Pellagon {
namespace {

using namespace std::chrono;

// A Prop of 1, as used throughout these tests, makes an offer sure to be drawn, which keeps random
// results out of the counts.
ConfShopDaily Offer(int id, int type, float prop) {
    ConfShopDaily row;
    row.Id = id;
    row.Type = type;
    row.Prop = prop;
    return row;
}

std::vector<int> Ids(const std::vector<ConfRow<ConfShopDaily>>& rows) {
    std::vector<int> ids;
    for (const auto& row : rows)
        ids.push_back(row->Id);
    return ids;
}

class ShopManagerTest : public Testing::SaveFolderTest {
protected:
    void SetUp() override {
        SaveFolderTest::SetUp();
        Platform::Clock::SetSource(clock_);
        // The largest type holds three rows, so the fill, which never repeats an offer, always
        // reaches three.
        Testing::UseConfigRows<ConfShopDaily>({Offer(1, 1, 1), Offer(2, 1, 1), Offer(7, 1, 1), Offer(3, 2, 1),
                                               Offer(4, 2, 1), Offer(5, 3, 1), Offer(6, 3, 1)});
        Manager().LoadAllData();
    }
    // The switch and the clock source are global and would carry over into later tests, so both
    // are put back before the base fixture cleans up.
    void TearDown() override {
        DevData::forceShopDailyRefresh = false;
        Platform::Clock::SetSource(nullptr);
        SaveFolderTest::TearDown();
    }

    std::shared_ptr<Platform::FixedClock> clock_ =
        std::make_shared<Platform::FixedClock>(system_clock::time_point{seconds{1'750'000'000}});
};

TEST_F(ShopManagerTest, DrawsANewSetOnlyMoreThanADayAfterTheLast) {
    std::vector<ConfRow<ConfShopDaily>> offers;
    EXPECT_TRUE(ShopManager::Instance().GetDailyShopItems(offers));
    ASSERT_EQ(offers.size(), 3u);
    auto account = FastLink::GameData();
    EXPECT_EQ(account->LastShopDailyRefreshTime, 1'750'000'000);
    EXPECT_EQ(account->GetShopDailySellingIds(), Ids(offers));
    account->AddShopDailyBuyed(offers[0]->Id);

    // Exactly 86400 seconds after the draw the old set still stands, along with its purchases. One
    // second more brings a new draw, which empties the purchases.
    clock_->Advance(seconds{86400});
    std::vector<ConfRow<ConfShopDaily>> again;
    EXPECT_FALSE(ShopManager::Instance().GetDailyShopItems(again));
    EXPECT_EQ(Ids(again), Ids(offers));
    EXPECT_EQ(account->GetShopDailyBuyed().size(), 1u);

    clock_->Advance(seconds{1});
    EXPECT_TRUE(ShopManager::Instance().GetDailyShopItems(again));
    EXPECT_TRUE(account->GetShopDailyBuyed().empty());
    // Loading from disk proves that the draw itself saved the account.
    auto saved = RecordUtil::LoadData<GameData>(StateTexts::RecordDir, "game");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->GetShopDailySellingIds(), Ids(again));
}

TEST_F(ShopManagerTest, StoredIdsWithoutARowAreSkippedAndTheSwitchForcesADraw) {
    auto account = FastLink::GameData();
    // The stored time equals the clock, so nothing is due. Id 99 has no row and is left out, and
    // the others keep their stored order.
    account->UpdateShopDailyRefreshTime(1'750'000'000, {5, 99, 1});
    std::vector<ConfRow<ConfShopDaily>> offers;
    EXPECT_FALSE(ShopManager::Instance().GetDailyShopItems(offers));
    EXPECT_EQ(Ids(offers), (std::vector<int>{5, 1}));

    // With the switch on, each call draws again although the clock hasn't moved.
    DevData::forceShopDailyRefresh = true;
    EXPECT_TRUE(ShopManager::Instance().GetDailyShopItems(offers));
    EXPECT_TRUE(ShopManager::Instance().GetDailyShopItems(offers));
}

TEST_F(ShopManagerTest, EveryDrawnOfferIsKeptAndTheSetSurvivesARestart) {
    Testing::UseConfigRows<ConfShopDaily>({Offer(1, 1, 1), Offer(2, 2, 1), Offer(3, 3, 1), Offer(4, 4, 1)});
    std::vector<ConfRow<ConfShopDaily>> offers;
    ASSERT_TRUE(ShopManager::Instance().GetDailyShopItems(offers));
    EXPECT_EQ(offers.size(), 4u);  // one sure offer per type: more than three are kept

    // Dropping the manager discards the data in memory, so the same set can come back only from
    // the save. The clock stands still, so no new draw is due.
    Data::DataManager::Destroy();
    Manager().LoadAllData();
    std::vector<ConfRow<ConfShopDaily>> afterRestart;
    EXPECT_FALSE(ShopManager::Instance().GetDailyShopItems(afterRestart));
    EXPECT_EQ(Ids(afterRestart), Ids(offers));
}

}  // namespace
}  // namespace Pellagon
