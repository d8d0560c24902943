// Queries on abilities, rating templates, base properties, equipment, pitch types and the bats
// against pitches.
#include "foundation/config/records/ConfAbility.h"
#include "foundation/config/records/ConfArmorEffect.h"
#include "foundation/config/records/ConfArmorLevel.h"
#include "foundation/config/records/ConfBaseProp.h"
#include "foundation/config/records/ConfBatBall.h"
#include "foundation/config/records/ConfMyAbility.h"
#include "foundation/config/records/ConfPitchBallLevel.h"
#include "foundation/queries/QueryTables.h"

#include "foundation/util/RandUtil.h"

#include <map>
#include <set>

namespace Pellagon {
namespace {

using ::testing::ElementsAre;

class AbilityQueriesTest : public Testing::QueryTablesTest {};

TEST_F(AbilityQueriesTest, AbilitiesOfADutyFollowTheExactPositionNames) {
    Add<ConfAbility>(
        "Id,Positons\n"
        "1,P\n"
        "2,C|SS\n"   // two batter positions: listed once
        "3,DH\n"     // no duty's position
        "4,SP|RP\n"  // roster positions are not the pitcher's P
        "5,1B\n"     // must be spelled _1B
        "6,_1B|P\n"
        "7,\n");
    // Row 6 names a position of each duty and so appears in both lists. The two calls that cannot
    // be answered fail differently: TWO_WAY with a logic_error, UNKNOWN with an invalid_argument.
    EXPECT_THAT(Ids(manager.GetAllConfAbility(PlayerDuty::PITCHER)), ElementsAre(1, 6));
    EXPECT_THAT(Ids(manager.GetAllConfAbility(PlayerDuty::BATTER)), ElementsAre(2, 6));
    EXPECT_THROW(manager.GetAllConfAbility(PlayerDuty::TWO_WAY), std::logic_error);
    EXPECT_THROW(manager.GetAllConfAbility(PlayerDuty::UNKNOWN), std::invalid_argument);
}

// Position P is looked up as SP, so P and SP both give row 3. Unlike the position lists of
// abilities, this column is read in any letter case and without the underscore: "rp" and "1b" both
// match.
TEST_F(AbilityQueriesTest, RatingTemplateOfAPitcherIsTheStartingPitchersOfItsLeague) {
    Add<ConfMyAbility>(
        "Id,LeagueLevel,Pos\n"
        "1,1002,??\n"  // another league's text is never read
        "2,1001,rp\n"
        "3,1001,SP\n"
        "4,1002,SP\n"
        "5,1001,1b\n");
    constexpr int P = 9, RP = 12, SP = 11, FirstBase = 2, Catcher = 1;
    EXPECT_EQ(manager.GetConfMyAbility(P, ConfMatchEnum::CLB)->Id, 3);
    EXPECT_EQ(manager.GetConfMyAbility(SP, 1001)->Id, 3);
    EXPECT_EQ(manager.GetConfMyAbility(RP, 1001)->Id, 2);
    EXPECT_EQ(manager.GetConfMyAbility(FirstBase, 1001)->Id, 5);
    EXPECT_EQ(manager.GetConfMyAbility(Catcher, 1001), nullptr);
    EXPECT_THROW(manager.GetConfMyAbility(P, 1002), std::invalid_argument) << "its own league's text must name a position";
}

// A count with no row of its own does not give null. Count 2 falls in the gap between 1 and 3, and
// 7 lies past the end; both give row 3.
TEST_F(AbilityQueriesTest, BasePropertiesPastEveryRebirthCountAreTheLastRow) {
    Add<ConfBaseProp>("Id,Reborn,AbilityLv\n1,0,1\n2,1,5\n3,3,9\n");
    EXPECT_EQ(manager.GetConfBasePropByReborn(1)->Id, 2);
    EXPECT_EQ(manager.GetConfBasePropByReborn(2)->Id, 3);
    EXPECT_EQ(manager.GetConfBasePropByReborn(7)->Id, 3);
}

// An effect is unlocked when its UnlockLevel is at most the given level: level 0 gives the rows
// with 0 and -1, level 10 adds the one with 10, and 11 stays locked. The maximum level is the
// largest value and not the last row, as bats list 1, 30, 29 and give 30. A kind without rows,
// here GLOVE, throws.
TEST_F(AbilityQueriesTest, EquipmentEffectsUnlockByLevelAndLevelsCapEachKind) {
    Add<ConfArmorEffect>("Id,ArmorType,UnlockLevel\n1,1,0\n2,2,0\n3,1,10\n4,1,-1\n5,1,11\n");
    Add<ConfArmorLevel>("Id,Type,Level\n1,1,1\n2,1,30\n3,1,29\n4,2,40\n");
    Add<ConfPitchBallLevel>("Id,Level,Grade\n1,1,C\n2,2,C\n3,3,B\n4,7,B\n5,5,A\n");
    EXPECT_THAT(Ids(manager.GetConfArmorEffects(ConfArmorEnum::BAT)), ElementsAre(1, 3, 4, 5));
    EXPECT_THAT(Ids(manager.GetUnlockConfArmorEffectsByLevel(ConfArmorEnum::BAT, 0)), ElementsAre(1, 4));
    EXPECT_THAT(Ids(manager.GetUnlockConfArmorEffectsByLevel(ConfArmorEnum::BAT, 10)), ElementsAre(1, 3, 4));
    EXPECT_EQ(manager.GetArmorMaxLevel(ConfArmorEnum::BAT), 30);
    EXPECT_EQ(manager.GetArmorMaxLevel(ConfArmorEnum::SHOES), 40);
    EXPECT_EQ(manager.GetArmorMaxLevel(ConfArmorEnum::BALL), 7) << "the pitch types' levels";
    EXPECT_THROW(manager.GetArmorMaxLevel(ConfArmorEnum::GLOVE), std::runtime_error);
    EXPECT_EQ(manager.GetConfArmorLevel(ConfArmorEnum::BAT, 29)->Id, 3);

    EXPECT_EQ(manager.GetPitchBallMaxLevel(), 7);
    // Each entry holds a grade with its lowest and highest level. B spans 3 to 7 although the A
    // row has 5 in between. A grade without rows gives 0 for both, and so does "c", because the
    // letter case counts.
    const std::tuple<const char*, int, int> grades[] = {{"C", 1, 2}, {"B", 3, 7}, {"A", 5, 5}, {"S", 0, 0}, {"c", 0, 0}};
    for (auto [grade, first, last] : grades) {
        EXPECT_EQ(manager.GetConfPitchBallFirstLevel(grade), first) << grade;
        EXPECT_EQ(manager.GetConfPitchBallFinalLevel(grade), last) << grade;
    }
}

// Rows 2 and 4 both describe CH but disagree: row 2 has -1 for heavy and control, row 4 has no
// weakness. Queries about CH therefore depend on which row comes first, while FOUR and SL have one
// row each and give fixed answers.
class BatQueriesTest : public AbilityQueriesTest {
protected:
    BatQueriesTest() {
        Add<ConfBatBall>(
            "Id,PitchBall,Speedbat,Heavybat,Controlbat\n"
            "1,FOUR,1,-1,0\n"
            "2,CH,0,-1,-1\n"
            "3,SL,0,0,1\n"
            "4,2,0,0,0\n");  // a number is read as that pitch type (CH)
    }
};

TEST_F(BatQueriesTest, BatAgainstAPitchReadsTheFirstRowOfThePitchBeforeAndAfterAShuffle) {
    for (int round = 0; round < 5; ++round) {
        EXPECT_EQ(manager.Bat2PitchType(ConfArmorEnum::BAT_SPEED, ConfPitchBallEnum::FOUR), 1);
        EXPECT_EQ(manager.Bat2PitchType(ConfArmorEnum::BAT_HEAVY, ConfPitchBallEnum::FOUR), -1);
        EXPECT_EQ(manager.Bat2PitchType(ConfArmorEnum::BAT_CONTROL, ConfPitchBallEnum::SL), 1);
        EXPECT_EQ(manager.Bat2PitchType(ConfArmorEnum::BAT, ConfPitchBallEnum::FOUR), 0) << "not a bat kind";
        EXPECT_EQ(manager.Bat2PitchType(ConfArmorEnum::BAT_SPEED, ConfPitchBallEnum::CT), 0) << "no row";
        // Called for its side effect of shuffling the table. The first round reads the original
        // order and the later ones a shuffled order. CH is left out of the checks because its two
        // rows would make the result vary.
        manager.SelectBadPitchType(ConfArmorEnum::BAT_SPEED);
    }
}

// The first bat with -1 is returned, in the order speed, heavy, control. FOUR has 1, -1, 0, so
// heavy is the answer; when nothing is -1, the speed bat is the fallback.
TEST_F(BatQueriesTest, WeakBatIsCheckedSpeedHeavyControl) {
    EXPECT_EQ(manager.SelectBadBat(ConfPitchBallEnum::FOUR), ConfArmorEnum::BAT_HEAVY);
    EXPECT_EQ(manager.SelectBadBat(ConfPitchBallEnum::SL), ConfArmorEnum::BAT_SPEED) << "no bat is weak";
    EXPECT_EQ(manager.SelectBadBat(ConfPitchBallEnum::CT), ConfArmorEnum::BAT_SPEED) << "no row";
    // CH has two rows, and the shuffle decides which one is read; of -1 in heavy and control, heavy wins.
    std::set<ConfArmorEnum> weakAgainstChange;
    // SelectBadBat shuffles too, so repeated calls meet both CH rows: row 2 gives heavy, and row
    // 4, having no weakness, gives the speed fallback. If the shuffle is even, 40 calls
    // practically cannot miss one of them.
    for (int call = 0; call < 40; ++call)
        weakAgainstChange.insert(manager.SelectBadBat(ConfPitchBallEnum::CH));
    EXPECT_EQ(weakAgainstChange, (std::set{ConfArmorEnum::BAT_HEAVY, ConfArmorEnum::BAT_SPEED}));
}

TEST_F(BatQueriesTest, PitchABatHandlesWellFallsBackToAnyPitchAndStillShuffles) {
    // SL is the only row with 1 for the control bat and FOUR the only one with 1 for the speed
    // bat, so the shuffle cannot change these two answers.
    EXPECT_EQ(manager.SelectBadPitchType(ConfArmorEnum::BAT_CONTROL), ConfPitchBallEnum::SL);
    EXPECT_EQ(manager.SelectBadPitchType(ConfArmorEnum::BAT_SPEED), ConfPitchBallEnum::FOUR);

    std::map<ConfPitchBallEnum, int> drawn;
    std::set<std::vector<int>> orders;
    // BAT is not one of the three bat kinds, so no row suits it and a pitch is drawn from all six.
    // An even draw gives about 100 of each in 600 calls; the limit of 50 leaves ample room for
    // chance.
    for (int call = 0; call < 600; ++call) {
        ++drawn[manager.SelectBadPitchType(ConfArmorEnum::BAT)];
        orders.insert(TableOrder<ConfBatBall>());
    }
    EXPECT_EQ(drawn.size(), 6u) << "every pitch type can be drawn";
    for (auto [pitch, count] : drawn)
        EXPECT_GT(count, 50) << EnumToString(pitch);
    EXPECT_GT(orders.size(), 1u);
}

// Uses the plain fixture, so that the bad row is the only one in the table. "four" does not match
// FOUR because the letter case counts, and each of the three queries has to read the cell.
TEST_F(AbilityQueriesTest, PitchCellThatNamesNoPitchTypeFailsTheBatQueries) {
    Add<ConfBatBall>("Id,PitchBall,Speedbat,Heavybat,Controlbat\n1,four,1,1,1\n");
    EXPECT_THROW(manager.Bat2PitchType(ConfArmorEnum::BAT_SPEED, ConfPitchBallEnum::FOUR), std::invalid_argument);
    EXPECT_THROW(manager.SelectBadBat(ConfPitchBallEnum::FOUR), std::invalid_argument);
    EXPECT_THROW(manager.SelectBadPitchType(ConfArmorEnum::BAT_SPEED), std::invalid_argument);
}

}  // namespace
}  // namespace Pellagon
