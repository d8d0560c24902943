// The special course list and the end of a course.
#include "TrainScreensFixture.h"

namespace Pellagon::Testing {
namespace {

// Two batter courses (one by video) and a pitcher's, all open to the role.
class CourseListTest : public TrainScreensTest {
protected:
    // Courses 1 and 2 carry type 2, the batter's, and course 3 carries type 1, so a batter's list
    // has two rows. The message tables stay empty here; the reminder test fills them itself.
    void SetUp() override {
        TrainScreensTest::SetUp();
        summary_->duty = EnumValue(PlayerDuty::BATTER);
        UseConfigRows<ConfSkillTrain>({Course(1, 0, 2), Course(2, 1, 2), Course(3, 0, 1)});
        UseConfigRows<ConfMainMsgType>({});
        UseConfigRows<ConfMainMsg>({});
        ConfAbility contact;
        contact.Id = 1, contact._name = "Contact";
        UseConfigRows<ConfAbility>({contact});
        // Each course needs a record in the role's training data, since its state is kept there. A
        // new record is in Init.
        for (int id : {1, 2, 3})
            role_->TrainData.AddSkillTrainData(id, Record(id));
    }
    static ConfSkillTrain Course(int id, int needAd, int duty) {
        ConfSkillTrain course;
        // Requires holds "ability:level" pairs. "1:1" asks for level 1 in ability 1, which the
        // fixture's ability book meets exactly.
        course.Id = id, course._name = "Drill", course.Icon = "gym", course.TrainTime = 3, course.Requires = "1:1",
        course.NeedAd = needAd, course.Ability = 1, course.Type = duty;
        return course;
    }
    static Data::SkillTrainData Record(int id) {
        Data::SkillTrainData record;
        record.Id = id;
        return record;
    }
    // The rows are collected anew on each call, after a frame that lets the panel build its list.
    // Pointers from an earlier call should not be taken for the current order.
    std::vector<TrainCourseItem*> ShowList() {
        controller_.ShowPanel<TrainCourseUI>();
        engine_.Frame();
        return controller_.GetPanel<TrainCourseUI>()->trainSpecialListView->Object().GetComponentsInChildren<TrainCourseItem>();
    }
    // Stands in for the ad port while the fixture lives. It keeps each request with its reward
    // callback, so a test decides when, or whether, the reward arrives.
    ScopedFill<FakeRewardAds> ads_{UIPorts::RewardAds};
};

TEST_F(CourseListTest, OnlyTheDutysCoursesShowAndAVideoCourseStartsOnlyOnItsReward) {
    std::vector<TrainCourseItem*> rows = ShowList();
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_EQ(rows[0]->conf->Id, 1);
    EXPECT_TRUE(rows[0]->trainBtn->Object().ActiveSelf());
    EXPECT_FALSE(rows[0]->videoBtn->Object().ActiveSelf());
    EXPECT_TRUE(rows[1]->videoBtn->Object().ActiveSelf());
    EXPECT_FALSE(rows[1]->trainBtn->Object().ActiveSelf());
    EXPECT_FALSE(rows[1]->videoTrainGrayBtn->Object().ActiveSelf());

    // The press only asks for a video. The course's state changes in the reward callback, which
    // the test runs by hand further down.
    Press(*rows[1]->videoBtn);
    ASSERT_EQ(ads_->requests, std::vector<VideoAdPlacement>{VideoAdPlacement::TRAIN_SPECIAL});
    EXPECT_EQ(role_->TrainData.GetSkillTrainData(2)->State, Data::SkillTrainSate::Init);  // no reward, no start
    int redrawn = 0;
    const auto handle = ActionManager::Train::LearnSpecialTrain.Add([&] { ++redrawn; });
    ads_->rewards.front()();
    engine_.Frame();
    // The event is static and outlives the test, while the handler captures a local counter, so it
    // has to be removed before the test returns.
    ActionManager::Train::LearnSpecialTrain.Remove(handle);
    EXPECT_EQ(role_->TrainData.GetSkillTrainData(2)->State, Data::SkillTrainSate::TRAINING);
    EXPECT_FALSE(IsOpen("TrainCourseUI"));
    EXPECT_EQ(redrawn, 1);

    rows = ShowList();
    // Finds a row by its course and not by position, because a running course may change the
    // order. Use it only for ids 1 and 2, the courses this list shows.
    auto row = [&rows](int course) {
        return *std::find_if(rows.begin(), rows.end(), [course](const TrainCourseItem* r) { return r->conf->Id == course; });
    };
    EXPECT_TRUE(row(2)->trainning->ActiveSelf());
    EXPECT_FALSE(row(2)->desc->Object().ActiveSelf());
    Press(*row(1)->trainBtn);  // another course runs: refused, the list stays
    EXPECT_TRUE(IsOpen("TrainCourseUI"));
    EXPECT_EQ(role_->TrainData.GetSkillTrainData(1)->State, Data::SkillTrainSate::Init);
}

// The reminder comes last, after the tab and the red dots have heard of the start.
TEST_F(CourseListTest, AStartClosesTheListTellsTheTabThenTheRedDotsThenAddsTheStartReminder) {
    ConfMainMsgType kind;
    kind.Id = EnumValue(ConfMainMsgTypeEnum::MSG_TRAIN_SKILL), kind.ExpireDays = 3;
    UseConfigRows<ConfMainMsgType>({kind});
    ConfMainMsg started;
    started.Id = 1, started.MsgType = EnumToString(ConfMainMsgTypeEnum::MSG_TRAIN_SKILL), started.CompareType = "EQ",
    started.TrigValue = 0, started._content = "{name} {time}";
    // The content's placeholders take the course's name and training time: "Drill" and 3 give
    // "Drill 3".
    UseConfigRows<ConfMainMsg>({started});
    std::vector<std::string> heard;
    // Each entry notes how many messages the role had at that moment. Zero in both entries proves
    // that the reminder was added after both events.
    auto note = [&](const char* what) { heard.push_back(fmt::format("{} with {} messages", what, role_->AllMessage().size())); };
    const auto learn = ActionManager::Train::LearnSpecialTrain.Add([&] { note("tab"); });
    const auto dots = ActionManager::Common::RefreshRedDot.Add([&] { note("dots"); });
    // The front row is course 1, which starts without a video. The reference is used again after
    // the list has closed, for the second tap.
    TrainCourseItem& row = *ShowList().front();
    Press(*row.trainBtn);
    // Both handlers go before the first ASSERT, which may leave the test early and would otherwise
    // leave them holding dead locals.
    ActionManager::Train::LearnSpecialTrain.Remove(learn);
    ActionManager::Common::RefreshRedDot.Remove(dots);

    EXPECT_FALSE(IsOpen("TrainCourseUI"));
    EXPECT_EQ(heard, (std::vector<std::string>{"tab with 0 messages", "dots with 0 messages"}));
    ASSERT_EQ(role_->AllMessage().size(), 1u);
    const MessageBase& reminder = *role_->AllMessage().front();
    EXPECT_EQ(EnumValue(reminder.MsgType), 1012);
    EXPECT_EQ(reminder.Message, "Drill 3");
    Press(*row.trainBtn);  // a second tap: the course runs, nothing more is added
    EXPECT_EQ(role_->AllMessage().size(), 1u);
}

// Most tests here run on a fake training manager and hand the finish screen its record directly,
// so no course has to be trained first. What they watch is chain_->steps: however the screens
// close, the chain of popups must move exactly once.
class FinishTest : public TrainScreensTest {
protected:
    void SetUp() override {
        TrainScreensTest::SetUp();
        ConfSkillTrain course;
        course.Id = 7, course._name = "Drill", course.Icon = "gym", course.ExpBase = 30, course.TrainTime = 3, course.Ability = 1,
        course.Type = 2;
        UseConfigRows<ConfSkillTrain>({course});
        // The base fixture's TearDown takes this substitute out again.
        GameLogic::Substitute<ITrainManager>(training_);
    }
    // Accepts any popup record, not just a finish record, so a test can also pass the wrong kind.
    // The panel is returned even if it has already closed itself.
    TrainCourseFinishUI& ShowFinish(std::shared_ptr<const PopProperties> record) {
        controller_.ShowPanel<TrainCourseFinishUI>(PopPanelProperties::Wrap(std::move(record)));
        engine_.Frame();
        return *controller_.GetPanel<TrainCourseFinishUI>();
    }
    std::shared_ptr<FakeTrainManager> training_ = std::make_shared<FakeTrainManager>();
};

TEST_F(FinishTest, EqualLevelsHideTheArrowAndTheNewLevelAndCloseMovesTheChainOnce) {
    // The record holds the course, the experience, and the level before and after. With 4 and 4
    // there is no rise to show.
    TrainCourseFinishUI& finish = ShowFinish(std::make_shared<VOTrainSpecialFinishData>(7, 90, 4, 4));
    EXPECT_FALSE(finish.addLevelArrow->ActiveSelf());
    EXPECT_FALSE(finish.nowLevel->Object().ActiveSelf());
    Press(*finish.confirmBtn);
    // The second button is pressed on a screen already closing; a second step here would skip the
    // next popup in the chain.
    Press(*finish.closeBtn);
    EXPECT_FALSE(IsOpen("TrainCourseFinishUI"));
    EXPECT_EQ(chain_->steps, 1);
}

// A double claim whose grant gives nothing has no screen to hand over to: the chain goes on here.
TEST_F(FinishTest, ADoubleClaimWithoutAResultStillMovesTheChainOnce) {
    TrainCourseFinishUI& finish = ShowFinish(std::make_shared<VOTrainSpecialFinishData>(7, 90, 3, 4));
    EXPECT_TRUE(finish.addLevelArrow->ActiveSelf());
    // Calls the handler directly, so no video and no reward port are involved.
    finish.OnClickDoubleClaim();
    engine_.Frame();
    EXPECT_FALSE(IsOpen("TrainCourseFinishUI"));
    EXPECT_FALSE(IsOpen("TrainCourseDoubleUI"));
    EXPECT_EQ(chain_->steps, 1);
}

// On the game's training manager: the second grant is made once and the double screen, not the
// finish screen, moves the chain, and only when it closes.
TEST_F(FinishTest, ADoubleClaimGrantsAgainOnceAndTheDoubleScreenMovesTheChainOnce) {
    // Has to come before the screen is shown and claimed, because SetUp put the fake in place.
    GameLogic::Substitute<ITrainManager>(nullptr);
    ScopedFill<FakeRewardAds> ads{UIPorts::RewardAds};
    // The book starts at 4, the level the record ends on. The second grant adds one level, so the
    // double screen shows 4 to 5.
    book_->book.at(1).Level = 4;
    book_->levelsPerGrant = 1;
    TrainCourseFinishUI& finish = ShowFinish(std::make_shared<VOTrainSpecialFinishData>(7, 90, 3, 4));
    Press(*finish.doubleClaimBtn);
    ASSERT_EQ(ads->requests, std::vector<VideoAdPlacement>{VideoAdPlacement::TRAIN_DOUBLE});
    EXPECT_TRUE(IsOpen("TrainCourseFinishUI"));  // nothing before the video's reward
    EXPECT_TRUE(book_->grants.empty());
    ads->rewards.front()();
    engine_.Frame();

    // Only the second grant appears: the first 90 exists in the record alone and was never made
    // through this book. The double screen shows both together, 90 + 90 = 180.
    EXPECT_EQ(book_->grants, std::vector<int>{90});
    EXPECT_FALSE(IsOpen("TrainCourseFinishUI"));
    ASSERT_TRUE(IsOpen("TrainCourseDoubleUI"));
    // The finish screen has closed, but it handed the step over to the double screen. Moving the
    // chain here as well would count the course twice.
    EXPECT_EQ(chain_->steps, 0);
    TrainCourseDoubleUI& twice = *controller_.GetPanel<TrainCourseDoubleUI>();
    EXPECT_EQ(twice.abilityExp->GetText(), TrainCourseResult::ExpText(180));
    EXPECT_EQ(twice.lastLevel->GetText(), std::string(TrainScreenTexts::LevelPrefix) + "4");
    EXPECT_EQ(twice.nowLevel->GetText(), std::string(TrainScreenTexts::LevelPrefix) + "5");
    EXPECT_TRUE(twice.addLevelArrow->ActiveSelf());
    Press(*twice.confirmBtn);
    Press(*twice.closeBtn);
    EXPECT_FALSE(IsOpen("TrainCourseDoubleUI"));
    EXPECT_EQ(chain_->steps, 1);
    EXPECT_EQ(book_->grants.size(), 1u);
}

TEST_F(FinishTest, AFinishWithoutItsRecordLetsTheChainGoOn) {
    // A record of another kind gives the screen nothing to show. It must close itself and move the
    // chain, or the popups behind it would never come.
    ShowFinish(std::make_shared<HOFUIProperties>(std::vector<HOFPlayer>{}));
    engine_.Frame();
    EXPECT_FALSE(IsOpen("TrainCourseFinishUI"));
    EXPECT_EQ(chain_->steps, 1);
}

TEST_F(FinishTest, TheRequirementReadsOnlyTheFirstPairAndMalformedOnesShowNothing) {
    ConfAbility ability;
    ability.Id = 1, ability._name = "Contact";
    UseConfigRows<ConfAbility>({ability});
    struct Case {
        const char* text;
        bool shown;
    };
    // Only "1:60" counts in the first case; "2:5" is ignored. The others fail in turn: empty text,
    // no level after the id, an id that is no number, and an ability 9 that the table does not
    // hold.
    for (const Case& c : {Case{"1:60|2:5", true}, Case{"", false}, Case{"1", false}, Case{"x:3", false}, Case{"9:3", false}}) {
        ConfSkillTrain course;
        course.Id = 8, course.Requires = c.text;
        const std::optional<std::string> text = TrainCourseItem::RequirementText(course);
        EXPECT_EQ(text.has_value(), c.shown) << c.text;
        if (text) {
            EXPECT_EQ(*text, Utility::SafeFormat(UIUtil::Local(TrainScreenTexts::KeyRequirement), "Contact", "60"));
        }
    }
}

}  // namespace
}  // namespace Pellagon::Testing
