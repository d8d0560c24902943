// The achievements screen: the foldable groups, claims with the flying medal, and the point track.
#include "EconomyScreenFixture.h"
#include "career/GameLogic.h"
#include "fakes/ManagerFakes.h"
#include "foundation/core/ActionManager.h"
#include "ui/screens/career/achv/AchvScreenTexts.h"
#include "ui/screens/career/achv/AchvUI.h"
#include "ui/shell/UIUtil.h"

#include <algorithm>
#include <set>
#include <vector>

namespace Pellagon::Testing {
namespace {

// Achievements finished and claimed as the test says; a claim counts once.
class ScriptedAchievements : public FakeAchvManager {
public:
    // The test fills finished itself; claimed and rewardsClaimed grow through the claim methods
    // below and are separate, so claiming an achievement never marks a point reward.
    std::set<int> finished, claimed, rewardsClaimed;
    // Grows with claims, but a test may also set it directly to stand at a chosen number of stars.
    int points = 0;
    int claims = 0;

    bool IsAchvFinish(int id) override { return finished.contains(id); }
    bool IsAchvClaimed(int id) override { return claimed.contains(id); }
    // The finished check comes first, so an unfinished id never enters claimed; a repeated id
    // fails at the insert and adds no points.
    bool ClaimAchvPoint(int id) override {
        if (!finished.contains(id) || !claimed.insert(id).second)
            return false;
        // The row is used without a check, so an id put into finished must exist in the loaded
        // achievement table.
        points += ConfigManger::Instance().GetConfAchvById(id)->Points;
        ++claims;
        return true;
    }
    int NowAchvPointsSum() override { return points; }
    // True on the first claim of an id and false after that. The points are not looked at here, so
    // a refusal for too few stars has to come from the screen.
    bool ClaimPointReward(int id) override { return rewardsClaimed.insert(id).second; }
    bool IsPointRewardClaimed(int id) override { return rewardsClaimed.contains(id); }
    // A group has something to collect while at least one of its finished achievements is
    // unclaimed.
    bool IsAchvPointGroupCanGet(int group) override {
        for (int id : finished)
            if (!claimed.contains(id) && ConfigManger::Instance().GetConfAchvById(id)->GroupId == group)
                return true;
        return false;
    }
};

class AchievementScreenTest : public EconomyScreenTest {
protected:
    // The base fixture is set up first, and the manager is replaced before a test shows the
    // screen.
    void SetUp() override {
        EconomyScreenTest::SetUp();
        GameLogic::Substitute<IAchvManager>(achievements_);
    }
    // Undone in the reverse order: the substitute is withdrawn before the base fixture goes.
    void TearDown() override {
        GameLogic::Substitute<IAchvManager>(nullptr);
        EconomyScreenTest::TearDown();
    }
    AchvUI& ShowAchievements() {
        controller_->ShowPanel<AchvUI>();
        engine_.Frame();
        engine_.Frame();
        return *controller_->GetPanel<AchvUI>();
    }
    // The group is a position in achvItemDatas, not a GroupId, and its children are counted
    // whether or not it is folded out.
    static int GroupSize(const AchvUI& screen, int group) {
        return static_cast<int>(screen.achvListView->achvItemDatas[static_cast<std::size_t>(group)]->children.size());
    }
    // Each frame's row count while a fold runs, until it is done.
    std::vector<int> FoldSteps(AchvUI& screen, int row) {
        // The list starts with the count before the press, so the number of steps is its size less
        // one: 3 groups opening 2 rows singly give 3, 4, 5.
        std::vector<int> counts{screen.achvListView->ItemsCount()};
        screen.achvListView->OnDirectoryFoldOutClicked(row);
        // The press can move the first chunk itself, before a frame runs, so the count is compared
        // once ahead of the loop.
        if (counts.back() != screen.achvListView->ItemsCount())
            counts.push_back(screen.achvListView->ItemsCount());
        // Frames that leave the count as it was add nothing, so the result doesn't depend on how
        // long a step lasts.
        while (screen.achvListView->BusyWithAnimation) {
            engine_.Frame();
            if (counts.back() != screen.achvListView->ItemsCount())
                counts.push_back(screen.achvListView->ItemsCount());
        }
        return counts;
    }

    std::shared_ptr<ScriptedAchievements> achievements_ = std::make_shared<ScriptedAchievements>();
};

TEST(AchvListViewChunksTest, AFoldMovesRowsInAtMostSevenSteps) {
    // The expected sizes equal count / 7 in whole numbers, with 1 as the least: 5 gives 0, raised
    // to 1; 13 gives 1; 14 and 20 give 2; 21 gives 3.
    for (auto [count, chunk] : {std::pair{5, 1}, {13, 1}, {14, 2}, {20, 2}, {21, 3}})
        EXPECT_EQ(AchvListView::ChunkSize(count), chunk) << count;
}

TEST_F(AchievementScreenTest, GroupsFoldOutInChunksAndBackBottomUpAndAShowingCollapsesThemAll) {
    AchvUI& screen = ShowAchievements();
    AchvListView& list = *screen.achvListView;
    const int groups = static_cast<int>(list.achvItemDatas.size());
    ASSERT_GT(groups, 1);
    EXPECT_EQ(list.ItemsCount(), groups);
    const int size = GroupSize(screen, 0);

    const std::vector<int> out = FoldSteps(screen, 0);
    EXPECT_EQ(out.back(), groups + size);
    // The steps are the size divided by the chunk, rounded up, so a last, smaller chunk counts
    // too: 15 rows by 2 make (15 + 1) / 2 = 8.
    EXPECT_EQ(static_cast<int>(out.size()) - 1, (size + AchvListView::ChunkSize(size) - 1) / AchvListView::ChunkSize(size));
    EXPECT_EQ(list.params.flattenedVisibleHierarchy[1], list.achvItemDatas[0]->children[0]);

    // The group is open, so this press folds it. The checks before the loop run without a frame,
    // so they see what the press alone removed.
    list.OnDirectoryFoldOutClicked(0);
    EXPECT_TRUE(list.BusyWithAnimation);
    // A reference, so the lookups below read the list as it shrinks and not a copy of the open
    // one.
    const auto& shown = list.params.flattenedVisibleHierarchy;
    const auto has = [&](const std::shared_ptr<AchvItemData>& node) { return std::find(shown.begin(), shown.end(), node) != shown.end(); };
    EXPECT_FALSE(has(list.achvItemDatas[0]->children.back())) << "the bottom row leaves first";
    EXPECT_TRUE(has(list.achvItemDatas[0]->children.front()));
    // This index was the last group's header while the first group stood fully open.
    list.OnDirectoryFoldOutClicked(groups + size - 1);  // a press during the fold
    while (list.BusyWithAnimation)
        engine_.Frame();
    EXPECT_EQ(list.ItemsCount(), groups) << "the press during the fold changed nothing";

    // Opened again, so that the next showing has an open group to collapse.
    FoldSteps(screen, 0);
    controller_->HidePanel<AchvUI>();
    engine_.Frame();
    ShowAchievements();
    // Read through the reference from the first showing: the test relies on the controller keeping
    // the panel while it is hidden.
    EXPECT_EQ(list.ItemsCount(), groups);
    EXPECT_FALSE(list.achvItemDatas[0]->expanded);
}

// The screen outlives a role: a role of the other duty loaded in the same game lists its own
// achievements, not the first role's.
TEST_F(AchievementScreenTest, ARoleOfTheOtherDutyListsItsOwnAchievements) {
    const auto listed = [](const AchvListView& list) {
        std::vector<int> ids;
        for (const auto& group : list.achvItemDatas)
            for (const auto& entry : group->children)
                ids.push_back(entry->confAchv->Id);
        return ids;
    };
    // Sorted, because the screen lists by group and the table may have another order.
    const auto rows = [](int duty) {
        std::vector<int> ids;
        for (const auto& achv : ConfigManger::Instance().GetAllConfAchv(duty))
            ids.push_back(achv->Id);
        std::ranges::sort(ids);
        return ids;
    };
    AchvListView& list = *ShowAchievements().achvListView;
    controller_->HidePanel<AchvUI>();
    engine_.Frame();
    const int other = summary_->duty == EnumValue(PlayerDuty::PITCHER) ? EnumValue(PlayerDuty::BATTER)
                                                                       : EnumValue(PlayerDuty::PITCHER);
    // If both duties had the same rows, a screen that never refreshed would pass too.
    ASSERT_NE(rows(other), rows(summary_->duty));
    // Changed while the screen is hidden, so the next showing has to pick it up.
    summary_->duty = other;
    ShowAchievements();
    std::vector<int> shown = listed(list);
    std::ranges::sort(shown);
    EXPECT_EQ(shown, rows(other));
}

TEST_F(AchievementScreenTest, AClaimFliesAMedalAndTheTotalRollsOnlyAfterItLands) {
    const ConfRow<ConfAchv> first = ConfigManger::Instance().GetAllConfAchv(summary_->duty).front();
    achievements_->finished = {first->Id};
    AchvUI& screen = ShowAchievements();
    // The first visible row is the first group's header; the test counts on the table's first
    // achievement belonging to that group.
    const auto& header = *screen.achvListView->VisibleHolders().front();
    EXPECT_TRUE(header.root->FindChild("titleItem")->FindChild("redDot")->ActiveSelf());
    FoldSteps(screen, 0);
    Advance(0.5);

    // Found by its configuration id, skipping holders whose data has no achievement, such as group
    // headers.
    AchvItem* row = nullptr;
    for (const auto& holder : screen.achvListView->VisibleHolders())
        if (auto* item = holder->root->GetComponent<AchvItem>(); item->data && item->data->confAchv &&
                                                                 item->data->confAchv->Id == first->Id)
            row = item;
    ASSERT_NE(row, nullptr);
    // Two presses with no frame between them: the second meets an id already in claimed and must
    // start no second medal.
    row->OnReceiveBtnClick();
    row->OnReceiveBtnClick();
    EXPECT_EQ(achievements_->claims, 1) << "the second claim is refused by the manager";
    ASSERT_EQ(services_->achievements.size(), 1u);
    EXPECT_EQ(services_->achievements[0].id, first->Id);
    EXPECT_EQ(services_->achievements[0].year, role_->today.Year());
    EXPECT_EQ(screen.medalSeqList.size(), 1u);
    // The manager has already credited the points; the number on screen waits for the medal.
    EXPECT_EQ(screen.starNum->GetText(), "0");
    Advance(0.7);
    EXPECT_EQ(screen.starNum->GetText(), "0") << "the medal is still flying";
    // 2.4 seconds after the claim the total is shown and the finished animation has left
    // medalSeqList.
    Advance(1.7);
    EXPECT_EQ(screen.starNum->GetText(), std::to_string(first->Points));
    EXPECT_TRUE(screen.medalSeqList.empty());
    EXPECT_EQ(NewErrors(), 0u);
}

TEST_F(AchievementScreenTest, AnUnfinishedClaimTipsAndTheFallbackNamesAGroupWithoutItsRow) {
    EXPECT_NE(AchvItem::GroupTitle(999, 1, 4).find(UIUtil::Local(AchvScreenTexts::KeyGroupFallback)), std::string::npos);
    EXPECT_NE(AchvItem::GroupTitle(999, 1, 4).find("1/4"), std::string::npos);
    AchvUI& screen = ShowAchievements();
    FoldSteps(screen, 0);
    for (const auto& holder : screen.achvListView->VisibleHolders())
        if (auto* item = holder->root->GetComponent<AchvItem>(); item->data && item->data->confAchv) {
            // Nothing is in finished, so whichever achievement row comes first will be refused.
            item->OnReceiveBtnClick();
            break;
        }
    EXPECT_TRUE(TipShown(UIUtil::Local(AchvScreenTexts::KeyNotFinished)));
    EXPECT_EQ(achievements_->claims, 0);
}

class PointTrackTest : public AchievementScreenTest {
protected:
    // Shows the screen on each call, so the tests call it once and keep the reference.
    AchvRewardScrollView& Track() { return *ShowAchievements().achvRewardScrollView; }
    // Thresholds are evenly spaced: ids 1, 2, 3 need 100, 200 and 300 points.
    static std::vector<ConfAchvPointReward> Rows(int count) {
        std::vector<ConfAchvPointReward> rows;
        for (int i = 0; i < count; ++i) {
            ConfAchvPointReward row;
            row.Id = i + 1;
            row.NeedPoint = 100 * (i + 1);
            row.Reward = "1:1:100";
            rows.push_back(row);
        }
        return rows;
    }
};

TEST_F(PointTrackTest, TheBarIsLaidOutOnceAtFixedStepsWithItsMinimumWidth) {
    AchvRewardScrollView& track = Track();
    const float step = 651.0f / 4;
    EXPECT_FLOAT_EQ(track.Step(), step);
    // Ten rewards span nine steps: 25 + 162.75 * 9 = 1489.75. Three would come to 350.5 and are
    // raised to the minimum of 651.
    EXPECT_FLOAT_EQ(track.BarWidth(10), 25 + step * 9);
    EXPECT_FLOAT_EQ(track.BarWidth(3), 651);
    const int shipped = static_cast<int>(ConfigManger::Instance().GetAllConfAchvPointReward().size());
    const float bar = track.BarWidth(shipped);
    EXPECT_FLOAT_EQ(track.progressBg->Size().x, bar);
    EXPECT_FLOAT_EQ(track.progress->Rect().Size().x, bar - 2);
    EXPECT_FLOAT_EQ(track.content->Size().x, bar + 74);
    EXPECT_EQ(static_cast<int>(track.items.size()), shipped);
    EXPECT_FLOAT_EQ(Platform::UI::RectOf(track.items[1].item->Object()).LocalPosition().x, step + 30);

    track.SetData(Rows(2));
    EXPECT_EQ(static_cast<int>(track.items.size()), shipped) << "laid out once";
}

TEST_F(PointTrackTest, TheFillFollowsTheStarsBetweenThresholds) {
    AchvRewardScrollView& track = Track();
    // The thresholds are swapped after the layout, so the bar keeps its shipped width while
    // GetProgress works with 100 to 400.
    track.confs = Rows(4);
    const float whole = track.progress->Rect().Size().x;
    EXPECT_FLOAT_EQ(track.GetProgress(50), 25.0f * 50 / 100 / whole) << "below the first threshold";
    // The second threshold lies at 25 + 162.75 and the third one step on, so 250 points reach 25 +
    // 1.5 * 162.75 = 269.125 of the fill's width.
    EXPECT_FLOAT_EQ(track.GetProgress(250), (track.Step() * 1.5f + 25) / whole) << "halfway between the second and third";
    // The last threshold fills the bar whatever its width, and more points don't go beyond 1.
    EXPECT_FLOAT_EQ(track.GetProgress(400), 1.0f);
    EXPECT_FLOAT_EQ(track.GetProgress(9999), 1.0f);
    Advance(2.0);
    EXPECT_FLOAT_EQ(track.progress->fillAmount, 0) << "no stars, no fill";
}

TEST_F(PointTrackTest, APointRewardIsClaimedOnceAndOnlyWithTheStars) {
    achievements_->points = 40;
    AchvRewardScrollView& track = Track();
    AchvPointRewardItem& first = *track.items[0].item;
    first.OnClickReceiveBtn();
    EXPECT_TRUE(TipShown(UIUtil::Local(AchvScreenTexts::KeyStarsShort)));
    EXPECT_FALSE(first.claimFigure->ActiveSelf());

    // Exactly the needed points, so the check covers that reaching the threshold is enough.
    achievements_->points = first.conf->NeedPoint;
    // The points were changed directly in the fake, so the event has to tell the track to refresh.
    ActionManager::Main::OnAchvUpdate.Raise();
    EXPECT_TRUE(first.claimFigure->ActiveSelf());
    first.OnClickReceiveBtn();
    EXPECT_TRUE(first.mask->ActiveSelf());
    EXPECT_FALSE(first.claimFigure->ActiveSelf());
    first.OnClickReceiveBtn();
    EXPECT_TRUE(TipShown(UIUtil::Local(AchvScreenTexts::KeyRewardClaimed)));
    EXPECT_EQ(achievements_->rewardsClaimed, std::set<int>{first.conf->Id});
}

}  // namespace
}  // namespace Pellagon::Testing
