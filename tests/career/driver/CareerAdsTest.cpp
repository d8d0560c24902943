#include <gtest/gtest.h>

#include "DriverFixture.h"
#include "foundation/core/ActionManager.h"
#include "platform/sdk/AdSdk.h"
#include "state/FastLink.h"
#include "state/GameData.h"
#include "support/UnderSanitizer.h"

namespace Pellagon::CareerRun {
namespace {

using Pellagon::Testing::UnderSanitizer;

using Ads = Platform::Sdk::AdSdk;

class CareerAdsTest : public Testing::DriverTest {};

// The career's videos play through the game's ad flow over the ads SDK's stand-in: each show it
// asked for ended in exactly one grant, and the chain still reached the hub every round.
TEST_F(CareerAdsTest, EveryVideoTheCareerWatchesGrantsOnce) {
    DriverSettings settings = Settings(7, PlayerDuty::BATTER, ConfMatchEnum::MPB);
    settings.seasons = UnderSanitizer ? 1 : 3;
    CareerReport report = CareerDriver(settings).Play();
    ASSERT_FALSE(report.fault.has_value()) << FaultText(report);
    // The driver starts the stand-in afresh for each career.
    const std::size_t shows = Ads::Recorded().shows.size();
    EXPECT_GT(shows, 0u);
    EXPECT_EQ(static_cast<std::size_t>(FastLink::GameData()->adPlaySuccessCount), shows);
}

// With ads off every request ends in the error tip and grants nothing; the role waits its
// cool-downs out, buys its energy back, and the career goes on.
TEST_F(CareerAdsTest, WithAdsOffEveryRequestEndsInTheErrorTipAndTheCareerGoesOn) {
    DriverSettings settings = Settings(7, PlayerDuty::BATTER, ConfMatchEnum::MPB);
    settings.seasons = UnderSanitizer ? 1 : 2;
    settings.adsOff = true;
    int refused = 0;
    auto hook = ActionManager::RewardVideoAd::OnShowError.Add([&](int) { ++refused; });
    CareerReport report = CareerDriver(settings).Play();
    ActionManager::RewardVideoAd::OnShowError.Remove(hook);
    ASSERT_FALSE(report.fault.has_value()) << FaultText(report);
    EXPECT_GT(report.videosRefused, 0);
    EXPECT_GE(refused, report.videosRefused);
    EXPECT_EQ(FastLink::GameData()->adPlaySuccessCount, 0);
}

}  // namespace
}  // namespace Pellagon::CareerRun
