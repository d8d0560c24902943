/*
 * Checks the way from a reported value to a reward: progress is stored for each trigger in the
 * account, an achievement compares it with its target, a finished one is claimed once for points,
 * and the sum of points opens point rewards. The fixture supplies five achievements and one reward
 * whose numbers lie close to the limits. It also counts the update events, so the tests can tell a
 * change from a report without effect. Claims have to come after the progress that finishes them,
 * and saving is checked by reading the account again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "career/AchvManager.h"
#include "career/CareerFixture.h"
#include "foundation/config/records/ConfAchv.h"
#include "foundation/config/records/ConfAchvPointReward.h"
#include "foundation/core/ActionManager.h"
#include "platform/EngineLog.h"
#include "state/SaveFiles.h"

namespace Pellagon {
namespace {

using Testing::CareerTest;
using Testing::UseConfigRows;

// Builds a valid achievement row. Duty 1 is kept from a batter, while rows with 0 or 2 count for
// him. The comparison is passed as text, so a test can also give one the manager does not know.
ConfAchv Achv(int id, int group, int duty, ConfAchvTriggerEnum trigger, const char* compare, int target, int points) {
    ConfAchv row;
    row.Id = id;
    row.GroupId = group;
    row.PlyaerDuty = duty;
    row.TrigId = EnumValue(trigger);
    row.CompareType = compare;
    row.TrigValue = target;
    row.Points = points;
    row.Valid = true;
    return row;
}

// A batter's achievements: group 1 holds hits under 10 (60 points), home runs of 3 or more (39)
// and a win comparison the table does not know; group 2 is a pitcher's only; a point reward of 500
// money needs 100 points.
class AchvManagerTest : public CareerTest {
protected:
    // The base goes first because it prepares the summary. Removing the substitute brings back the
    // real achievement manager, and destroying the instance keeps groups and tables of an earlier
    // test out of this one.
    void SetUp() override {
        CareerTest::SetUp();
        GameLogic::Substitute<IAchvManager>(nullptr);
        GameLogic::AchvManager::Destroy();
        summary_->duty = EnumValue(PlayerDuty::BATTER);
        UseConfigRows<ConfAchv>({Achv(1, 1, 0, ConfAchvTriggerEnum::BATTER_HIT, "LT", 10, 60),
                                 Achv(2, 1, 2, ConfAchvTriggerEnum::BATTER_HR, "GE", 3, 39),
                                 Achv(3, 1, 0, ConfAchvTriggerEnum::PITCHER_WinP, "ge", 1, 5),
                                 Achv(4, 2, 1, ConfAchvTriggerEnum::PITCHER_SO, "GE", 1, 1),
                                 Achv(5, 3, 0, ConfAchvTriggerEnum::RATING_MVP, "EQ", 1, 1)});
        ConfAchvPointReward reward;
        reward.Id = 1;
        reward.NeedPoint = 100;
        reward.Reward = "1:1:500";
        UseConfigRows<ConfAchvPointReward>({reward});
        // The listener refers to this fixture, so its handle is kept and removed in TearDown. Left
        // in place, it would count into a destroyed object at the next event.
        heard_ = ActionManager::Main::OnAchvUpdate.Add([this] { ++updates_; });
    }
    void TearDown() override {
        ActionManager::Main::OnAchvUpdate.Remove(heard_);
        GameLogic::AchvManager::Destroy();
        CareerTest::TearDown();
    }

    static IAchvManager& Achvs() { return GameLogic::AchvMgr(); }
    // Reads the account's stored value directly, so it does not depend on the manager's own
    // lookup.
    int Progress(ConfAchvTriggerEnum trigger) const { return Account().achievementData.GetProgressValue(trigger); }
    static std::string Logged() {
        std::string logged;
        for (const auto& line : Platform::EngineLog::RecentLines())
            logged += line;
        return logged;
    }

    int updates_ = 0;
    Event<>::Handle heard_ = 0;
};

TEST_F(AchvManagerTest, ReportsKeepTheLargestValueAndAnnounceOnlyAChange) {
    // With true as the last argument the larger value is kept: 3 is stored, 2 ignored, 5 stored,
    // and the second 5 and the 0 change nothing. Only the two stored values are announced.
    for (int hits : {3, 2, 5, 5, 0})
        Achvs().UpdateProgress(ConfAchvTriggerEnum::BATTER_HIT, hits, true);
    EXPECT_EQ(Progress(ConfAchvTriggerEnum::BATTER_HIT), 5);
    EXPECT_EQ(updates_, 2) << "3, then 5";

    // With false the value is added: 0 + 4 = 4, then 4 - 9 would be -5 and is held at 0. Both
    // change the value, so both are announced.
    Achvs().UpdateProgress(ConfAchvTriggerEnum::SPEND_MONEY, 4, false);
    Achvs().UpdateProgress(ConfAchvTriggerEnum::SPEND_MONEY, -9, false);
    EXPECT_EQ(Progress(ConfAchvTriggerEnum::SPEND_MONEY), 0) << "an added report never goes below 0";

    // This report keeps the larger value as well, so 12 stays and 9 is silent. Together with the
    // two and two before, that makes 5 announcements.
    Achvs().CheckCompleteAchv(ConfAchvTriggerEnum::ATTRIBUTES, 12);
    Achvs().CheckCompleteAchv(ConfAchvTriggerEnum::ATTRIBUTES, 9);
    EXPECT_EQ(Progress(ConfAchvTriggerEnum::ATTRIBUTES), 12);
    EXPECT_EQ(updates_, 5);
    EXPECT_FALSE(Saved(Data::SaveFiles::Account())) << "reports save nothing";
}

TEST_F(AchvManagerTest, TheSixComparisonsHoldAsNamedAndNeverAtProgressZero) {
    struct Case {
        const char* compare;
        int progress;
        bool finished;
    };
    // All cases compare with the target 10. At progress 0 both "less than" and "not equal" would
    // hold by arithmetic, yet neither may finish: an achievement nobody has worked on is not done.
    const Case cases[] = {{"LT", 0, false}, {"LT", 1, true},  {"LT", 9, true},  {"LT", 10, false},
                          {"EQ", 10, true}, {"EQ", 9, false}, {"GT", 10, false}, {"GT", 11, true},
                          {"LE", 10, true}, {"LE", 11, false}, {"GE", 10, true}, {"GE", 9, false},
                          {"NE", 9, true},  {"NE", 10, false}, {"NE", 0, false}};
    for (const Case& c : cases) {
        // The row is exchanged while the manager stays alive, so each comparison has to be taken
        // from the table registered now.
        UseConfigRows<ConfAchv>({Achv(1, 1, 0, ConfAchvTriggerEnum::BATTER_HIT, c.compare, 10, 1)});
        // Stored directly, because a report would keep the larger value and could not go down from
        // one case to the next.
        Account().achievementData.SetProgressValue(ConfAchvTriggerEnum::BATTER_HIT, c.progress);
        EXPECT_EQ(Achvs().IsAchvFinish(1), c.finished) << c.compare << " at " << c.progress;
    }
}

TEST_F(AchvManagerTest, AnUnknownComparisonIsLoggedNamingTheAchievementAndNeverFinishes) {
    // The progress reaches the target of 1, so the refusal comes from the comparison and not from
    // the rule for 0. The lower-case text is not accepted as its upper-case form.
    Achvs().UpdateProgress(ConfAchvTriggerEnum::PITCHER_WinP, 1, true);
    Platform::EngineLog::ClearRecent();
    EXPECT_FALSE(Achvs().IsAchvFinish(3));
    EXPECT_FALSE(Achvs().ClaimAchvPoint(3));
    EXPECT_NE(Logged().find("achievement 3 has the unknown comparison \"ge\""), std::string::npos) << Logged();
}

TEST_F(AchvManagerTest, AClaimIsTakenOnceAndSavedAtOnce) {
    // Hits under 10 would hold at 0, but without progress the claim is refused and nothing is
    // written.
    EXPECT_FALSE(Achvs().ClaimAchvPoint(1)) << "not finished at 0";
    EXPECT_FALSE(Saved(Data::SaveFiles::Account()));
    Achvs().UpdateProgress(ConfAchvTriggerEnum::BATTER_HIT, 4, true);
    // The report above was announced too, so the claim's own announcement is counted from here.
    int heard = updates_;
    EXPECT_TRUE(Achvs().ClaimAchvPoint(1));
    EXPECT_EQ(updates_, heard + 1);
    EXPECT_TRUE(Achvs().IsAchvClaimed(1));
    EXPECT_TRUE(ReloadedData().GameData->achievementData.IsAchvClaimed(1)) << "saved with the claim";
}

TEST_F(AchvManagerTest, ASecondClaimIsRefusedAndThePointSumStays) {
    Achvs().UpdateProgress(ConfAchvTriggerEnum::BATTER_HIT, 4, true);
    ASSERT_TRUE(Achvs().ClaimAchvPoint(1));
    Platform::EngineLog::ClearRecent();
    EXPECT_FALSE(Achvs().ClaimAchvPoint(1));
    // The 60 points count once; a second claim that went through would make 120.
    EXPECT_EQ(Achvs().NowAchvPointsSum(), 60);
    EXPECT_NE(Logged().find("achievement 1 was claimed already"), std::string::npos) << Logged();
}

TEST_F(AchvManagerTest, APointRewardIsRefusedBelowItsNeedAndTakenOnceAtIt) {
    Achvs().UpdateProgress(ConfAchvTriggerEnum::BATTER_HIT, 4, true);
    ASSERT_TRUE(Achvs().ClaimAchvPoint(1));
    // Three home runs meet their target exactly and add 39 points: 60 + 39 = 99, one short of the
    // 100 needed.
    Achvs().UpdateProgress(ConfAchvTriggerEnum::BATTER_HR, 3, true);
    ASSERT_TRUE(Achvs().ClaimAchvPoint(2));
    std::int64_t money = Items().GetCount(ConfResourceEnum::MONEY);
    EXPECT_EQ(Achvs().NowAchvPointsSum(), 99);
    EXPECT_FALSE(Achvs().ClaimPointReward(1));
    EXPECT_FALSE(Achvs().IsPointRewardClaimed(1));
    EXPECT_EQ(Items().GetCount(ConfResourceEnum::MONEY), money);

    // The last point brings the sum to exactly 100, which is enough. The second claim must fail,
    // and the money is compared with the amount held before, so a reward granted twice would show.
    Achvs().UpdateProgress(ConfAchvTriggerEnum::RATING_MVP, 1, true);
    ASSERT_TRUE(Achvs().ClaimAchvPoint(5));
    EXPECT_TRUE(Achvs().ClaimPointReward(1));
    EXPECT_FALSE(Achvs().ClaimPointReward(1));
    EXPECT_EQ(Items().GetCount(ConfResourceEnum::MONEY), money + 500) << "granted once";
    EXPECT_TRUE(ReloadedData().GameData->achievementData.IsPointRewardClaimed(1));
}

TEST_F(AchvManagerTest, GroupsHoldTheRoleDutysAchievementsAndAnUnknownGroupIsEmpty) {
    Achvs().UpdateProgress(ConfAchvTriggerEnum::BATTER_HIT, 4, true);
    Achvs().UpdateProgress(ConfAchvTriggerEnum::BATTER_HR, 3, true);
    // Progress is kept for every trigger, also for one that only a pitcher's achievement uses. It
    // has no effect on the batter's groups but is needed further down.
    Achvs().UpdateProgress(ConfAchvTriggerEnum::PITCHER_SO, 7, true);
    // Hits and home runs are finished; the third row of the group has no progress and does not
    // count.
    EXPECT_EQ(Achvs().GetAchvGroupFinishCount(1), 2);
    EXPECT_TRUE(Achvs().IsAchvPointGroupCanGet(1));
    ASSERT_TRUE(Achvs().ClaimAchvPoint(1));
    ASSERT_TRUE(Achvs().ClaimAchvPoint(2));
    // The group stays finished but offers nothing more, since this asks for finished achievements
    // not yet claimed.
    EXPECT_FALSE(Achvs().IsAchvPointGroupCanGet(1)) << "all finished ones claimed";

    Platform::EngineLog::ClearRecent();
    EXPECT_EQ(Achvs().GetAchvGroupFinishCount(2), 0) << "a pitcher's group";
    EXPECT_FALSE(Achvs().IsAchvPointGroupCanGet(9));
    EXPECT_NE(Logged().find("no achievement group 9"), std::string::npos) << Logged();

    // The manager is not reset here, so it may not hold on to the groups of the first duty. The 7
    // strikeouts reported earlier already meet the pitcher's target of 1, which gives one finished
    // achievement.
    summary_->duty = EnumValue(PlayerDuty::PITCHER);  // a pitcher's role loaded in the same game
    EXPECT_EQ(Achvs().GetAchvGroupFinishCount(2), 1) << "the groups follow the loaded role's duty";
}

TEST_F(AchvManagerTest, AnUnknownAchievementReadsZeroProgress) {
    Achvs().UpdateProgress(ConfAchvTriggerEnum::BATTER_HIT, 4, true);
    // The progress is found through the achievement's trigger. An id without a row has no trigger
    // and reads 0 instead of failing.
    EXPECT_EQ(Achvs().GetAchvProgressValue(1), 4);
    EXPECT_EQ(Achvs().GetAchvProgressValue(77), 0);
}

}  // namespace
}  // namespace Pellagon
