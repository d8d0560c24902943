/*
 * Checks the price of ending an age's cool-down early and what paying, being refused and watching
 * a video do to the role. The end time is stored on the role per age, the price is worked out from
 * the time left until then, and a press on the round manager tells whether play is still blocked.
 * The clock is fixed, so the time left changes only when a test stores another end.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "career/CareerFixture.h"
#include "career/CareerTexts.h"
#include "career/MatchCdManager.h"
#include "career/RoundManager.h"
#include "foundation/config/DecodeUtil.h"
#include "foundation/config/GameConst.h"
#include "foundation/config/records/ConfMatchCD.h"
#include "foundation/i18n/i18nManager.h"
#include "foundation/util/TimeUtils.h"
#include "platform/Clock.h"
#include "state/SaveFiles.h"

namespace Pellagon {
namespace {

using namespace std::chrono_literals;
using Testing::UseConfigRows;

// A role aged 20 whose age has a clearable cool-down of two hours, on a fixed clock that can move.
class MatchCdManagerTest : public Testing::CareerTest {
protected:
    void SetUp() override {
        CareerTest::SetUp();
        // The fixed clock goes in before TimeUtils starts, so the start-up time is not taken from
        // the real clock.
        Platform::Clock::SetSource(clock_);
        TimeUtils::Startup();
        summary_->age = 20;
        ConfMatchCD row;
        row.Id = row.Age = 20;
        row.CdTime = 7200;
        row.CanClear = true;
        UseConfigRows<ConfMatchCD>({row});
        // Destroyed before and after each test, so no round manager state passes from one test to
        // the next.
        GameLogic::RoundManager::Destroy();
    }
    void TearDown() override {
        GameLogic::RoundManager::Destroy();
        CareerTest::TearDown();
    }

    void EndIn(std::chrono::seconds left) { role_->SetAgeCd(20, TimeUtils::UTCNowByStartup() + left); }
    static int Cost() { return DecodeUtilExtension::Decode(GameLogic::MatchCdMgr().GetMatchCdDiamondCost()); }
    // Not a plain query: for an age with no end stored, this call starts the cool-down. The time
    // left it hands back is dropped.
    static GameState Press() {
        int lefttime = 0;
        return GameLogic::RoundManager::Instance().CheckSeasonCD(lefttime);
    }

    std::shared_ptr<Platform::FixedClock> clock_ =
        std::make_shared<Platform::FixedClock>(std::chrono::sys_days{std::chrono::year{2031} / 6 / 1});
    const int perMinute_ = DecodeUtilExtension::Decode(GameConst::SEASONCD_DIAMOND);
    const int highest_ = DecodeUtilExtension::Decode(GameConst::SEASONCD_DIAMOND_MAX);
};

TEST_F(MatchCdManagerTest, ThePriceCountsTheWholeMinutesLeftCappedAndNeverBelowOne) {
    struct Case {
        std::chrono::seconds left;
        int price;
    };
    // 90 min 30 s counts as 90 minutes, 40 s as none and so costs the minimum of 1, and 100 h is
    // 6000 minutes, which meets the cap.
    const Case cases[] = {
        {90min + 30s, std::min(90 * perMinute_, highest_)},
        {2min, std::max(2 * perMinute_, 1)},
        {40s, 1},
        {-5min, 1},  // already over
        {100h, highest_},
    };
    // Has to come before the loop, because EndIn stores an end for the age.
    EXPECT_EQ(Cost(), 1) << "no end stored for the age";
    for (const Case& c : cases) {
        EndIn(c.left);
        EXPECT_EQ(Cost(), c.price) << c.left.count() << " s left";
    }
}

TEST_F(MatchCdManagerTest, PayingTakesThePriceEndsTheCoolDownAndSavesBoth) {
    ASSERT_EQ(Press(), GameState::CD_DIAMOND);  // the age's first press starts the clock
    int price = Cost();
    // The row's 7200 seconds are 120 whole minutes, and none of them pass on the fixed clock.
    ASSERT_EQ(price, std::min(120 * perMinute_, highest_));
    SetDiamonds(price + 3);
    ClearSaves();

    EXPECT_EQ(GameLogic::MatchCdMgr().ClearMatchCd(false), "");
    EXPECT_EQ(Account().Diamond(), 3);
    EXPECT_EQ(Press(), GameState::COMMON);
    EXPECT_TRUE(Saved(Data::SaveFiles::Career(7))) << "the cleared end is kept on a quit";
    EXPECT_EQ(ReloadedData().GameData->Diamond(), 3);
}

TEST_F(MatchCdManagerTest, TooFewDiamondsAnswerTheRefusalAndChangeNothing) {
    ASSERT_EQ(Press(), GameState::CD_DIAMOND);
    auto end = role_->TryGetAgeCd(20);
    SetDiamonds(Cost() - 1);

    EXPECT_EQ(GameLogic::MatchCdMgr().ClearMatchCd(false), i18nManager::Instance().i18n(CareerTexts::DiamondNotEnoughKey));
    // Cost is worked out again here. With the end and the clock unchanged it gives the same price
    // as before the refusal.
    EXPECT_EQ(Account().Diamond(), Cost() - 1);
    EXPECT_EQ(role_->TryGetAgeCd(20), end);
    EXPECT_EQ(Press(), GameState::CD_DIAMOND);
}

TEST_F(MatchCdManagerTest, AVideoClearsForFreeAndTheNextPressPlays) {
    ASSERT_EQ(Press(), GameState::CD_DIAMOND);
    // With no diamonds the paid way would be refused, so play can only resume through the video.
    SetDiamonds(0);
    ClearSaves();

    EXPECT_EQ(GameLogic::MatchCdMgr().ClearMatchCd(true), "");
    EXPECT_EQ(Account().Diamond(), 0);
    EXPECT_EQ(Press(), GameState::COMMON);
    EXPECT_TRUE(Saved(Data::SaveFiles::Career(7)));
}

}  // namespace
}  // namespace Pellagon
