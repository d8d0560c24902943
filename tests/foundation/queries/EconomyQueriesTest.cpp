// Queries on the economy tables and the daily shop's draw.
#include "foundation/config/records/ConfBoxReward.h"
#include "foundation/config/records/ConfShopDaily.h"
#include "foundation/queries/QueryTables.h"

#include <algorithm>
#include <set>

namespace Pellagon {
namespace {

using ::testing::ElementsAre;

class EconomyQueriesTest : public Testing::QueryTablesTest {
protected:
    // Draws many times; every draw must offer distinct rows.
    std::vector<std::vector<int>> Draws(int count = 200) {
        std::vector<std::vector<int>> draws;
        for (int call = 0; call < count; ++call) {
            std::vector<int> offers = Ids(manager.Get3ConfShopDaily());
            std::set<int> distinct(offers.begin(), offers.end());
            EXPECT_EQ(distinct.size(), offers.size()) << "an offer is shown twice";
            draws.push_back(offers);
        }
        return draws;
    }
};

TEST_F(EconomyQueriesTest, ThreeTypesGiveThreeDistinctOffersAtMostOneDrawnPerTypeWhenTheLargestCanFill) {
    Add<ConfShopDaily>("Id,Type,Prop\n1,1,1\n2,1,3\n3,2,2\n4,2,2\n5,3,1\n6,3,1\n7,3,1\n");
    for (const std::vector<int>& offers : Draws()) {
        EXPECT_EQ(offers.size(), 3u);
        // Whatever the draw gave, the fill comes from type 3 only, the largest type.
        int fromTypeOne = static_cast<int>(std::count_if(offers.begin(), offers.end(), [](int id) { return id <= 2; }));
        int fromTypeTwo = static_cast<int>(std::count_if(offers.begin(), offers.end(), [](int id) { return id == 3 || id == 4; }));
        EXPECT_LE(fromTypeOne, 1);
        EXPECT_LE(fromTypeTwo, 1);
    }
}

TEST_F(EconomyQueriesTest, OneTypeFillsWithOffersNotYetChosen) {
    Add<ConfShopDaily>("Id,Type,Prop\n1,5,1\n2,5,1\n");
    for (const std::vector<int>& offers : Draws())
        EXPECT_EQ(std::set<int>(offers.begin(), offers.end()), (std::set{1, 2})) << "as far as the type holds offers";
}

TEST_F(EconomyQueriesTest, FillNeverRepeatsTheDrawnOfferEvenWhenThatLeavesFewerThanThree) {
    // Type 1 always draws offer 1 and is the largest type; its only other offer is all the fill adds.
    Add<ConfShopDaily>("Id,Type,Prop\n1,1,1\n2,1,0\n3,2,0\n");
    for (const std::vector<int>& offers : Draws(50))
        EXPECT_EQ(offers, (std::vector<int>{1, 2}));
}

TEST_F(EconomyQueriesTest, FourSureTypesGiveFourOffers) {
    // A type of one row always draws it: the draw lies below the row's own weight.
    Add<ConfShopDaily>("Id,Type,Prop\n1,1,5\n2,2,1\n3,3,0.5\n4,4,2\n");
    for (const std::vector<int>& offers : Draws(50))
        EXPECT_EQ(std::set<int>(offers.begin(), offers.end()), (std::set{1, 2, 3, 4}));
}

TEST_F(EconomyQueriesTest, TypeWithoutWeightIsReachedOnlyByTheFill) {
    // Type 1 is drawn for sure; type 2, the largest, has no weight and fills the other two places.
    Add<ConfShopDaily>("Id,Type,Prop\n1,1,1\n2,2,0\n3,2,0\n4,2,0\n5,3,0\n");
    for (const std::vector<int>& offers : Draws()) {
        ASSERT_EQ(offers.size(), 3u);
        EXPECT_EQ(offers[0], 1);
        EXPECT_TRUE(offers[1] >= 2 && offers[1] <= 4 && offers[2] >= 2 && offers[2] <= 4);
    }
}

TEST_F(EconomyQueriesTest, DrawReordersTheTableAndEveryOfferStaysFoundById) {
    Add<ConfShopDaily>("Id,Type,Prop,Diamond\n1,1,1,10\n2,1,1,20\n3,2,1,30\n4,2,1,40\n5,3,1,50\n");
    std::set<std::vector<int>> orders;
    for (int call = 0; call < 20; ++call) {
        manager.Get3ConfShopDaily();
        orders.insert(TableOrder<ConfShopDaily>());
    }
    EXPECT_GT(orders.size(), 1u);
    for (int id = 1; id <= 5; ++id)
        EXPECT_EQ(manager.GetConfShopDailyById(id)->Diamond, id * 10);
}

TEST_F(EconomyQueriesTest, DrawFromAnEmptyTableIsAnError) {
    Add<ConfShopDaily>("Id,Type,Prop\n");
    EXPECT_THROW(manager.Get3ConfShopDaily(), std::runtime_error);
}

TEST_F(EconomyQueriesTest, BoxRewardsAreTheRowsOfTheBoxInTableOrder) {
    Add<ConfBoxReward>("Id,BoxId,Group,Weight\n1,1,1,5\n2,2,1,5\n3,1,2,5\n");
    EXPECT_THAT(Ids(manager.GetConfBoxRewardListByBoxId(1)), ElementsAre(1, 3));
}

}  // namespace
}  // namespace Pellagon
