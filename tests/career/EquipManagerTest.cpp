/*
 * Exercises a role's equipment: the starting kit, upgrades with their costs and milestones, the
 * summed ability add-on, and the rows and costs prepared for display. The equipment manager and
 * DtoManager both work from config tables that the fixture fills with simple numbers. A test sets
 * the worn pieces with Hold, makes its call, then reads levels and money from the role and the
 * reports from the recording fakes. Expected values follow from the tables, so a change to the
 * fixture's rows shifts them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "career/CareerFixture.h"
#include "career/DtoManager.h"
#include "career/EquipManager.h"
#include "foundation/config/records/ConfArmorAbility.h"
#include "foundation/config/records/ConfArmorEffect.h"
#include "foundation/config/records/ConfArmorLevel.h"
#include "foundation/config/records/ConfPitchBallLevel.h"
#include "platform/CrashReporter.h"
#include "platform/EngineLog.h"
#include "state/SaveFiles.h"

namespace Pellagon {
namespace {

using Testing::CareerTest;
using Testing::UseConfigRows;
using Armor = ConfArmorEnum;

// The counter is static and runs on across tests, so row ids are unique but depend on which tests
// ran before. Tests should tell rows apart by their other fields, as the ordering test does by
// name.
ConfArmorEffect Effect(Armor armor, int unlockLevel, std::initializer_list<int> abilities) {
    static int id = 0;
    ConfArmorEffect row;
    row.Id = ++id;
    row.ArmorType = EnumValue(armor);
    row.UnlockLevel = unlockLevel;
    // The list is created at its full length and then filled by index, so its size must equal the
    // number of abilities. An empty initializer gives an empty list.
    ListInt list(static_cast<int>(abilities.size()));
    int i = 0;
    for (int ability : abilities)
        list[i++] = ability;
    row.AbilityItems = list;
    return row;
}

// Id and AbilityId get the same number, so the row is found whichever of them a lookup uses.
ConfArmorAbility Coefficients(int abilityId, float pitcher, float batter) {
    ConfArmorAbility row;
    row.Id = abilityId;
    row.AbilityId = abilityId;
    row.PitcherCoef = pitcher;
    row.BatterCoef = batter;
    return row;
}

// Shoes, glove, guard and bat have levels 1 to 12, each costing 100 money, with the level as its
// add-on; the bat's speed part has levels 1 and 3; the ball has four levels graded C, C, B, B. The role is a batter with 1000 money.
class EquipManagerTest : public CareerTest {
protected:
    void SetUp() override {
        CareerTest::SetUp();
        // With no substitute in place, EquipMgr() gives the real manager, and destroying the old
        // instance makes each test start with a new one.
        GameLogic::Substitute<IEquipManager>(nullptr);
        GameLogic::EquipManager::Destroy();
        // The duty decides which coefficient counts in the ability sum: the batter's here, until a
        // test switches to pitcher.
        summary_->duty = EnumValue(PlayerDuty::BATTER);
        role_->Money = 1000;
        std::vector<ConfArmorLevel> levels;
        // Ids run on across the armor types, so they stay unique: the four pieces take 1 to 48 and
        // the two speed rows below take 49 and 50. The add-on equals the level, which lets
        // expected sums be read as coefficient times level.
        for (Armor armor : {Armor::SHOES, Armor::GLOVE, Armor::GUARD, Armor::BAT})
            for (int level = 1; level <= 12; ++level) {
                ConfArmorLevel row;
                row.Id = static_cast<int>(levels.size()) + 1;
                row.Type = EnumValue(armor);
                row.Level = level;
                row.UpgradeMaterial = "1:1:100";
                row.AbilityAddon = level;
                levels.push_back(row);
            }
        for (int level : {1, 3}) {  // a tuning part whose level 2 row is missing
            ConfArmorLevel row;
            row.Id = static_cast<int>(levels.size()) + 1;
            row.Type = EnumValue(Armor::BAT_SPEED);
            row.Level = level;
            levels.push_back(row);
        }
        UseConfigRows<ConfArmorLevel>(std::move(levels));
        // The ball has a table of its own, with its own maximum level and a grade per level.
        std::vector<ConfPitchBallLevel> balls;
        for (const char* grade : {"C", "C", "B", "B"}) {
            ConfPitchBallLevel row;
            // Id and level are both the number of rows so far plus one, giving 1 to 4.
            row.Id = row.Level = static_cast<int>(balls.size()) + 1;
            row.Grade = grade;
            row.UpgradeMaterial = "1:1:100";
            balls.push_back(row);
        }
        UseConfigRows<ConfPitchBallLevel>(std::move(balls));
        // Both effect tables start empty, so abilities and effect rows come only from what a test
        // adds.
        UseConfigRows<ConfArmorEffect>({});
        UseConfigRows<ConfArmorAbility>({});
    }
    void TearDown() override {
        GameLogic::EquipManager::Destroy();
        CareerTest::TearDown();
    }

    static IEquipManager& Equip() { return GameLogic::EquipMgr(); }
    // Replaces all the role's equipment, so Hold({}) strips it bare and a piece not named is no
    // longer held.
    void Hold(std::initializer_list<std::pair<Armor, int>> pieces) const {
        OrderedMap<int, int> levels;
        for (auto [armor, level] : pieces)
            levels.Set(EnumValue(armor), level);
        role_->InitEquipDict(std::move(levels));
    }
    // The achievement reports of the equipment itself; spending the money reports too.
    std::vector<Testing::FakeAchvManager::Call> Milestones() const {
        // Keeps the order of the reports and drops the spending ones, since each paid upgrade
        // would otherwise add an entry of its own.
        std::vector<Testing::FakeAchvManager::Call> calls;
        for (const auto& call : achievements_->calls)
            if (call.trigger != EnumValue(ConfAchvTriggerEnum::SPEND_MONEY))
                calls.push_back(call);
        return calls;
    }
    // Pairs come out in the order the role stores them, so comparing with a vector checks the
    // order of the kit as well as its content.
    std::vector<std::pair<Armor, int>> Held() const {
        std::vector<std::pair<Armor, int>> held;
        for (const auto& [armor, level] : role_->GetAllEquipLevels())
            held.emplace_back(armor, level);
        return held;
    }
};

TEST_F(EquipManagerTest, ANewRoleGetsTheKitOfItsDutyInOrderAtLevelOne) {
    Equip().InitData(PlayerDuty::BATTER);
    EXPECT_EQ(Held(), (std::vector<std::pair<Armor, int>>{{Armor::BAT, 1}, {Armor::GLOVE, 1}, {Armor::GUARD, 1},
                                                           {Armor::SHOES, 1}, {Armor::BAT_SPEED, 1},
                                                           {Armor::BAT_HEAVY, 1}, {Armor::BAT_CONTROL, 1}}));
    // Needed before the second kit, because InitData leaves a role that already holds equipment
    // alone.
    Hold({});
    Equip().InitData(PlayerDuty::PITCHER);
    EXPECT_EQ(Held(), (std::vector<std::pair<Armor, int>>{
                          {Armor::GLOVE, 1}, {Armor::GUARD, 1}, {Armor::SHOES, 1}, {Armor::BALL, 1}}));

    // One piece is enough to stop the kit: the missing bat and shoes are not filled in.
    Hold({{Armor::GLOVE, 7}});
    Equip().InitData(PlayerDuty::BATTER);
    EXPECT_EQ(Held(), (std::vector<std::pair<Armor, int>>{{Armor::GLOVE, 7}})) << "held equipment stays";

    Hold({});
    // Clears older lines so that the last one read below belongs to this call. The assert that
    // follows keeps back() from being called on an empty list.
    Platform::EngineLog::ClearRecent();
    Equip().InitData(PlayerDuty::TWO_WAY);
    EXPECT_TRUE(Held().empty());
    ASSERT_FALSE(Platform::EngineLog::RecentLines().empty());
    EXPECT_NE(Platform::EngineLog::RecentLines().back().find("duty TWO_WAY"), std::string::npos);
}

TEST_F(EquipManagerTest, AnUpgradeTakesItsMaterialsAndReportsQualityAndTheLowestWornPiece) {
    // The glove sits one level below a quality step, and the shoes, at 4, are the lowest of the
    // three worn pieces before and after the upgrade.
    Hold({{Armor::SHOES, 4}, {Armor::GLOVE, 10}, {Armor::GUARD, 6}});
    EXPECT_EQ(Equip().UpdateEquip(Armor::GLOVE), UpdateEquipError::Success);
    EXPECT_EQ(Equip().GetEquipLevel(Armor::GLOVE), 11);
    EXPECT_EQ(role_->Money, 900);
    ASSERT_EQ(Milestones().size(), 1u);
    EXPECT_EQ(Milestones()[0].trigger, EnumValue(ConfAchvTriggerEnum::ARMOR_GLOVE));
    EXPECT_EQ(Milestones()[0].delta, 1);
    EXPECT_TRUE(Milestones()[0].saveMax);
    // The lowest of shoes 4, glove 11 and guard 6 is what gets reported for the full set.
    EXPECT_EQ(achievements_->checks, (std::vector<std::pair<int, int>>{{EnumValue(ConfAchvTriggerEnum::ARMOR_ALL), 4}}));
    // A successful upgrade writes both the career and the account.
    EXPECT_TRUE(Saved(Data::SaveFiles::Career(7)));
    EXPECT_TRUE(Saved(Data::SaveFiles::Account()));

    // From 11 to 12 the quality stays the same, so the two reports part ways: no new milestone,
    // but another check of the lowest piece.
    EXPECT_EQ(Equip().UpdateEquip(Armor::GLOVE), UpdateEquipError::Success);
    EXPECT_EQ(Milestones().size(), 1u) << "no quality rise from 11 to 12";
    EXPECT_EQ(achievements_->checks.size(), 2u) << "the lowest worn piece still reported";
    EXPECT_EQ(eventLog_->equipment, (std::vector<std::pair<int, int>>{{3, 11}, {3, 12}}));

    // Level 12 is the last one with a row, so the answer comes before any payment. Money stays at
    // 1000 - 2 x 100 = 800.
    EXPECT_EQ(Equip().UpdateEquip(Armor::GLOVE), UpdateEquipError::MaxLevel);
    EXPECT_EQ(Equip().GetEquipLevel(Armor::GLOVE), 12);
    EXPECT_EQ(role_->Money, 800) << "nothing taken at the maximum";
}

TEST_F(EquipManagerTest, ABallGradeRiseIsAPitchSkillMilestone) {
    Hold({{Armor::BALL, 1}});
    // Grades for levels 1 to 4 are C, C, B, B. Going 1 to 2 stays at C and reports nothing, 2 to 3
    // rises to B and reports once, and 3 to 4 succeeds within B.
    EXPECT_EQ(Equip().UpdateEquip(Armor::BALL), UpdateEquipError::Success);
    EXPECT_TRUE(Milestones().empty()) << "C to C";
    EXPECT_EQ(Equip().UpdateEquip(Armor::BALL), UpdateEquipError::Success);
    ASSERT_EQ(Milestones().size(), 1u);
    EXPECT_EQ(Milestones()[0].trigger, EnumValue(ConfAchvTriggerEnum::PITCH_SKILLS));
    EXPECT_EQ(Equip().UpdateEquip(Armor::BALL), UpdateEquipError::Success);
    EXPECT_EQ(Equip().UpdateEquip(Armor::BALL), UpdateEquipError::MaxLevel) << "the ball's rows end at 4";
}

TEST_F(EquipManagerTest, ARefusedUpgradeChangesAndSavesNothing) {
    Hold({{Armor::SHOES, 3}});
    // One short of the price of 100, to test the edge of what is affordable.
    role_->Money = 99;
    EXPECT_EQ(Equip().UpdateEquip(Armor::SHOES), UpdateEquipError::MaterialNotEnough);
    EXPECT_EQ(Equip().GetEquipLevel(Armor::SHOES), 3);
    EXPECT_EQ(role_->Money, 99);
    EXPECT_FALSE(Saved(Data::SaveFiles::Career(7)));
    EXPECT_TRUE(achievements_->calls.empty() && achievements_->checks.empty());

    struct Case {
        Armor armor;
        std::pair<Armor, int> held;
        std::string named;
    };
    role_->Money = 1000;
    // These are errors in the data or the call, so they throw instead of returning a code. A piece
    // that is absent and one held at level 0 are treated alike. BAT_SPEED at 2 is below its
    // highest row, 3, so the gap is met as a missing row and not as the maximum.
    const Case cases[] = {{Armor::GUARD, {Armor::SHOES, 3}, "no GUARD (level 0)"},
                          {Armor::SHOES, {Armor::SHOES, 0}, "no SHOES (level 0)"},
                          {Armor::BAT_SPEED, {Armor::BAT_SPEED, 2}, "BAT_SPEED has no level row of level 2"}};
    for (const Case& c : cases) {
        Hold({c.held});
        try {
            Equip().UpdateEquip(c.armor);
            // Reached only when nothing was thrown. It records the failure and lets the remaining
            // cases run, where FAIL would leave the test.
            ADD_FAILURE() << c.named;
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
        // Shows that the exception comes before any money is taken.
        EXPECT_EQ(role_->Money, 1000) << c.named;
    }
}

TEST_F(EquipManagerTest, OnlyShoesGloveAndGuardAddTheirUnlockedAbilitiesOnceEach) {
    // Ability 15 is named by two glove rows but must count once. Ability 17 needs glove level 11
    // and the glove is at 10, so it is left out. The bat, speed part and ball have matching rows
    // too, and would raise the sum if they were counted.
    UseConfigRows<ConfArmorEffect>({Effect(Armor::GLOVE, 1, {15}), Effect(Armor::GLOVE, 1, {15, 16}),
                                    Effect(Armor::GLOVE, 11, {17}), Effect(Armor::SHOES, 1, {18}),
                                    Effect(Armor::BAT, 1, {10}), Effect(Armor::BAT_SPEED, 1, {10}),
                                    Effect(Armor::BALL, 1, {15})});
    UseConfigRows<ConfArmorAbility>({Coefficients(15, 2, 0.5f), Coefficients(16, 0, 1), Coefficients(17, 9, 9),
                                     Coefficients(18, 0.5f, 0.25f), Coefficients(10, 5, 5)});
    Hold({{Armor::GLOVE, 10}, {Armor::SHOES, 3}, {Armor::GUARD, 1}, {Armor::BAT, 12}, {Armor::BAT_SPEED, 12},
          {Armor::BALL, 4}});
    // The exact sum is 5 + 10 + 0.75 = 15.75. Counting ability 15 twice would give 20.75.
    EXPECT_EQ(Equip().GetAllEquipAbilityAddon(), 15) << "0.5x10 + 1x10 + 0.25x3, truncated";
    // Changing the duty alone changes the next answer, so the sum must not be kept from the call
    // before. Here it is 20 + 0 + 1.5 = 21.5.
    summary_->duty = EnumValue(PlayerDuty::PITCHER);
    EXPECT_EQ(Equip().GetAllEquipAbilityAddon(), 21) << "2x10 + 0x10 + 0.5x3, truncated";
}

TEST_F(EquipManagerTest, EffectRowsComeUnlockedFirstThenByUnlockLevelKeepingTheirOrder) {
    // The table order is deliberately not the display order. Two rows unlock at level 1 to show
    // that ties keep their table order, and the shoes row must not appear in a list for the glove.
    std::vector<ConfArmorEffect> effects = {Effect(Armor::GLOVE, 11, {}), Effect(Armor::GLOVE, 1, {}),
                                            Effect(Armor::GLOVE, 5, {}), Effect(Armor::GLOVE, 1, {}),
                                            Effect(Armor::SHOES, 1, {})};
    const char* names[] = {"late", "first", "middle", "second", "shoes"};
    for (int i = 0; i < 5; ++i)
        effects[i]._name = names[i];
    UseConfigRows<ConfArmorEffect>(effects);

    // The defaulted comparison covers all the fields, so whole lists can be compared at once.
    struct Row {
        std::string name;
        bool locked;
        int unlock, cur, next;
        bool max;
        bool operator==(const Row&) const = default;
    };
    auto rows = [](int level) {
        std::vector<Row> shown;
        for (const auto& dto : DtoManager::Instance().GetEquipEffectItemDtoList(Armor::GLOVE, level))
            shown.push_back({dto.Name, dto.IsLock, dto.UnlockLevel, static_cast<int>(dto.NowNum),
                             static_cast<int>(dto.NextLevelNum), dto.IsMaxLevel});
        return shown;
    };
    // At level 5 the row that unlocks at 5 is already open, so the limit is inclusive. Open rows
    // show the add-ons of levels 5 and 6. The locked row comes last and keeps its unlock level,
    // but its numbers are 0.
    EXPECT_EQ(rows(5), (std::vector<Row>{{"first", false, 1, 5, 6, false},
                                         {"second", false, 1, 5, 6, false},
                                         {"middle", false, 5, 5, 6, false},
                                         {"", true, 11, 0, 0, false}}));
    // At level 12 the row for 11 has opened and is still last, now by its unlock level. No level
    // follows, so the next number is 0.
    EXPECT_EQ(rows(12).back(), (Row{"late", false, 11, 12, 0, true})) << "the maximum level shows its add-on alone";
}

TEST_F(EquipManagerTest, UpgradeCostsAreTheLevelRowsMaterialsAndAMissingRowIsACrashNoteAndAnError) {
    std::vector<ItemData> cost = DtoManager::Instance().GetEquipUpgradeCostItemList(Armor::GLOVE, 4);
    ASSERT_EQ(cost.size(), 1u);
    EXPECT_EQ(cost[0].Count, 100);
    EXPECT_EQ(DtoManager::Instance().GetEquipFirstBreakCostItemList(Armor::SHOES).size(), 1u);
    EXPECT_EQ(DtoManager::Instance().GetEquipUpgradeCostItemList(Armor::BALL, 2).size(), 1u) << "the ball's rows";

    try {
        DtoManager::Instance().GetEquipUpgradeCostItemList(Armor::BAT_SPEED, 2);
        // Runs only if the call returns normally. An exception of a type other than runtime_error
        // also fails the test, as nothing here catches it.
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("BAT_SPEED has no level row of level 2"), std::string::npos) << e.what();
    }
    // The same text must also be among the crash reporter's lines. The search goes through them
    // all, so other notes may stand before or after it.
    const auto& notes = Platform::CrashReporter::LogLines();
    EXPECT_TRUE(std::any_of(notes.begin(), notes.end(), [](const std::string& note) {
        return note.find("BAT_SPEED has no level row of level 2") != std::string::npos;
    }));
}

}  // namespace
}  // namespace Pellagon
