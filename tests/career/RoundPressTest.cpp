#include <gtest/gtest.h>

#include <future>
#include <optional>
#include <system_error>
#include <thread>

#include "RoundFixture.h"
#include "career/CareerPorts.h"
#include "career/RoundPress.h"
#include "career/SaveFailureTip.h"
#include "state/RecordUtil.h"
#include "fakes/CareerFakes.h"
#include "fakes/ScopedFill.h"
#include "foundation/core/ActionManager.h"
#include "foundation/core/RoundGate.h"
#include "platform/ActionScope.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "sim/SimHelper.h"

namespace Pellagon {
namespace {

// Presses next on a frame loop the test drives, as the main screen does.
class RoundPressTest : public Testing::RoundTest {
protected:
    void SetUp() override {
        RoundTest::SetUp();
        engine_ = std::make_unique<Platform::Engine>();
        engine_->Dispatcher().Start();
    }
    void TearDown() override {
        engine_.reset();
        RoundPress::UseRoundWrap(nullptr);
        Platform::Random::SetTestSeed(std::nullopt);
        RoundTest::TearDown();
    }

    void StartPress() {
        engine_->Routines().Start(nullptr, RoundPress::Run(ConfMatchEnum::CLB, [this](GameState state) {
            outcome_ = state;
            heardAtHandOff_ = heard_;
        }));
    }
    GameState Press() {
        StartPress();
        RunUntilHandOff();
        return outcome_.value_or(GameState::None);
    }
    // Frames as the main thread runs them, until the hand-off or ten seconds of real time.
    void RunUntilHandOff() {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!outcome_ && std::chrono::steady_clock::now() < deadline) {
            engine_->Frame();
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    }
    // Day one's games wait until the test lets them go on.
    std::promise<void>& HoldDayOne() {
        steps_->onBattleDay[Date(2030, 9, 21)] = [this] {
            ActionManager::Post(ActionManager::Common::OnChangeMoney);
            ActionManager::Main::OnAchvUpdate.Raise();
            reached_.set_value();
            release_.get_future().wait();
        };
        return release_;
    }
    void Listen() {
        auto note = [this](const char* what) {
            return [this, what] {
                EXPECT_EQ(std::this_thread::get_id(), mainThread_) << what;
                heard_.push_back(what);
            };
        };
        handles_ = {ActionManager::Common::OnChangeMoney.Add(note("money")),
                    ActionManager::Main::OnAchvUpdate.Add(note("achievement"))};
    }
    void Unlisten() {
        ActionManager::Common::OnChangeMoney.Remove(handles_[0]);
        ActionManager::Main::OnAchvUpdate.Remove(handles_[1]);
    }

    std::unique_ptr<Platform::Engine> engine_;
    Testing::ScopedFill<Testing::FakeCareerScreens> screens_{CareerPorts::Screens};
    std::optional<GameState> outcome_;
    std::vector<std::string> heard_, heardAtHandOff_;
    std::vector<std::uint64_t> handles_;
    std::promise<void> reached_, release_;
    std::thread::id mainThread_ = std::this_thread::get_id();
};

TEST_F(RoundPressTest, APressPlaysTheRoundOnAWorkerThreadAndHandsItsOutcomeOver) {
    std::thread::id playedOn;
    steps_->onBattleDay[Date(2030, 9, 21)] = [&] { playedOn = std::this_thread::get_id(); };
    EXPECT_EQ(Press(), GameState::COMMON);
    EXPECT_NE(playedOn, mainThread_);
    EXPECT_EQ(role_->today, Date(2030, 9, 27));
    EXPECT_EQ(SavedFiles().size(), 3u);
    EXPECT_FALSE(RoundGate::IsClosed());
    EXPECT_TRUE(screens_->tips.empty());
}

// One worker thread plays every round, and each round draws from its thread's generators made
// anew, as on a thread of its own: the same seed source gives two rounds the same draws.
TEST_F(RoundPressTest, PressesShareOneWorkerThreadAndEachRoundDrawsAsOnAFreshThread) {
    std::vector<std::thread::id> playedOn;
    std::vector<std::vector<double>> draws;
    auto draw = [&] {
        playedOn.push_back(std::this_thread::get_id());
        draws.push_back({Sim::SimHelper::rand(), Sim::GaussianUtils::gauss(0, 1)});
    };
    steps_->onBattleDay[Date(2030, 9, 21)] = draw;
    steps_->onBattleDay[Date(2030, 9, 28)] = draw;
    for (int press = 0; press < 2; ++press) {
        Platform::Random::SetTestSeed(5);
        outcome_.reset();
        EXPECT_EQ(Press(), GameState::COMMON);
    }
    ASSERT_EQ(playedOn.size(), 2u);
    EXPECT_EQ(playedOn[0], playedOn[1]);
    EXPECT_NE(playedOn[0], mainThread_);
    EXPECT_EQ(draws[0], draws[1]);
}

// The main thread touches no game state while the round runs: what the round posts, an event it
// raises and the per-second update wait for the hand-off, then run in order before the outcome
// is acted on.
TEST_F(RoundPressTest, WhatTheRoundPostsWaitsForTheHandOffAndRunsInOrderOnTheMainThread) {
    Listen();
    std::promise<void>& release = HoldDayOne();
    StartPress();
    reached_.get_future().wait();
    int secondKey = 0;
    for (int frame = 0; frame < 20; ++frame) {
        engine_->Frame();
        RoundGate::RunOrHoldOnce(&secondKey, [this] { heard_.push_back("second"); });
    }
    EXPECT_TRUE(RoundGate::IsClosed());
    EXPECT_TRUE(heard_.empty());
    EXPECT_FALSE(outcome_);
    release.set_value();
    RunUntilHandOff();
    Unlisten();
    EXPECT_EQ(outcome_, GameState::COMMON);
    EXPECT_EQ(heardAtHandOff_, (std::vector<std::string>{"money", "achievement", "second"}));
}

// A press is one action with every handler of the button: the round's worker starts after the
// last of them, so a handler after the hub's (a guide's step) marks a record the worker never
// reads while it is written.
TEST_F(RoundPressTest, TheWorkerStartsWhenThePressingActionEndsAfterItsLastHandler) {
    int started = 0;
    RoundPress::UseRoundWrap([&](std::function<void()> round) {
        ++started;
        return round;
    });
    {
        Platform::ActionScope press;
        StartPress();
        EXPECT_EQ(started, 0);
        role_->Money += 5;  // a later handler of the same press
        RecordUtil::MarkAllDirty();
        EXPECT_EQ(started, 0);
    }
    EXPECT_EQ(started, 1);
    RunUntilHandOff();
    EXPECT_EQ(outcome_, GameState::COMMON);
}

TEST_F(RoundPressTest, ARoundThatFailsHandsOverAnErrorAndTellsThePlayer) {
    steps_->onBattleDay[Date(2030, 9, 22)] = [] { throw std::runtime_error("ConfEventType has no row 7"); };
    EXPECT_EQ(Press(), GameState::ERROR);
    EXPECT_EQ(screens_->tips.size(), 1u);
    EXPECT_TRUE(SavedFiles().empty());
    EXPECT_FALSE(RoundGate::IsClosed());
}

// A full disk at the round's commit: the round is a failed one (its outcome, its tip), nothing of
// it is taken for saved, and the next round after space returns plays and saves. A save that
// fails between rounds has a tip of its own.
TEST_F(RoundPressTest, ARoundWhoseSavesFailIsAFailedRoundAndTheNextOneSaves) {
    SaveFailureTip::Listen();
    RecordUtil::AfterSetWritten = [] { throw std::runtime_error("No space left on device"); };
    Platform::EngineLog::SetStderrEnabled(false);
    EXPECT_EQ(Press(), GameState::ERROR);
    EXPECT_EQ(screens_->tips, (std::vector<std::string>{"tip_round_failed"}));
    EXPECT_TRUE(SavedFiles().empty());
    EXPECT_FALSE(RoundGate::IsClosed());

    EXPECT_THROW(RecordUtil::MarkAllDirty(), std::runtime_error);
    EXPECT_EQ(screens_->tips, (std::vector<std::string>{"tip_round_failed", "tip_save_failed"}));
    Platform::EngineLog::SetStderrEnabled(true);

    RecordUtil::AfterSetWritten = nullptr;
    outcome_.reset();
    EXPECT_EQ(Press(), GameState::COMMON);
    EXPECT_EQ(SavedFiles().size(), 3u);
    EXPECT_EQ(screens_->tips.size(), 2u);
}

TEST_F(RoundPressTest, AWorkerThatCannotStartGivesAnErrorAtOnce) {
    RoundPress::UseRoundWrap([](std::function<void()>) -> std::function<void()> {
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again), "no thread");
    });
    StartPress();
    EXPECT_EQ(outcome_, GameState::ERROR);
    EXPECT_EQ(screens_->tips.size(), 1u);
    EXPECT_FALSE(RoundGate::IsClosed());
    EXPECT_EQ(role_->today, Date(2030, 9, 20));
}

TEST_F(RoundPressTest, StoppingThePressMidRoundWaitsForTheRoundToEnd) {
    std::promise<void>& release = HoldDayOne();
    StartPress();
    for (int frame = 0; frame < 5; ++frame)
        engine_->Frame();
    std::thread letGo([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        release.set_value();
    });
    engine_->Routines().Clear();
    letGo.join();
    EXPECT_EQ(Round().NextResult(), GameState::COMMON);
    EXPECT_EQ(role_->today, Date(2030, 9, 27));
    EXPECT_FALSE(RoundGate::IsClosed());
    EXPECT_FALSE(outcome_);
}

}  // namespace
}  // namespace Pellagon
