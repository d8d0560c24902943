// The shop: the box purchases with their opening sequence, and the daily offers of the rotation.
#include "EconomyScreenFixture.h"
#include "career/CareerTexts.h"
#include "foundation/config/DecodeUtil.h"

#include <set>
#include "ui/screens/ScreenTexts.h"
#include "ui/screens/career/shop/ShopScreenTexts.h"
#include "ui/screens/career/shop/ShopUI.h"
#include "ui/shell/UIUtil.h"

namespace Pellagon::Testing {
namespace {

// Drives the shop panel through button paths and checks what the account, the panel's fields, the
// tips and the pop-ups show afterwards. A test edits config rows and stores the account's rotation
// and diamonds first, then shows the shop, and moves time on by hand to let an opening finish. The
// refusal tests share one routine that expects an unchanged balance, no goods and a logged error
// naming the faulty row. Both prefixes end in a slash so that a child's path can be appended
// directly.
const std::string Box = "ShopUI/safeArea/scrollView/Viewport/content/box/";
const std::string Daily = "ShopUI/safeArea/scrollView/Viewport/content/dailyItemPanel/";

class ShopTest : public EconomyScreenTest {
protected:
    // The frame after ShowPanel gives the panel one update before a test looks at it.
    ShopUI& ShowShop() {
        controller_->ShowPanel<ShopUI>();
        engine_.Frame();
        return *controller_->GetPanel<ShopUI>();
    }
    // Tests go on using the reference they got before, so hiding and showing must keep the same
    // panel object.
    void Reopen() {
        controller_->HidePanel<ShopUI>();
        engine_.Frame();
        ShowShop();
    }
    // The rotation stored as if drawn `age` seconds ago, nothing bought.
    void StoreRotation(std::vector<int> ids, int age) { Account().UpdateShopDailyRefreshTime(Now() - age, std::move(ids)); }
    // Reads the price from box row 1 and decodes it, so the tests follow the config instead of
    // repeating its numbers.
    static int BoxPrice(bool ten) {
        auto box = ConfigManger::Instance().GetConfShopBoxById(1);
        return DecodeUtilExtension::Decode(ten ? box->TenDiamondEncode : box->DiamondEncode);
    }
};

TEST_F(ShopTest, InClbTheDailyPanelHidesYetTheRotationRefreshesOnceMoreThanADayHasPassed) {
    summary_->leagueLevel = ConfMatchEnum::CLB;
    // 86'400 seconds are 24 hours, which puts the rotation exactly on the limit, where it must
    // still be kept.
    StoreRotation({1, 2, 3}, 86'400);
    Account().AddShopDailyBuyed(1);
    const int stored = Account().LastShopDailyRefreshTime;
    ShowShop();
    // The trailing slash is cut off to get the path of the panel itself.
    EXPECT_FALSE(Shown(Daily.substr(0, Daily.size() - 1)));
    EXPECT_EQ(Account().LastShopDailyRefreshTime, stored) << "exactly a day old: kept";
    EXPECT_EQ(Account().GetShopDailyBuyed(), std::vector<int>{1});

    // The age becomes 86'401 seconds, the first whole second past the limit. The redraw must also
    // empty the list of bought offers.
    clock_->Advance(std::chrono::seconds(1));
    Reopen();
    EXPECT_EQ(Account().LastShopDailyRefreshTime, Now()) << "a second later: drawn anew, though hidden";
    EXPECT_TRUE(Account().GetShopDailyBuyed().empty());
    EXPECT_EQ(NewErrors(), 0u);
}

TEST_F(ShopTest, TenBoxesAreChargedOnceAndPressesDuringTheOpeningBuyNothing) {
    // Every draw gives one part, so that the gain counts the draws and no diamonds come back.
    std::set<int> groups;
    // The set holds a group once however many rows it has. With three groups, for example, ten
    // boxes would have to give 30 parts.
    for (const auto& row : ConfigManger::Instance().GetTable<ConfBoxReward>()->GetList()) {
        groups.insert(row->Group);
        EditRow<ConfBoxReward>(row->Id, [](ConfBoxReward& edited) { edited.Reward = "3:400001:1"; });
    }
    // Enough for ten boxes and one more. After the first purchase a single box is still
    // affordable, so the presses that follow can fail only because the bag is opening.
    Account().AddDiamond(BoxPrice(true) + BoxPrice(false));
    ShopUI& shop = ShowShop();
    EXPECT_EQ(shop.onePrice->GetText(), "x" + ScreenTexts::CountText(BoxPrice(false)));

    Click(Box + "buyTenBtn");
    EXPECT_EQ(Account().Diamond(), BoxPrice(false)) << "the ten-box price once, not ten single prices";
    EXPECT_EQ(Account().GetGoodsCount(400001), 10 * static_cast<int>(groups.size())) << "ten draws per group";
    EXPECT_TRUE(shop.isPlayingFragmentAmin);
    EXPECT_EQ(shop.bagFigure->Current(0)->Animation(), ShopScreenTexts::BagOpenAnim);
    Click(Box + "buyOneBtn");
    Click(Box + "buyOneBtn");
    EXPECT_EQ(Account().Diamond(), BoxPrice(false)) << "ignored while the bag opens";

    // One second is longer than the opening, after which the bag idles and buying works again.
    Advance(1.0);
    EXPECT_FALSE(shop.isPlayingFragmentAmin);
    EXPECT_EQ(shop.bagFigure->Current(0)->Animation(), ShopScreenTexts::BagIdleAnim);
    EXPECT_TRUE(IsOpen("ObtainItemsUI")) << "the gained items in the reward pop-up";
    shop.BuyShopBox(false);  // under the pop-up now
    EXPECT_EQ(Account().Diamond(), 0);
    // The second opening has to end first, as a purchase during it would be ignored without the
    // tip checked below.
    Advance(1.0);
    shop.BuyShopBox(false);
    EXPECT_TRUE(TipShown(UIUtil::Local(CareerTexts::DiamondNotEnoughKey)));
    EXPECT_EQ(NewErrors(), 0u);
}

TEST_F(ShopTest, ShowingAgainCutsTheOpeningShortAndReturnsTheBagToIdle) {
    Account().AddDiamond(BoxPrice(false));
    ShopUI& shop = ShowShop();
    Click(Box + "buyOneBtn");
    // No time is advanced after the purchase, so the shop is hidden in the middle of the opening.
    Reopen();
    EXPECT_FALSE(shop.isPlayingFragmentAmin);
    EXPECT_EQ(shop.bagFigure->Current(0)->Animation(), ShopScreenTexts::BagIdleAnim);
}

TEST_F(ShopTest, AnOfferSellsItsFirstEntryOnceAndStaysSoldOutUntilTheNextRotation) {
    // Entries are separated by "|". The first gives 10 of goods 400001; the second would add 500
    // money, which is why the money is compared below.
    EditRow<ConfShopDaily>(1, [](ConfShopDaily& row) { row.Reward = "3:400001:10|1:1:500"; });
    StoreRotation({1, 2, 3}, 0);
    // Covers the first offer, but what is left must not cover the second, whose refusal is checked
    // after reopening.
    Account().AddDiamond(50);
    ShopUI& shop = ShowShop();
    EXPECT_EQ(shop.dailyItems[0]->itemNameText->GetText(), "") << "a bundle shows no item of its own";
    EXPECT_FALSE(shop.dailyItems[1]->itemNameText->GetText().empty());
    const std::int64_t money = role_->Money;

    Click(Daily + "daily0/buyBtn");
    EXPECT_EQ(Account().Diamond(), 50 - shop.dailyItems[0]->conf.Diamond);
    EXPECT_EQ(Account().GetGoodsCount(400001), 10);
    EXPECT_EQ(role_->Money, money) << "only the first entry is sold";
    EXPECT_TRUE(Shown(Daily + "daily0/soldOutTag"));
    EXPECT_FALSE(Shown(Daily + "daily0/buyBtn"));
    EXPECT_EQ(Account().GetShopDailyBuyed(), std::vector<int>{1});

    // The rotation is fresh, so it is not redrawn, and the sold-out mark has to come back from the
    // account's list of bought offers.
    Reopen();
    EXPECT_TRUE(shop.dailyItems[0]->isBuyed);
    EXPECT_FALSE(Shown(Daily + "daily0/buyBtn"));
    Click(Daily + "daily1/buyBtn");
    EXPECT_TRUE(TipShown(UIUtil::Local(CareerTexts::DiamondNotEnoughKey)));
    EXPECT_EQ(Account().GetShopDailyBuyed(), std::vector<int>{1}) << "a refused offer stays on sale";
    EXPECT_EQ(NewErrors(), 0u);
}

// A refused purchase takes nothing, gives nothing, and names what is wrong in the data.
class ShopBadDataTest : public ShopTest {
protected:
    // The config row must be edited before this call, because it shows the shop itself. The error
    // count is taken after showing, so the press has to log an error of its own. The second that
    // follows leaves time for a reward pop-up to appear if the purchase had gone through.
    void ExpectRefused(const std::string& press, const std::vector<std::string>& logged) {
        StoreRotation({1, 2, 3}, 0);
        Account().AddDiamond(5000);
        ShowShop();
        const std::uint64_t errors = Platform::EngineLog::ErrorCount();
        Click(press);
        Advance(1.0);
        EXPECT_EQ(Account().Diamond(), 5000);
        EXPECT_TRUE(Account().goodsDict.empty());
        EXPECT_FALSE(IsOpen("ObtainItemsUI"));
        EXPECT_GT(Platform::EngineLog::ErrorCount(), errors);
        EXPECT_TRUE(Logged(logged));
    }
};

TEST_F(ShopBadDataTest, WithoutTheBoxRowThePricesAreEmptyAndTheBoxesRefused) {
    // An empty edit function takes the row out of the table, hence the "no row 1" in the log.
    EditRow<ConfShopBox>(1, {});
    ExpectRefused(Box + "buyOneBtn", {"ConfShopBox", "no row 1"});
    EXPECT_EQ(controller_->GetPanel<ShopUI>()->onePrice->GetText(), "");
}

TEST_F(ShopBadDataTest, ABoxPriceThatDoesNotDecodeRefusesInsteadOfGivingForFree) {
    // Only the ten-box price is spoiled, so the error has to name that field.
    EditRow<ConfShopBox>(1, [](ConfShopBox& row) { row.TenDiamondEncode = "?"; });
    ExpectRefused(Box + "buyTenBtn", {"ConfShopBox", "row 1", "TenDiamondEncode"});
}

TEST_F(ShopBadDataTest, AnOfferWithoutARewardEntryIsRefused) {
    // The stored rotation is 1, 2, 3, so row 2 is the offer at index 1, daily1.
    EditRow<ConfShopDaily>(2, [](ConfShopDaily& row) { row.Reward = ""; });
    ExpectRefused(Daily + "daily1/buyBtn", {"ConfShopDaily", "row 2", "no reward"});
}

}  // namespace
}  // namespace Pellagon::Testing
