/*
 * Covers items from reward text to owned counts, names and pictures. Reward text is parsed into
 * ItemData values, which ask the item manager port for what is owned, the config tables for names
 * and tiers, and the icons port for sprites. Fakes fill both ports, so a test sets the stock, acts
 * through an item and reads the fake or the error log afterwards.
 */
#include <gtest/gtest.h>

#include "StateTestSupport.h"
#include "foundation/config/DecodeUtil.h"
#include "foundation/config/extensions/ConfHonorExtensions.h"
#include "foundation/config/records/ConfHonor.h"
#include "foundation/config/records/ConfName.h"
#include "state/rules/TeamUtil.h"
#include "fakes/FoundationFakes.h"
#include "state/NameGenerator.h"
#include "state/ResourceUtil.h"
#include "state/RewardUtil.h"
#include "state/SaveCodec.h"

namespace Pellagon {
namespace {

class ItemDataTest : public ::testing::Test {
protected:
    // Error counts are read from the recent log lines, so lines left by an earlier test must go
    // first.
    void SetUp() override { Platform::EngineLog::ClearRecent(); }

    Testing::ScopedFill<Testing::FakeItemManager> items_{StatePorts::ItemMgr};
};

TEST_F(ItemDataTest, RewardTextsKeepTheGoodEntries) {
    using R = ConfResTypeEnum;
    struct Case {
        std::string text;
        std::vector<ItemData> items;
        int errors;
    };
    // Entries are split at '|' and read as type:id:count. An empty entry is skipped silently,
    // while one with too few parts is dropped with one error and its neighbours are kept:
    // "1:1:500|2:3|5:20:3" gives two items and one error.
    const Case cases[] = {
        {"1:1:500|3:2001:2", {{R::RESOUCE, 1, 500}, {R::GOODS, 2001, 2}}, 0},
        {"1:1:500||1:2:5|", {{R::RESOUCE, 1, 500}, {R::RESOUCE, 2, 5}}, 0},
        {"1:1", {}, 1},
        {"1:1:500|2:3|5:20:3", {{R::RESOUCE, 1, 500}, {R::EXP_BUFF, 20, 3}}, 1},
        {" 2:4:-1 ", {{R::ABILITY, 4, -1}}, 0},
        {"", {}, 0},
    };
    for (const auto& c : cases) {
        Platform::EngineLog::ClearRecent();
        EXPECT_EQ(RewardUtil::StrToRewards(c.text), c.items) << c.text;
        EXPECT_EQ(Testing::ErrorLines(), c.errors) << c.text;
    }
    EXPECT_EQ(ItemData::Parse("1:2:5"), ItemDataExtensions::ToItemDataList("1:2:5"));
    // The single form takes the first entry. "|" holds nothing but empty entries, so there is no
    // first one and the call throws.
    EXPECT_EQ(ItemDataExtensions::ToSingleItemData("3:2001:1|1:1:5").Id, 2001);
    EXPECT_THROW(ItemDataExtensions::ToSingleItemData("|"), std::out_of_range);
}

TEST_F(ItemDataTest, BadTypesAndNumbersAreErrorsNamingThem) {
    // Caught by hand because the message matters: it must name the type and the id 10.
    try {
        RewardUtil::StrToReward("4:10:1");
        ADD_FAILURE() << "EQUIP became an item";
    } catch (const std::invalid_argument& e) {
        std::string what = e.what();
        EXPECT_NE(what.find("EQUIP"), std::string::npos) << what;
        EXPECT_NE(what.find("10"), std::string::npos) << what;
    }
    // An unknown type or a bad number throws, even from the list parser, unlike an entry with
    // missing parts, which is logged and dropped.
    EXPECT_THROW(RewardUtil::StrToReward("9:1:1"), std::invalid_argument);
    EXPECT_THROW(RewardUtil::StrToRewards("1:x:5"), std::invalid_argument);
    // 99999999999 is past the 32-bit maximum of 2147483647.
    EXPECT_THROW(RewardUtil::StrToRewards("1:1:99999999999"), std::invalid_argument);
    EXPECT_EQ(RewardUtil::CreateItemData(ConfResTypeEnum::GOODS, 7, 1), ItemData(ConfGoodsEnum{7}, 1));
    // The parser accepts ABILITY entries, but this factory refuses the type.
    EXPECT_THROW(RewardUtil::CreateItemData(ConfResTypeEnum::ABILITY, 7, 1), std::invalid_argument);
}

TEST_F(ItemDataTest, TypedConstructorsAndSavedForm) {
    ItemData diamonds(ConfResourceEnum::DIAMOND, 5);
    EXPECT_EQ(diamonds.ResType, ConfResTypeEnum::RESOUCE);
    EXPECT_EQ(diamonds.Id, 2);
    // 0x93 opens an array of three; type 1, id 2 and count 5 follow as one byte each.
    EXPECT_EQ(Save::Encode(diamonds), std::string("\x93\x01\x02\x05"));
    // 0x92 opens an array of two, so the count is absent and stays 0.
    EXPECT_EQ(Save::Decode<ItemData>(std::string("\x92\x03\x07")), ItemData(ConfResTypeEnum::GOODS, 7, 0));
    diamonds.AddCount(3);
    EXPECT_EQ(diamonds.Count, 8);
}

TEST_F(ItemDataTest, OwnedCountsGoThroughTheItemManager) {
    items_->resources[int(ConfResourceEnum::MONEY)] = 300;
    items_->goods[2001] = 2;
    // Owning exactly the amount is enough: 300 of 300 passes, 2 of 3 does not.
    EXPECT_TRUE(ItemData(ConfResourceEnum::MONEY, 300).IsEnough());
    EXPECT_FALSE(ItemData(ConfGoodsEnum{2001}, 3).IsEnough());
    // An empty list is always affordable. In the next list the money suffices, but one short
    // entry, 2 of 9, fails the whole.
    EXPECT_TRUE(ItemDataExtensions::IsEnough({}));
    EXPECT_FALSE(ItemDataExtensions::IsEnough({ItemData(ConfResourceEnum::MONEY, 1), ItemData(ConfGoodsEnum{2001}, 9)}));

    ItemData ability(ConfResTypeEnum::ABILITY, 4, 1);
    // An ability has no owned count, so the answer is 0 with one logged error.
    EXPECT_EQ(ability.GetOwnCount(), 0);
    EXPECT_EQ(Testing::ErrorLines(), 1);
    EXPECT_FALSE(ability.IsEnough());

    ItemDataExtensions::ReduceOwnCount(ItemData(ConfGoodsEnum{2001}, 1), ItemChangeReason::DailyShop, false);
    // Two entries in the text make two separate calls on the manager.
    ItemDataExtensions::AddOwnCount(RewardUtil::StrToRewards("1:1:5|1:2:1"), ItemChangeReason::Email, false);
    EXPECT_EQ(items_->reduced.size(), 1u);
    EXPECT_EQ(items_->added.size(), 2u);
}

TEST_F(ItemDataTest, EncodedAmountsThatDoNotDecodeCountAsZero) {
    items_->resources[int(ConfResourceEnum::DIAMOND)] = 0;
    // "%%%" does not decode and counts as 0, so owning 0 is enough.
    EXPECT_TRUE(ResourceUtil::CheckEnough(ConfResourceEnum::DIAMOND, std::string_view("%%%")));
    ResourceUtil::AddRes(ConfResourceEnum::DIAMOND, DecodeUtilExtension::Encode(40), ItemChangeReason::DevUI, false);
    EXPECT_EQ(ResourceUtil::GetOwnCount(ConfResourceEnum::DIAMOND), 40);
    EXPECT_FALSE(ResourceUtil::CheckEnough(ConfResourceEnum::DIAMOND, DecodeUtilExtension::Encode(41)));
}

TEST_F(ItemDataTest, NamesComeFromTheRowsAndFailWithoutOne) {
    ConfResource money;
    money.Id = 1;
    money._name = "res_money";
    Testing::UseConfigRows<ConfResource>({money});
    EXPECT_EQ(ItemData(ConfResourceEnum::MONEY, 1).GetName(), "res_money");
    EXPECT_THROW(ItemData(ConfResourceEnum::DIAMOND, 1).GetName(), std::runtime_error);
    // EQUIP gets the fallback text without a row, whereas a resource without one throws.
    EXPECT_EQ(ItemData(ConfResTypeEnum::EQUIP, 1, 1).GetName(), std::string(StateTexts::ItemFallbackText));

    ConfName first, second;
    first.Id = 1, first.FirstName = "Ann", first.LastName = "Lee";
    second.Id = 2, second.FirstName = "Bo", second.LastName = "Kim";
    Testing::UseConfigRows<ConfName>({first, second});
    std::string name = NameGenerator::GetOneName();
    // Both halves come from the same row, so a mix such as "Ann Kim" is wrong.
    EXPECT_TRUE(name == "Ann Lee" || name == "Bo Kim") << name;
    Testing::UseConfigRows<ConfName>({});
    EXPECT_THROW(NameGenerator::GetOneName(), std::runtime_error);
}

TEST_F(ItemDataTest, PicturesOfGameDataComeThroughTheIconsPortByTypeAndTier) {
    Testing::ScopedFill<Testing::FakeIcons> icons{FoundationPorts::Icons};
    ConfGoods ball;
    ball.Id = 2001, ball.Tier = 3;
    Testing::UseConfigRows<ConfGoods>({ball});
    ConfResource money;
    money.Id = 1, money.Tier = 2;
    Testing::UseConfigRows<ConfResource>({money});

    ItemData goods(ConfGoodsEnum{2001}, 1), resource(ConfResourceEnum::MONEY, 1), ability(ConfResTypeEnum::ABILITY, 4, 1);
    // The fake puts the request into the sprite's name, which shows the id or tier that was asked
    // for.
    EXPECT_EQ(goods.GetIconSprite()->name, "goods 2001");
    EXPECT_EQ(goods.GetQualitySprite()->name, "quality 3");
    EXPECT_EQ(resource.GetIconSprite()->name, "resource 1");
    EXPECT_EQ(resource.GetQualityColor(), (Platform::Color{0.2f, 0, 0, 1}));
    EXPECT_EQ(ability.GetIconSprite(), nullptr);
    EXPECT_EQ(ability.GetQualitySprite(), nullptr);
    EXPECT_EQ(ability.GetQualityColor(), Platform::Color::White());
    // Abilities have no pictures: the icon, the quality sprite and the colour each log one error
    // and return null or white.
    EXPECT_EQ(Testing::ErrorLines(), 3);

    EXPECT_EQ(TeamUtil::GetTeamLogo(ConfTeamEnum::NYY).name, "team " + std::to_string(int(ConfTeamEnum::NYY)));
    ConfHonor mvp;
    mvp.Id = 1, mvp.GainIcon = "mvp_gold";
    Testing::UseConfigRows<ConfHonor>({mvp});
    // The logo is looked up by the row's GainIcon text, not by the id, so an honor without a row
    // throws.
    EXPECT_EQ(ConfHonorExtensions::Logo(ConfHonorEnum{1}).name, "honor mvp_gold");
    EXPECT_THROW(ConfHonorExtensions::Logo(ConfHonorEnum{2}), std::invalid_argument);
}

}  // namespace
}  // namespace Pellagon
