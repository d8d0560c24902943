// The next button on the game's hub with a round on a real worker thread: the hand-off by outcome,
// the calendar page on the way to the chain, the cover that keeps taps off while the round runs.
#include <condition_variable>
#include <mutex>

#include "HubFixture.h"
#include "career/IRoundManager.h"
#include "career/popups/RoundController.h"
#include "fakes/CareerFakes.h"
#include "fakes/UIFakes.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfMatchCD.h"
#include "foundation/core/ActionManager.h"
#include "foundation/util/TimeUtils.h"
#include "state/DayEventResults.h"
#include "ui/UIPorts.h"
#include "ui/screens/events/season/CalendarUI.h"

namespace Pellagon::HubTests {
namespace {

// A round that moves the role on by some days and publishes its outcome once the test lets it.
class HeldRound : public IRoundManager {
public:
    // The worker reads outcome and days inside Next, after the gate opens, so a test sets both
    // before it presses the button and leaves them alone until the hand-off.
    GameState outcome = GameState::COMMON;
    int days = 0;
    // Atomic because the worker adds to it while the test thread may read it. It goes up before
    // the wait, so a held round is already counted.
    std::atomic<int> nextCalls = 0;

    // Runs on the worker: counts the call, blocks until the gate is open, moves the role's date on
    // and publishes the outcome as its last act.
    void Next(ConfMatchEnum, bool) override {
        ++nextCalls;
        std::unique_lock lock(mutex_);
        // The predicate lets a round through at once when the gate is already open, and sends it
        // back to sleep after a spurious wake-up.
        released_.wait(lock, [this] { return open_; });
        const auto role = FastLink::RoleData();
        role->today = role->today.AddDays(days);
        // The date must be written before this release store. A thread that sees the outcome
        // through the acquire load in NextResult then also sees the moved date.
        result_.store(outcome, std::memory_order_release);
    }
    GameState CheckSeasonCD(int& lefttime) override {
        lefttime = 0;
        ++coolDownChecks;
        return GameState::CD_COMMON;  // never decides anything
    }
    // After this NextResult gives None until Next stores again, so the outcome of an earlier round
    // cannot be taken for that of the next.
    void ResetNextResult() override { result_ = GameState::None; }
    GameState NextResult() override { return result_.load(std::memory_order_acquire); }
    // Nothing to destroy: the fixture's shared pointer keeps the round alive for the whole test.
    void DestroyInstance() override {}

    // Has to come before the press, since a round that has already passed its wait is not stopped.
    void Hold() {
        std::lock_guard lock(mutex_);
        open_ = false;
    }
    // The gate stays open afterwards, so later rounds run straight through until the next Hold.
    void Release() {
        {
            // The flag changes under the mutex, so a worker between testing the predicate and
            // falling asleep cannot miss the wake-up.
            std::lock_guard lock(mutex_);
            open_ = true;
        }
        released_.notify_all();
    }
    int coolDownChecks = 0;

private:
    // Guards open_. Next keeps it to its end, so Hold and Release wait while a round that got
    // through is finishing.
    std::mutex mutex_;
    std::condition_variable released_;
    bool open_ = true;
    std::atomic<GameState> result_ = GameState::None;
};

// Puts HeldRound in the place of the round manager and fakes behind the career and chain ports.
// The two refresh events write into the same log as the shown screens, so one list gives the order
// of both.
class NextButtonTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        Manager().DayEventResult = std::make_shared<Data::DayEventResults>();
        GameLogic::Substitute<IRoundManager>(round_);
        messages_ = ActionManager::Main::RefreshMainMessage.Add([] { ShownLog().push_back({"RefreshMainMessage", nullptr}); });
        refreshes_ = ActionManager::Main::RefreshMainUI.Add([] { ShownLog().push_back({"RefreshMainUI", nullptr}); });
    }
    void TearDown() override {
        // Comes first: a test that ends early between Hold and Release would otherwise leave its
        // worker waiting at the gate.
        round_->Release();
        ActionManager::Main::RefreshMainMessage.Remove(messages_);
        ActionManager::Main::RefreshMainUI.Remove(refreshes_);
        GameLogic::Substitute<IRoundManager>(nullptr);
        HubTest::TearDown();
    }

    // Presses the next button and runs frames until the hand-off (bounded in time: the worker may
    // start late on a loaded machine).
    void PressAndWait(MainUI& hub) {
        // Emptied before the press, so the log afterwards holds only what this press caused.
        ShownLog().clear();
        Click("MainUI/nextPanel/nextBtn");
        WaitHandOff(hub);
    }
    void WaitHandOff(MainUI& hub) {
        for (auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
             hub.isNexting && std::chrono::steady_clock::now() < deadline;)
            engine_.Frame();
        // A fatal assertion in a helper leaves only the helper. The calling test goes on, so its
        // later checks may fail as well.
        ASSERT_FALSE(hub.isNexting) << "no hand-off";
    }
    // The fake screens record CloseAll when the chain begins. The record only grows, so a test
    // with several presses clears it between them.
    bool ChainStarted() const {
        return std::find(popScreens_->opened.begin(), popScreens_->opened.end(), "CloseAll") != popScreens_->opened.end();
    }
    int Count(const std::string& id) const {
        const std::vector<std::string> ids = ShownIds();
        return static_cast<int>(std::count(ids.begin(), ids.end(), id));
    }

    std::shared_ptr<HeldRound> round_ = std::make_shared<HeldRound>();
    Testing::ScopedFill<Testing::FakePopScreens> popScreens_{CareerPorts::PopScreens};
    Testing::ScopedFill<Testing::FakePopChain> chain_{UIPorts::PopChain};
    Testing::ScopedFill<Testing::FakeCareerScreens> careerScreens_{CareerPorts::Screens};
    // Kept so that TearDown can take the listeners off; the events outlive the fixture, and the
    // listeners would go on logging in later tests.
    Event<>::Handle messages_{}, refreshes_{};
};

TEST_F(NextButtonTest, EachOutcomeHandsOverAsItsRowSaysWithTheMessagesRefreshedFirst) {
    struct Case {
        GameState outcome;
        int days;
        std::vector<std::string> log;  // what the hub shows and raises, in order
        bool chain;
    };
    // Only COMMON moves the date. Its 3 days are less than a week, so the chain starts without the
    // calendar page.
    const std::vector<Case> cases = {
        {GameState::COMMON, 3, {"RefreshMainMessage", "RefreshMainUI"}, true},
        {GameState::CD_DIAMOND, 0, {"RefreshMainMessage"}, false},  // the real cool-down screen, below
        {GameState::CD_COMMON, 0, {"RefreshMainMessage"}, false},
        {GameState::END, 0, {"RefreshMainMessage"}, false},  // the real retirement screen, below
        {GameState::ERROR, 0, {"RefreshMainMessage"}, false},
    };
    // The cool-down screen shows the age's row and the time left.
    ConfigManger::Instance().LoadTable<ConfMatchCD>("ConfMatchCD");
    // Taking the age from the table's first row makes sure that the screen finds a row for it.
    summary_->age = ConfigManger::Instance().GetTable<ConfMatchCD>()->GetList().front()->Age;
    // The end of the cool-down lies five minutes ahead, so there is time left to show.
    role_->SetAgeCd(summary_->age, TimeUtils::UTCNowByStartup() + std::chrono::minutes(5));
    MainUI& hub = ShowHub();
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumToString(c.outcome));
        // Closes the retirement or cool-down screen of the case before; left open, it would
        // satisfy or spoil the IsOpen checks of this one.
        controller_.CloseAll();
        ShowHub();
        popScreens_->opened.clear();
        round_->outcome = c.outcome;
        round_->days = c.days;
        const auto errors = NewErrors();
        careerScreens_->tips.clear();
        PressAndWait(hub);
        // One frame past the hand-off, so anything left for the next frame is in the log before it
        // is compared.
        engine_.Frame();
        EXPECT_EQ(ShownIds(), c.log);
        EXPECT_EQ(ChainStarted(), c.chain);
        EXPECT_TRUE(hub.nextBtn->interactable);
        EXPECT_EQ(IsOpen("RetireUI"), c.outcome == GameState::END);
        EXPECT_EQ(IsOpen("MatchCdUI"), c.outcome == GameState::CD_DIAMOND || c.outcome == GameState::CD_COMMON);
        EXPECT_EQ(NewErrors(), errors) << "the press reports a failed round once";
        EXPECT_EQ(careerScreens_->tips.size(), c.outcome == GameState::ERROR ? 1u : 0u);
    }
    // The count runs on over the whole loop: five cases with two questions each make 10.
    EXPECT_EQ(round_->coolDownChecks, static_cast<int>(cases.size()) * 2)
        << "the press and the round each ask, and a cool-down answer does not stop the press";
}

TEST_F(NextButtonTest, AWeekOrMoreGoesThroughTheCalendarPageWhichStartsTheChainAndFreesTheButton) {
    MainUI& hub = ShowHub();
    // Copied before the press, because the round changes the role's date itself.
    const Date start = role_->today;
    // Seven is the lowest count that leads to the page. The hand-off ends while the page is still
    // open, and the chain and the button wait for its callback.
    round_->days = 7;
    PressAndWait(hub);
    EXPECT_EQ(ShownIds(), (std::vector<std::string>{"RefreshMainMessage", "RefreshMainUI"}));
    ASSERT_TRUE(IsOpen("CalendarUI"));
    const auto* page = controller_.GetPanel<CalendarUI>()->properties.get();
    EXPECT_EQ(page->startDate, start);
    EXPECT_EQ(page->endDate, start.AddDays(7));
    EXPECT_FALSE(hub.nextBtn->interactable) << "until the page has left";
    EXPECT_FALSE(ChainStarted());

    // Moves the clock to the end of the page, where its callback starts the chain and frees the
    // button.
    driver_.Advance(CalendarUI::EndsAt);
    EXPECT_TRUE(ChainStarted());
    EXPECT_TRUE(hub.nextBtn->interactable);
    EXPECT_FALSE(IsOpen("CalendarUI"));
    EXPECT_EQ(NewErrors(), 0u);
}

TEST_F(NextButtonTest, WhileTheRoundRunsTapsReachNoScreenAndTwoPressesStartOneRound) {
    MainUI& hub = ShowHub();
    // Closed before the press, so the worker stays inside Next and the hub stays in its waiting
    // state for all the checks up to Release.
    round_->Hold();
    ShownLog().clear();
    Click("MainUI/nextPanel/nextBtn");
    // Calls the handler directly, past the cover and the button's own state, so the handler itself
    // has to refuse it.
    hub.OnClickNextBtn();  // a second press in the same frame
    EXPECT_TRUE(hub.isNexting);
    EXPECT_TRUE(Active("roundInputBlocker"));
    // ClickOn reports whether the tap landed, which suits a tap that is expected to fail.
    const auto tab = driver_.ClickOn("NavigationUI/bar/honorBtn/selBtn");
    EXPECT_FALSE(tab.done);
    driver_.Key(Platform::UI::ISelectHandler::Key::Escape);
    engine_.Frame();
    EXPECT_FALSE(IsOpen("HonorUI"));
    EXPECT_TRUE(IsOpen("MainUI"));

    round_->Release();
    WaitHandOff(hub);
    EXPECT_EQ(round_->nextCalls, 1);
    EXPECT_FALSE(Active("roundInputBlocker"));
    // The same path that failed above now works, which shows that the cover stopped the tap and
    // not a wrong path.
    Click("NavigationUI/bar/honorBtn/selBtn");
    EXPECT_TRUE(IsOpen("HonorUI")) << "taps work again after the hand-off";
}

// The chain port as the game fills it: a window that closes asks the round controller for the next.
class RoundControllerChain : public IPopChain {
public:
    void NextPop() override { RoundController::Instance().CheckPopQueue(); }
};

// The recovery page steps the chain as it closes, with nothing queued; the next press still plays.
TEST_F(NextButtonTest, AfterTheRecoveryPageClosesTheNextPressPlaysARound) {
    // Fills the port over the fixture's fake for this test only. As a local it is gone before the
    // fixture's own fill is undone.
    Testing::ScopedFill<RoundControllerChain> gameChain{UIPorts::PopChain};
    role_->energy = 20;
    MainUI& hub = ShowHub();
    Click("MainUI/role/energy/powerAddButton");
    ASSERT_EQ(RecoverPage(), RecoverUIType::Energy);
    Click("RecoverUI/panel/closeBtn");
    round_->outcome = GameState::COMMON;
    // One day stays below a week, so no calendar page holds the button back after the hand-off.
    round_->days = 1;
    PressAndWait(hub);
    EXPECT_EQ(round_->nextCalls, 1) << "no round played";
    EXPECT_TRUE(hub.nextBtn->interactable);
}

TEST_F(NextButtonTest, WithoutARoleAPressDoesNothing) {
    MainUI& hub = ShowHub();
    // The hub is opened with a role first and loses it afterwards, so the press itself meets the
    // missing role.
    Manager().RoleData = nullptr;
    Manager().RoleMiniData = nullptr;
    hub.OnClickNextBtn();
    engine_.Frame();
    EXPECT_FALSE(hub.isNexting);
    EXPECT_EQ(round_->nextCalls, 0);
    EXPECT_FALSE(Active("roundInputBlocker"));
}

TEST_F(NextButtonTest, AnOutcomeNoRoundHandsOverIsNamedInAnErrorAndFreesTheButton) {
    MainUI& hub = ShowHub();
    // No press has locked the button here, so it is locked by hand; otherwise the last check would
    // pass without OnRoundEnd doing anything.
    hub.nextBtn->interactable = false;
    hub.OnRoundEnd(ConfMatchEnum::MPB, role_->today, GameState::None);
    EXPECT_EQ(NewErrors(), 1u);
    // Looks at the newest log line only, so the error has to be the last thing OnRoundEnd logs.
    EXPECT_NE(Platform::EngineLog::RecentLines().back().find(EnumToString(GameState::None)), std::string::npos);
    EXPECT_TRUE(hub.nextBtn->interactable);
}

// The calendar page alone, on the headless clock.
class CalendarTest : public HubTest {
protected:
    CalendarUI& Show(Date start, Date end, std::function<void()> callback) {
        controller_.ShowPanel<CalendarUI>(std::make_shared<CalendarUIProperties>(start, end, std::move(callback)));
        // The panel is looked up after one frame, so the first texts and the first step of the
        // fade are already in place.
        engine_.Frame();
        return *controller_.GetPanel<CalendarUI>();
    }
    // Takes the label from the page's own function, so the expected months hold in whatever
    // language is loaded.
    std::string Month(int m) const { return CalendarUI::MonthLabel(m); }
};

TEST_F(CalendarTest, TheSheetCountsFromTheStartToTheEndTurningTheMonthWhereItPasses) {
    struct Case {
        Date start, end;
    };
    // The ranges turn the month once, not at all and twice. The last one spans 60 days: 11 left in
    // October, 30 in November and 19 in December.
    for (const Case& c : {Case{Date(2030, 3, 26), Date(2030, 4, 2)}, Case{Date(2030, 3, 14), Date(2030, 3, 21)},
                          Case{Date(2030, 10, 20), Date(2030, 12, 19)}}) {
        SCOPED_TRACE(c.start.ToShortString() + " to " + c.end.ToShortString());
        std::vector<std::string> months;
        std::vector<int> days;
        int calls = 0;
        CalendarUI& page = Show(c.start, c.end, [&] { ++calls; });
        EXPECT_EQ(page.monthText->GetText(), Month(c.start.Month()));
        EXPECT_EQ(page.dayText->GetText(), std::to_string(c.start.Day()));
        // Ends with the callback; the limit of 1000 frames keeps a page that never calls back from
        // hanging the test.
        for (int frame = 0; calls == 0 && frame < 1000; ++frame) {
            // Only changes are noted, so the first range gives March and April once each, however
            // many frames show them.
            if (months.empty() || months.back() != page.monthText->GetText())
                months.push_back(page.monthText->GetText());
            const int day = std::stoi(page.dayText->GetText());
            if (days.empty() || days.back() != day)
                days.push_back(day);
            engine_.Frame();
        }
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(page.monthText->GetText(), Month(c.end.Month()));
        EXPECT_EQ(page.dayText->GetText(), std::to_string(c.end.Day()));
        // Counts month numbers upwards, so both dates of a case must lie in the same year. October
        // to December gives 10, 11 and 12.
        std::vector<std::string> turned;
        for (int m = c.start.Month(); m <= c.end.Month(); ++m)
            turned.push_back(Month(m));
        EXPECT_EQ(months, turned);
        EXPECT_FALSE(IsOpen("CalendarUI"));
    }
    EXPECT_EQ(NewErrors(), 0u);
}

TEST_F(CalendarTest, TheSheetGrowsInThenGrowsOutFadingAndTheCallbackRunsBeforeThePageHides) {
    bool openWhenCalled = false;
    // The callback notes whether the page is open at the moment it runs; after the hide this could
    // no longer be seen.
    CalendarUI& page = Show(Date(2030, 3, 26), Date(2030, 4, 2), [&] { openWhenCalled = IsOpen("CalendarUI"); });
    EXPECT_LT(page.calendarImage->color.a, 0.5f) << "fading in";
    driver_.Advance(CalendarUI::EnterSeconds + 0.05);
    EXPECT_NEAR(page.calendarRT->LocalScale().x, 1, 0.05);
    EXPECT_NEAR(page.calendarImage->color.a, 1, 1e-3);
    // Together with the step before, this stops about 0.05 s short of the end of the four phases,
    // when the sheet is large and nearly gone.
    driver_.Advance(CalendarUI::CountSeconds + CalendarUI::HoldSeconds + CalendarUI::LeaveSeconds - 0.1);
    EXPECT_GT(page.calendarRT->LocalScale().x, 1.5f);
    EXPECT_LT(page.monthText->color.a, 0.2f);
    // Crosses the end, so the callback has run and the page is hidden.
    driver_.Advance(0.2);
    EXPECT_TRUE(openWhenCalled);
    EXPECT_FALSE(IsOpen("CalendarUI"));
}

TEST_F(CalendarTest, AnEndBeforeTheStartShowsTheStartWarnsAndStillCallsBackAndNoCallbackJustHides) {
    const auto warnings = Platform::EngineLog::WarningCount();
    int calls = 0;
    CalendarUI& page = Show(Date(2030, 5, 10), Date(2030, 5, 4), [&] { ++calls; });
    // Still before the end: many frames have passed, yet the start day stands and there is a
    // single warning.
    driver_.Advance(CalendarUI::EndsAt - 0.2);
    EXPECT_EQ(page.dayText->GetText(), "10");
    EXPECT_EQ(Platform::EngineLog::WarningCount() - warnings, 1u);
    driver_.Advance(0.3);
    EXPECT_EQ(calls, 1);

    // Without a callback the page still has to hide itself and log no error.
    Show(Date(2030, 5, 1), Date(2030, 5, 8), nullptr);
    driver_.Advance(CalendarUI::EndsAt + 0.1);
    EXPECT_FALSE(IsOpen("CalendarUI"));
    EXPECT_EQ(NewErrors(), 0u);
}

TEST_F(CalendarTest, MonthsComeFromTheLocalisedListElseTheFallbackWithTheirNumber) {
    EXPECT_EQ(Month(3), "March");
    EXPECT_EQ(Month(12), "December");
    EXPECT_EQ(Month(13), "Month 13");
    // The number is a day of the start's month: 31.2 rounds up to 32, and since March has 31 days,
    // day 32 is 1 April.
    EXPECT_EQ(CalendarUI::ShownDate(Date(2030, 3, 26), 31.2f), Date(2030, 4, 1)) << "a part day counts whole";
}

}  // namespace
}  // namespace Pellagon::HubTests
