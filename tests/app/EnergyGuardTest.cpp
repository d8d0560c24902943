// The hub's energy guard before the next game, and the recovery page it opens.
#include "PopChainFixture.h"
#include "career/RandEvtMessage.h"
#include "career/results/RandomEventResult.h"
#include "foundation/config/records/ConfRandomEvent.h"
#include "foundation/config/records/ConfRandomEventChoose.h"
#include "state/DataManager.h"
#include "ui/screens/ScreenTexts.h"
#include "ui/screens/events/national/NationalTexts.h"
#include "ui/screens/events/season/CalendarUI.h"
#include "foundation/config/extensions/ConfCountryExtensions.h"
#include "ui/screens/events/season/ClutchBallUI.h"
#include "ui/screens/events/season/HOFUI.h"
#include "ui/shell/layout/Extensions.h"
#include "ui/shell/UIUtil.h"

namespace Pellagon::Testing {
namespace {

// The hub over a role whose club plays tomorrow, with the energy and rounds of doubles; the cost of
// that game in the shipped tables.
class EnergyGuardTest : public PopChainTest {
protected:
    void SetUp() override {
        PopChainTest::SetUp();
        UseShippedTables();
        GameLogic::Substitute<IRoleManager>(roles);
        GameLogic::Substitute<IRoundManager>(rounds);
        auto season = std::make_shared<TomorrowsGame>();
        season->state = MatchScheduleState::PLAYING;
        auto tomorrow = std::make_shared<MatchSchedule>();
        tomorrow->Init(1003101, role_->today.AddDays(1), role_->today.AddDays(1), MatchScheduleState::INIT);
        season->_schedules.push_back(tomorrow);
        role_->matchData().seasons[ConfMatchEnum::MPB].push_back(season);
        const auto row = tomorrow->CfgSchedule();
        ASSERT_NE(row, nullptr);
        cost = ConfigManger::Instance().GetHpCost(row->MatchId, row->Stage);
        ASSERT_GT(cost, 0);
        roles->energy = cost - 1;
        controller_.ShowPanel<MainUI>();
    }
    // The round plays on a worker thread; headless frames draw nothing and pass faster than a
    // loaded machine starts it, so the wait is bounded by time, not by a count of frames.
    void WaitForTheHub() {
        for (auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
             !IsOpen("NavigationUI") && std::chrono::steady_clock::now() < deadline;)
            engine_.Frame();
    }

    std::shared_ptr<EnergyRoles> roles = std::make_shared<EnergyRoles>();
    std::shared_ptr<FakeRoundManager> rounds = std::make_shared<FakeRoundManager>();
    ScopedFill<FakeRewardAds> ads{UIPorts::RewardAds};
    ScopedGetter<IItemStock> items{StatePorts::ItemMgr, +[]() -> IItemStock& { return GameLogic::ItemMgr(); }};  // the page shows the diamonds held
    int cost = 0;
};

TEST_F(EnergyGuardTest, BelowTheNextGamesEnergyTheHubOpensTheRecoveryPageAndPlaysOnlyAfterTheVideo) {
    PressNext();
    EXPECT_TRUE(IsOpen("RecoverUI"));
    EXPECT_EQ(Tips().size(), 1u);
    controller_.HidePanel("RecoverUI");
    PressNext();  // still short: the page again, no round
    EXPECT_TRUE(IsOpen("RecoverUI"));
    EXPECT_EQ(rounds->nextCalls, 0);

    auto click = driver_.ClickOn("RecoverUI/panel/adBtn");
    ASSERT_TRUE(click.done) << click.message;
    ASSERT_EQ(ads->requests, std::vector<VideoAdPlacement>{VideoAdPlacement::RECOVER_ENERGY});
    ads->rewards.front()();
    engine_.Frame();
    EXPECT_EQ(roles->energy, 160);
    EXPECT_FALSE(IsOpen("RecoverUI"));

    PressNext();
    WaitForTheHub();
    EXPECT_EQ(rounds->nextCalls, 1);
    EXPECT_TRUE(IsOpen("NavigationUI"));
}

// The page the guard opened steps the round controller as it closes, outside any chain: that
// step must leave the hub's next button free, short of energy or not.
TEST_F(EnergyGuardTest, ThePageTheGuardOpenedClosesByItsButtonAndTheNextPressPlaysOnceTheEnergyIsThere) {
    const auto errors = Platform::EngineLog::ErrorCount();
    PressNext();
    ASSERT_TRUE(IsOpen("RecoverUI"));
    PressAt("RecoverUI/panel/closeBtn");
    EXPECT_FALSE(IsOpen("RecoverUI"));
    EXPECT_TRUE(RoundController::Instance().PopQueue().empty());
    EXPECT_TRUE(IsOpen("MainUI"));

    PressNext();  // still short: the page and the tip again
    EXPECT_TRUE(IsOpen("RecoverUI"));
    EXPECT_EQ(Tips().size(), 2u);
    PressAt("RecoverUI/panel/closeBtn");
    EXPECT_EQ(rounds->nextCalls, 0);

    roles->energy = cost;  // exactly the game's cost plays
    PressNext();
    WaitForTheHub();
    EXPECT_EQ(rounds->nextCalls, 1) << "no round played";
    EXPECT_TRUE(IsOpen("NavigationUI"));
    EXPECT_FALSE(IsOpen("RecoverUI"));
    EXPECT_TRUE(controller_.GetPanel<MainUI>()->nextBtn->interactable);
    EXPECT_EQ(Platform::EngineLog::ErrorCount(), errors);
}

}  // namespace
}  // namespace Pellagon::Testing
