/*
 * Runs the training rules of a career against a fixture of fixed config rows, so that experience,
 * money and energy come out as numbers that can be worked by hand. SetUp fills the config tables
 * and the fakes, then builds the role's training record from them. A test changes the role or the
 * rows, acts through Training(), and lets days pass with Round, which moves the date and has the
 * manager settle those days. Results are read back from the record, the role, the fake abilities
 * and the recorded messages.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "career/CareerFixture.h"
#include "career/RecordedMessages.h"
#include "career/TrainManager.h"
#include "foundation/config/DecodeUtil.h"
#include "foundation/config/GameConst.h"
#include "foundation/config/records/ConfClubPlayerBonus.h"
#include "foundation/config/records/ConfMatch.h"
#include "foundation/config/records/ConfPersonalTrian.h"
#include "foundation/config/records/ConfSkillTrain.h"
#include "foundation/core/ActionManager.h"
#include "platform/EngineLog.h"
#include "state/DayEventResults.h"
#include "state/FastLink.h"
#include "state/SaveFiles.h"

namespace Pellagon {
namespace {

using Data::PersonalCoachType;
using Data::SkillTrainSate;
using Testing::UseConfigRows;
using Bonus = ConfClubPlayerBonusEnum;

// Abilities of fixed levels; every 100 experience is a level. Records the experience given.
class ExpAbilities : public Testing::FakeAbilityManager {
public:
    // Both maps are keyed by ability id. Experience starts at 0 whatever the level, and an ability
    // that was given none has no entry, so comparing the whole map also shows which abilities were
    // left alone.
    std::map<int, int> levels, exp;

    // Hands out a fresh object per call: changing it does not change the stored level, which moves
    // through AddAbilityExp. An ability the role lacks gives null.
    std::shared_ptr<UserAbility> GetAbility(int id) override {
        if (!levels.contains(id))
            return nullptr;
        auto ability = std::make_shared<UserAbility>();
        ability->Id = static_cast<ConfAbilityEnum>(id);
        ability->Level = levels[id];
        return ability;
    }
    std::vector<UserAbility> GetAbilityList() override {
        std::vector<UserAbility> list;
        for (const auto& [id, level] : levels)
            list.push_back(*GetAbility(id));
        return list;
    }
    // Levels gained are the hundreds crossed by the running total, not n / 100: with 52 stored,
    // adding 70 makes 122 and gives one level. The new level is also written to the caller's
    // ability, since that is a separate copy.
    int AddAbilityExp(int id, int n, UserAbility& ability) override {
        int before = (exp[id]) / 100;
        exp[id] += n;
        int gained = exp[id] / 100 - before;
        levels[id] += gained;
        ability.Level = levels[id];
        return gained;
    }
};

// The needs are "ability:level" pairs joined by "|", and a level equal to the need is enough. With
// the defaults a skill gives 30 × 3 = 90 experience, just short of a level in ExpAbilities.
ConfSkillTrain Skill(int id, int ability, const char* needs, int expBase = 30, int days = 3, int energy = 4) {
    ConfSkillTrain row;
    row.Id = id, row.Ability = ability, row.Requires = needs, row.ExpBase = expBase, row.TrainTime = days;
    row.ApSpeed = energy;
    return row;
}

// The ratio is a percentage on top of 100: 20 makes club training count 120 / 100, and a base of 4
// energy with ratio 50 gives 4 × 150 / 100 = 6 a day.
ConfPersonalTrian Coach(int id, PersonalCoachType type, int weekCost, int baseAp = 0, int ratio = 0) {
    ConfPersonalTrian row;
    row.Id = id, row.Type = static_cast<int>(type), row.WeekCost = weekCost, row.BaseAp = baseAp, row.Ratio = ratio;
    return row;
}

// A batter at NYY in MPB (training experience 10 a point and day), born 30 days ago, with abilities
// 10, 11 and 12 at level 5; two batter bonuses; three skills and two coaches.
class TrainManagerTest : public Testing::CareerTest {
protected:
    void SetUp() override {
        CareerTest::SetUp();
        GameLogic::Substitute<IAbilityManager>(abilities_);
        GameLogic::Substitute<IClubManager>(clubs_);
        GameLogic::TrainManager::Destroy();
        ContractTrainMessages::Use(messages_);
        summary_->duty = EnumValue(PlayerDuty::BATTER);
        summary_->matchId = ConfMatchEnum::MPB;
        // Thirty days puts the role past the opening twenty in which club training is withheld, so
        // a plain Round trains.
        role_->birthDate = role_->today.AddDays(-30);
        role_->energy = 100;
        abilities_->levels = {{10, 5}, {11, 5}, {12, 5}};
        ConfTeam club = Testing::Club(ConfTeamEnum::NYY, 1, 1, ConfMatchEnum::MPB);
        club.ShortName = "New York";
        // The points belong to the two bonuses set below: 2 for B_STR and 1 for B_ACC.
        ListInt points(2);
        points[0] = 2, points[1] = 1;
        club.BatterBonus = points;
        UseConfigRows<ConfTeam>({club});
        ConfMatch mpb;
        mpb.Id = 1003, mpb.TrainExp = 10;
        UseConfigRows<ConfMatch>({mpb});
        // No ability 99 is held, so a quarter of what B_STR gives has to be spread over the
        // others.
        UseConfigRows<ConfClubPlayerBonus>({BonusRow(Bonus::B_STR, {10, 11, 12, 99}), BonusRow(Bonus::B_ACC, {10})});
        // Skill 3 asks for level 9 where the role has 5, so it is listed but cannot be started.
        // Skill 4 belongs to ability 77, which the role lacks.
        UseConfigRows<ConfSkillTrain>(
            {Skill(1, 10, "10:5"), Skill(2, 11, "11:3|10:2"), Skill(3, 12, "12:9"), Skill(4, 77, "")});
        UseConfigRows<ConfPersonalTrian>({Coach(1, PersonalCoachType::EnergyCoach, 700, 4, 50),
                                          Coach(4, PersonalCoachType::SkillCoach, 700, 0, 20)});
        // The record is built from the rows and abilities above, so it has to come after them.
        // Rows that a test replaces later do not rebuild it.
        role_->InitTrainData(Training().InitATrainData(PlayerDuty::BATTER));
        // Enough for one coach at 700 a week, not for two.
        role_->Money = 1000;
        results_ = std::make_shared<Data::DayEventResults>();
        Data::DataManager::Instance().DayEventResult = results_;
    }
    void TearDown() override {
        ContractTrainMessages::Use(nullptr);
        // Null takes the fake out and puts the game's own manager back.
        GameLogic::Substitute<IClubManager>(nullptr);
        GameLogic::TrainManager::Destroy();
        CareerTest::TearDown();
    }

    // An empty vector makes a list of length 0, which differs from a row without a list; a test
    // that needs the latter resets AbilityList itself.
    static ConfClubPlayerBonus BonusRow(Bonus id, std::vector<int> abilities) {
        ConfClubPlayerBonus row;
        row.Id = EnumValue(id), row.Duty = EnumValue(PlayerDuty::BATTER);
        ListInt list(static_cast<int>(abilities.size()));
        for (int i = 0; i < list.Length(); ++i)
            list[i] = abilities[i];
        row.AbilityList = list;
        return row;
    }
    static GameLogic::TrainManager& Training() { return GameLogic::TrainManager::Instance(); }
    Data::TrainData& Data() const { return role_->TrainData; }
    // The date moves first, because CheckTrain takes the day reached together with the number of
    // days that led to it.
    void Round(int days) {
        role_->today = role_->today.AddDays(days);
        Training().CheckTrain(role_->today, days);
    }

    std::shared_ptr<ExpAbilities> abilities_ = std::make_shared<ExpAbilities>();
    std::shared_ptr<Testing::FakeClubManager> clubs_ = std::make_shared<Testing::FakeClubManager>();
    std::shared_ptr<Testing::RecordedMessages> messages_ = std::make_shared<Testing::RecordedMessages>();
    std::shared_ptr<Data::DayEventResults> results_;
};

TEST_F(TrainManagerTest, ANewRecordTakesTheClubsPointsAndTheSkillsOfHeldAbilities) {
    EXPECT_EQ(Data().BonusFreePoint, 8);
    EXPECT_EQ(Training().GetDefaultAddPoint(Bonus::B_STR), 2);
    EXPECT_EQ(Training().GetDefaultAddPoint(Bonus::B_ACC), 1);
    EXPECT_EQ(Training().GetUserAddPoint(Bonus::B_STR), 0);
    std::vector<int> skills;
    for (const auto& [id, skill] : Data()._skillTrainDict)
        skills.push_back(id);
    // Skill 3 is in the record despite its unmet level: requirements count when learning starts,
    // while holding the ability decides whether the skill is listed.
    EXPECT_EQ(skills, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Data()._personalCoachDict.size(), 2u);
}

// The game's own ability manager logs every lookup of an ability the role lacks; a skill of
// another duty's ability must not be one.
TEST_F(TrainManagerTest, SkillsOfAbilitiesTheRoleLacksAreLeftOutWithoutAnError) {
    // With the fake gone, lookups go to the role's own abilities, which are added here. Ability 12
    // is left out, so skill 3 drops out along with skill 4.
    GameLogic::Substitute<IAbilityManager>(nullptr);
    for (int id : {10, 11}) {
        UserAbility ability;
        ability.Id = static_cast<ConfAbilityEnum>(id);
        ability.Level = 5;
        role_->AddAbility(ability.Id, ability);
    }
    // Cleared after the set-up, so that a line found below can come from building the record
    // alone.
    Platform::EngineLog::ClearRecent();
    Data::TrainData data = Training().InitATrainData(PlayerDuty::BATTER);
    EXPECT_TRUE(Platform::EngineLog::RecentLines().empty()) << Platform::EngineLog::RecentLines().front();
    std::vector<int> skills;
    for (const auto& [id, skill] : data._skillTrainDict)
        skills.push_back(id);
    EXPECT_EQ(skills, (std::vector<int>{1, 2}));
}

TEST_F(TrainManagerTest, AClubListingTheWrongNumberOfPointsIsLoggedByItsShortName) {
    // Three bonuses now stand against the club's two points. B_STR keeps its 2, and B_INS, which
    // has no point of its own, reads 0.
    UseConfigRows<ConfClubPlayerBonus>(
        {BonusRow(Bonus::B_STR, {10}), BonusRow(Bonus::B_ACC, {10}), BonusRow(Bonus::B_INS, {10})});
    Platform::EngineLog::ClearRecent();
    Data::TrainData data = Training().InitATrainData(PlayerDuty::BATTER);
    ASSERT_FALSE(Platform::EngineLog::RecentLines().empty());
    EXPECT_NE(Platform::EngineLog::RecentLines().back().find("club New York"), std::string::npos);
    EXPECT_EQ(data.GetClubPoint(EnumValue(Bonus::B_STR)), 2);
    EXPECT_EQ(data.GetClubPoint(EnumValue(Bonus::B_INS)), 0);
}

TEST_F(TrainManagerTest, BonusPointsStayWithinEightAndOnlyPlacedOnesComeBack) {
    std::vector<Bonus> raised;
    auto handle = ActionManager::Train::AddTrainPoint.Add([&](Bonus id) { raised.push_back(id); });
    EXPECT_FALSE(Training().AllotClubBonus(Bonus::B_STR, -1)) << "none placed";
    // The club's 2 points count towards the limit of eight, so six placed ones fill B_STR and
    // leave 8 - 6 = 2 free.
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(Training().AllotClubBonus(Bonus::B_STR, 1));
    EXPECT_FALSE(Training().AllotClubBonus(Bonus::B_STR, 1)) << "a ninth point";
    EXPECT_FALSE(Training().AllotClubBonus(Bonus::B_SPD, 1)) << "no such bonus";
    EXPECT_FALSE(Training().AllotClubBonus(Bonus::B_ACC, 3)) << "two free points left";
    EXPECT_TRUE(Training().AllotClubBonus(Bonus::B_STR, -1));
    EXPECT_EQ(Training().GetUserAddPoint(Bonus::B_STR), 5);
    EXPECT_EQ(Data().BonusFreePoint, 3);
    // Six points placed and one taken back; the refused calls raise nothing.
    EXPECT_EQ(raised.size(), 7u);
    EXPECT_TRUE(Saved(Data::SaveFiles::Career(7)));
    // The handler refers to the local vector, so it must be gone before the test returns.
    ActionManager::Train::AddTrainPoint.Remove(handle);
}

// B_STR: 10 × 7 days × 3 points = 210 over four abilities, 52 each; ability 99 is not the role's, so
// its 52 go 17 to each of the three. B_ACC: 70 to ability 10.
TEST_F(TrainManagerTest, ClubTrainingSharesABonusOverItsAbilitiesAndSpreadsWhatFindsNoAbility) {
    Training().AllotClubBonus(Bonus::B_STR, 1);
    Round(7);
    EXPECT_EQ(abilities_->exp, (std::map<int, int>{{10, 52 + 70 + 17}, {11, 52 + 17}, {12, 52 + 17}}));
    // The message carries the total before it is divided: 210 + 70 = 280, including what rounding
    // drops.
    EXPECT_EQ(messages_->lines, (std::vector<std::string>{"train 7 280"}));
    // Abilities are reported in the order of the bonuses, so 10 comes twice. The spread share of
    // ability 99 adds no entries.
    EXPECT_EQ(messages_->trainedAbilities, (std::vector<int>{10, 11, 12, 10}));
    // Ability 10 ends at 139 and crosses one hundred; 11 and 12 stop at 69.
    EXPECT_EQ(messages_->levelledAbilities, (std::vector<int>{10}));
}

TEST_F(TrainManagerTest, ClubTrainingGrowsWithTheSkillCoachAndThePrestigeCubed) {
    clubs_->prestigeRatio = 1.5f;  // 3.375
    // The hire takes all of it, yet the coach's 20 percent still counts for the day played below.
    role_->Money = 700;
    ASSERT_EQ(Training().AssignPersonalCoach(4), AssignPersonalCoachError::Success);
    // The share of ability 99 is spread here too: 20 / 3 = 6 for each held ability, so ability 11
    // ends at 26.
    Round(1);
    // B_ACC: 120 × (3.375 × 10) / 100 = 40.5 → 40; B_STR: 120 × (3.375 × 20) / 100 = 81 → 20 each.
    EXPECT_EQ(abilities_->exp[11], 20 + 20 / 3);
}

TEST_F(TrainManagerTest, NoClubTrainingInARolesFirstTwentyDays) {
    // Thirteen days old plus seven makes twenty, which is still within the limit; the next day is
    // the first that trains.
    role_->birthDate = role_->today.AddDays(-13);
    Round(7);  // the twentieth day
    EXPECT_TRUE(abilities_->exp.empty());
    Round(1);
    EXPECT_FALSE(abilities_->exp.empty());
}

TEST_F(TrainManagerTest, ACoachIsRenewedWeeklyAndLeavesPaidForTheDaysLeftWhenMoneyRunsShort) {
    ASSERT_EQ(Training().AssignPersonalCoach(4), AssignPersonalCoachError::Success);
    EXPECT_EQ(role_->Money, 300);
    EXPECT_EQ(Training().AssignPersonalCoach(4), AssignPersonalCoachError::Duplicate);
    role_->Money = 1200;
    Date hired = role_->today;
    Round(7);
    EXPECT_EQ(role_->Money, 500);
    // The renewal takes another 700 from the 1200 and moves the end on by a week, from day 7 to
    // day 14.
    EXPECT_EQ(Data().GetPersonalCoach(PersonalCoachType::SkillCoach)->EndTime, hired.AddDays(14));

    // The 500 left cannot pay another week, so the coach goes. The three days left cost 700 / 7 =
    // 100 each, and 500 - 300 leaves 200.
    int told = 0;
    auto handle = ActionManager::Train::LearnPersonalTrain.Add([&] { ++told; });
    Round(4);  // three days left
    ActionManager::Train::LearnPersonalTrain.Remove(handle);
    EXPECT_EQ(told, 1) << "the screens hear of the dismissal";
    EXPECT_EQ(role_->Money, 200);
    // The place of the coach stays in the record with id 0, so a lookup by type still finds an
    // object.
    EXPECT_EQ(Data().GetPersonalCoach(PersonalCoachType::SkillCoach)->Id, 0);
    EXPECT_EQ(messages_->lines.back(), "skill coach 0");
    EXPECT_EQ(Training().GetWeeklyCost(), 0);
}

TEST_F(TrainManagerTest, AWorkingEnergyCoachGivesEnergyEveryDay) {
    ASSERT_EQ(Training().AssignPersonalCoach(1), AssignPersonalCoachError::Success);
    EXPECT_EQ(Training().AssignPersonalCoach(4), AssignPersonalCoachError::NotEnoughMoney);
    role_->Money = 2000;  // for the renewal after the round
    Round(3);
    // Six energy a day for three days makes 118: the 100 set at the start is no ceiling.
    EXPECT_EQ(role_->energy, 100 + 3 * (4 * 150 / 100));
    EXPECT_TRUE(Training().IsPersonalLearning(1));
    EXPECT_FALSE(Training().IsPersonalLearning(4));
}

// Each refusal is provoked while a later one would also apply where the order matters: a completed
// skill is refused as such even while another trains, and a running training is reported before a
// missing config row.
TEST_F(TrainManagerTest, LearnSkillRefusesInItsOrder) {
    EXPECT_EQ(Training().LearnSkill(9), SkillError::SkillDataNotExist);
    EXPECT_EQ(Training().LearnSkill(3), SkillError::TrainRequireNotMeet);
    EXPECT_EQ(Training().LearnSkill(1), SkillError::Success);
    EXPECT_EQ(Training().LearnSkill(2), SkillError::TrainIsLearning);
    Data().GetSkillTrainData(1)->SetState(SkillTrainSate::COMPLETE);
    ASSERT_EQ(Training().LearnSkill(2), SkillError::Success);
    EXPECT_EQ(Training().LearnSkill(1), SkillError::TrainOnlyOnce) << "completed, while another trains";
    // Skill 5 has a record but no row, which is the way to reach the last check.
    Data().AddSkillTrainData(5, Data::SkillTrainData{5, {}, {}, SkillTrainSate::Init, 0});
    EXPECT_EQ(Training().LearnSkill(5), SkillError::TrainIsLearning);
    Data().GetSkillTrainData(2)->SetState(SkillTrainSate::COMPLETE);
    EXPECT_EQ(Training().LearnSkill(5), SkillError::SkillCfgNotExist);
}

TEST_F(TrainManagerTest, ARequirementTextThatDoesNotParseStartsNothing) {
    // The record made in SetUp still lists skill 1, so the call gets as far as the requirement.
    // The text is treated as unmet, and the state stays Init.
    UseConfigRows<ConfSkillTrain>({Skill(1, 10, "10:x")});
    EXPECT_EQ(Training().LearnSkill(1), SkillError::TrainRequireNotMeet);
    EXPECT_EQ(Training().GetSkillTrainSate(1), SkillTrainSate::Init);
}

TEST_F(TrainManagerTest, ASkillChargesItsEnergyDailyAndCompletesAfterItsEnd) {
    role_->birthDate = role_->today;  // no club training
    ASSERT_EQ(Training().LearnSkill(1), SkillError::Success);
    Round(2);
    EXPECT_EQ(role_->energy, 100 - 2 * 4);
    Round(1);
    // Learned for three days, the skill is still training on the third, which is charged. It
    // completes on the fourth.
    EXPECT_EQ(Training().GetSkillTrainSate(1), SkillTrainSate::TRAINING);
    Round(1);
    EXPECT_EQ(Training().GetSkillTrainSate(1), SkillTrainSate::COMPLETE);
    EXPECT_EQ(role_->energy, 100 - 3 * 4) << "the day of completion is not charged";
    // Three days at 30 give 90, below the hundred a level takes, so the level reads 5 before and
    // after.
    EXPECT_EQ(messages_->lines.back(), "skill 1 5->5 90");
    auto result = Data::DayEventResults::GetActionResult<SkillTrainCompleteResult>(ConfEventTypeEnum::SkillTrainComplete);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->TotalExp, 90);
}

TEST_F(TrainManagerTest, HalvingTakesTheDiamondsSavesThemAndHalvesTheDaysLeft) {
    int price = DecodeUtilExtension::Decode(GameConst::SEASONCD_DIAMOND_MAX);
    EXPECT_EQ(Training().ReduceSkillHalfTime(), SkillHalfTimeError::NoSkillItem);
    // Empty needs leave nothing to meet, and nine days make an odd number to halve.
    UseConfigRows<ConfSkillTrain>({Skill(1, 10, "", 30, 9), Skill(2, 11, "", 30, 1)});
    ASSERT_EQ(Training().LearnSkill(1), SkillError::Success);
    SetDiamonds(price - 1);
    EXPECT_EQ(Training().ReduceSkillHalfTime(), SkillHalfTimeError::NotEnoughDiamond);
    SetDiamonds(2 * price + 5);
    ASSERT_EQ(Training().ReduceSkillHalfTime(), SkillHalfTimeError::Success);
    // 9 / 2 rounds down to 4 days from today.
    EXPECT_EQ(Data().GetSkillTrainData(1)->EndTime, role_->today.AddDays(4));
    EXPECT_EQ(Data().GetSkillTrainData(1)->SpeedUpCount, 1);
    EXPECT_EQ(ReloadedData().GameData->Diamond(), price + 5) << "the account is saved with the career";
}

TEST_F(TrainManagerTest, HalvingTheLastDayEndsTheTrainingToday) {
    UseConfigRows<ConfSkillTrain>({Skill(1, 10, "", 30, 1)});
    ASSERT_EQ(Training().LearnSkill(1), SkillError::Success);
    SetDiamonds(DecodeUtilExtension::Decode(GameConst::SEASONCD_DIAMOND_MAX));
    ASSERT_EQ(Training().ReduceSkillHalfTime(), SkillHalfTimeError::Success);
    // 1 / 2 rounds down to 0 days, so the end falls on today.
    EXPECT_EQ(Data().GetSkillTrainData(1)->EndTime, role_->today);
}

TEST_F(TrainManagerTest, ABonusWithoutAbilitiesTrainsNothing) {
    ConfClubPlayerBonus empty = BonusRow(Bonus::B_STR, {});
    // The list is now absent rather than empty. B_STR is passed over, and B_ACC still gives its 10
    // × 7 × 1 = 70.
    empty.AbilityList.reset();
    UseConfigRows<ConfClubPlayerBonus>({empty, BonusRow(Bonus::B_ACC, {10})});
    Round(7);
    EXPECT_EQ(abilities_->exp, (std::map<int, int>{{10, 70}}));
    // Neither listed ability is held and there is no other to share the leftover, so the count to
    // divide by would be 0. The experience must stay as it was, and the log must tell of it.
    abilities_->levels.clear();
    UseConfigRows<ConfClubPlayerBonus>({BonusRow(Bonus::B_STR, {10, 11})});
    Platform::EngineLog::ClearRecent();
    Round(7);  // a role without abilities: the leftover has nowhere to go
    EXPECT_EQ(abilities_->exp, (std::map<int, int>{{10, 70}}));
    ASSERT_FALSE(Platform::EngineLog::RecentLines().empty());
    EXPECT_NE(Platform::EngineLog::RecentLines().back().find("rows 2001, 2001"), std::string::npos);
}

}  // namespace
}  // namespace Pellagon
