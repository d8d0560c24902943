// The rewarded-video flow over the stand-in ads SDK, on the headless engine's frame clock.
#include "fakes/ManagerFakes.h"
#include "fakes/ScopedFill.h"
#include "foundation/config/GameConst.h"
#include "foundation/core/ActionManager.h"
#include "foundation/core/CrashLogManager.h"
#include "foundation/core/DevData.h"
#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform/sdk/AdSdk.h"
#include "services/ServicesTexts.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdSdkManager.h"
#include "state/DataManager.h"
#include "state/StatePorts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

namespace Pellagon {
namespace {

using Platform::Sdk::AdSdk;
using Load = AdSdk::Load;
using Show = AdSdk::Show;
using Events = ActionManager::RewardVideoAd;
using Testing::FakeAchvManager;
using Testing::ScopedFill;

// A test scripts the SDK's loads and shows, starts it with StartSdk, taps through ShowRewardAd and
// then runs frames, since the SDK's notices are handled on the frame clock. The outcome is read
// from the counters fed by the ad events, from AdSdk::Recorded() and from the account. The
// managers and the SDK's records are shared by the whole process, so the constructor and
// destructor put them back.
class AdManagerTest : public ::testing::Test {
protected:
    AdManagerTest() {
        Platform::EngineLog::SetStderrEnabled(false);
        engine.Dispatcher().Start();
        GameConst::DATA_SAVE_IGNORE = true;
        DevData::freeAds = false;
        // The SDK is reset before the manager above it is built again, so the new manager meets no
        // script or record of an earlier test. The table test below repeats these steps in the
        // same order for each row.
        AdSdk::Reset();
        AdSdkManager::Destroy();
        AdSdkManager::Instance();
        Data::DataManager::Instance().GameData = std::make_shared<GameData>();
        // The callbacks capture this, and the events outlive the fixture, so the destructor must
        // remove each one. It finds them by position: show error, open, close.
        hooks_ = {Events::OnShowError.Add([this](int error) { errors.push_back(error); }),
                  Events::OnOpen.Add([this] { ++opens; }), Events::OnClose.Add([this] { ++closes; })};
    }
    ~AdManagerTest() override {
        Events::OnShowError.Remove(hooks_[0]);
        Events::OnOpen.Remove(hooks_[1]);
        Events::OnClose.Remove(hooks_[2]);
        Data::DataManager::Instance().GameData.reset();
        DevData::freeAds = false;
        GameConst::DATA_SAVE_IGNORE = false;
        AdSdk::Reset();
        Platform::EngineLog::SetStderrEnabled(true);
    }

    // Starts the SDK; its first load readies an ad unless the script says otherwise.
    void StartSdk(std::vector<Load> firstLoads = {}) {
        // The first load belongs to the start, so its script has to be set before InitAd. The
        // frame afterwards lets the main thread handle the SDK's answer.
        AdSdk::ScriptLoads(std::move(firstLoads));
        ads().InitAd();
        engine.Frame();
    }
    void RunSeconds(double seconds) {
        // Sixty frames make a second, and a fraction of a frame is cut off: 2.5 s runs 150 frames.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i)
            engine.Frame();
    }
    static AdManager& ads() { return AdManager::Instance(); }
    static GameData& account() { return *Data::DataManager::Instance().GameData; }
    static std::size_t Loads() { return AdSdk::Recorded().loads.size(); }
    static bool HasCrumb(std::string_view crumb) {
        const auto crumbs = CrashLogManager::Instance().LogList();
        return std::any_of(crumbs.begin(), crumbs.end(),
                           [&](const std::string& line) { return line.find(crumb) != std::string::npos; });
    }

    // Declared first, so it is ready for the constructor's body and is destroyed after the members
    // below.
    Platform::Engine engine;
    ScopedFill<FakeAchvManager> achievements{StatePorts::AchvMgr};
    std::vector<int> errors;
    int opens = 0;
    int closes = 0;

private:
    std::vector<std::uint64_t> hooks_;
};

TEST_F(AdManagerTest, AReadyAdShowsOnTheTapsFrameAndGrantsAFrameAfterTheNotice) {
    StartSdk();
    AdSdk::ScriptShows({Show::Rewarded});
    // Starts as true, so the check below also fails if the reward callback never runs.
    bool reportedBeforeGrant = true;
    int rewards = 0;
    ads().ShowRewardAd(VideoAdPlacement::RECOVER_ENERGY, [&] {
        ++rewards;
        // Looks for the crumb from inside the grant. It must still be absent here and present
        // later, which fixes the order: grant first, report second.
        reportedBeforeGrant = HasCrumb(ServicesTexts::Crumb::ShowAdSuccess);
    });
    // No frame has run since the tap, so a ready ad is shown within the call itself.
    EXPECT_EQ(AdSdk::Recorded().shows.size(), 1u);
    engine.Frame();  // the SDK's notices reach the main thread
    // The first frame only takes in the notices. The grant waits for the next one.
    EXPECT_EQ(rewards, 0);
    engine.Frame();
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(reportedBeforeGrant);
    EXPECT_TRUE(HasCrumb(ServicesTexts::Crumb::ShowAdSuccess));
    EXPECT_EQ(account().adPlaySuccessCount, 1);
    EXPECT_EQ(account().adJumpCount, 0);
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(closes, 1);
    ASSERT_FALSE(achievements->calls.empty());
    for (const FakeAchvManager::Call& call : achievements->calls)
        EXPECT_EQ(std::tuple(call.trigger, call.delta, call.saveMax),
                  std::tuple(static_cast<int>(ConfAchvTriggerEnum::AD_WATCH), 1, true));
    EXPECT_EQ(Loads(), 2u) << "the close preloads the next ad";
}

TEST_F(AdManagerTest, ScriptedRequestsEndAsTheSdkAnswers) {
    struct Case {
        const char* name;
        AdSdk::Start start;
        bool adsOff;
        std::vector<Load> loads;  // from the SDK's first load on
        std::vector<Show> shows;
        std::vector<int> errors;
        int rewards;
        // Counts loads after StartSdk, so it leaves out the start's own load but includes the one
        // that follows a closed or failed show.
        std::size_t loads_after_start;
        int opens, closes;
    };
    // Unscripted loads find an ad. With four failures, one goes to the start and three to the
    // request. The fourth request load then finds an ad, but error 2 stands and nothing is shown.
    // With two failures the request's second load succeeds and the close adds another, hence 3.
    // Error 1 marks a failed show and error 3 an SDK that is not started. Error 3 does not end the
    // request: it may still earn its reward, or go on to error 2.
    const Case cases[] = {
        {"no ad at all", AdSdk::Start::Succeeds, false, {Load::Fails, Load::Fails, Load::Fails, Load::Fails,
         Load::Fails}, {}, {2}, 0, 4, 0, 0},
        {"a fourth load in time is too late", AdSdk::Start::Succeeds, false, {Load::Fails, Load::Fails,
         Load::Fails, Load::Fails}, {}, {2}, 0, 4, 0, 0},
        {"the second load finds one", AdSdk::Start::Succeeds, false, {Load::Fails, Load::Fails},
         {Show::Rewarded}, {}, 1, 3, 1, 1},
        {"loaded without a ready ad", AdSdk::Start::Succeeds, false, {Load::Fails, Load::LoadedNotReady}, {},
         {}, 0, 1, 0, 0},
        {"the show fails", AdSdk::Start::Succeeds, false, {}, {Show::DisplayFails}, {1}, 0, 1, 0, 0},
        {"closed before the reward", AdSdk::Start::Succeeds, false, {}, {Show::ClosedEarly}, {}, 0, 1, 1, 1},
        {"a doubled reward notice", AdSdk::Start::Succeeds, false, {}, {Show::RewardedTwice}, {}, 1, 1, 1, 1},
        {"a load that never answers times out", AdSdk::Start::Succeeds, false, {Load::Fails,
         Load::NeverAnswers}, {Show::Rewarded}, {}, 1, 3, 1, 1},
        {"the SDK never starts", AdSdk::Start::NeverEnds, false, {}, {Show::Rewarded}, {3}, 1, 2, 1, 1},
        {"ads off", AdSdk::Start::Succeeds, true, {}, {}, {3, 2}, 0, 4, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdSdk::Reset();
        AdSdkManager::Destroy();
        AdSdkManager::Instance();
        // Both settings must precede StartSdk, which already acts on them.
        AdSdk::SetAdsOff(c.adsOff);
        AdSdk::ScriptStart(c.start);
        StartSdk(c.loads);
        const std::size_t before = Loads();
        AdSdk::ScriptShows(c.shows);
        // Cleared after the start, so that only what the request causes is compared.
        errors.clear();
        opens = closes = 0;
        int rewards = 0;
        ads().ShowRewardAd(VideoAdPlacement::MATCH_CD, [&] { ++rewards; });
        // Covers a load that times out as well as the growing waits between failed loads. It also
        // keeps the next row's tap clear of the tap guard.
        RunSeconds(AdManager::LoadTimeOut + 10);
        EXPECT_EQ(errors, c.errors);
        EXPECT_EQ(rewards, c.rewards);
        EXPECT_EQ(Loads() - before, c.loads_after_start);
        EXPECT_EQ(opens, c.opens);
        EXPECT_EQ(closes, c.closes);
    }
}

TEST_F(AdManagerTest, WithoutAnAdTheLoadsWaitLongerEachTime) {
    // One failure is for the start and four are for the request.
    StartSdk({Load::Fails, Load::Fails, Load::Fails, Load::Fails, Load::Fails});
    ads().ShowRewardAd(VideoAdPlacement::RECOVER_STATUS, [] {});
    // The request's first load leaves with the tap, so frame 0 stands for it.
    std::vector<int> loadFrames{0};
    for (int frame = 1; frame < 60 * 10; ++frame) {
        const std::size_t loads = Loads();
        engine.Frame();
        if (Loads() != loads)
            loadFrames.push_back(frame);
    }
    // The loop runs almost ten seconds, well past the last expected load at about six, so a fifth
    // load would be counted here.
    ASSERT_EQ(loadFrames.size(), 4u);
    // The waits are about 1, 2 and 3 seconds, which puts the loads near frames 0, 60, 180 and 360.
    // The tolerance of 0.1 s allows six frames.
    for (int gap = 1; gap <= 3; ++gap) {
        const double seconds = (loadFrames[gap] - loadFrames[gap - 1]) / 60.0;
        EXPECT_NEAR(seconds, gap, 0.1) << "before load " << gap + 1;
    }
    EXPECT_EQ(errors, std::vector<int>{2});
}

TEST_F(AdManagerTest, TheTapGuardIgnoresQuickTapsAndALaterTapTakesOver) {
    // The start's load fails and the request's load stays open, so the request is still pending
    // when the later taps come.
    StartSdk({Load::Fails, Load::NeverAnswers});
    AdSdk::ScriptShows({Show::Rewarded});
    std::vector<char> granted;
    ads().ShowRewardAd(VideoAdPlacement::RECOVER_ENERGY, [&] { granted.push_back('a'); });
    RunSeconds(1);
    // One second after the first tap this one is ignored: it adds no load, and its callback is
    // never kept.
    ads().ShowRewardAd(VideoAdPlacement::RECOVER_ENERGY, [&] { granted.push_back('b'); });
    EXPECT_EQ(Loads(), 2u) << "the first load and the request's own";
    RunSeconds(2.5);
    // 3.5 s after the first tap the guard has passed. The pending request now belongs to this
    // callback, so when the open load times out and the next one finds an ad, only 'c' is granted.
    ads().ShowRewardAd(VideoAdPlacement::RECOVER_INJURY, [&] { granted.push_back('c'); });
    RunSeconds(AdManager::LoadTimeOut + 5);
    EXPECT_EQ(granted, std::vector<char>{'c'});
    EXPECT_TRUE(errors.empty());
}

TEST_F(AdManagerTest, TheDeveloperSwitchGrantsAtOnceWithoutAVideo) {
    StartSdk();
    DevData::freeAds = true;
    int rewards = 0;
    ads().ShowRewardAd(VideoAdPlacement::TRAIN_DOUBLE, [&] { ++rewards; });
    // Two taps without a frame between them both grant, so the tap guard does not apply here. They
    // count as jumps and not as played ads, and the only load is the one from the start.
    ads().ShowRewardAd(VideoAdPlacement::TRAIN_DOUBLE, [&] { ++rewards; });
    EXPECT_EQ(rewards, 2);
    EXPECT_EQ(account().adJumpCount, 2);
    EXPECT_EQ(account().adPlaySuccessCount, 0);
    EXPECT_TRUE(AdSdk::Recorded().shows.empty());
    EXPECT_EQ(Loads(), 1u);
}

TEST_F(AdManagerTest, AStartThatThrowsWarnsTwiceAndTheGameGoesOn) {
    AdSdk::ScriptStart(AdSdk::Start::Throws);
    const std::uint64_t warnings = Platform::EngineLog::WarningCount();
    StartSdk();
    // The exception must not leave InitAd. It shows only as two warnings and as an SDK that is not
    // started.
    EXPECT_EQ(Platform::EngineLog::WarningCount() - warnings, 2u);
    EXPECT_FALSE(ads().isAdInitedSuccess());
    ads().ShowRewardAd(VideoAdPlacement::MATCH_CD, [] {});
    // The error comes within the tap itself, as no frame has run since.
    EXPECT_EQ(errors, std::vector<int>{3});
}

TEST_F(AdManagerTest, TheSdkIsStartedQuietlyAndItsDebuggerOpensFromTheManager) {
    StartSdk();
    EXPECT_TRUE(ads().isAdInitedSuccess());
    EXPECT_TRUE(ads().IsCanShowReward());
    EXPECT_FALSE(AdSdk::Recorded().creativeDebugger);
    EXPECT_FALSE(AdSdk::Recorded().verboseLogging);
    EXPECT_EQ(AdSdk::Recorded().loads, std::vector<std::string>{"pellagon-rewarded-1"});
    ads().ShowAdInspector();
    EXPECT_EQ(AdSdk::Recorded().debuggerOpenings, 1);
}

TEST_F(AdManagerTest, ThePlaceholderVideoRewardsAfterItsWait) {
    StartSdk();
    int rewards = 0;
    // No show is scripted, so the SDK plays its placeholder, which opens at once and holds the
    // reward back until its time is up.
    ads().ShowRewardAd(VideoAdPlacement::DAY7_FREE_REWARD, [&] { ++rewards; });
    RunSeconds(AdSdk::PlaceholderSeconds / 2);
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(rewards, 0);
    // One and a half times the wait has now passed in all, so the reward and the close are both
    // due.
    RunSeconds(AdSdk::PlaceholderSeconds);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(closes, 1);
}

// The SDK's notices come on a thread of its own; the callbacks run on the main thread, with the
// country of the SDK's configuration.
TEST_F(AdManagerTest, NoticesFromAnotherThreadAreAnsweredOnTheMainThread) {
    AdSdkManager& sdk = AdSdkManager::Instance();
    sdk.InitAdSdk();
    engine.Frame();
    // Set after the start, so the country passed on cannot be one remembered from then.
    AdSdk::ScriptCountry("KR");
    AdSdk::ScriptShows({Show::Rewarded});
    std::vector<std::string> countries;
    std::vector<std::thread::id> threads;
    // Notes the calling thread without a lock, which holds only as long as the callbacks run on
    // the main thread. The ids are checked below.
    auto here = [&] { threads.push_back(std::this_thread::get_id()); };
    // The callbacks run after this thread has ended. What they capture by reference belongs to the
    // test's body and is still alive then.
    std::thread sdkThread([&] {
        sdk.PlayAd(here, here, here, [](std::string) {},
                   [&](double, std::string, std::string country, std::string) { countries.push_back(country); });
    });
    sdkThread.join();
    // PlayAd has returned and its thread is gone, yet no callback has run. They wait for the next
    // frame.
    EXPECT_TRUE(threads.empty());
    engine.Frame();
    EXPECT_EQ(countries, std::vector<std::string>{"KR"});
    EXPECT_EQ(threads, std::vector<std::thread::id>(3, std::this_thread::get_id()));
}

}  // namespace
}  // namespace Pellagon
