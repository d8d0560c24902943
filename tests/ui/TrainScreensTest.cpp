// The allotment of free experience and the end of a special course, over a logged-in role, the
// game's role manager and a small ability book.
#include "CareerTabFixture.h"

#include "career/popups/PopProperties.h"
#include "foundation/config/records/ConfAbility.h"
#include "foundation/config/records/ConfSkillTrain.h"
#include "state/DataManager.h"
#include "career/IAbilityManager.h"
#include "ui/screens/career/ability/AllotExpUI.h"
#include "ui/screens/career/ability/rows/AddAbilityExpItem.h"
#include "ui/screens/career/widgets/ExpDotsItem.h"
#include "career/IItemManager.h"
#include "foundation/config/DecodeUtil.h"
#include "foundation/config/records/ConfClubPlayerBonus.h"
#include "ui/screens/career/train/TrainPersonalUI.h"
#include "ui/screens/career/train/TrainCourseListView.h"
#include "ui/screens/career/train/TrainCourseUI.h"
#include "ui/screens/career/train/TrainUI.h"
#include "foundation/config/records/ConfMainMsgType.h"
#include "foundation/core/ActionManager.h"
#include "ui/screens/career/train/rows/TalentAddPointItem.h"
#include "ui/screens/career/train/rows/PersonalTrainItem.h"
#include "ui/shell/layout/Extensions.h"
#include "platform/ui/RectTransform.h"
#include "ui/screens/career/train/TrainCourseDoubleUI.h"
#include "ui/screens/career/train/rows/PersonlTrainSelectItem.h"
#include "foundation/config/records/ConfMainMsg.h"
#include "foundation/config/records/ConfPersonalTrian.h"
#include "ui/screens/career/train/TrainCourseFinishUI.h"
#include "ui/screens/career/train/TrainCourseResult.h"
#include "state/MessageBase.h"
#include "ui/screens/career/train/rows/TrainCourseItem.h"
#include "foundation/util/Utility.h"
#include "ui/screens/career/train/TrainScreenTexts.h"
#include "ui/shell/UIUtil.h"
#include "ui/shell/dialogs/PopPanelProperties.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace Pellagon::Testing {
namespace {

// Abilities 1 and 2; each grant is recorded, and an ability can be put at its top.
class AbilityBook : public FakeAbilityManager {
public:
    std::map<int, UserAbility> book;
    std::vector<int> grants;

    std::shared_ptr<UserAbility> GetAbility(int id) override {
        auto found = book.find(id);
        return found == book.end() ? nullptr : std::make_shared<UserAbility>(found->second);
    }
    std::vector<UserAbility> GetAbilityList() override {
        std::vector<UserAbility> list;
        for (const auto& [id, ability] : book)
            list.push_back(ability);
        return list;
    }
    int AddAbilityExp(int, int exp, UserAbility& ability) override {
        grants.push_back(exp);
        ability.Level += levelsPerGrant;
        return 0;
    }
    int levelsPerGrant = 0;
};

UserAbility Ability(int id, bool top = false) {
    UserAbility ability;
    ability.Id = static_cast<ConfAbilityEnum>(id);
    ability.Level = 1;
    ability.IsMaxLevel = top;
    return ability;
}

class TrainScreensTest : public CareerTabTest {
protected:
    void SetUp() override {
        CareerTabTest::SetUp();
        book_->book = {{1, Ability(1)}, {2, Ability(2)}};
        GameLogic::Substitute<IAbilityManager>(book_);
    }
    void TearDown() override {
        GameLogic::Substitute<IAbilityManager>(nullptr);
        GameLogic::Substitute<ITrainManager>(nullptr);
        CareerTabTest::TearDown();
    }

    AllotExpUI& ShowAllotment(int freeExp) {
        role_->FreeExp = freeExp;
        Data::DataManager::Instance().ResetExpAddTimes();
        controller_.ShowPanel<AllotExpUI>();
        engine_.Frame();
        return *controller_.GetPanel<AllotExpUI>();
    }
    void Press(Platform::UI::Button& button) {
        button.onClick.Raise();
        engine_.Frame();
    }

    std::shared_ptr<AbilityBook> book_ = std::make_shared<AbilityBook>();
};

TEST_F(TrainScreensTest, FourAllotmentsEmptyThePoolAndOnlyThenNextMovesTheChainOnce) {
    struct Case {
        int pool;
        std::vector<int> shares;
    };
    for (const Case& c : {Case{100, {25, 25, 25, 25}}, Case{7, {1, 2, 2, 2}}, Case{3, {0, 1, 1, 1}}}) {
        book_->grants.clear();
        chain_->steps = 0;
        AllotExpUI& allot = ShowAllotment(c.pool);
        AddAbilityExpItem& row = *allot.addAbilityExpItemList[0];
        for (int i = 0; i < 4; ++i) {
            if (i == 1) {
                Press(*allot.nextBtn);  // refused while allotments remain
                EXPECT_TRUE(IsOpen("AllotExpUI")) << c.pool;
            }
            Press(*row.addBtn);
        }
        EXPECT_EQ(book_->grants, c.shares) << c.pool;
        EXPECT_EQ(chain_->steps, 0) << c.pool;
        EXPECT_EQ(role_->FreeExp, 0) << c.pool;
        Press(*row.addBtn);  // none left: a tip and no grant
        EXPECT_EQ(book_->grants.size(), 4u) << c.pool;
        Press(*allot.nextBtn);
        Press(*allot.nextBtn);  // a double tap
        EXPECT_FALSE(IsOpen("AllotExpUI")) << c.pool;
        EXPECT_EQ(chain_->steps, 1) << c.pool;
    }
}

// With every ability at its top no allotment can be used: Next gives them up and keeps the pool.
TEST_F(TrainScreensTest, NextWithEveryAbilityAtItsTopGivesUpTheAllotmentsAndKeepsTheExperience) {
    book_->book = {{1, Ability(1, true)}, {2, Ability(2, true)}};
    AllotExpUI& allot = ShowAllotment(80);
    EXPECT_FALSE(allot.addAbilityExpItemList[0]->addBtn->Object().ActiveSelf());
    Press(*allot.nextBtn);
    EXPECT_FALSE(IsOpen("AllotExpUI"));
    EXPECT_EQ(chain_->steps, 1);
    EXPECT_EQ(Data::DataManager::Instance().ExpAddTimes, 0);
    EXPECT_EQ(role_->FreeExp, 80);
    EXPECT_TRUE(book_->grants.empty());
}

// From half of level 1 to a quarter of level 3: full, once more from empty, then on, all within
// the bar's time, with the level popping at the end.
TEST_F(TrainScreensTest, ABarCrossingTwoLevelsRunsWithinItsTimeAndEndsOnTheNewLevel) {
    AllotExpUI& allot = ShowAllotment(0);
    AddAbilityExpItem& row = *allot.addAbilityExpItemList[0];
    driver_.Advance(1);
    row.lastLevel = 1;
    row.lastFillAmount = 0.5f;
    UserAbility gained = Ability(1);
    gained.Level = 3, gained.NowLevelExp = 25, gained.NextLevelExp = 100;
    row.RefreshExpProgress(gained);
    driver_.Advance(row.progressTime / 2);
    EXPECT_EQ(row.abilityLevel->GetText(), "Lv.1");
    driver_.Advance(row.progressTime / 2 + 0.02);
    EXPECT_FLOAT_EQ(row.expBar->fillAmount, 0.25f);
    EXPECT_EQ(row.abilityLevel->GetText(), "Lv.3");
    EXPECT_EQ(row.lastLevel, 3);
    EXPECT_GT(Platform::UI::RectOf(row.abilityLevel->Object()).LocalScale().x, 1.f);
}

ConfPersonalTrian Coach(int id, int type, int weekCost) {
    ConfPersonalTrian coach;
    coach.Id = id, coach.Type = type, coach.MatchType = 1, coach.Icon = id, coach.IconBack = 100 + id, coach.WeekCost = weekCost;
    return coach;
}

// The energy coaches of every league, hired and stopped from their rows.
// On the headless clock: dot i pops from 0 at i x 0.11 s; the count waits 0.8 s, then runs 0.5 s.
TEST_F(TrainScreensTest, TheDotsPopInTurnAndTheCountRunsAfterItsPause) {
    ExpDotsItem& dots = *ShowAllotment(120).expDotsItem;
    dots.SetData(3, 120, true);
    auto lit = [&](std::size_t dot) -> Platform::GameObject& { return *dots.expDots[dot]->FindChild(ExpDotsItem::LitChild); };
    auto scale = [&](std::size_t dot) { return Platform::UI::RectOf(lit(dot)).LocalScale().x; };
    EXPECT_EQ(scale(0), 0);
    EXPECT_FALSE(lit(3).ActiveSelf());
    driver_.Advance(0.18);
    EXPECT_GT(scale(0), scale(1));
    EXPECT_GT(scale(1), 0);
    EXPECT_EQ(scale(2), 0);
    driver_.Advance(0.4);
    for (std::size_t dot : {0u, 1u, 2u})
        EXPECT_FLOAT_EQ(scale(dot), 1) << dot;
    EXPECT_EQ(dots.expText->GetText(), UIUtil::Local(ExpDotsItem::KeyExpCounting)) << "the count waits";
    driver_.Advance(0.3);
    EXPECT_NE(dots.expText->GetText(), UIUtil::Local(ExpDotsItem::KeyExpCounting)) << "and then runs";
    driver_.Advance(0.5);
    EXPECT_EQ(dots.expText->GetText(), Utility::SafeFormat(UIUtil::Local(ExpDotsItem::KeyExpFormat), 120));
}

TEST_F(TrainScreensTest, AHireTakesAWeekReportsItsSixValuesAndAStopKeepsTheListOpen) {
    ScopedFill<FakeScreenServices> services{UIPorts::ScreenServices};
    UseConfigRows<ConfPersonalTrian>({Coach(1, 1, 300), Coach(2, 1, 1000000), Coach(4, 2, 500)});
    UseConfigRows<ConfMainMsg>({});
    IItemManager& items = GameLogic::ItemMgr();
    items.ReduceResource(ConfResourceEnum::MONEY, items.GetCount(ConfResourceEnum::MONEY), ItemChangeReason::DevUI, false);
    items.AddResource(ConfResourceEnum::MONEY, 1000, ItemChangeReason::DevUI, false);
    controller_.ShowPanel<TrainPersonalUI>(std::make_shared<TrainPersonalUIProperties>(Data::PersonalCoachType::EnergyCoach));
    engine_.Frame();
    TrainPersonalUI& list = *controller_.GetPanel<TrainPersonalUI>();
    PersonlTrainSelectItem& cheap = *list.personTrainItem[0];
    PersonlTrainSelectItem& dear = *list.personTrainItem[1];
    EXPECT_TRUE(cheap.trainBtn->Object().ActiveSelf());
    EXPECT_TRUE(dear.trainGrayBtn->Object().ActiveSelf());
    EXPECT_FALSE(dear.trainBtn->Object().ActiveSelf());
    EXPECT_FALSE(list.personTrainItem[2]->Object().ActiveSelf());  // the skill coach is another list's

    Press(*cheap.trainBtn);
    EXPECT_FALSE(IsOpen("TrainPersonalUI"));
    EXPECT_EQ(items.GetCount(ConfResourceEnum::MONEY), 700);
    const Data::PersonalCoachData& hired = *role_->TrainData.GetPersonalCoach(Data::PersonalCoachType::EnergyCoach);
    EXPECT_EQ(hired.Id, 1);
    EXPECT_EQ(hired.EndTime, role_->today.AddDays(7));
    using Sign = std::array<std::int64_t, 6>;
    EXPECT_EQ(services->coachSigns, (std::vector<Sign>{Sign{summary_->age, 1, 101, 1, 300, 700}}));

    controller_.ShowPanel<TrainPersonalUI>(std::make_shared<TrainPersonalUIProperties>(Data::PersonalCoachType::EnergyCoach));
    engine_.Frame();
    EXPECT_TRUE(cheap.unTrainBtn->Object().ActiveSelf());
    EXPECT_FALSE(cheap.trainBtn->Object().ActiveSelf());
    Press(*cheap.unTrainBtn);
    EXPECT_TRUE(IsOpen("TrainPersonalUI"));
    EXPECT_EQ(role_->TrainData.GetPersonalCoach(Data::PersonalCoachType::EnergyCoach)->Id, 0);
    EXPECT_TRUE(cheap.trainBtn->Object().ActiveSelf());
}

// A course ending tomorrow, on the game's training manager.
class TrainTabTest : public TrainScreensTest {
protected:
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
        SetDiamonds(500);
    }
    TrainUI& ShowTab() {
        controller_.ShowPanel<TrainUI>();
        engine_.Frame();
        return *controller_.GetPanel<TrainUI>();
    }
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
    EXPECT_EQ(content->GetText(), Utility::SafeFormat(UIUtil::Local(TrainScreenTexts::KeySpeedUpContent), 200, "0"));
    Press(*driver_.Find("SecondaryConfirmUI/Panel/confirmBtn")->GetComponent<Platform::UI::Button>());
    const Data::SkillTrainData& course = *role_->TrainData.GetSkillTrainData(7);
    EXPECT_EQ(course.EndTime, role_->today);
    EXPECT_EQ(course.SpeedUpCount, 1);
    EXPECT_EQ(DecodeUtilExtension::Decode(Account().diamondEncode), 300);
    EXPECT_FALSE(tab.speedUpBtn->Object().ActiveInHierarchy());
    tab.OnClickSpecialTrainSpeedUpBtn();  // a second halving meets the count
    engine_.Frame();
    EXPECT_EQ(Confirmation(), nullptr);
}

// Each showing starts the entrance from its first pose: the block faded, the pop-ins and the coach
// slots at nothing, and after a second everything stands where the layout put it.
TEST_F(TrainTabTest, TheEntranceRunsEachTimeTheTabShowsAndEndsOnTheLaidOutTab) {
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        TrainUI& tab = ShowTab();
        Platform::GameObject& normal = *tab.leftpPointText->Object().Parent();
        PersonalTrainItem& slot = *tab.personalTrain_2;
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
    role_->TrainData.SetBonusClubPoint(2001, 7);
    role_->TrainData.SetBonusClubPoint(2002, 0);
    role_->TrainData.SetBonusFreePoint(1);
    TrainUI& tab = ShowTab();
    TalentAddPointItem& full = *tab.talentAddPointItems[0];
    TalentAddPointItem& other = *tab.talentAddPointItems[1];
    EXPECT_TRUE(full.subtractGaryBtn->Object().ActiveSelf());
    Press(*full.addBtn);
    EXPECT_EQ(tab.leftpPointText->GetText(), "0");
    EXPECT_EQ(full.yellowPoint, 1);
    EXPECT_TRUE(full.addGaryBtn->Object().ActiveSelf());
    EXPECT_TRUE(full.subtractBtn->Object().ActiveSelf());
    EXPECT_TRUE(other.addGaryBtn->Object().ActiveSelf());
    EXPECT_FALSE(other.addBtn->Object().ActiveSelf());
    Press(*full.subtractBtn);
    EXPECT_EQ(tab.leftpPointText->GetText(), "1");
    EXPECT_TRUE(other.addBtn->Object().ActiveSelf());
    EXPECT_EQ(role_->TrainData.GetUserAddPoint(2001), 0);
    role_->TrainData.SetBonusClubPoint(2001, 8);
    ShowTab();
    EXPECT_TRUE(full.addGaryBtn->Object().ActiveSelf());  // full, though a point is free
    EXPECT_TRUE(other.addBtn->Object().ActiveSelf());
}

// Two batter courses (one by video) and a pitcher's, all open to the role.
class CourseListTest : public TrainScreensTest {
protected:
    void SetUp() override {
        TrainScreensTest::SetUp();
        summary_->duty = EnumValue(PlayerDuty::BATTER);
        UseConfigRows<ConfSkillTrain>({Course(1, 0, 2), Course(2, 1, 2), Course(3, 0, 1)});
        UseConfigRows<ConfMainMsgType>({});
        UseConfigRows<ConfMainMsg>({});
        ConfAbility contact;
        contact.Id = 1, contact._name = "Contact";
        UseConfigRows<ConfAbility>({contact});
        for (int id : {1, 2, 3})
            role_->TrainData.AddSkillTrainData(id, Record(id));
    }
    static ConfSkillTrain Course(int id, int needAd, int duty) {
        ConfSkillTrain course;
        course.Id = id, course._name = "Drill", course.Icon = "gym", course.TrainTime = 3, course.Requires = "1:1",
        course.NeedAd = needAd, course.Ability = 1, course.Type = duty;
        return course;
    }
    static Data::SkillTrainData Record(int id) {
        Data::SkillTrainData record;
        record.Id = id;
        return record;
    }
    std::vector<TrainCourseItem*> ShowList() {
        controller_.ShowPanel<TrainCourseUI>();
        engine_.Frame();
        return controller_.GetPanel<TrainCourseUI>()->trainSpecialListView->Object().GetComponentsInChildren<TrainCourseItem>();
    }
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

    Press(*rows[1]->videoBtn);
    ASSERT_EQ(ads_->requests, std::vector<VideoAdPlacement>{VideoAdPlacement::TRAIN_SPECIAL});
    EXPECT_EQ(role_->TrainData.GetSkillTrainData(2)->State, Data::SkillTrainSate::Init);  // no reward, no start
    int redrawn = 0;
    const auto handle = ActionManager::Train::LearnSpecialTrain.Add([&] { ++redrawn; });
    ads_->rewards.front()();
    engine_.Frame();
    ActionManager::Train::LearnSpecialTrain.Remove(handle);
    EXPECT_EQ(role_->TrainData.GetSkillTrainData(2)->State, Data::SkillTrainSate::TRAINING);
    EXPECT_FALSE(IsOpen("TrainCourseUI"));
    EXPECT_EQ(redrawn, 1);

    rows = ShowList();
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
    UseConfigRows<ConfMainMsg>({started});
    std::vector<std::string> heard;
    auto note = [&](const char* what) { heard.push_back(fmt::format("{} with {} messages", what, role_->AllMessage().size())); };
    const auto learn = ActionManager::Train::LearnSpecialTrain.Add([&] { note("tab"); });
    const auto dots = ActionManager::Common::RefreshRedDot.Add([&] { note("dots"); });
    TrainCourseItem& row = *ShowList().front();
    Press(*row.trainBtn);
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

class FinishTest : public TrainScreensTest {
protected:
    void SetUp() override {
        TrainScreensTest::SetUp();
        ConfSkillTrain course;
        course.Id = 7, course._name = "Drill", course.Icon = "gym", course.ExpBase = 30, course.TrainTime = 3, course.Ability = 1,
        course.Type = 2;
        UseConfigRows<ConfSkillTrain>({course});
        GameLogic::Substitute<ITrainManager>(training_);
    }
    TrainCourseFinishUI& ShowFinish(std::shared_ptr<const PopProperties> record) {
        controller_.ShowPanel<TrainCourseFinishUI>(PopPanelProperties::Wrap(std::move(record)));
        engine_.Frame();
        return *controller_.GetPanel<TrainCourseFinishUI>();
    }
    std::shared_ptr<FakeTrainManager> training_ = std::make_shared<FakeTrainManager>();
};

TEST_F(FinishTest, EqualLevelsHideTheArrowAndTheNewLevelAndCloseMovesTheChainOnce) {
    TrainCourseFinishUI& finish = ShowFinish(std::make_shared<VOTrainSpecialFinishData>(7, 90, 4, 4));
    EXPECT_FALSE(finish.addLevelArrow->ActiveSelf());
    EXPECT_FALSE(finish.nowLevel->Object().ActiveSelf());
    Press(*finish.confirmBtn);
    Press(*finish.closeBtn);
    EXPECT_FALSE(IsOpen("TrainCourseFinishUI"));
    EXPECT_EQ(chain_->steps, 1);
}

// A double claim whose grant gives nothing has no screen to hand over to: the chain goes on here.
TEST_F(FinishTest, ADoubleClaimWithoutAResultStillMovesTheChainOnce) {
    TrainCourseFinishUI& finish = ShowFinish(std::make_shared<VOTrainSpecialFinishData>(7, 90, 3, 4));
    EXPECT_TRUE(finish.addLevelArrow->ActiveSelf());
    finish.OnClickDoubleClaim();
    engine_.Frame();
    EXPECT_FALSE(IsOpen("TrainCourseFinishUI"));
    EXPECT_FALSE(IsOpen("TrainCourseDoubleUI"));
    EXPECT_EQ(chain_->steps, 1);
}

// On the game's training manager: the second grant is made once and the double screen, not the
// finish screen, moves the chain, and only when it closes.
TEST_F(FinishTest, ADoubleClaimGrantsAgainOnceAndTheDoubleScreenMovesTheChainOnce) {
    GameLogic::Substitute<ITrainManager>(nullptr);
    ScopedFill<FakeRewardAds> ads{UIPorts::RewardAds};
    book_->book.at(1).Level = 4;
    book_->levelsPerGrant = 1;
    TrainCourseFinishUI& finish = ShowFinish(std::make_shared<VOTrainSpecialFinishData>(7, 90, 3, 4));
    Press(*finish.doubleClaimBtn);
    ASSERT_EQ(ads->requests, std::vector<VideoAdPlacement>{VideoAdPlacement::TRAIN_DOUBLE});
    EXPECT_TRUE(IsOpen("TrainCourseFinishUI"));  // nothing before the video's reward
    EXPECT_TRUE(book_->grants.empty());
    ads->rewards.front()();
    engine_.Frame();

    EXPECT_EQ(book_->grants, std::vector<int>{90});
    EXPECT_FALSE(IsOpen("TrainCourseFinishUI"));
    ASSERT_TRUE(IsOpen("TrainCourseDoubleUI"));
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
