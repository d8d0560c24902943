/*
 * Checks the role records kept per career: the summary, season statistics, ability levels,
 * contracts, training and the results of a day. The fixture registers one summary and one role
 * with the data manager, and the date-based checks on the summary then read the role's today, so a
 * test moves time by assigning that field. Config tables are replaced inside the tests that need
 * them, before the records that look up rows are used. Several tests also encode a record and
 * decode a full or cut copy, to pin down which values a shorter save falls back to.
 */
#include <gtest/gtest.h>
#include <msgpack.hpp>

#include "StateTestSupport.h"
#include "foundation/config/records/ConfAbilityLevel.h"
#include "foundation/config/records/ConfContract.h"
#include "foundation/config/records/ConfPersonalGoal.h"
#include "foundation/config/records/ConfPersonalTrian.h"
#include "state/DraftPlayer.h"
#include "state/FastLink.h"
#include "state/RoleMiniData.h"
#include "state/SaveCodec.h"
#include "state/SaveFiles.h"

namespace Pellagon {
namespace {

using namespace Data;

// The base SetUp has to run first, and AddRoleData has to come before any summary call that
// depends on the current role. The last day of 2025 is chosen so that a step of one day also
// changes the season year.
class RoleRecordsTest : public Testing::SaveFolderTest {
protected:
    void SetUp() override {
        SaveFolderTest::SetUp();
        Manager().AddRoleData(summary_, role_);
        role_->SetRoleId(1);
        role_->today = Date(2025, 12, 31);
    }

    std::shared_ptr<RoleMiniData> summary_ = std::make_shared<RoleMiniData>();
    std::shared_ptr<RoleData> role_ = std::make_shared<RoleData>();
};

// The saved layout has 34 positions, and an empty record still writes each of them, with nil where
// there is no value. Moving a key would make existing saves load into the wrong fields, so the nil
// positions are checked one by one.
TEST_F(RoleRecordsTest, SummaryLayoutAndShortFiles) {
    msgpack::object_handle handle = Save::ParseFirstValue(Save::Encode(RoleMiniData{}));
    const auto& keys = handle.get().via.array;
    ASSERT_EQ(keys.size, 34u);
    for (std::uint32_t i = 0; i < keys.size; ++i) {
        bool nil = keys.ptr[i].type == msgpack::type::NIL;
        bool shouldBeNil = i == 1 || i == 13 || i == 16 || (i >= 20 && i <= 32);  // no name, no injury end
        EXPECT_EQ(nil, shouldBeNil) << "key " << i;
    }
    EXPECT_EQ(keys.ptr[5].as<int>(), -1);
    EXPECT_EQ(keys.ptr[10].as<int>(), 1001);

    summary_->AddFans(100);
    summary_->SetInjuryed(Date(2026, 1, 5));
    RoleMiniData back = Save::Decode<RoleMiniData>(Save::Encode(*summary_));
    EXPECT_EQ(back.Fans, 100);
    EXPECT_EQ(back.InjuringEndTime, Date(2026, 1, 5));

    // Builds a shorter save by copying the first 20 keys of the empty record. Decoding must accept
    // it and leave the fields behind the missing keys at their defaults.
    Save::SaveBuffer buffer;
    Save::Writer w(buffer);
    w.pack_array(20);
    for (std::uint32_t i = 0; i < 20; ++i)
        w.pack(handle.get().via.array.ptr[i]);
    RoleMiniData twenty = Save::Decode<RoleMiniData>(std::string_view(buffer.data(), buffer.size()));
    EXPECT_EQ(twenty.Fans, 0);
    EXPECT_EQ(twenty.position, -1);
}

// The Injured flag alone is not enough: IsInjured also needs an end date later than today. With an
// end of 1 January 2026 the role is injured on 31 December and fit on 1 January itself. Recovery
// clears both the flag and the date.
TEST_F(RoleRecordsTest, InjuryEndsOnItsEndDate) {
    summary_->Injured = true;
    EXPECT_FALSE(summary_->IsInjured());  // no end date
    summary_->SetInjuryed(Date(2026, 1, 1));
    EXPECT_TRUE(summary_->IsInjured());
    role_->today = Date(2026, 1, 1);
    EXPECT_FALSE(summary_->IsInjured());
    summary_->SetInjuryedRecover();
    EXPECT_FALSE(summary_->Injured);
    EXPECT_FALSE(summary_->InjuringEndTime.has_value());
}

// The year comes from the role's today at the moment of the call, so 2 hits land in 2025 and the
// next 3 in 2026, and the count over the seasons is 5.
TEST_F(RoleRecordsTest, SeasonStatisticsGoToTheYearOfToday) {
    summary_->AddSeasonStatData(ConfRoleStatEnum::B_HITS, 2);
    role_->today = Date(2026, 1, 1);
    summary_->AddSeasonStatData(ConfRoleStatEnum::B_HITS, 3);
    summary_->AddSeasonStatData(ConfRoleStatEnum::B_HR, 1);
    summary_->AddSeasonStatData(ConfRoleStatEnum::G_GAMEPLAY, 1);
    EXPECT_EQ(summary_->GetStatData(2025).BH(), 2);
    EXPECT_EQ(summary_->GetStatData(2026).BH(), 3);
    EXPECT_EQ(summary_->GetStatData(2026).HR(), 1);
    EXPECT_EQ(summary_->GetAllStatCount(ConfRoleStatEnum::B_HITS), 5);
    EXPECT_EQ(summary_->GetGamePlayed(2026), 1);
    EXPECT_EQ(summary_->GetGamePlayed(2024), 0);
    EXPECT_EQ(summary_->GetStatData(2030).BH(), 0);
    // Asking for 2024 and 2030 gave zeros without creating entries, so the two written years are
    // still the whole table.
    EXPECT_EQ(summary_->_seasonStatData.size(), 2u);

    // Changing club through the summary also resets the streak held on the role, so the two
    // records have to be linked by the manager.
    role_->ClubStreak = 4;
    summary_->SetClubId(302, Date(2026, 1, 1));
    EXPECT_EQ(role_->ClubStreak, 0);
}

TEST_F(RoleRecordsTest, DerivedPitchingAndBattingFigures) {
    // With no outs and no at-bats the divisors are zero, and the figures must come out as 0 rather
    // than infinity or NaN.
    RoleStatData season;
    EXPECT_EQ(season.WHIP(), 0);
    EXPECT_EQ(season.Era(), 0);
    EXPECT_EQ(season.AVG(), 0);
    season.AddData(ConfRoleStatEnum::P_BB, 3);
    season.AddData(ConfRoleStatEnum::P_HITTED, 5);
    season.AddData(ConfRoleStatEnum::P_PC, 90);
    // Outs are thirds of an inning: 18 outs are 6 innings. WHIP is then (3 + 5) / 6, and the
    // earned run average is 2 * 9 / 6 = 3.
    season.AddData(ConfRoleStatEnum::P_OUTS, 18);
    season.AddData(ConfRoleStatEnum::P_ER, 2);
    season.AddData(ConfRoleStatEnum::B_HITS, 3);
    season.AddData(ConfRoleStatEnum::B_AB, 12);
    EXPECT_FLOAT_EQ(season.WHIP(), 8.0f / 6.0f);  // per inning pitched, not per pitch
    EXPECT_FLOAT_EQ(season.Era(), 3.0f);
    EXPECT_FLOAT_EQ(season.AVG(), 0.25f);
    EXPECT_FLOAT_EQ(season.OBP(), 0.325f);
}

TEST_F(RoleRecordsTest, BestGameRecordKeepsNoPitchingGameInAShortFile) {
    PeakMatchData peak;
    peak.SetMyPeakPitcherData(1, 2.0f, 3, 4, 5);
    std::string bytes = Save::Encode(peak);
    msgpack::object_handle handle = Save::ParseFirstValue(bytes);
    Save::SaveBuffer buffer;
    Save::Writer w(buffer);
    // Thirteen keys reach far enough to keep P_BB at 4, while P_ER falls back to -1, which stands
    // apart from a real game with 0 earned runs.
    w.pack_array(13);
    for (std::uint32_t i = 0; i < 13; ++i)
        w.pack(handle.get().via.array.ptr[i]);
    PeakMatchData cut = Save::Decode<PeakMatchData>(std::string_view(buffer.data(), buffer.size()));
    EXPECT_EQ(cut.P_ER, -1);
    EXPECT_EQ(cut.P_BB, 4);
}

// A level is reached when the experience exceeds its TotalExp, not when it equals it. So 100 is
// still level 1 with a full bar, while 150 is level 2 with 150 - 100 = 50 of the 200 needed for
// level 3. At the top level nothing is left to earn, so the next amount is 0 and the bar is full.
// Zero experience is below even level 1.
TEST_F(RoleRecordsTest, AbilityLevelsFollowTheLevelTable) {
    auto level = [](int id, int lv, int total, int upgrade) {
        ConfAbilityLevel row;
        row.Id = id, row.Level = lv, row.TotalExp = total, row.UpgradeExp = upgrade;
        return row;
    };
    Testing::UseConfigRows<ConfAbilityLevel>({level(1, 1, 0, 0), level(2, 2, 100, 100), level(3, 3, 300, 200)});
    struct Case {
        int exp, level, now, next;
        bool max;
        float fill;
    };
    for (auto c : {Case{1, 1, 1, 100, false, 0.01f}, Case{100, 1, 100, 100, false, 1}, Case{150, 2, 50, 200, false, 0.25f},
                   Case{301, 3, 1, 0, true, 1}, Case{0, 0, 0, 0, false, 0}}) {
        UserAbility a(ConfAbilityEnum{1}, c.exp);
        EXPECT_EQ(a.Level, c.level) << c.exp;
        EXPECT_EQ(a.NowLevelExp, c.now) << c.exp;
        EXPECT_EQ(a.NextLevelExp, c.next) << c.exp;
        EXPECT_EQ(a.IsMaxLevel, c.max) << c.exp;
        EXPECT_FLOAT_EQ(a.FillAmount(), c.fill) << c.exp;
    }
    // Create takes a level and gives the least experience that counts as that level, one above its
    // TotalExp of 0. A level without a row is refused by an exception.
    EXPECT_EQ(UserAbility::Create(ConfAbilityEnum{1}, 1).CurExp, 1);
    EXPECT_THROW(UserAbility::Create(ConfAbilityEnum{1}, 9), std::invalid_argument);
    UserAbility hundred(ConfAbilityEnum{1}, 100);
    // 100 + 200 = 300 only equals the total of level 3, so the ability rises from level 1 to level
    // 2, and the result is 1.
    EXPECT_EQ(hundred.AddExp(200), 1);

    // Two saved keys: the level is computed; six keys: the stored fields stand.
    EXPECT_EQ(Save::Decode<UserAbility>(std::string("\x92\x01\xcc\x96", 4)).Level, 2);
    // Experience of 150 would compute to level 2, so reading back 7 proves that the stored level
    // was not recalculated.
    UserAbility stored(ConfAbilityEnum{1}, 150);
    stored.Level = 7;
    EXPECT_EQ(Save::Decode<UserAbility>(Save::Encode(stored)).Level, 7);
}

TEST_F(RoleRecordsTest, ContractSalaryAndRenewal) {
    ContractData contract;
    // Halves go to the even neighbour: 25 becomes 27.5 and then 28, while 15 becomes 16.5 and then
    // 16.
    for (auto [from, want] : {std::pair{1000, 1100}, std::pair{25, 28}, std::pair{15, 16}}) {
        contract.SetSalary(from);
        contract.AddSalaryPercent(0.1f);
        EXPECT_EQ(contract.weeklySalary, want) << from;
    }

    ConfContract term;
    term.Id = 4;
    term.TermDays = 365;
    Testing::UseConfigRows<ConfContract>({term});
    ConfPersonalGoal goal;
    goal.Id = 11;
    goal.Target = 3;
    Testing::UseConfigRows<ConfPersonalGoal>({goal});

    ContractData old;
    // The length passed here, 200 days from 1 March, sets the end date; the row's 365 days are not
    // used for a new contract. The last argument gives 7 days to agree.
    old.NewContract(4, 301, ContractTypeEnum::FirstContract, ContractState::RUNNING, Date(2025, 3, 1), 200,
                    {{11, 2}, {12, 0}}, 500, 7);
    EXPECT_EQ(old.EndDate, Date(2025, 9, 17));
    EXPECT_EQ(old.AgreeExpireDate, Date(2025, 3, 8));
    // Goal 11 starts at 2 of the 3 its row asks for, so one more step makes it claimable. Once
    // claimed it can't be claimed again.
    EXPECT_FALSE(old.CanClaim(11));
    old.AddGoalProgress(11, 1);
    EXPECT_TRUE(old.CanClaim(11));
    // Progress for a goal the contract doesn't hold is logged as one error line and does not
    // throw.
    old.AddGoalProgress(99, 1);
    EXPECT_EQ(ErrorLines(), 1);
    old.ClaimGoal(11, 1234);
    EXPECT_FALSE(old.CanClaim(11));
    EXPECT_FALSE(old.CanClaim(12));  // its row is missing
    EXPECT_EQ(old.GoalAt(1), 12);
    EXPECT_THROW(old.GoalAt(2), std::out_of_range);

    ContractData renewed;
    // Renewal adds the config row's 365 days to the old end date, not to today, so no remaining
    // days are lost. Creation date, goal progress and claims carry over.
    renewed.RenewContract(old, 800);
    EXPECT_EQ(renewed.EndDate, Date(2026, 9, 17));
    EXPECT_EQ(renewed.CreateDate, old.CreateDate);
    EXPECT_EQ(renewed.GetGoalProgressById(11), 3);
    EXPECT_TRUE(renewed.IsGoalClaimed(11));
    EXPECT_EQ(renewed.Type, ContractTypeEnum::RenewContract);
    EXPECT_EQ(renewed.State, ContractState::RUNNING);
    EXPECT_TRUE(std::filesystem::exists(RecordUtil::MakeFileDirPath(StateTexts::RecordDir, SaveFiles::Career(1))));
    // No row has id 5, so there is no term to add and the renewal throws.
    old.CfgId = 5;
    EXPECT_THROW(renewed.RenewContract(old, 800), std::runtime_error);
}

TEST_F(RoleRecordsTest, TrainingCoachesAndBonuses) {
    ConfPersonalTrian energy, skill;
    energy.Id = 1, energy.BaseAp = 15, energy.Ratio = 10;
    skill.Id = 2, skill.BaseAp = 15, skill.Ratio = 10;
    Testing::UseConfigRows<ConfPersonalTrian>({energy, skill});

    TrainData train;
    // The limit on free points is 8: seven is below it and one more reaches it.
    train.SetBonusFreePoint(7);
    EXPECT_FALSE(train.IsFreePointMax());
    train.AddBonusFreePoint(1);
    EXPECT_TRUE(train.IsFreePointMax());

    train.NewPersonalCoach(PersonalCoachType::EnergyCoach);
    train.NewPersonalCoach(PersonalCoachType::SkillCoach);
    EXPECT_EQ(train.GetPersonalTrainHp(PersonalCoachType::EnergyCoach), 0);  // id 0 never works
    train.GetPersonalCoach(PersonalCoachType::EnergyCoach)->SetId(1);
    // A coach still works on the end date itself and stops the day after, unlike an injury, which
    // is over on its end date. The energy coach gives HP, the skill coach a rate, and asking the
    // skill coach for HP gives 0.
    train.GetPersonalCoach(PersonalCoachType::EnergyCoach)->SetEndTime(role_->today);
    train.GetPersonalCoach(PersonalCoachType::SkillCoach)->SetId(2);
    train.GetPersonalCoach(PersonalCoachType::SkillCoach)->SetEndTime(role_->today);
    EXPECT_EQ(train.GetPersonalTrainHp(PersonalCoachType::EnergyCoach), 16);
    EXPECT_EQ(train.GetPersonalTrainHp(PersonalCoachType::SkillCoach), 0);
    EXPECT_EQ(train.GetPersonalTrainRate(PersonalCoachType::SkillCoach), 10);
    role_->today = role_->today.Tomorrow();
    EXPECT_EQ(train.GetPersonalTrainRate(PersonalCoachType::SkillCoach), 0);

    // Adding to a club without an entry does nothing; SetBonusClubPoint is what creates it. The
    // total sums club and user points, 3 + 2 = 5, and a reset zeroes the points but keeps the
    // entry.
    train.AddBonusClubPoint(5, 3);
    EXPECT_EQ(train.GetBonusData(5), nullptr);
    train.SetBonusClubPoint(5, 3);
    train.GetBonusData(5)->AddUserPoint(2);
    EXPECT_EQ(train.GetTotalBonusPoint(), 5);
    train.ResetBonusPoints();
    EXPECT_EQ(train.GetTotalBonusPoint(), 0);
    EXPECT_EQ(train.BonusList().size(), 1u);

    SkillTrainData a, b;
    a.Id = 1, a.State = SkillTrainSate::COMPLETE;
    b.Id = 2, b.State = SkillTrainSate::COMPLETE;
    train.AddSkillTrainData(1, a);
    train.AddSkillTrainData(2, b);
    // Key 1 is taken, so this second add is ignored. Otherwise the training skill found below
    // would have Id 2.
    train.AddSkillTrainData(1, b);
    EXPECT_EQ(train.GetLastCompleteSkill()->Id, 2);
    train.ChangeSkillState(1, SkillTrainSate::TRAINING);
    EXPECT_EQ(train.GetTrainingSkill()->Id, 1);
    train.ChangeSkillState(9, SkillTrainSate::TRAINING);
    EXPECT_EQ(ErrorLines(), 1);

    TrainData back = Save::Decode<TrainData>(Save::Encode(train));
    EXPECT_EQ(back.GetSkillTrainData(1)->State, SkillTrainSate::TRAINING);
    EXPECT_EQ(back.GetPersonalCoach(PersonalCoachType::EnergyCoach)->Id, 1);
}

TEST_F(RoleRecordsTest, SmallRecordsAndRoundResults) {
    // Signing up discards an earlier draft order, which returns to -1.
    DraftData draft;
    draft.SetDraftOrder(3);
    draft.SignUp(Date(2025, 7, 1), Date(2025, 7, 10));
    EXPECT_EQ(draft.DraftOrder, -1);
    EXPECT_TRUE(draft.IsSignUp);
    DraftPlayer entry;
    entry.InitData("Ann", ConfTeamEnum::N_ALA, 19, false, 4);
    EXPECT_EQ(entry.UserDraftOrder, -1);

    CheerleaderData cheer;
    cheer.SetCheerId(20);
    EXPECT_EQ(cheer.AddRate, 20);
    // Rounds left never show as negative here: after -3 and one more step down the count is 0.
    cheer.SetLeftRounds(-3);
    cheer.SubRound();
    EXPECT_EQ(cheer.LeftRounds, 0);

    HonorData honors;
    honors.AddHonor(ConfHonorEnum::MATCH_MVP);
    honors.AddHonor(ConfHonorEnum::MATCH_MVP);
    EXPECT_EQ(honors.GetHonorCount(ConfHonorEnum::MATCH_MVP), 2);
    EXPECT_EQ(honors.GetAllHonors().size(), 1u);

    AchievementData achv;
    achv.ClaimAchvPoint(4);
    achv.ClaimAchvPoint(4);
    EXPECT_EQ(achv.GetAllClaimedAchvIds(), std::vector<int>{4});

    // SafeAdd stamps the event with the current day, here 2 after two AddDay calls. A battle sets
    // HasBattle, but its own Pause is not passed on to the results, whereas that of a text event
    // is.
    DayEventResults results;
    results.AddDay();
    results.AddDay();
    auto battle = std::make_shared<EventResult>(ConfEventTypeEnum::BattleEvent);
    battle->Pause = true;
    results.SafeAdd(battle);
    EXPECT_EQ(battle->Day, 2);
    EXPECT_TRUE(results.HasBattle);
    EXPECT_FALSE(results.Pause);
    auto text = std::make_shared<EventResult>(ConfEventTypeEnum::TextEvent);
    text->Pause = true;
    results.SafeAdd(text);
    EXPECT_TRUE(results.Pause);
    // Pushing the same event into another type's list must not raise the total, which stays at the
    // battle and the text.
    results.GetEvents(ConfEventTypeEnum::LeagueStart)->push_back(text);
    EXPECT_EQ(results.GetAllEvents().size(), 2u);
    results.Reset();
    EXPECT_TRUE(results.GetAllEvents().empty());
    EXPECT_FALSE(results.HasBattle || results.Pause);

    // GetActionResult is static and looks in the manager's current results, so they have to be
    // placed there first. It returns the very object added, or null if that type has no event.
    Manager().DayEventResult = std::make_shared<DayEventResults>();
    Manager().DayEventResult->SafeAdd(battle);
    EXPECT_EQ(DayEventResults::GetActionResult<EventResult>(ConfEventTypeEnum::BattleEvent), battle);
    EXPECT_EQ(DayEventResults::GetActionResult<EventResult>(ConfEventTypeEnum::TextEvent), nullptr);
}

}  // namespace
}  // namespace Pellagon
