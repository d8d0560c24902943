/*
 * Checks the general game rules: status bands, averages, starting pitchers, win rates, draws and
 * ability factors. The plain tests pass in all they need, while those on GameUtilRoleTest work on
 * a loaded role, config rows and fake managers. They change that shared state between calls,
 * because the rules read it again on each call. The remaining tests take away the role or the
 * reset handler and expect std::logic_error instead of a default answer.
 */
#include <gtest/gtest.h>

#include "foundation/config/records/ConfBattleWLFactor.h"
#include "state/rules/RulesFixture.h"
#include "foundation/config/enums/PlayerDuty.h"
#include "state/rules/GameUtil.h"

namespace Pellagon {
namespace {

using Testing::Club;
using Testing::UseConfigRows;

TEST(GameUtilTest, StatusBandsFollowTheSinglePrecisionEdges) {
    struct Case {
        int status;
        RoleStatus band;
    };
    // The pairs 59/60 and 79/80 sit on either side of a band edge; 60 and 80 already belong to the
    // higher band.
    for (Case c : {Case{0, RoleStatus::BAD}, {59, RoleStatus::BAD}, {60, RoleStatus::NORMAL}, {79, RoleStatus::NORMAL},
                   {80, RoleStatus::GOOD}, {100, RoleStatus::GOOD}})
        EXPECT_EQ(GameUtil::RoleStatusState(c.status), c.band) << c.status;
    // Going back from a band gives one fixed value, not the original status: 60 becomes NORMAL and
    // then 75. A value outside the enum throws.
    EXPECT_EQ(GameUtil::Status2Value(RoleStatus::BAD), 50);
    EXPECT_EQ(GameUtil::Status2Value(RoleStatus::NORMAL), 75);
    EXPECT_EQ(GameUtil::Status2Value(RoleStatus::GOOD), 100);
    EXPECT_THROW(GameUtil::Status2Value(static_cast<RoleStatus>(7)), std::out_of_range);
}

TEST(GameUtilTest, AveragesAndInningsNeverDivideByZero) {
    EXPECT_EQ(GameUtil::era(0, 5), 0);
    // The first argument counts outs and the second runs, giving 27 * runs / outs: 27 * 3 / 27 =
    // 3, and 27 * 1 / 2 = 13.5. With no outs the result is 0, even with 5 runs.
    EXPECT_FLOAT_EQ(GameUtil::era(27, 3), 3);
    EXPECT_FLOAT_EQ(GameUtil::era(1, 1), 27);  // one out is a third of an inning, not zero innings
    EXPECT_FLOAT_EQ(GameUtil::era(2, 1), 13.5f);
    EXPECT_EQ(GameUtil::avg(3, 0), 0);
    EXPECT_FLOAT_EQ(GameUtil::avg(1, 4), 0.25f);
    // The digit after the point counts leftover outs, not tenths: 7 outs are two full innings and
    // one out, so "2.1". It never reaches 3, since a third out completes the inning.
    EXPECT_EQ(GameUtil::Outs2IpFormat(7), "2.1");
    EXPECT_EQ(GameUtil::Outs2IpFormat(8), "2.2");
    EXPECT_EQ(GameUtil::Outs2IpFormat(6), "2.0");
    EXPECT_EQ(GameUtil::Outs2IpFormat(0), "0.0");
}

TEST(GameUtilTest, StartingPitcherSitsOutWhenInjuredOrInBadShapeHalfTheTime) {
    // Injury decides before status does: a status of 100 does not help an injured pitcher.
    EXPECT_EQ(GameUtil::CheckPlayerOccupySP(true, 200, 200, 100), PlayerAbsenceReason::Injured);
    int benched = 0;
    for (int i = 0; i < 400; ++i) {
        EXPECT_EQ(GameUtil::CheckPlayerOccupySP(false, 0, 200, 60), PlayerAbsenceReason::None);
        benched += GameUtil::CheckPlayerOccupySP(false, 200, 200, 59) == PlayerAbsenceReason::NotGoodStatus;
    }
    // With a chance of one half, 400 tries average 200 with a standard deviation of 10. The limits
    // lie eight deviations away, so chance will practically never fail the test, but a pitcher
    // benched always or never will.
    EXPECT_GT(benched, 120);
    EXPECT_LT(benched, 280);
}

class GameUtilRoleTest : public Testing::RoleRulesTest {
protected:
    void SetUp() override {
        RoleRulesTest::SetUp();
        ConfTeamTier tier;
        tier.MatchId = EnumValue(ConfMatchEnum::MPB);
        // Prestige 9 and 9.5 put NYY and LAD in the top tier. BAL's 1 lies under the standard
        // minimum of 4 and so falls into the low tier, which gives the tests one equal opponent
        // and one two tiers below.
        tier.TopMin = 8, tier.TopMax = 10, tier.StandardMin = 4, tier.StandardMax = 7.99f;
        UseConfigRows<ConfTeamTier>({tier});
        UseConfigRows<ConfTeam>({Club(ConfTeamEnum::NYY, 100301, 9), Club(ConfTeamEnum::BAL, 100301, 1),
                                 Club(ConfTeamEnum::LAD, 100301, 9.5f)});
        SetFactor(0.5f, 1);
        role_->EnterLeagueYear(ConfMatchEnum::MPB, 2030);
    }
    // Replaces the whole factor table with one MPB row, so a test can call it again midway to
    // change the base or the ability weight.
    static void SetFactor(float baseWinRatio, float abilityFactor) {
        ConfBattleWLFactor factor;
        factor.MatchId = EnumValue(ConfMatchEnum::MPB);
        factor.BaseWinRatio = baseWinRatio;
        factor.AbilityFactor = abilityFactor;
        UseConfigRows<ConfBattleWLFactor>({factor});
    }
    float Rate(ConfTeamEnum opponent) { return GameUtil::GetMyClubWinRate(ConfMatchEnum::MPB, opponent); }
};

TEST_F(GameUtilRoleTest, WinRateAddsTheTierGapToTheLeaguesBase) {
    EXPECT_NEAR(Rate(ConfTeamEnum::BAL), 0.5f + 0.0707f, 1e-4);  // Top against Low
    // Against an equal tier the rate is only required to stay within 0.03 of the base 0.5, so many
    // calls are made to cover a varying result.
    for (int i = 0; i < 50; ++i) {
        float equal = Rate(ConfTeamEnum::LAD);
        EXPECT_GE(equal, 0.47f);
        EXPECT_LE(equal, 0.53f);
    }
    // The sign follows the first club: BAL seen against NYY is two tiers down.
    EXPECT_EQ(GameUtil::MyTeamVsOpponentTier(ConfMatchEnum::MPB, ConfTeamEnum::BAL, ConfTeamEnum::NYY), -2);
}

TEST_F(GameUtilRoleTest, AbilityTermBendsAtOneHundredFiftyAndHalvesWhenInjured) {
    struct Case {
        int avg, addon;
        float term;
    };
    // Levels 299 and 300 lie on either side of the bend: the term falls from 0.42599 to 0.41097
    // although the level rises.
    for (Case c : {Case{100, 0, 0.19953f}, {299, 100, 0.42599f}, {300, 100, 0.41097f}}) {
        abilities_->avgLevel = c.avg;
        equipment_->addon = c.addon;
        // A base of 0 replaces the 0.5 from SetUp, leaving only the tier gap of 0.0707 and the
        // ability term in the rate.
        SetFactor(0, 1);
        EXPECT_NEAR(Rate(ConfTeamEnum::BAL), 0.0707f + c.term, 1e-4) << c.avg;
    }
    abilities_->avgLevel = 100;
    equipment_->addon = 0;
    // An injury running past today halves the ability term but not the tier gap: 0.0707 + 0.0998 =
    // 0.1705.
    summary_->SetInjuryed(role_->today.AddDays(5));
    EXPECT_NEAR(Rate(ConfTeamEnum::BAL), 0.0707f + 0.19953f / 2, 1e-4);
}

TEST_F(GameUtilRoleTest, WinRateStaysWithinItsRange) {
    // The sums leave the range on both sides: 0.95 + 0.0707 = 1.0207 is cut to 0.9, and -0.5 +
    // 0.0707 = -0.4293 is raised to 0.1.
    SetFactor(0.95f, 1);
    EXPECT_FLOAT_EQ(Rate(ConfTeamEnum::BAL), 0.9f);
    SetFactor(-0.5f, 1);
    EXPECT_FLOAT_EQ(Rate(ConfTeamEnum::BAL), 0.1f);
}

TEST_F(GameUtilRoleTest, DrawsAreAllowedInLeaguesAndForNationalMembersOnly) {
    EXPECT_FALSE(GameUtil::IsAllowDraw(true, ConfMatchEnum::CLB));
    EXPECT_TRUE(GameUtil::IsAllowDraw(false, ConfMatchEnum::MPB));
    EXPECT_FALSE(GameUtil::IsAllowDraw(false, ConfMatchEnum::ALLSTAR));
    EXPECT_FALSE(GameUtil::IsAllowDraw(false, ConfMatchEnum::WBC));
    // Day 349 after joining is the last that counts, the same limit as in
    // NationalUtil::HasUserAttendedToNational. Until a join date is set, WBC games allow no draw.
    role_->NationalJoinDate = role_->today.AddDays(-349);
    EXPECT_TRUE(GameUtil::IsAllowDraw(false, ConfMatchEnum::WBC));
    role_->NationalJoinDate = role_->today.AddDays(-350);
    EXPECT_FALSE(GameUtil::IsAllowDraw(false, ConfMatchEnum::CBC));
}

TEST_F(GameUtilRoleTest, AttributeFactorCountsOnlyAnAbilityCarryingTheWholeWeight) {
    auto ability = [](ConfAbilityEnum id, std::vector<int> batterWeights) {
        ConfAbility row;
        row.Id = EnumValue(id);
        ListInt weights(static_cast<int>(batterWeights.size()));
        for (int i = 0; i < weights.Length(); ++i)
            weights[i] = batterWeights[static_cast<std::size_t>(i)];
        row.BatterBattleattrs = weights;
        return row;
    };
    auto ids = EnumEntries<ConfAbilityEnum>();
    ConfAbilityEnum first = ids[0].value, second = ids[1].value;
    // Read the weights by column: in the first, 5 and 0 leave everything with one ability; in the
    // second, 3 and 3 are shared, so neither ability counts.
    UseConfigRows<ConfAbility>({ability(first, {5, 3}), ability(second, {0, 3})});
    summary_->duty = EnumValue(PlayerDuty::BATTER);
    // Both abilities are owned at level 300, so the zero for attribute 6 comes from the shared
    // weight and not from a missing ability.
    for (ConfAbilityEnum id : {first, second}) {
        UserAbility owned;
        owned.Id = id;
        owned.Level = 300;
        role_->AddAbility(id, owned);
    }

    EXPECT_FLOAT_EQ(GameUtil::CalcAbilityToBattleAttrFactor(5), 0.3f);  // spd: the first holds it all
    EXPECT_EQ(GameUtil::CalcAbilityToBattleAttrFactor(6), 0);           // fly: weights shared
    EXPECT_EQ(GameUtil::CalcAbilityToBattleAttrFactor(0), 0);           // ppw is no batter attribute
    // Level 1 adds nothing, just like level 0, even though the ability still holds the whole
    // weight.
    for (int level : {1, 0}) {
        role_->GetAbility(first)->Level = level;
        EXPECT_EQ(GameUtil::CalcAbilityToBattleAttrFactor(5), 0) << level;
    }
    summary_->duty = EnumValue(PlayerDuty::PITCHER);
    EXPECT_EQ(GameUtil::CalcAbilityToBattleAttrFactor(5), 0);
}

TEST(GameUtilTest, ClearingTheManagersRunsTheCareerLogicsResetAndFailsWithoutOne) {
    // Must run before the port is filled below, since it relies on no reset handler being present.
    EXPECT_THROW(GameUtil::ClearAllManager(), std::logic_error);
    Testing::ScopedFill<Testing::FakeManagerReset> reset(StatePorts::ManagerReset);
    GameUtil::ClearAllManager();
    EXPECT_EQ(reset->cleared, 1);
}

TEST(GameUtilNoRoleTest, RulesOfTheRoleFailLoudlyWithoutOne) {
    // An earlier test in the same process may have left a role loaded, and these rules would then
    // find it.
    Data::DataManager::Destroy();
    EXPECT_THROW(GameUtil::IsAllowDraw(false, ConfMatchEnum::WBC), std::logic_error);
    EXPECT_THROW(GameUtil::CalcAbilityToBattleAttrFactor(5), std::logic_error);
}

}  // namespace
}  // namespace Pellagon
