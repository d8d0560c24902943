// The start-up sequence: device settings, the services in order, the rewarded-video hooks, and the
// tables loaded one per frame before ConfigLoadFinish.
#include "fakes/FoundationFakes.h"
#include "fakes/ScopedFill.h"
#include "foundation/config/ConfTables.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfClubTarget.h"
#include "foundation/config/records/ConfCountry.h"
#include "foundation/core/ActionManager.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/i18n/LocalisationFixture.h"
#include "foundation/i18n/i18nManager.h"
#include "foundation/startup/LoadManager.h"
#include "foundation/startup/PlayerPrefsIds.h"
#include "platform/AppPaths.h"
#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform/Settings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Pellagon {
namespace {

using Platform::Engine;

// The registry holds this many tables once loading is through.
constexpr std::size_t kTableCount = ConfTables::Count;

TEST(LoadManagerTargetFrameRateTest, RoundsTheRefreshRateHalvesToEven) {
    struct Case {
        Engine::RefreshRate rate;
        int target;
    };
    // 60000/1001 is about 59.94 and rounds to 60. The two halves tell the rounding rule apart:
    // 60.5 goes down to 60 and 61.5 goes up to 62, where rounding halves up would give 61 for the
    // first.
    const Case cases[] = {{{60000, 1001}, 60}, {{121, 2}, 60}, {{123, 2}, 62}, {{90, 1}, 90}, {{120, 1}, 120}};
    for (const Case& c : cases)
        EXPECT_EQ(LoadManager::TargetFrameRateOf(c.rate), c.target) << c.rate.numerator << "/" << c.rate.denominator;
}

// Holds an engine whose scene has one LoadManager, and lets each test step the start-up frame by
// frame. Members are destroyed in reverse order, so the scoped fakes go before the calls_ list
// they write to and before the engine. A test that wants the services filled calls RecordServices
// before its first frame.
class LoadManagerTest : public ::testing::Test {
protected:
    LoadManagerTest() {
        // The {0} is where the rewarded-video test expects the error code to appear. The two
        // Chinese columns are left empty.
        fixture_.WriteTable("Key,en,zh-TW,zh-CN\ntip_ad_show_error,Video unavailable (error {0}),,\n");
        engine_.SetDisplayRefreshRate({60000, 1001});
        loader_ = &engine_.ActiveScene().CreateObject("start").AddComponent<LoadManager>();
    }

    // Fakes that note what the start-up called, in order.
    void RecordServices() {
        auto services = std::make_shared<Testing::FakeOnlineServices>(calls_);
        // Runs inside StartSendLog, the first service call of the start-up. The flags have to be
        // taken here, because a test regains control only after the whole frame, when it can no
        // longer tell what came first.
        services->onStartSendLog = [this] {
            languageSavedBeforeServices_ = Platform::Settings::HasKey(PlayerPrefsIds::Language);
            queueStartedBeforeServices_ = engine_.Dispatcher().Started();
        };
        services_.emplace(FoundationPorts::OnlineServices, services);
        userId_.emplace(FoundationPorts::UserId, std::make_shared<Testing::FakeUserId>(calls_));
        shell_.emplace(FoundationPorts::Shell, std::make_shared<Testing::FakeShell>(calls_));
    }
    // Needs RecordServices to have run, since shell_ is empty until then.
    const std::vector<std::string>& Tips() const { return (*shell_)->tips; }

    // Frames until the last table is registered; the number of frames run.
    int FramesUntilEveryTable() {
        int frames = 0;
        std::size_t registered = ConfigManger::Instance().Tables().size();
        // The limit of 200 frames ends the loop when loading stalls, so callers must check the
        // table count themselves.
        while (ConfigManger::Instance().Tables().size() < kTableCount && frames < 200) {
            engine_.Frame();
            ++frames;
            std::size_t now = ConfigManger::Instance().Tables().size();
            // Compares with the count after the frame before, so two tables registered in one
            // frame fail here even if the total comes out right.
            EXPECT_LE(now, registered + 1) << "at most one table a frame";
            registered = now;
        }
        return frames;
    }

    Testing::LocalisationFixture fixture_;  // its resources hold no configuration table
    Engine engine_;
    LoadManager* loader_ = nullptr;
    std::vector<std::string> calls_;
    // Optional, so that a test can leave the ports unfilled and see how the start-up copes without
    // services.
    std::optional<Testing::ScopedFill<Testing::FakeOnlineServices>> services_;
    std::optional<Testing::ScopedFill<Testing::FakeUserId>> userId_;
    std::optional<Testing::ScopedFill<Testing::FakeShell>> shell_;
    bool languageSavedBeforeServices_ = false;
    bool queueStartedBeforeServices_ = false;
};

TEST_F(LoadManagerTest, SecondFrameSetsTheDeviceUpAndStartsTheServicesInOrder) {
    RecordServices();
    // The flag is static and may be true already. Clearing it makes the later check prove that the
    // start-up set it.
    BaseDebug::Enable = false;
    engine_.Frame();
    EXPECT_TRUE(calls_.empty()) << "the start-up waits one frame";
    EXPECT_FALSE(engine_.Dispatcher().Started());

    engine_.Frame();
    EXPECT_EQ(engine_.SleepTimeout(), -1);
    EXPECT_EQ(engine_.VSyncCount(), 0);
    EXPECT_EQ(engine_.TargetFrameRate(), 60);
    EXPECT_TRUE(BaseDebug::Enable);
    EXPECT_TRUE(languageSavedBeforeServices_);
    EXPECT_TRUE(queueStartedBeforeServices_);
    // The fakes share one list, so this checks the order across the services and not just within
    // each.
    EXPECT_EQ(calls_, (std::vector<std::string>{"StartSendLog", "GetUuid", "InitAnalytics", "InitSocialSdk",
                                                "InitAd", "StartLogOnlineTime"}));
}

TEST_F(LoadManagerTest, ConfigLoadFinishComesOneFrameAfterTheLastTablesFrame) {
    RecordServices();
    engine_.Frame();
    engine_.Frame();
    EXPECT_EQ(i18nManager::Instance().i18n("tip_ad_show_error"), "Video unavailable (error {0})")
        << "the localisation table loads before the first table";
    // The second frame does the device set-up, the localisation table and the first configuration
    // table, and no more than that one table.
    EXPECT_EQ(ConfigManger::Instance().Tables().size(), 1u);

    FramesUntilEveryTable();
    // Tables are registered even though the fixture's resources have no files for them, which lets
    // this test count them without real data.
    ASSERT_EQ(ConfigManger::Instance().Tables().size(), kTableCount);
    engine_.Frame();  // the last table's own frame
    // A full registry is not yet the end of loading: code that needs the tables has to wait for
    // ConfigLoadFinish, which is set a frame later.
    EXPECT_FALSE(loader_->ConfigLoadFinish);
    engine_.Frame();  // and one more
    EXPECT_TRUE(loader_->ConfigLoadFinish);
}

TEST_F(LoadManagerTest, SecondLoadAllDatasLoadsNothing) {
    RecordServices();
    // Bounded, so that a start-up that never finishes fails at the ASSERT below instead of
    // hanging.
    for (int frame = 0; frame < 100 && !loader_->ConfigLoadFinish; ++frame)
        engine_.Frame();
    ASSERT_TRUE(loader_->ConfigLoadFinish);

    ConfigManger::Destroy();  // any table loaded now would show in a fresh registry
    // Reading the localisation table again would turn the text into "Changed", so the old text
    // further down shows that it was not reloaded.
    fixture_.WriteTable("Key,en\ntip_ad_show_error,Changed\n");
    EXPECT_EQ(loader_->StartRoutine(loader_->LoadAllDatas()), 0u) << "it ends at once";
    // Gives a routine that was still alive the chance to load something before the registry is
    // checked.
    for (int frame = 0; frame < 3; ++frame)
        engine_.Frame();
    EXPECT_TRUE(ConfigManger::Instance().Tables().empty());
    EXPECT_EQ(i18nManager::Instance().i18n("tip_ad_show_error"), "Video unavailable (error {0})");
    EXPECT_TRUE(loader_->ConfigLoadFinish);
}

TEST_F(LoadManagerTest, RewardedVideoEventsReachMusicAndOneTip) {
    RecordServices();
    // The hooks are in place after the second frame, the one that does the start-up work.
    engine_.Frame();
    engine_.Frame();
    // Drops the start-up's own calls, so that only those caused by the video events are compared.
    calls_.clear();

    ActionManager::RewardVideoAd::OnOpen.Raise();
    ActionManager::RewardVideoAd::OnClose.Raise();
    ActionManager::RewardVideoAd::OnShowError.Raise(3);
    EXPECT_EQ(calls_, (std::vector<std::string>{"StopBgm", "StartBgm"}));
    // The code 3 raised with the event takes the place of {0} in the localised text.
    EXPECT_EQ(Tips(), (std::vector<std::string>{"Video unavailable (error 3)"}));

    // The events outlive the loader, so its handlers have to be removed with it. After a frame has
    // passed, another error must leave the tip count at the 1 from before.
    engine_.ActiveScene().Destroy(loader_->Object());
    engine_.Frame();
    ActionManager::RewardVideoAd::OnShowError.Raise(1);
    EXPECT_EQ(Tips().size(), 1u) << "the hooks go with the start-up object";
}

TEST_F(LoadManagerTest, MissingServiceIsLoggedAndTheStartUpGoesOn) {
    // RecordServices is left out on purpose here, so no fake fills the ports while the start-up
    // runs.
    for (int frame = 0; frame < 100 && !loader_->ConfigLoadFinish; ++frame)
        engine_.Frame();
    EXPECT_TRUE(loader_->ConfigLoadFinish);
    std::size_t missing = 0;
    for (const std::string& line : Platform::EngineLog::RecentLines())
        missing += line.starts_with("warning: ") && line.find("no service is registered for GetUuid") != std::string::npos;
    // One warning for the service, not one per frame, and loading still reaches its end.
    EXPECT_EQ(missing, 1u);
}

TEST_F(LoadManagerTest, ShippedDataLoadsWithoutAnError) {
    RecordServices();
    // Has to come before the first frame, as the start-up reads its tables from the second frame
    // on. Until this call the fixture's own folder is in use.
    Platform::AppPaths::SetResourcesDir(std::nullopt);  // the shipped resources
    // ErrorCount is a running total, so the test compares it with its value from before the
    // loading and not with zero.
    const std::uint64_t errorsBefore = Platform::EngineLog::ErrorCount();
    for (int frame = 0; frame < 100 && !loader_->ConfigLoadFinish; ++frame)
        engine_.Frame();
    ASSERT_TRUE(loader_->ConfigLoadFinish);
    EXPECT_EQ(ConfigManger::Instance().Tables().size(), kTableCount);
    EXPECT_EQ(Platform::EngineLog::ErrorCount(), errorsBefore);
}

}  // namespace
}  // namespace Pellagon
