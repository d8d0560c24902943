// The training tab: halving a course's days, its entrance and the talent rows.
#include "TrainScreensFixture.h"

namespace Pellagon::Testing {
namespace {

// A course ending tomorrow, on the game's training manager.
class TrainTabTest : public TrainScreensTest {
protected:
    // The course is entered under id 7 twice, as a config row and as the role's running course,
    // and it has one day left. The bonus and personal-training tables are emptied, so a test that
    // needs talent rows adds its own.
    void SetUp() override {
        TrainScreensTest::SetUp();
        ConfSkillTrain course;
        course.Id = 7, course._name = "Drill", course.Icon = "gym", course.TrainTime = 3, course.Ability = 1, course.Type = 2;
        UseConfigRows<ConfSkillTrain>({course});
        UseConfigRows<ConfClubPlayerBonus>({});
        UseConfigRows<ConfPersonalTrian>({});
        Data::SkillTrainData running;
        running.Id = 7;
        running.SetState(Data::SkillTrainSate::TRAINING);
        running.SetBeginTime(role_->today);
        running.SetEndTime(role_->today.AddDays(1));
        role_->TrainData.AddSkillTrainData(7, running);
        // One halving costs 200, so 500 would also cover a second one; a double charge would show
        // as 100 instead of 300.
        SetDiamonds(500);
    }
    // The frame after the show lets the tab start before a test reads it. Showing again gives the
    // same tab object, so references taken from an earlier call stay usable.
    TrainUI& ShowTab() {
        controller_.ShowPanel<TrainUI>();
        engine_.Frame();
        return *controller_.GetPanel<TrainUI>();
    }
    // Null stands both for a dialog that was never made and for one that is hidden, so a test can
    // check for "no question asked" in one comparison.
    const Platform::UI::Text* Confirmation() const {
        const Platform::GameObject* text = driver_.Find("SecondaryConfirmUI/Panel/contentText");
        return text != nullptr && text->ActiveInHierarchy() ? text->GetComponent<Platform::UI::Text>() : nullptr;
    }
};

TEST_F(TrainTabTest, AHalvingOfOneDayOffersNoDaysTakesTheDiamondsOnceAndHidesItsButton) {
    TrainUI& tab = ShowTab();
    EXPECT_FALSE(tab.specialTrain->interactable);
    ASSERT_TRUE(tab.speedUpBtn->Object().ActiveInHierarchy());
    Press(*tab.speedUpBtn);
    const Platform::UI::Text* content = Confirmation();
    ASSERT_NE(content, nullptr);
    // The expected text is built from the same localized pattern, filled with the price 200 and
    // then the day figure "0" for a one-day course.
    EXPECT_EQ(content->GetText(), Utility::SafeFormat(UIUtil::Local(TrainScreenTexts::KeySpeedUpContent), 200, "0"));
    Press(*driver_.Find("SecondaryConfirmUI/Panel/confirmBtn")->GetComponent<Platform::UI::Button>());
    const Data::SkillTrainData& course = *role_->TrainData.GetSkillTrainData(7);
    EXPECT_EQ(course.EndTime, role_->today);
    EXPECT_EQ(course.SpeedUpCount, 1);
    // The balance is stored encoded and must be decoded before comparing: 500 - 200 = 300.
    EXPECT_EQ(DecodeUtilExtension::Decode(Account().diamondEncode), 300);
    EXPECT_FALSE(tab.speedUpBtn->Object().ActiveInHierarchy());
    tab.OnClickSpecialTrainSpeedUpBtn();  // a second halving meets the count
    // A dialog opened by the call above would be up after this frame, so the null below means it
    // was refused.
    engine_.Frame();
    EXPECT_EQ(Confirmation(), nullptr);
}

// Each showing starts the entrance from its first pose: the block faded, the pop-ins and the coach
// slots at nothing, and after a second everything stands where the layout put it.
TEST_F(TrainTabTest, TheEntranceRunsEachTimeTheTabShowsAndEndsOnTheLaidOutTab) {
    // The second pass is the real check: after the first, everything stands at full size and
    // alpha, so an entrance that ran just once would fail the "less than half" tests.
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        TrainUI& tab = ShowTab();
        Platform::GameObject& normal = *tab.leftpPointText->Object().Parent();
        PersonalTrainItem& slot = *tab.personalTrain_2;
        // ShowTab has already run a frame, so the poses are tested as below half and not as
        // exactly zero.
        EXPECT_LT(Extensions::GetAlpha(normal), 0.5f);
        EXPECT_LT(Platform::UI::RectOf(tab.sepcialTrainIconBg->Object()).LocalScale().x, 0.5f);
        EXPECT_LT(Platform::UI::RectOf(slot.Object()).LocalScale().x, 0.5f);
        EXPECT_EQ(slot.views->alpha, 0);
        driver_.Advance(1.2);
        EXPECT_EQ(Extensions::GetAlpha(normal), 1);
        EXPECT_FLOAT_EQ(Platform::UI::RectOf(normal).AnchoredPosition().y, tab.showAnim->prestigePosY);
        EXPECT_FLOAT_EQ(Platform::UI::RectOf(tab.sepcialTrainIconBg->Object()).LocalScale().x, 1);
        EXPECT_FLOAT_EQ(Platform::UI::RectOf(slot.Object()).LocalScale().x, 1);
        EXPECT_EQ(slot.views->alpha, 1);
        controller_.HidePanel<TrainUI>();
        engine_.Frame();
    }
}

TEST_F(TrainTabTest, ACourseEndingTodayOffersNoHalving) {
    // With the end moved to today there are no days left to halve. No halving has been made yet,
    // so the refusal comes from the dates and not from the count.
    role_->TrainData.GetSkillTrainData(7)->SetEndTime(role_->today);
    TrainUI& tab = ShowTab();
    tab.OnClickSpecialTrainSpeedUpBtn();
    engine_.Frame();
    EXPECT_EQ(Confirmation(), nullptr);
    EXPECT_EQ(DecodeUtilExtension::Decode(Account().diamondEncode), 500);
}

ConfClubPlayerBonus Bonus(int id) {
    ConfClubPlayerBonus bonus;
    bonus.Id = id, bonus._name = "Bonus", bonus.Duty = EnumValue(PlayerDuty::BATTER);
    return bonus;
}

// The last free point placed greys every other row's add at once; taking it back frees them.
TEST_F(TrainTabTest, TalentRowsFollowTheSharedPoolAndAFullBonusRefusesMore) {
    summary_->duty = EnumValue(PlayerDuty::BATTER);
    UseConfigRows<ConfClubPlayerBonus>({Bonus(2001), Bonus(2002)});
    // Seven points plus the single free one make 8, the number at which this row counts as full at
    // the end of the test.
    role_->TrainData.SetBonusClubPoint(2001, 7);
    role_->TrainData.SetBonusClubPoint(2002, 0);
    role_->TrainData.SetBonusFreePoint(1);
    TrainUI& tab = ShowTab();
    TalentAddPointItem& full = *tab.talentAddPointItems[0];
    TalentAddPointItem& other = *tab.talentAddPointItems[1];
    // The seven points are already saved; subtracting takes back just what was added on the tab,
    // so it starts out grey.
    EXPECT_TRUE(full.subtractGaryBtn->Object().ActiveSelf());
    Press(*full.addBtn);
    EXPECT_EQ(tab.leftpPointText->GetText(), "0");
    EXPECT_EQ(full.yellowPoint, 1);
    EXPECT_TRUE(full.addGaryBtn->Object().ActiveSelf());
    EXPECT_TRUE(full.subtractBtn->Object().ActiveSelf());
    // This row holds no points, so its grey add button can come only from the empty shared pool.
    EXPECT_TRUE(other.addGaryBtn->Object().ActiveSelf());
    EXPECT_FALSE(other.addBtn->Object().ActiveSelf());
    Press(*full.subtractBtn);
    EXPECT_EQ(tab.leftpPointText->GetText(), "1");
    EXPECT_TRUE(other.addBtn->Object().ActiveSelf());
    EXPECT_EQ(role_->TrainData.GetUserAddPoint(2001), 0);
    // The saved points now fill the row while the pool still holds one, which separates "row full"
    // from "pool empty".
    role_->TrainData.SetBonusClubPoint(2001, 8);
    ShowTab();
    EXPECT_TRUE(full.addGaryBtn->Object().ActiveSelf());  // full, though a point is free
    EXPECT_TRUE(other.addBtn->Object().ActiveSelf());
}

}  // namespace
}  // namespace Pellagon::Testing
