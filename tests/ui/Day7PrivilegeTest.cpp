// The seven-day track: days opened on the device clock, each claimed once through a video.
#include "EconomyScreenFixture.h"
#include "fakes/UIFakes.h"
#include "ui/screens/career/day7/Day7PrivilegeUI.h"
#include "ui/screens/career/day7/Day7ScreenTexts.h"
#include "ui/shell/UIUtil.h"

namespace Pellagon::Testing {
namespace {

// Ages are counted against whole days: Day - 1 is still the last second of day one, and Day is the
// first second of day two.
constexpr int Day = 86'400;

class Day7PrivilegeTest : public EconomyScreenTest {
protected:
    Day7PrivilegeUI& ShowTrack() {
        controller_->ShowPanel<Day7PrivilegeUI>();
        engine_.Frame();
        return *controller_->GetPanel<Day7PrivilegeUI>();
    }
    // Reckoned from the fixture's held clock, so an age stays exact however long the test runs. A
    // negative value puts the opening ahead of the clock.
    void OpenedAgo(int seconds) { Account().day7RewardOpenTime = Now() - seconds; }
    void Tap(int day) { Click("Day7PrivilegeUI/safeArea/rows/day" + std::to_string(day) + "/freeButton"); }
    // Days count from 1 and rewardItems from 0, so day 2 reads rewardItems[1].
    Day7RewardState State(Day7PrivilegeUI& track, int day) { return track.rewardItems[day - 1]->freeRewardItemDay7->state; }

    ScopedFill<FakeRewardAds> ads_{UIPorts::RewardAds};
};

TEST_F(Day7PrivilegeTest, TheBarAndTheOpenDaysFollowTheDeviceClock) {
    struct Case {
        int age;  // seconds since the track opened; below 0 the clock stands before it
        float bar;
        int openDays;
    };
    // The expected bar is (1 + 2 * open days) / 15: 1/15 with none open, 3/15 = 0.2 with one, 5/15
    // with two and 15/15 with seven. At 30 days both the bar and the open days stay at their
    // seven-day values.
    for (const Case c : {Case{-10, 1.0f / 15, 0}, Case{0, 0.2f, 1}, Case{Day - 1, 0.2f, 1}, Case{Day, 5.0f / 15, 2},
                         Case{6 * Day, 1.0f, 7}, Case{30 * Day, 1.0f, 7}}) {
        SCOPED_TRACE(c.age);
        OpenedAgo(c.age);
        Day7PrivilegeUI& track = ShowTrack();
        EXPECT_FLOAT_EQ(track.progressBarFgImage->fillAmount, c.bar);
        for (int day = 1; day <= 7; ++day) {
            EXPECT_EQ(State(track, day) == Day7RewardState::Lock, day > c.openDays) << day;
            EXPECT_EQ(Shown("Day7PrivilegeUI/safeArea/rows/day" + std::to_string(day) + "/fitDayBg"), day <= c.openDays);
        }
        // Hidden so that the next case goes through a new showing with its own opening time.
        controller_->HidePanel<Day7PrivilegeUI>();
    }
}

TEST_F(Day7PrivilegeTest, ADayIsGrantedOnceThoughTwoVideosEarnItAndClosedOrClaimedDaysOnlyTip) {
    OpenedAgo(Day);
    Day7PrivilegeUI& track = ShowTrack();
    Tap(3);
    EXPECT_TRUE(TipShown(UIUtil::Local(Day7ScreenTexts::KeyNotOpen)));
    Tap(2);
    Tap(2);
    ASSERT_EQ(ads_->rewards.size(), 2u);
    EXPECT_EQ(ads_->requests.front(), VideoAdPlacement::DAY7_FREE_REWARD);
    EXPECT_EQ(State(track, 2), Day7RewardState::CanGet) << "nothing before the video's reward";

    // Day 2 is index 1 here as well. The count is read before the callbacks run, so the later
    // difference is only what they granted.
    const auto reward = ItemData::Parse(ConfigManger::Instance().GetAllConf7Days()[1]->FreeRewards).front();
    const std::int64_t before = reward.GetOwnCount();
    // Both taps left a callback in the fake. Running the two of them is what tests the single
    // grant; inside the loop the name reward means the callback, not the item.
    for (auto& reward : ads_->rewards)
        reward();
    engine_.Frame();
    EXPECT_TRUE(Account().HasClaimedDay7Reward(2, true));
    EXPECT_EQ(State(track, 2), Day7RewardState::Claimed) << "the open screen refilled itself";
    EXPECT_TRUE(IsOpen("ObtainItemsUI"));
    EXPECT_EQ(reward.GetOwnCount() - before, reward.Count) << "granted once";

    track.rewardItems[1]->OnFreeClickButton();
    EXPECT_TRUE(TipShown(UIUtil::Local(Day7ScreenTexts::KeyClaimed)));
    EXPECT_EQ(ads_->rewards.size(), 2u);
    EXPECT_EQ(NewErrors(), 0u);
}

TEST_F(Day7PrivilegeTest, ADayWithoutARewardEntryIsHiddenAndItsClaimRefused) {
    EditRow<Conf7Days>(1, [](Conf7Days& row) { row.FreeRewards = ""; });
    // Age 0 opens day 1, so the refusal below comes from the empty reward and not from a locked
    // day.
    OpenedAgo(0);
    Day7PrivilegeUI& track = ShowTrack();
    EXPECT_FALSE(Shown("Day7PrivilegeUI/safeArea/rows/day1/reward"));
    track.rewardItems[0]->OnFreeClickButton();
    EXPECT_TRUE(ads_->rewards.empty());
    EXPECT_TRUE(Logged({"Conf7Days", "row 1", "no reward"}));
}

}  // namespace
}  // namespace Pellagon::Testing
