// The social SDK wrapper over the stand-in SDK, and the event filter it shares with analytics.
#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform/sdk/SocialSdk.h"
#include "services/SdkEventFilter.h"
#include "services/ServicesTexts.h"
#include "services/SocialSdkManager.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Pellagon {
namespace {

using Platform::Sdk::SocialSdk;

// SocialSdk keeps its scripts and records in static state, so the fixture resets it before and
// after each test. A test scripts the SDK first, then calls the manager, then reads Recorded() to
// see what got through.
class SocialSdkManagerTest : public ::testing::Test {
protected:
    SocialSdkManagerTest() { SocialSdk::Reset(); }
    ~SocialSdkManagerTest() override { SocialSdk::Reset(); }

    // Names come in the order they were recorded, so comparing the whole list catches a missing,
    // an extra and a misplaced event.
    static std::vector<std::string> EventNames() {
        std::vector<std::string> names;
        for (const SocialSdk::AppEvent& event : SocialSdk::Recorded().events)
            names.push_back(event.name);
        return names;
    }
};

// The first call starts the SDK and reports one activation. The second finds it started and adds
// only another activation, which gives 1 start and 2 activations.
TEST_F(SocialSdkManagerTest, ASecondStartOnlyReportsTheActivation) {
    SocialSdkManager& social = SocialSdkManager::Instance();
    social.InitSocialSdk();
    social.InitSocialSdk();
    EXPECT_TRUE(social.isSocialSdkInitedSuccess());
    EXPECT_EQ(SocialSdk::Recorded().starts, 1);
    EXPECT_EQ(SocialSdk::Recorded().activations, 2);
}

TEST_F(SocialSdkManagerTest, AStartThatDoesNotFinishWarnsAndReportsNothing) {
    Platform::EngineLog::SetStderrEnabled(false);
    // The script has to be in place before InitSocialSdk, which asks the SDK to start.
    SocialSdk::ScriptStart(false);
    const std::uint64_t warnings = Platform::EngineLog::WarningCount();
    SocialSdkManager::Instance().InitSocialSdk();
    EXPECT_FALSE(SocialSdkManager::Instance().isSocialSdkInitedSuccess());
    EXPECT_EQ(Platform::EngineLog::WarningCount() - warnings, 1u);
    // The activation depends on a finished start, so a failed one must leave this at zero.
    EXPECT_EQ(SocialSdk::Recorded().activations, 0);
    Platform::EngineLog::SetStderrEnabled(true);
}

// The argument of Cover says whether the game is visible: false brings the time scale to 0, true
// puts it back to 1.
TEST_F(SocialSdkManagerTest, GameTimeStandsStillWhileTheSdkCoversTheGame) {
    Platform::Engine engine;
    SocialSdkManager::Instance().InitSocialSdk();
    SocialSdk::Cover(false);
    EXPECT_EQ(engine.TimeScale(), 0.0f);
    SocialSdk::Cover(true);
    EXPECT_EQ(engine.TimeScale(), 1.0f);
}

TEST_F(SocialSdkManagerTest, OnlyAShareNeitherCancelledNorFailedCallsBack) {
    struct Case {
        SocialSdk::ShareResult result;
        bool callsBack;
    };
    // The first field is the cancelled flag and the second the error text. The row with three
    // empty outcomes still calls back, so success rests on those two fields and not on the third.
    const Case cases[] = {
        {{false, "", "post-1"}, true},
        {{false, "", ""}, true},
        {{true, "", ""}, false},
        {{false, "no network", ""}, false},
    };
    for (const Case& c : cases) {
        SocialSdk::ScriptShare(c.result);
        int calls = 0;
        SocialSdkManager::Instance().ShareLink("https://example.invalid/a", "title", "text",
                                               "https://example.invalid/a.png", [&] { ++calls; });
        // The count is read as soon as ShareLink returns, so the callback has to run within the
        // call. It also captures a local of this loop pass and must not run later.
        EXPECT_EQ(calls, c.callsBack ? 1 : 0) << c.result.error << c.result.cancelled;
    }
    // The cancelled and the failed share are recorded too: the result decides about the callback,
    // not about asking the SDK.
    ASSERT_EQ(SocialSdk::Recorded().shares.size(), std::size(cases));
    EXPECT_EQ(SocialSdk::Recorded().shares[0].photoUrl, "https://example.invalid/a.png");
}

TEST_F(SocialSdkManagerTest, FilteredEventsReachTheSdkAtTheirBoundsOnly) {
    SocialSdkManager& social = SocialSdkManager::Instance();
    // Of the stages 0, 1, 8 and 9 only 1 and 8 pass, so both bounds are included and their outer
    // neighbours are not.
    for (int stage : {0, 1, 8, 9})
        social.LogStagePass(stage);
    // 10 and 100 pass, while 5 and 110 lie outside. 15 lies between two accepted counts and is
    // still dropped, so being in range is not enough.
    for (int ads : {5, 10, 15, 100, 110})
        social.LogShowAds(ads);
    social.LogPlayerRetire();
    // Zero, negative and NaN amounts are dropped. NaN needs its own care, since each ordered
    // comparison with it is false and a plain "not above zero" test written as <= 0 would let it
    // through. After that, 0.5 is dropped as "guessed" and passes as "estimated".
    social.LogAdRevenue(0.0, "exact");
    social.LogAdRevenue(-1.0, "exact");
    social.LogAdRevenue(std::nan(""), "exact");
    social.LogAdRevenue(0.5, "guessed");
    social.LogAdRevenue(0.5, "estimated");
    const std::string stage(ServicesTexts::StagePassEventPrefix), ads(ServicesTexts::ShowAdsEventPrefix);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{stage + "1", stage + "8", ads + "10", ads + "100",
                                                      std::string(ServicesTexts::PlayerRetireEvent),
                                                      std::string(ServicesTexts::AdRevenueEvent)}));
    const SocialSdk::AppEvent& revenue = SocialSdk::Recorded().events.back();
    // The amount travels as the first parameter and valueToSum stays empty.
    EXPECT_EQ(revenue.valueToSum, std::nullopt);
    ASSERT_EQ(revenue.parameters.size(), 2u);
    // std::get throws if the parameter holds another type, so these lines check that the amount is
    // a double and the currency a string.
    EXPECT_EQ(std::get<double>(revenue.parameters[0].second), 0.5);
    EXPECT_EQ(std::get<std::string>(revenue.parameters[1].second), ServicesTexts::RevenueCurrency);
}

}  // namespace
}  // namespace Pellagon
