// The sponsors' offers, the lucky ball's levels and the upgrade of a running buff.
#include "EconomyScreenFixture.h"
#include "foundation/config/DecodeUtil.h"
#include "foundation/config/GameConst.h"
#include "ui/screens/career/shop/LuckyBallUI.h"
#include "ui/screens/career/shop/LuckyBallWorkingUI.h"
#include "ui/screens/career/shop/ShopScreenTexts.h"
#include "ui/screens/career/shop/SponsorUI.h"
#include "ui/shell/UIUtil.h"

namespace Pellagon::Testing {
namespace {

namespace T = ShopScreenTexts;
// Sets prices and rewards in the exchange rows, shows a shop screen and buys through its buttons
// or item handlers, then checks diamonds, money and the running buff. The buff lives in the role's
// cheerleader data, where CheerId holds the rate in percent and LeftRounds the rounds still to
// run; a purchase writes both and the working screen reads them. Sponsor offers use rows from 1001
// and ball levels rows from 2001, in the order of the items on screen. Rows and buff are set
// before the screen is shown.
const std::string Working = "LuckyBallWorkingUI/safeArea/panel/";

class SponsorLuckyBallTest : public EconomyScreenTest {
protected:
    template <class Screen>
    Screen& Show() {
        controller_->ShowPanel<Screen>();
        engine_.Frame();
        return *controller_->GetPanel<Screen>();
    }
    // The row keeps its price encoded, so a plain number has to go through Encode before it is
    // stored.
    static void SetExchange(int id, int price, const std::string& reward) {
        EditRow<ConfExchange>(id, [&](ConfExchange& row) {
            row.Diamond = DecodeUtilExtension::Encode(price);
            row.Reward = reward;
        });
    }
    // Puts a running buff in place without a purchase, so a test can start with any rounds left.
    void SetBuff(int rate, int rounds) {
        role_->cheerleaderData.SetCheerId(rate);
        role_->cheerleaderData.SetLeftRounds(rounds);
    }
};

TEST_F(SponsorLuckyBallTest, ASponsorOfferSellsItsFirstEntryAndABuffOfferShowsRateAndRounds) {
    SetExchange(1001, 30, "1:1:3000|1:2:99");
    // A reward of "5:20:5" is a buff of 20 percent for 5 rounds, shown as "+20% x5".
    SetExchange(1002, 40, "5:20:5");
    // 75 less 30 leaves 45, and less 40 leaves 5, so the second try at the buff offer must be
    // refused.
    Account().AddDiamond(75);
    const std::int64_t money = role_->Money;
    SponsorUI& sponsors = Show<SponsorUI>();
    EXPECT_EQ(sponsors.sponsorItems[1]->moneyValue->GetText(), "+20% x5");
    EXPECT_EQ(sponsors.sponsorItems[0]->diamondValue->GetText(), "30");

    Click("SponsorUI/safeArea/rows/sponsor0/btn");
    EXPECT_EQ(role_->Money, money + 3000);
    EXPECT_EQ(Account().Diamond(), 45) << "the second entry is not sold";
    EXPECT_TRUE(IsOpen("ObtainItemsUI"));
    // The reward pop-up is open by now, so the handler is called directly instead of clicking
    // through the path.
    sponsors.sponsorItems[1]->OnClickBtn();
    EXPECT_EQ(role_->cheerleaderData.CheerId, 20);
    EXPECT_EQ(role_->cheerleaderData.LeftRounds, 5);
    sponsors.sponsorItems[1]->OnClickBtn();
    EXPECT_EQ(Account().Diamond(), 5);
    // The expected tip is built from the full price of 40, not from the 35 diamonds missing.
    EXPECT_TRUE(TipShown(ItemData(ConfResourceEnum::DIAMOND, 40).GetLackOfStr()));
    EXPECT_EQ(NewErrors(), 0u);
}

TEST_F(SponsorLuckyBallTest, AnIdWithoutItsRowIsNamedAndItsViewKeepsWhatItShowed) {
    SponsorUI& sponsors = Show<SponsorUI>();
    // Remembered before the row is removed, to show that the view is left as it was when its row
    // is gone.
    const std::string shown = sponsors.sponsorItems[1]->itemName->GetText();
    controller_->HidePanel<SponsorUI>();
    EditRow<ConfExchange>(1002, {});
    EditRow<ConfExchange>(1003, [](ConfExchange& row) { row.Diamond = "?"; });
    Show<SponsorUI>();
    EXPECT_TRUE(Logged({"ConfExchange", "no row 1002"}));
    EXPECT_EQ(sponsors.sponsorItems[1]->itemName->GetText(), shown);
    EXPECT_EQ(sponsors.sponsorItems[2]->diamondValue->GetText(), "") << "a price that does not decode is not shown";

    // Plenty of diamonds, so the refusal can come only from the price that does not decode.
    Account().AddDiamond(1000);
    const std::int64_t money = role_->Money;
    sponsors.sponsorItems[2]->OnClickBtn();
    EXPECT_EQ(Account().Diamond(), 1000) << "nor sold for nothing";
    EXPECT_EQ(role_->Money, money);
    EXPECT_TRUE(Logged({"ConfExchange", "row 1003", "Diamond"}));
}

TEST_F(SponsorLuckyBallTest, ABoughtLevelOpensTheWorkingScreenWithoutAPopUp) {
    SetExchange(2001, 40, "5:20:5");
    SetExchange(2002, 500, "5:35:8");
    // 100 diamonds cover the first level at 40 but not the second at 500, so both price colours
    // appear on one screen.
    Account().AddDiamond(100);
    LuckyBallUI& balls = Show<LuckyBallUI>();
    Advance(0.2);
    // The price text carries its colour inside the string, so the colour is searched for there.
    EXPECT_NE(balls.ballItems[0]->diamondValue->GetText().find(T::AffordableColour), std::string::npos);
    EXPECT_NE(balls.ballItems[1]->diamondValue->GetText().find(T::UnaffordableColour), std::string::npos);
    EXPECT_EQ(balls.ballItems[0]->effectValueText->GetText(), "+20%");

    Click("LuckyBallUI/safeArea/rows/ball0/btn");
    EXPECT_FALSE(IsOpen("LuckyBallUI"));
    EXPECT_TRUE(IsOpen("LuckyBallWorkingUI"));
    EXPECT_FALSE(IsOpen("ObtainItemsUI"));
    EXPECT_EQ(role_->cheerleaderData.CheerId, 20);
    EXPECT_EQ(Account().Diamond(), 60);
}

// The refund is the rounds left times the current level's price per round, that price cut to an
// integer; the upgrade never costs less than nothing and always gives the next level's full rounds.
TEST_F(SponsorLuckyBallTest, TheUpgradeCostsTheNextPriceLessTheUnusedRounds) {
    struct Case {
        int price, rounds, left, nextPrice, cost;
    };
    // First case: 100 / 10 is 10 a round, 4 left refund 40, and 300 - 40 = 260. Second: 100 / 3 is
    // cut to 33, 2 left refund 66, and 300 - 66 = 234. Third: the refund of 300 exceeds the next
    // price of 200, so the cost stops at 0.
    for (const Case c : {Case{100, 10, 4, 300, 260}, Case{100, 3, 2, 300, 234}, Case{300, 3, 3, 200, 0}}) {
        SCOPED_TRACE(c.cost);
        SetExchange(2001, c.price, "5:20:" + std::to_string(c.rounds));
        SetExchange(2002, c.nextPrice, "5:35:8");
        SetBuff(20, c.left);
        // The account holds exactly the expected cost. A higher charge would be refused and a
        // lower one would leave diamonds over, so a balance of 0 after the click proves the
        // amount.
        Account().diamondEncode = DecodeUtilExtension::Encode(c.cost);
        LuckyBallWorkingUI& working = Show<LuckyBallWorkingUI>();
        Advance(1.0);  // the buttons' staged appearance
        EXPECT_TRUE(Shown(Working + "upgradeBtn"));
        EXPECT_NE(working.upgradeCostText->GetText().find(std::to_string(c.cost)), std::string::npos);
        EXPECT_EQ(working.nowIcon->sprite, T::LuckyBallIcons[0]);
        EXPECT_EQ(working.nextIcon->sprite, T::LuckyBallIcons[1]);

        Click(Working + "upgradeBtn");
        EXPECT_EQ(Account().Diamond(), 0);
        EXPECT_EQ(role_->cheerleaderData.CheerId, 35);
        EXPECT_EQ(role_->cheerleaderData.LeftRounds, 8);
        Advance(1.0);
        // Hidden so that the next case shows the screen anew with its own rows and buff.
        controller_->HidePanel<LuckyBallWorkingUI>();
        engine_.Frame();
    }
    EXPECT_EQ(NewErrors(), 0u);
}

TEST_F(SponsorLuckyBallTest, AnUnaffordableUpgradeTipsTheLackAndChangesNothing) {
    // The account is given no diamonds, and a single round left refunds little of the next level's
    // price.
    SetBuff(20, 1);
    LuckyBallWorkingUI& working = Show<LuckyBallWorkingUI>();
    working.OnClickUpgrade();
    EXPECT_EQ(role_->cheerleaderData.CheerId, 20);
    EXPECT_TRUE(Logged({"tip"}));
    EXPECT_EQ(NewErrors(), 0u);
}

TEST_F(SponsorLuckyBallTest, TheTopLevelAndABuffOfNoLevelShowTheTopViewWhoseConfirmCloses) {
    // 50 is the rate of the top level and passes quietly. 77 belongs to no level: it gets the same
    // top view, with its own rate in the text, and a warning that names it.
    for (const auto& [rate, rounds, warned] : {std::tuple{50, 7, false}, std::tuple{77, 3, true}}) {
        SetBuff(rate, rounds);
        // Taken before the screen is shown, as showing it is what may warn.
        const std::uint64_t warnings = Platform::EngineLog::WarningCount();
        LuckyBallWorkingUI& working = Show<LuckyBallWorkingUI>();
        EXPECT_FALSE(Shown(Working + "upgradeBtn"));
        EXPECT_FALSE(Shown(Working + "nextCheerItem"));
        EXPECT_TRUE(Shown(Working + "topCheerItem"));
        EXPECT_EQ(working.topIcon->sprite, T::LuckyBallIcons[2]);
        EXPECT_NE(working.topEffectText->GetText().find(std::to_string(rate)), std::string::npos);
        EXPECT_EQ(Platform::EngineLog::WarningCount() > warnings, warned);
        EXPECT_EQ(Logged({"buff 77"}), warned);
        // The upgrade button is hidden here, so the handler is called directly to show that it
        // refuses by itself.
        working.OnClickUpgrade();
        EXPECT_EQ(role_->cheerleaderData.CheerId, rate) << "no upgrade from the top";
        Click(Working + "confirmBtn");
        EXPECT_FALSE(IsOpen("LuckyBallWorkingUI"));
    }
}

}  // namespace
}  // namespace Pellagon::Testing
