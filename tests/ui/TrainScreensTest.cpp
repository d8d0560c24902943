// The allotment of free experience, the level bars, the dots and the coaches' rows.
#include "TrainScreensFixture.h"

namespace Pellagon::Testing {
namespace {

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

}  // namespace
}  // namespace Pellagon::Testing
