/*
 * Checks what a game can read about the loaded role through CareerRoleContext. The fixture gives
 * role_ a single ability and a duty; the first test then changes role_ and summary_ directly and
 * reads the answers from context_, which is never handed a role itself. The second test destroys
 * the DataManager and expects zeros and a permitted draw.
 */
#include <gtest/gtest.h>

#include "career/CareerRoleContext.h"
#include "foundation/config/records/ConfAbility.h"
#include "state/rules/RulesFixture.h"

namespace Pellagon {
namespace {

// RoleRulesTest's role (NYY, MPB), a pitcher whose one ability carries the whole power weight.
class CareerRoleContextTest : public Testing::RoleRulesTest {
protected:
    void SetUp() override {
        RoleRulesTest::SetUp();
        ConfAbility row;
        row.Id = EnumValue(EnumEntries<ConfAbilityEnum>()[0].value);
        ListInt weights(4);
        // Only slot 0 carries a weight, so ppw gets 0.3 from level 300 while ctl stays at 0.
        weights[0] = 5;
        row.PitcerBatttleattrs = weights;
        Testing::UseConfigRows<ConfAbility>({row});
        UserAbility owned;
        owned.Id = static_cast<ConfAbilityEnum>(row.Id);
        owned.Level = 300;
        role_->AddAbility(owned.Id, owned);
        summary_->duty = EnumValue(PlayerDuty::PITCHER);
    }

    CareerRoleContext context_;
};

TEST_F(CareerRoleContextTest, AGameReadsTheLoadedRolesCareer) {
    role_->Fatigue = 4.5f;
    role_->NationalTeamCode = ConfTeamEnum::Z_ASIA;
    EXPECT_FLOAT_EQ(context_.AbilityToBattleAttrFactor(Sim::SingleAttribute::ppw), 0.3f);
    EXPECT_EQ(context_.AbilityToBattleAttrFactor(Sim::SingleAttribute::ctl), 0);
    EXPECT_FLOAT_EQ(context_.Fatigue(), 4.5f);
    // The side is the club for MPB, the national team for WBC and 0 for the all-star game.
    EXPECT_EQ(context_.PlayerSide(EnumValue(ConfMatchEnum::MPB)), EnumValue(ConfTeamEnum::NYY));
    EXPECT_EQ(context_.PlayerSide(EnumValue(ConfMatchEnum::WBC)), EnumValue(ConfTeamEnum::Z_ASIA));
    EXPECT_EQ(context_.PlayerSide(EnumValue(ConfMatchEnum::ALLSTAR)), 0);
    EXPECT_FALSE(context_.DisallowMatchDraw());
    summary_->leagueLevel = ConfMatchEnum::CLB;
    EXPECT_TRUE(context_.DisallowMatchDraw());
}

TEST_F(CareerRoleContextTest, WithoutARoleAGameSeesNone) {
    // Set to a non-zero value so that the 0 read below cannot be the role's own fatigue.
    role_->Fatigue = 4.5f;
    Data::DataManager::Destroy();
    EXPECT_EQ(context_.AbilityToBattleAttrFactor(Sim::SingleAttribute::ppw), 0);
    EXPECT_EQ(context_.Fatigue(), 0);
    EXPECT_EQ(context_.PlayerSide(EnumValue(ConfMatchEnum::CLB)), 0);
    EXPECT_EQ(context_.PlayerSide(EnumValue(ConfMatchEnum::CBC)), 0);
    EXPECT_FALSE(context_.DisallowMatchDraw());
}

}  // namespace
}  // namespace Pellagon
