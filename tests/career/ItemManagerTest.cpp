// Every grant, take, check and exchange of the player's holdings.
#include "career/CareerFixture.h"
#include "career/ClutchManager.h"
#include "foundation/config/records/ConfBoxReward.h"
#include "foundation/config/records/ConfExchange.h"
#include "foundation/config/records/ConfShopBox.h"
#include "foundation/core/ActionManager.h"
#include "foundation/core/RoundGate.h"
#include "state/SaveFiles.h"

namespace Pellagon {
namespace {

using Data::SaveFiles;
using Diamond = Testing::FakeEventLog::Diamond;

// The good that most tests move; box rewards below name it by the id 300001.
constexpr ConfGoodsEnum Oil = ConfGoodsEnum::EQUIP_OIL;

ItemData Money(int n) { return {ConfResourceEnum::MONEY, n}; }
ItemData Diamonds(int n) { return {ConfResourceEnum::DIAMOND, n}; }
ItemData Goods(ConfGoodsEnum id, int n) { return {id, n}; }

class ItemManagerTest : public Testing::CareerTest {
protected:
    // Money changes as the achievements hear of them: (trigger, amount).
    std::vector<std::pair<int, int>> MoneyReports() const {
        // Gains arrive under trigger 50002 and spending under 50001, both with a positive amount:
        // 70 earned and 20 spent give {50002, 70} and {50001, 20}. Every test that reads the
        // reports also checks saveMax on each call.
        std::vector<std::pair<int, int>> reports;
        for (const auto& call : achievements_->calls) {
            EXPECT_TRUE(call.saveMax);
            reports.emplace_back(call.trigger, call.delta);
        }
        return reports;
    }
    static ConfBoxReward BoxRow(int id, int group, std::string reward, int weight, int box = 5) {
        // Rows of one group compete by weight for a single draw. The default box 5 is the one that
        // UseShopBox sells.
        ConfBoxReward row;
        row.Id = id;
        row.BoxId = box;
        row.Group = group;
        row.Reward = std::move(reward);
        row.Weight = weight;
        return row;
    }
    // Shop box 1 opens box 5 at 50 diamonds, 450 for ten.
    static void UseShopBox(std::vector<ConfBoxReward> rewards) {
        // Prices are stored encoded in the row, so plain 50 and 450 must pass through Encode. Both
        // tables are replaced whole, which drops the rows of an earlier case.
        ConfShopBox box;
        box.Id = 1;
        box.BoxId = 5;
        box.DiamondEncode = DecodeUtilExtension::Encode(50);
        box.TenDiamondEncode = DecodeUtilExtension::Encode(450);
        Testing::UseConfigRows<ConfShopBox>({box});
        Testing::UseConfigRows<ConfBoxReward>(std::move(rewards));
    }
};

TEST_F(ItemManagerTest, AGrantedListIsMergedIntoOneChangePerItemAndTheCallersListStays) {
    // Money and oil are each named twice, so merging leaves three changes: 150 money, 5 diamonds
    // and 3 oil.
    const std::vector<ItemData> granted = {Money(100), Diamonds(5), Money(50), Goods(Oil, 2), Goods(Oil, 1)};
    const std::vector<ItemData> before = granted;
    Items().AddItem(granted, ItemChangeReason::Email, true);

    // The merge has to work on a copy, since callers may still show or reuse the list they passed.
    EXPECT_EQ(granted, before);
    EXPECT_EQ(role_->Money, 150);
    // A single report of 150, not one of 100 and one of 50, shows that the merge happens before
    // the change is announced.
    EXPECT_EQ(MoneyReports(), (std::vector<std::pair<int, int>>{{50002, 150}}));
    EXPECT_EQ(Account().Diamond(), 5);
    EXPECT_EQ(eventLog_->diamonds, (std::vector<Diamond>{{ItemChangeReason::Email, 5}}));
    EXPECT_EQ(Items().GetCount(Oil), 3);
    EXPECT_EQ(SavedFiles(), (std::vector<std::string>{"game.dat", "role_7.dat", "role_mini_7.dat"}));
}

TEST_F(ItemManagerTest, ResourcesChangeTheirOwnHoldings) {
    // The field saved holds the name of the one file expected, without its extension; empty means
    // that nothing was written.
    struct Case {
        std::string name;
        std::function<void()> change;
        ConfResourceEnum resource;
        std::int64_t expected;
        std::string saved;
    };
    // Energy goes from 180 to 230, status ignores the grant and stays at 80, and 300 money less
    // 500 stops at 0. The large sum needs a 64-bit holding: 5,000,000,300 is past the 32-bit
    // range. It passes false as last argument, which asks for no save.
    const Case cases[] = {
        {"energy may pass 200", [] { Items().AddResource(ConfResourceEnum::ENERGY, 50, ItemChangeReason::DevUI, true); },
         ConfResourceEnum::ENERGY, 230, SaveFiles::Career(7)},
        {"status is not granted", [] { Items().AddResource(ConfResourceEnum::STATUS, 10, ItemChangeReason::DevUI, true); },
         ConfResourceEnum::STATUS, 80, ""},
        {"fans", [] { Items().AddResource(ConfResourceEnum::FANS, 25, ItemChangeReason::DevUI, true); },
         ConfResourceEnum::FANS, 125, SaveFiles::Summary(7)},
        {"money floors at 0", [] { Items().ReduceResource(ConfResourceEnum::MONEY, 500, ItemChangeReason::BuyHp, true); },
         ConfResourceEnum::MONEY, 0, SaveFiles::Career(7)},
        {"money above 32 bits",
         [] { Items().AddResource(ConfResourceEnum::MONEY, 5'000'000'000, ItemChangeReason::DevUI, false); },
         ConfResourceEnum::MONEY, 5'000'000'300, ""},
    };
    // Saves and all four holdings are set afresh for each case, so the order of the cases does not
    // matter.
    for (const Case& c : cases) {
        ClearSaves();
        role_->energy = 180;
        role_->status = 80;
        role_->Money = 300;
        summary_->Fans = 100;
        c.change();
        EXPECT_EQ(Items().GetCount(c.resource), c.expected) << c.name;
        EXPECT_EQ(SavedFiles(), c.saved.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.saved + ".dat"})
            << c.name;
    }
    Platform::EngineLog::ClearRecent();
    // An unknown resource counts as 0 and leaves one error line instead of throwing.
    EXPECT_EQ(Items().GetCount(static_cast<ConfResourceEnum>(77)), 0);
    EXPECT_EQ(Testing::ErrorLines(), 1);
}

TEST_F(ItemManagerTest, DiamondsGoToTheEventLogAndABadAmountChangesNothing) {
    SetDiamonds(100);
    Items().AddResource(ConfResourceEnum::DIAMOND, 30, ItemChangeReason::DailyShop, false);
    Items().ReduceResource(ConfResourceEnum::DIAMOND, 80, ItemChangeReason::BuyStatus, false);
    EXPECT_EQ(Account().Diamond(), 50);
    // A spend is logged as a negative amount: 100 + 30 - 80 leaves 50. The 100 set up by
    // SetDiamonds is no logged change, so two entries remain.
    EXPECT_EQ(eventLog_->diamonds,
              (std::vector<Diamond>{{ItemChangeReason::DailyShop, 30}, {ItemChangeReason::BuyStatus, -80}}));

    try {
        // Three billion exceeds 2,147,483,647, the most a 32-bit int holds. The amount is refused
        // before it can wrap, and the message quotes it.
        Items().AddResource(ConfResourceEnum::DIAMOND, 3'000'000'000, ItemChangeReason::DevUI, true);
        ADD_FAILURE();
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("3000000000"), std::string::npos) << error.what();
    }
    // Taking -5 would otherwise add 5 diamonds.
    EXPECT_THROW(Items().ReduceResource(ConfResourceEnum::DIAMOND, -5, ItemChangeReason::DevUI, true),
                 std::invalid_argument);
    EXPECT_EQ(Account().Diamond(), 50);
    EXPECT_EQ(eventLog_->diamonds.size(), 2u);
    // Both refused calls asked for a save, so an empty list shows that the amount is checked
    // before anything is changed or written.
    EXPECT_TRUE(SavedFiles().empty());
}

// A list that names one good twice needs the sum of both.
TEST_F(ItemManagerTest, ACostListIsCheckedByItsMergedAmounts) {
    Account().AddGoods(EnumValue(Oil), 3);
    role_->Money = 1000;
    // Each oil entry alone fits the 3 held, but together they need 4. Checking entry by entry
    // would accept the list and leave the holding at -1.
    const std::vector<ItemData> twice = {Goods(Oil, 2), Money(10), Goods(Oil, 2)};
    EXPECT_FALSE(Items().CostItem(twice, ItemChangeReason::UpdateEquip));
    EXPECT_FALSE(Items().ExchangeItem(twice, {Diamonds(1)}, ItemChangeReason::UpdateEquip));
    EXPECT_EQ(Items().GetCount(Oil), 3);
    // The 10 money is affordable, yet stays: the cost is taken as a whole or not at all, and a
    // refused exchange gives no diamond either.
    EXPECT_EQ(role_->Money, 1000);
    EXPECT_EQ(Account().Diamond(), 0);
    EXPECT_TRUE(SavedFiles().empty());

    // The fourth oil makes the holding match the merged cost exactly, so the same exchange now
    // goes through and uses it up.
    Account().AddGoods(EnumValue(Oil), 1);
    EXPECT_TRUE(Items().ExchangeItem(twice, {Diamonds(1)}, ItemChangeReason::UpdateEquip));
    EXPECT_EQ(Items().GetCount(Oil), 0);
    EXPECT_EQ(role_->Money, 990);
    EXPECT_EQ(Account().Diamond(), 1);
}

TEST_F(ItemManagerTest, AnExchangeTakesTheCostOnlyWhenItIsHeld) {
    SetDiamonds(40);
    EXPECT_FALSE(Items().ExchangeItem(Diamonds(50), Goods(Oil, 1), ItemChangeReason::BuyAdvocate));
    EXPECT_EQ(Account().Diamond(), 40);
    EXPECT_EQ(Items().GetCount(Oil), 0);
    // Holding exactly the price is enough. Unlike the Add and Reduce calls, the exchange takes no
    // save argument here and writes the account by itself.
    EXPECT_TRUE(Items().ExchangeItem(Diamonds(40), Goods(Oil, 1), ItemChangeReason::BuyAdvocate));
    EXPECT_EQ(Account().Diamond(), 0);
    EXPECT_EQ(Items().GetCount(Oil), 1);
    EXPECT_TRUE(Saved(SaveFiles::Account()));
}

// A clutch card taken twice would leave -1 in the account, and the next card granted would not
// show; the other goods hold the same rule.
TEST_F(ItemManagerTest, TakingGoodsThatAreNotHeldFailsLoudlyAndTakesNothing) {
    constexpr ConfGoodsEnum Card = ConfGoodsEnum::CLUTCH_CARD;
    // The duel's cost comes from ClutchManager, so the test takes what a real duel takes; with one
    // card held, the first take succeeds and leaves 0.
    const std::vector<ItemData> duel = ClutchManager::Instance().GetClutchCostItems();
    Platform::EngineLog::ClearRecent();
    Items().AddGoods(Card, 1, ItemChangeReason::SystemGive, false);
    Items().ReduceItem(duel, ItemChangeReason::ClutchIDo, false);
    EXPECT_EQ(Items().GetCount(Card), 0);
    EXPECT_EQ(Testing::ErrorLines(), 0);

    // Three takes of a card that is gone, as a list, a single item and a good, each add one error
    // line and leave the count at 0.
    Items().ReduceItem(duel, ItemChangeReason::ClutchIDo, false);
    EXPECT_FALSE(GameLogic::ItemManager::Instance().ReduceItem(Goods(Card, 1), ItemChangeReason::ClutchIDo, true));
    EXPECT_FALSE(Items().ReduceGoods(Card, 1, ItemChangeReason::ClutchIDo, true));
    EXPECT_EQ(Items().GetCount(Card), 0);
    EXPECT_EQ(Testing::ErrorLines(), 3);
    const std::vector<std::string> lines = Platform::EngineLog::RecentLines();
    // Stops the test before back() is called on an empty vector. The last line has to name both
    // the good and the reason, so that the log leads to the caller.
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("CLUTCH_CARD"), std::string::npos) << lines.back();
    EXPECT_NE(lines.back().find("ClutchIDo"), std::string::npos) << lines.back();

    Items().AddGoods(Oil, 1, ItemChangeReason::SystemGive, false);
    // Asking for 2 with 1 held takes nothing; there is no partial take.
    EXPECT_FALSE(Items().ReduceGoods(Oil, 2, ItemChangeReason::UpdateEquip, true));
    EXPECT_EQ(Items().GetCount(Oil), 1);
    // The failed takes that asked for a save wrote nothing either.
    EXPECT_TRUE(SavedFiles().empty());
    Items().AddGoods(Card, 1, ItemChangeReason::SystemGive, false);
    EXPECT_EQ(Items().GetCount(Card), 1) << "a card granted after the failed takes shows";
}

TEST_F(ItemManagerTest, AShopBoxIsPricedGrantedThenPaid) {
    // The field answer is the text key for the player, empty on success; items is the size of the
    // returned list, and left the diamonds afterwards.
    struct Case {
        std::string name;
        int diamonds;
        bool isTen;
        std::vector<ConfBoxReward> rows;
        std::string answer;
        std::size_t items;
        int left;
    };
    // Ten boxes cost 450, so 449 is one short. With all weights 0 nothing can be drawn, and the 60
    // diamonds stay although one box costs 50. A paid box leaves 60 - 50 = 10, and ten leave 450 -
    // 450 = 0.
    const Case cases[] = {
        {"ten without enough diamonds", 449, true, {BoxRow(1, 1, "3:300001:1", 10)}, "tip_diamond_not_enough", 0, 449},
        {"every weight 0", 60, false, {BoxRow(1, 1, "3:300001:1", 0)}, "tip_box_empty", 0, 60},
        {"one box", 60, false, {BoxRow(1, 1, "3:300001:2", 10)}, "", 1, 10},
        {"ten boxes", 450, true, {BoxRow(1, 1, "3:300001:2", 10)}, "", 10, 0},
    };
    for (const Case& c : cases) {
        SetDiamonds(c.diamonds);
        // Goods drawn in one case would otherwise be counted in the next.
        Account().goodsDict.clear();
        UseShopBox(c.rows);
        // The leftover entry shows that the call empties the list it is given, even when it
        // refuses.
        std::vector<ItemData> items = {Money(1)};
        EXPECT_EQ(Items().BuyShopBox(items, c.isTen, false, 1), c.answer) << c.name;
        EXPECT_EQ(items.size(), c.items) << c.name;
        EXPECT_EQ(Account().Diamond(), c.left) << c.name;
        // A reward string ending in 2 gives two oil per box, so ten boxes give 20; a refused
        // purchase gives 0.
        EXPECT_EQ(Items().GetCount(Oil), 2 * static_cast<int>(c.items)) << c.name;
    }
    std::vector<ItemData> items;
    // A shop box id without a row throws, unlike the refusals above, which return a text key.
    EXPECT_THROW(Items().BuyShopBox(items, false, false, 9), std::invalid_argument);
}

TEST_F(ItemManagerTest, ABoxDrawsOncePerGroupForEveryOpening) {
    // The weights leave nothing to chance. In group 7 row 3 has weight 0, so row 1 wins and brings
    // both of its rewards; group 2 gives row 2; group 9 has no weight at all and is skipped; row 5
    // belongs to box 6.
    Testing::UseConfigRows<ConfBoxReward>({BoxRow(1, 7, "3:400001:1|3:400002:1", 5), BoxRow(2, 2, "3:500001:4", 3),
                                           BoxRow(3, 7, "3:400003:1", 0), BoxRow(4, 9, "3:600001:1", 0),
                                           BoxRow(5, 2, "3:500001:9", 0, 6)});
    std::vector<ItemData> drawn = Items().OpenBox(5, 2);
    const ItemData once[] = {Goods(ConfGoodsEnum::BAT_CHIP, 1), Goods(ConfGoodsEnum::SHOES_CHIP, 1),
                             Goods(ConfGoodsEnum::PITCH_CARD, 4)};
    // Two openings repeat the same three items without merging them. Group 7 comes before group 2
    // because its row stands first in the table, not by number.
    std::vector<ItemData> expected(std::begin(once), std::end(once));
    expected.insert(expected.end(), std::begin(once), std::end(once));
    EXPECT_EQ(drawn, expected);
    EXPECT_EQ(Items().GetCount(ConfGoodsEnum::PITCH_CARD), 0) << "opening grants nothing";
}

TEST_F(ItemManagerTest, AWeakerBuffNeverReplacesARunningStrongerOne) {
    // The first pair is the buff the role has, the second the one granted, the third what must be
    // running afterwards.
    struct Case {
        int activeId, leftRounds;
        int newId, rounds;
        int id, left;
    };
    // Buff 3 with 2 rounds left resists buff 2, but once its rounds are 0 the weaker one takes
    // over with its 5. A stronger buff replaces a running one at once, and its -1 rounds are
    // stored as 0.
    const Case cases[] = {
        {3, 2, 2, 5, 3, 2},
        {3, 0, 2, 5, 2, 5},
        {2, 4, 3, -1, 3, 0},
    };
    for (const Case& c : cases) {
        role_->cheerleaderData.SetCheerId(c.activeId);
        role_->cheerleaderData.SetLeftRounds(c.leftRounds);
        Items().AddItem(ItemData(ConfResTypeEnum::EXP_BUFF, c.newId, c.rounds), ItemChangeReason::BuyExpBuf, false);
        EXPECT_EQ(role_->cheerleaderData.CheerId, c.id) << c.activeId << " " << c.leftRounds;
        // AddRate has to follow the id; a change to only one of them would leave the old rate in
        // force.
        EXPECT_EQ(role_->cheerleaderData.AddRate, c.id);
        EXPECT_EQ(role_->cheerleaderData.LeftRounds, c.left);
    }
    // An EQUIP entry is not something this call can grant, and it answers false.
    EXPECT_FALSE(Items().AddItem(ItemData(ConfResTypeEnum::EQUIP, 1, 1), ItemChangeReason::DevUI, false));
}

TEST_F(ItemManagerTest, TheLuckyBallsNextLevelCostsLessForTheRoundsLeft) {
    std::vector<ConfExchange> rows;
    // Each level is a price and the buff id it sells; every reward lasts 6 rounds, the figure that
    // the discount is measured against.
    const std::pair<int, int> levels[] = {{60, 2001}, {150, 2002}, {300, 2003}};
    for (std::size_t i = 0; i < 3; ++i) {
        ConfExchange row;
        row.Id = GameConst::LUCKYBALL_EXCHANGE_IDS[i];
        row.Diamond = DecodeUtilExtension::Encode(levels[i].first);
        row.Reward = "5:" + std::to_string(levels[i].second) + ":6";
        rows.push_back(row);
    }
    Testing::UseConfigRows<ConfExchange>(rows);
    struct Case {
        int cheerId, left;
        int price, resCode, buyShopId;
    };
    // With 3 of 6 rounds left on level 2001, half of its price of 60 comes off the next one: 150 -
    // 30 = 120. With none left the full 150 is due. The top level answers resCode 1 and no buff
    // -1, both with price 0 and buyShopId -1.
    const Case cases[] = {{2001, 3, 120, 0, 2002}, {2001, 0, 150, 0, 2002}, {2003, 3, 0, 1, -1}, {0, 0, 0, -1, -1}};
    for (const Case& c : cases) {
        role_->cheerleaderData.SetCheerId(c.cheerId);
        role_->cheerleaderData.SetLeftRounds(c.left);
        // Starting both at 9, a value that no case expects, proves that the call writes them on
        // every path.
        int resCode = 9, buyShopId = 9;
        EXPECT_EQ(Items().GetUpgardeCheering_Diamond(resCode, buyShopId), c.price) << c.cheerId << " " << c.left;
        EXPECT_EQ(resCode, c.resCode);
        EXPECT_EQ(buyShopId, c.buyShopId);
    }
    // Drops the row of the third level. The role still has no buff from the last case, which
    // answered -1 before, yet the call now throws: a missing level is an error even when no
    // upgrade is possible.
    rows.pop_back();
    Testing::UseConfigRows<ConfExchange>(rows);
    int resCode = 0, buyShopId = 0;
    EXPECT_THROW(Items().GetUpgardeCheering_Diamond(resCode, buyShopId), std::invalid_argument);
}

// A change made on the round's worker reaches the screens and the achievements after the hand-off.
TEST_F(ItemManagerTest, ChangesAreAnnouncedThroughTheRoundsGate) {
    int money = 0, diamonds = 0, goods = 0;
    auto m = ActionManager::Common::OnChangeMoney.Add([&] { ++money; });
    auto d = ActionManager::Common::OnChangeDiamond.Add([&] { ++diamonds; });
    auto g = ActionManager::Common::OnChangeGoods.Add([&] { ++goods; });
    // The handlers are added before the gate closes, so a count of 0 below means that the calls
    // were held back, not that nobody listened.
    RoundGate::Close();
    Items().AddResource(ConfResourceEnum::MONEY, 70, ItemChangeReason::WeeklySalary, false);
    Items().AddResource(ConfResourceEnum::DIAMOND, 1, ItemChangeReason::DevUI, false);
    Items().AddGoods(Oil, 1, ItemChangeReason::DevUI, false);
    Items().ReduceResource(ConfResourceEnum::MONEY, 20, ItemChangeReason::BuyHp, false);
    EXPECT_EQ(money + diamonds + goods, 0);
    EXPECT_TRUE(achievements_->calls.empty());
    // Opening delivers what was held: both money changes separately, not as a net 50, and the
    // reports in the order in which they were made.
    RoundGate::Open();
    EXPECT_EQ(money, 2);
    EXPECT_EQ(diamonds, 1);
    EXPECT_EQ(goods, 1);
    EXPECT_EQ(MoneyReports(), (std::vector<std::pair<int, int>>{{50002, 70}, {50001, 20}}));
    // The handlers capture local counters by reference and the actions outlive this test, so a
    // handler left behind would write to dead variables.
    ActionManager::Common::OnChangeMoney.Remove(m);
    ActionManager::Common::OnChangeDiamond.Remove(d);
    ActionManager::Common::OnChangeGoods.Remove(g);
}

}  // namespace
}  // namespace Pellagon
