// The review prompt: when the window opens, and the hand-over to the store's review.
#include "career/GameLogic.h"
#include "foundation/startup/GameManager.h"
#include "platform/AppPaths.h"
#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform/Settings.h"
#include "platform/sdk/StoreReviewClient.h"
#include "services/RatingPromptManager.h"
#include "services/ServicesTexts.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace Pellagon {
namespace {

// Checks when the review prompt opens its window and what the hand-over to the store's review
// leaves in the settings. The fake window counts its openings and stays shown until a test
// replaces its contents, so a second trigger meets a window that is already up. The prompt is a
// singleton and the store client is scripted through static calls, so the fixture prepares both
// for each test. Two hand-over tests run a few frames of an engine of their own before they look
// at the launches; the last one has no engine.
class FakeReviewWindow final : public IReviewWindow {
public:
    bool IsShown() const override { return shown; }
    void Open() override {
        ++opens;
        shown = true;
    }
    int opens = 0;
    bool shown = false;
};

class RatingPromptManagerTest : public ::testing::Test {
protected:
    RatingPromptManagerTest() {
        Platform::AppPaths::SetDataDir(data_.Path());
        Platform::Settings::Reload();
        // The test shares ownership of the window, so it can read and reset the very object the
        // prompt opens.
        RatingPromptManager::Instance().SetReviewWindow(window_);
        // The scripted error and the launch count are static, so an error set by one test would
        // otherwise make the next one's request fail.
        Platform::Sdk::StoreReviewClient::ScriptRequestError(0);
        Platform::Sdk::StoreReviewClient::ResetLaunches();
    }
    ~RatingPromptManagerTest() override {
        RatingPromptManager::Destroy();
        Platform::Settings::DeleteAll();
        Platform::AppPaths::SetDataDir(std::nullopt);
        Platform::Settings::Reload();
    }

    // Runs a few frames of the review routine.
    void RunFrames(Platform::Engine& engine) {
        for (int i = 0; i < 5; ++i)
            engine.Frame();
    }

    Testing::TempDir data_;
    std::shared_ptr<FakeReviewWindow> window_ = std::make_shared<FakeReviewWindow>();
};

TEST_F(RatingPromptManagerTest, TheWindowOpensWhileTheCounterIsAtMostOneAndNeverTwice) {
    struct Case {
        int counter;
        int opens;
    };
    // Counters 0 and 1 open the window once although it is triggered twice; 2 and 99 do not open
    // it at all.
    for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{2, 0}, Case{99, 0}}) {
        SCOPED_TRACE(c.counter);
        Platform::Settings::DeleteAll();
        GameLogic::GameMgr().SaveOpenedReviewRate(c.counter);
        *window_ = FakeReviewWindow();
        RatingPromptManager::Instance().TrigShopReview();
        RatingPromptManager::Instance().TrigShopReview();  // while it shows
        EXPECT_EQ(window_->opens, c.opens);
    }
}

TEST_F(RatingPromptManagerTest, HandingOverStartsTheStoreReviewAndSetsItsKeyToZero) {
    Platform::Engine engine;
    engine.ActiveScene().CreateObject("game").AddComponent<GameManager>();
    // Starts at 5 so that the change to 0 can be seen.
    Platform::Settings::SetInt(ServicesTexts::StoreReviewKey, 5);
    RatingPromptManager::Instance().ShopReviewDevice();
    RunFrames(engine);
    EXPECT_EQ(Platform::Sdk::StoreReviewClient::Launches(), 1);
    EXPECT_TRUE(Platform::Settings::HasKey(ServicesTexts::StoreReviewKey));
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Platform::Settings::GetInt(ServicesTexts::StoreReviewKey, -1), 0);
}

TEST_F(RatingPromptManagerTest, AFailedReviewRequestIsOneEngineLineAndNoLaunch) {
    Platform::EngineLog::SetStderrEnabled(false);
    Platform::Engine engine;
    engine.ActiveScene().CreateObject("game").AddComponent<GameManager>();
    Platform::Sdk::StoreReviewClient::ScriptRequestError(-6);
    // Cleared after the engine and its component are set up, so that their lines do not count
    // towards the single line expected below.
    Platform::EngineLog::ClearRecent();
    RatingPromptManager::Instance().ShopReviewDevice();
    RunFrames(engine);
    EXPECT_EQ(Platform::Sdk::StoreReviewClient::Launches(), 0);
    const std::vector<std::string> lines = Platform::EngineLog::RecentLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("-6"), std::string::npos) << lines[0];
    // The key is set to zero even though the request failed, so it does not tell whether a review
    // was launched.
    EXPECT_EQ(Platform::Settings::GetInt(ServicesTexts::StoreReviewKey, -1), 0);
    Platform::EngineLog::SetStderrEnabled(true);
}

TEST_F(RatingPromptManagerTest, AHandOverThatCannotStartWarnsAndStillSetsTheKey) {
    Platform::EngineLog::SetStderrEnabled(false);
    const std::uint64_t warnings = Platform::EngineLog::WarningCount();
    RatingPromptManager::Instance().ShopReviewDevice();  // no engine runs
    // The warning count is a running total, so the difference is compared.
    EXPECT_EQ(Platform::EngineLog::WarningCount() - warnings, 1u);
    EXPECT_EQ(Platform::Settings::GetInt(ServicesTexts::StoreReviewKey, -1), 0);
    Platform::EngineLog::SetStderrEnabled(true);
}

}  // namespace
}  // namespace Pellagon
