/*
 * Checks how the ability manager creates abilities, turns experience into levels, redraws the
 * chart axes, sums levels and builds the profile used in battle. The fixture registers small
 * tables with round numbers and exchanges the achievement manager for a fake that records what is
 * reported to it. The tests then act through the manager's interface and read the results from the
 * role and summary of the base fixture. Tables must be registered before the call that reads them,
 * and many tests set levels directly on the role to start from a known state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "career/AbilityManager.h"
#include "career/CareerFixture.h"
#include "foundation/config/records/ConfAbility.h"
#include "foundation/config/records/ConfAbilityLevel.h"
#include "foundation/config/records/ConfBaseProp.h"
#include "foundation/config/records/ConfHexagon.h"
#include "foundation/config/records/ConfMyAbility.h"
#include "platform/EngineLog.h"
#include "state/SaveFiles.h"

namespace Pellagon {
namespace {

using Testing::CareerTest;
using Testing::UseConfigRows;

// Makes a table cell list from literal values. The list gets its full size on construction and is
// then filled by index, so the order given is kept.
template <class T>
CellList<T> List(std::initializer_list<T> items) {
    CellList<T> list(static_cast<int>(items.size()));
    int i = 0;
    for (const T& item : items)
        list[i++] = item;
    return list;
}

// Builds an ability row. The ratios are percentages, one for each axis of a duty's chart in order:
// {100, 100, 0, 0, 0, 0} counts fully on the first two axes and not on the rest.
ConfAbility Ability(ConfAbilityEnum id, const char* position, std::initializer_list<int> ratios) {
    ConfAbility row;
    row.Id = EnumValue(id);
    row.Positons = List<std::string>({position});
    row.Hexagonratios = List<int>(ratios);
    return row;
}

ConfHexagon Axis(int id, PlayerDuty duty) {
    ConfHexagon row;
    row.Id = id;
    row.Duty = EnumValue(duty);
    return row;
}

// A batter catcher in the MPB whose abilities are contact (all on the first axis) and power (on
// the first two); levels 1 to 60, 100 experience apart; every ability starts at level 2.
class AbilityManagerTest : public CareerTest {
protected:
    // The base goes first, since it prepares the role and summary changed here. Removing the
    // substitute makes the real ability manager answer, and destroying its instance makes each
    // test start with a new one that has seen no other tables.
    void SetUp() override {
        CareerTest::SetUp();
        GameLogic::Substitute<IAbilityManager>(nullptr);
        GameLogic::Substitute<IAchvManager>(checked_);
        GameLogic::AbilityManager::Destroy();
        // Duty and position decide which rows apply. The third ability below is for "P", so a
        // catcher must never receive it.
        summary_->duty = EnumValue(PlayerDuty::BATTER);
        summary_->position = EnumValue(Sim::Position::C);
        UseConfigRows<ConfAbility>({Ability(ConfAbilityEnum::CON_RL, "C", {100, 0, 0, 0, 0, 0}),
                                    Ability(ConfAbilityEnum::POW_RL, "C", {100, 100, 0, 0, 0, 0}),
                                    Ability(ConfAbilityEnum::VEL, "P", {100, 100, 100, 100, 100, 100})});
        std::vector<ConfAbilityLevel> levels;
        // Level n starts at 100 * (n - 1) experience: level 2 at 100, level 60 at 5900. A created
        // ability stands one point above the start of its level, so level 2 has 101. There is no
        // row 61, which the tests of the upper end rely on.
        for (int level = 1; level <= 60; ++level) {
            ConfAbilityLevel row;
            row.Id = level;
            row.Level = level;
            row.TotalExp = 100 * (level - 1);
            row.UpgradeExp = 100;
            levels.push_back(row);
        }
        UseConfigRows<ConfAbilityLevel>(std::move(levels));
        ConfBaseProp base;
        base.Id = 1;
        base.AbilityLv = 2;
        UseConfigRows<ConfBaseProp>({base});
        // Axes 7 and 8 are the first two of a batter's chart, so they read the first and second
        // ratio. The pitcher's axis is there to be left out.
        UseConfigRows<ConfHexagon>({Axis(1, PlayerDuty::PITCHER), Axis(7, PlayerDuty::BATTER), Axis(8, PlayerDuty::BATTER)});
    }
    // The manager goes before the base fixture takes down the data it works on.
    void TearDown() override {
        GameLogic::AbilityManager::Destroy();
        CareerTest::TearDown();
    }

    static IAbilityManager& Abilities() { return GameLogic::AbilityMgr(); }
    // Puts an ability straight on the role and replaces one already there. It passes by the
    // manager, so the stored total level does not follow and a test that checks the total has to
    // set it.
    void SetLevel(ConfAbilityEnum id, int level) const { role_->AddAbility(id, UserAbility::Create(id, level)); }
    // Dereferences the entry found, so the axis must already be in the chart: a level gain or a
    // new role has to have filled it.
    float AxisValue(ConfHexagonEnum axis) const { return *summary_->_hexagon.Find(axis); }
    static std::string Logged() {
        std::string logged;
        for (const auto& line : Platform::EngineLog::RecentLines())
            logged += line;
        return logged;
    }

    std::shared_ptr<Testing::FakeAchvManager> checked_ = std::make_shared<Testing::FakeAchvManager>();
};

TEST_F(AbilityManagerTest, ANewRoleHasEveryAbilityOfItsDutyAtTheBaseLevelAndEveryAxisAtTheFloor) {
    summary_->abilityTotalLevel = 0;
    // Two abilities at level 2 make the total of 4. Such low levels give axis values far below
    // 0.3, so both axes show the floor.
    Abilities().InitData(0, PlayerDuty::BATTER);

    std::vector<std::pair<ConfAbilityEnum, int>> made;
    for (const UserAbility& ability : Abilities().GetAbilityList())
        made.emplace_back(ability.Id, ability.Level);
    EXPECT_EQ(made, (std::vector<std::pair<ConfAbilityEnum, int>>{{ConfAbilityEnum::CON_RL, 2}, {ConfAbilityEnum::POW_RL, 2}}));
    EXPECT_EQ(summary_->abilityTotalLevel, 4);
    EXPECT_EQ(summary_->_hexagon.size(), 2u) << "only the batter's axes";
    EXPECT_EQ(AxisValue(ConfHexagonEnum::B1), 0.3f);
    EXPECT_EQ(AxisValue(ConfHexagonEnum::B2), 0.3f);
}

TEST_F(AbilityManagerTest, WithoutABasePropertyRowNothingIsMadeOrCleared) {
    // An ability that no table row describes is placed first. If it is still the only one
    // afterwards, the missing base row was noticed before anything was cleared.
    SetLevel(ConfAbilityEnum::BUNT, 5);
    UseConfigRows<ConfBaseProp>({});
    Platform::EngineLog::ClearRecent();
    Abilities().InitData(3, PlayerDuty::BATTER);
    EXPECT_EQ(Abilities().AbilityCount(), 1);
    EXPECT_NE(Logged().find("rebirth count 3"), std::string::npos) << Logged();
}

TEST_F(AbilityManagerTest, ExperienceThatGainsNoLevelChangesNeitherChartNorTotalAndReportsNothing) {
    Abilities().InitData(0, PlayerDuty::BATTER);
    int total = summary_->abilityTotalLevel;
    UserAbility out;
    // 101 + 50 = 151 stays below the 200 at which level 3 starts. The return value is the number
    // of levels gained, here 0.
    EXPECT_EQ(Abilities().AddAbilityExp(EnumValue(ConfAbilityEnum::CON_RL), 50, out), 0);
    EXPECT_EQ(out.CurExp, 151) << "the experience stays added";
    EXPECT_EQ(Abilities().GetAbility(EnumValue(ConfAbilityEnum::CON_RL))->CurExp, 151);
    EXPECT_EQ(summary_->abilityTotalLevel, total);
    EXPECT_EQ(AxisValue(ConfHexagonEnum::B1), 0.3f);
    EXPECT_TRUE(checked_->checks.empty());
    EXPECT_FALSE(Saved(Data::SaveFiles::Summary(7))) << "nothing saved";

    // Neither adding 0 nor naming an ability the role lacks may write to the output, so one object
    // serves both calls and must still read 0 at the end. The missing ability is logged, not
    // created.
    UserAbility untouched;
    EXPECT_EQ(Abilities().AddAbilityExp(EnumValue(ConfAbilityEnum::CON_RL), 0, untouched), 0);
    EXPECT_EQ(Abilities().AddAbilityExp(EnumValue(ConfAbilityEnum::VEL), 500, untouched), 0);
    EXPECT_EQ(untouched.CurExp, 0);
    EXPECT_EQ(Abilities().GetAbility(EnumValue(ConfAbilityEnum::VEL)), nullptr);
    EXPECT_NE(Logged().find("no ability 7"), std::string::npos) << Logged();
}

TEST_F(AbilityManagerTest, ALevelGainRefreshesTheChartReportsTheLowestLevelAndAddsToTheTotal) {
    SetLevel(ConfAbilityEnum::CON_RL, 59);
    SetLevel(ConfAbilityEnum::POW_RL, 60);
    summary_->abilityTotalLevel = 119;
    UserAbility out;
    // Level 59 starts this call at 5801, and 100 more passes the 5900 of level 60. The total rises
    // by the one level gained, from 119 to 120.
    EXPECT_EQ(Abilities().AddAbilityExp(EnumValue(ConfAbilityEnum::CON_RL), 100, out), 1);
    EXPECT_EQ(out.Level, 60);
    EXPECT_EQ(summary_->abilityTotalLevel, 120);
    // The report carries the lowest level of all abilities. The other one was at 60 already, so
    // the gain lifts the lowest from 59 to 60.
    EXPECT_EQ(checked_->checks, (std::vector<std::pair<int, int>>{{EnumValue(ConfAchvTriggerEnum::ATTRIBUTES), 60}}));
    // The weight of level 60 is about 78.95. On the first axis both abilities count, 2 * 78.95 /
    // 300 = 0.526; on the second only power does, 0.263, which is raised to the floor of 0.3.
    float top = std::pow(10.0f, 0.7f) + 73.937889f;
    EXPECT_FLOAT_EQ(AxisValue(ConfHexagonEnum::B1), 2 * top / 300) << "both abilities count fully";
    EXPECT_EQ(AxisValue(ConfHexagonEnum::B2), 0.3f) << "one ability alone reads about 0.263";
    EXPECT_TRUE(Saved(Data::SaveFiles::Summary(7)));
}

TEST_F(AbilityManagerTest, TheChartWeightHasTwoPiecesThatMeetAtFifty) {
    // Up to 50 the weight is level^1.1, about 73.94 at 50. Above it the weight is that value plus
    // (level - 50)^0.7, so 51 adds exactly 1 and 60 adds about 5.01.
    const std::pair<int, float> cases[] = {{1, 1.0f}, {10, std::pow(10.0f, 1.1f)}, {50, 73.937889f},
                                           {51, 74.937889f}, {60, 78.94907f}};
    for (auto [level, weight] : cases)
        EXPECT_NEAR(GameLogic::AbilityManager::ChartWeight(level), weight, 1e-3f) << level;
}

TEST_F(AbilityManagerTest, AChartAxisOutsideOneToTwelveIsLoggedAndReadsTheFloor) {
    // Axis 13 belongs to no chart, so no ratio can be read for it. It must still receive the
    // floor, and the valid axis beside it must be calculated as usual, about 0.526.
    UseConfigRows<ConfHexagon>({Axis(7, PlayerDuty::BATTER), Axis(13, PlayerDuty::BATTER)});
    SetLevel(ConfAbilityEnum::CON_RL, 59);
    SetLevel(ConfAbilityEnum::POW_RL, 60);
    Platform::EngineLog::ClearRecent();
    UserAbility out;
    Abilities().AddAbilityExp(EnumValue(ConfAbilityEnum::CON_RL), 100, out);
    EXPECT_EQ(*summary_->_hexagon.Find(static_cast<ConfHexagonEnum>(13)), 0.3f);
    EXPECT_GT(AxisValue(ConfHexagonEnum::B1), 0.5f);
    EXPECT_NE(Logged().find("axis 13"), std::string::npos) << Logged();
}

TEST_F(AbilityManagerTest, AddingLevelsSpendsTheUpgradeExperienceOfOnlyTheRowsThatExist) {
    struct Case {
        int from, add, curExp;
    };
    // From level 2, three levels cost 3 * 100 on top of 101, which makes 401. From 59 only rows 59
    // and 60 exist, so adding three spends 200: 5801 + 200 = 6001. At 60 one row is left, and
    // adding 0 spends nothing.
    const Case cases[] = {{2, 3, 401}, {59, 3, 6001}, {60, 1, 6001}, {10, 0, 901}};
    for (const Case& c : cases) {
        SetLevel(ConfAbilityEnum::CON_RL, c.from);
        Abilities().AddAbilityLevel(EnumValue(ConfAbilityEnum::CON_RL), c.add);
        EXPECT_EQ(Abilities().GetAbility(EnumValue(ConfAbilityEnum::CON_RL))->CurExp, c.curExp) << c.from << "+" << c.add;
    }
}

TEST_F(AbilityManagerTest, TotalAndAverageLevelsSumAndDivideInWholeNumbers) {
    // With no abilities the average must be 0 and not a division by zero.
    EXPECT_EQ(Abilities().GetAvgLevel(), 0) << "no abilities";
    SetLevel(ConfAbilityEnum::CON_RL, 10);
    SetLevel(ConfAbilityEnum::POW_RL, 11);
    SetLevel(ConfAbilityEnum::VIS, 12);
    SetLevel(ConfAbilityEnum::BUNT, 12);
    // 10 + 11 + 12 + 12 = 45, and 45 / 4 = 11.25 is cut to 11.
    EXPECT_EQ(Abilities().GetTotalLevel(), 45);
    EXPECT_EQ(Abilities().GetAvgLevel(), 11);
    EXPECT_EQ(Abilities().GetBattleAbilityLevelDic().size(), 4u);
    EXPECT_EQ(*Abilities().GetBattleAbilityLevelDic().Find(ConfAbilityEnum::POW_RL), 11);
}

TEST_F(AbilityManagerTest, TheDeveloperRaiseSkipsAbilitiesWithoutBothLevelRows) {
    SetLevel(ConfAbilityEnum::CON_RL, 10);
    SetLevel(ConfAbilityEnum::POW_RL, 59);
    summary_->abilityTotalLevel = 69;
    // Raising by 2 needs the row of the present level and of the new one. 10 to 12 has both; 59
    // would need row 61 and stays where it is instead of stopping at 60. The total therefore grows
    // by 2 only, and no achievement is reported.
    Abilities().AddAllAbilityLevel4Debug(2);
    EXPECT_EQ(Abilities().GetAbility(EnumValue(ConfAbilityEnum::CON_RL))->Level, 12);
    EXPECT_EQ(Abilities().GetAbility(EnumValue(ConfAbilityEnum::POW_RL))->Level, 59);
    EXPECT_EQ(summary_->abilityTotalLevel, 71);
    EXPECT_TRUE(checked_->checks.empty());
}

TEST_F(AbilityManagerTest, TheBattleProfileCopiesTheRatingRowAndReadsConditionAndInjuryLive) {
    ConfMyAbility row;
    row.Id = 1;
    row.Pos = "C";
    // The rating row is found by position and league level together, so it carries the catcher's
    // position and the league the fixture's role plays in.
    row.LeagueLevel = EnumValue(ConfMatchEnum::MPB);
    row.Spd = 41;
    row.Endu = 12;
    UseConfigRows<ConfMyAbility>({row});
    summary_->SetName("Ada Quill");
    summary_->age = 23;
    role_->energy = 150;
    role_->status = 80;

    BattleAbility battle = Abilities().ConvertMyBattleAblity();
    EXPECT_EQ(battle.Position, Sim::Position::C);
    EXPECT_EQ(battle.Spd, 41);
    EXPECT_EQ(battle.Endu, 12);
    EXPECT_EQ(battle.Name, "Ada Quill");
    EXPECT_EQ(battle.Age, 23);
    EXPECT_EQ(battle.Pid, 7);
    EXPECT_EQ(battle.CurrentHp, 150);
    EXPECT_EQ(battle.MaxHp, 200);
    EXPECT_EQ(battle.AbsenceReason(), PlayerAbsenceReason::None);
    EXPECT_FALSE(battle.IsInjured());
    // Changed after the profile was made: condition and injury must follow the role through the
    // existing profile, without a second conversion. The injury ends five days after the role's
    // present day, so it is still running.
    role_->status = 55;
    summary_->SetInjuryed(role_->today.AddDays(5));
    EXPECT_EQ(battle.Status(), 55);
    EXPECT_TRUE(battle.IsInjured());

    // No rating row exists for this league, so the conversion must throw, and the message has to
    // name the position and league it looked for.
    summary_->leagueLevel = ConfMatchEnum::MiPB;
    try {
        Abilities().ConvertMyBattleAblity();
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("position 1 and league level"), std::string::npos) << e.what();
    }
}

TEST(BattleAbilityTest, OnlyThePitchingPositionsArePitchers) {
    // A position left unset counts as no pitcher, like the fielders and the designated hitter.
    const std::pair<Sim::Position, bool> cases[] = {{Sim::Position::P, true},   {Sim::Position::SP, true},
                                                    {Sim::Position::RP, true},  {Sim::Position::DH, false},
                                                    {Sim::Position::C, false},  {Sim::Position::CF, false},
                                                    {Sim::Position::None, false}};
    for (auto [position, pitcher] : cases) {
        BattleAbility battle;
        battle.Position = position;
        EXPECT_EQ(battle.IsPitcher(), pitcher) << EnumToString(position);
    }
}

}  // namespace
}  // namespace Pellagon
