// The random-event choice over a logged-in role, pressed by widget path, with the event's choices
// set per test.
#include "CareerScreenFixture.h"
#include "career/GameLogic.h"
#include "career/RandEvtMessage.h"
#include "foundation/config/records/ConfRandomEvent.h"
#include "foundation/config/records/ConfRandomEventChoose.h"
#include "foundation/core/ActionManager.h"
#include "ui/screens/career/event/RandomChooseUI.h"
#include "ui/shell/dialogs/PopPanelProperties.h"

namespace Pellagon::Testing {
namespace {

// Drives the random-event screen from a waiting message to its settled state and checks what the
// player, the save and the pop chain see of it. A test replaces the event's choices with
// SetChoices, files a message with Waiting, opens the screen on it with Show and presses a button.
// Settling should mark that same message handled, rewrite its text, grant the reward for the
// role's duty, save the career and step the chain once. The config tables are shared state, so the
// fixture puts the shipped choices back after each test.
constexpr int EventId = 1;

// Reward texts of one choice, one for each single duty. In the tests the last number of a text
// such as "1:1:100" is the money it grants.
struct Choice {
    std::string pitcher, batter;
};

class RandomChooseScreenTest : public CareerScreenTest {
protected:
    void SetUp() override {
        CareerScreenTest::SetUp();
        ConfigManger& config = ConfigManger::Instance();
        config.LoadTable<ConfRandomEvent>("ConfRandomEvent");
        config.LoadTable<ConfRandomEventChoose>("ConfRandomEventChoose");
        // Keeps the row handles, not copies of the records. That is enough to restore the table
        // because SetChoices adds fresh rows and leaves the shipped ones unedited.
        shipped_ = Choices();
        summary_->duty = EnumValue(PlayerDuty::PITCHER);
        // Taken after the tables are loaded, so errors logged while loading fall before this
        // baseline.
        errorsBefore_ = Platform::EngineLog::ErrorCount();
    }
    void TearDown() override {
        Choices() = shipped_;
        CareerScreenTest::TearDown();
    }
    // A reference to the live table, so erasing, adding or assigning here changes what the game
    // code looks up.
    static std::vector<ConfRow<ConfRandomEventChoose>>& Choices() {
        return ConfigManger::Instance().GetTable<ConfRandomEventChoose>()->GetList();
    }
    // The event's choices become these, in order, with the shipped texts of its first choice.
    void SetChoices(const std::vector<Choice>& choices) {
        // Copied by value before the erase, which takes this row out of the table. The event must
        // still have at least one choice at this point, so SetChoices cannot follow a call that
        // left the list empty.
        const ConfRandomEventChoose first = *ConfigManger::Instance().GetRandomEventChooseList(EventId).front();
        std::erase_if(Choices(), [](const auto& row) { return row->RandomEventId == EventId; });
        for (std::size_t i = 0; i < choices.size(); ++i) {
            auto row = std::make_shared<ConfRandomEventChoose>(first);
            row->Id = 9000 + int(i);
            row->PitcherReward = choices[i].pitcher;
            row->BatterReward = choices[i].batter;
            Choices().push_back(row);
        }
    }
    // The placeholder text lets a test tell a message whose text was replaced from one that was
    // settled with its text untouched.
    std::shared_ptr<RandEvtMessage> Waiting(int eventId = EventId) {
        auto message = std::make_shared<RandEvtMessage>();
        message->Init(role_->today);
        message->RandomEvtId = eventId;
        message->Message = "waiting";
        role_->AddMessage(message);
        return message;
    }
    // The screen gets the message itself through its properties, so a test can watch the settling
    // on the pointer it holds. One frame runs before the caller looks at the panel.
    void Show(const std::shared_ptr<RandEvtMessage>& message) {
        controller_->OpenPanel("RandomChooseUI", PopPanelProperties::Wrap(std::make_shared<RandomChooseUIProperties>(message)));
        engine_.Frame();
    }
    RandomChooseUI& Screen() { return *controller_->GetPanel<RandomChooseUI>(); }
    std::int64_t Money() { return GameLogic::ItemMgr().GetCount(ConfResourceEnum::MONEY); }
    static std::string FinishText() {
        return ConfigManger::Instance().GetRandomEventChooseList(EventId).front()->FinishMessage();
    }
    static std::string Label(Platform::UI::Button* button) {
        return button->Object().GetComponentInChildren<Platform::UI::Text>(true)->GetText();
    }

    std::vector<ConfRow<ConfRandomEventChoose>> shipped_;
};

TEST_F(RandomChooseScreenTest, EachDutyGetsItsOwnRewardsOfTheSameChoiceAndTheMessageIsSettled) {
    // The second choice pays 1 to either duty, so pressing A and getting 100 or 7 also proves that
    // the first choice was taken.
    SetChoices({{"1:1:100", "1:1:7"}, {"1:1:1", "1:1:1"}});
    struct Case {
        PlayerDuty duty;
        std::int64_t granted;
        bool rewardLine;
    };
    for (const Case& c : {Case{PlayerDuty::PITCHER, 100, true}, Case{PlayerDuty::BATTER, 7, true},
                          Case{PlayerDuty::TWO_WAY, 0, false}}) {
        summary_->duty = EnumValue(c.duty);
        const auto message = Waiting();
        const std::int64_t before = Money();
        const int steps = chain_->steps;
        Show(message);
        EXPECT_TRUE(Shown("RandomChooseUI/Panel/choose2Panel")) << EnumToString(c.duty);
        EXPECT_FALSE(Shown("RandomChooseUI/Panel/choose3Panel"));
        Click("RandomChooseUI/Panel/choose2Panel/choose2A");
        EXPECT_EQ(Money() - before, c.granted) << EnumToString(c.duty);
        EXPECT_EQ(message->MsgState, MessageState::Handled);
        // A result of 0 from rfind with start 0 means that the message begins with the finish
        // text. The next check then tells whether anything follows it: a two-way player gets the
        // finish text alone.
        EXPECT_EQ(message->Message.rfind(FinishText(), 0), 0u) << message->Message;
        EXPECT_EQ(message->Message.size() > FinishText().size(), c.rewardLine) << message->Message;
        EXPECT_EQ(chain_->steps - steps, 1);
        EXPECT_FALSE(IsOpen("RandomChooseUI"));
        // The message is settled in place: it is still in the role's list once, neither removed
        // nor added again.
        EXPECT_EQ(std::count(role_->AllMessage().begin(), role_->AllMessage().end(), message), 1);
        const auto saved = SavedCareer();
        ASSERT_NE(saved, nullptr);
        EXPECT_EQ(saved->AllMessage().back()->Message, message->Message);
        EXPECT_EQ(saved->AllMessage().back()->MsgState, MessageState::Handled);
    }
    EXPECT_EQ(NewErrors(), 0u);
}

TEST_F(RandomChooseScreenTest, TheSettlingHidesChangesGrantsSavesAndTellsTheHubBeforeTheChainGoesOn) {
    SetChoices({{"1:1:50", "1:1:50"}, {"", ""}});
    const auto message = Waiting();
    const std::int64_t before = Money();
    Show(message);
    std::vector<std::string> seen;
    // The callback records the state at the moment the hub is told, which fixes the order of the
    // steps before it. It captures locals by reference, so it has to be removed before the test
    // ends.
    auto handle = ActionManager::Main::RefreshMainMessage.Add([&] {
        const auto saved = SavedCareer();
        seen.push_back(fmt::format("open {} handled {} granted {} saved {} steps {}", IsOpen("RandomChooseUI"),
                                   message->MsgState == MessageState::Handled, Money() - before,
                                   saved && saved->AllMessage().back()->MsgState == MessageState::Handled,
                                   chain_->steps));
    });
    // No engine frame runs between the two presses. A second settling would add another entry to
    // seen and another chain step.
    Screen().choose2A->Press();
    Screen().choose2B->Press();  // the same frame: changes nothing
    ActionManager::Main::RefreshMainMessage.Remove(handle);
    EXPECT_EQ(seen, std::vector<std::string>{"open false handled true granted 50 saved true steps 0"});
    EXPECT_EQ(chain_->steps, 1);
    EXPECT_EQ(Money() - before, 50);
}

TEST_F(RandomChooseScreenTest, AnEmptyRewardTextGrantsNothingAndLeavesAnEmptyRewardLine) {
    SetChoices({{"", ""}, {"1:1:9", "1:1:9"}});
    const auto message = Waiting();
    const std::int64_t before = Money();
    Show(message);
    Click("RandomChooseUI/Panel/choose2Panel/choose2A");
    EXPECT_EQ(Money(), before);
    // The expected text is built by the message's own SetRewards with an empty list, so the check
    // doesn't depend on how the reward line is worded.
    RandEvtMessage expected;
    expected.Message = FinishText();
    expected.SetRewards({});
    EXPECT_EQ(message->Message, expected.Message);
    EXPECT_EQ(message->MsgState, MessageState::Handled);
}

TEST_F(RandomChooseScreenTest, TheWaitingMessageOpenedAgainShowsTheSameEventUntilItIsSettled) {
    SetChoices({{"1:1:5", "1:1:5"}, {"1:1:6", "1:1:6"}});
    const auto message = Waiting();
    Show(message);
    const std::string title = Screen().titleTxt->GetText();
    // Hiding without a choice must leave the message waiting, or the event could not be opened
    // again.
    controller_->HidePanel("RandomChooseUI");
    Show(message);
    EXPECT_EQ(Screen().titleTxt->GetText(), title);
    EXPECT_EQ(Screen().titleTxt->GetText(), ConfigManger::Instance().GetRandomEventById(EventId)->Name());
    EXPECT_EQ(message->MsgState, MessageState::WaitingProcess);
    Click("RandomChooseUI/Panel/choose2Panel/choose2B");
    EXPECT_EQ(message->MsgState, MessageState::Handled);
    EXPECT_EQ(message->Message.rfind(FinishText(), 0), 0u);
}

// Buttons beyond the choices hide, so each shown button has a choice; beyond three, the first three.
TEST_F(RandomChooseScreenTest, AnUnusualNumberOfChoicesOffersAButtonForEachChoiceItHas) {
    // One choice uses the two-button panel with B hidden, and four use the three-button panel.
    // Both also log an error, while two and three are the regular counts.
    struct Case {
        int count;
        std::vector<std::string> shown, hidden;
        bool error;
    };
    const std::string two = "RandomChooseUI/Panel/choose2Panel/", three = "RandomChooseUI/Panel/choose3Panel/";
    const std::vector<Case> cases = {
        {1, {two + "choose2A"}, {two + "choose2B", "RandomChooseUI/Panel/choose3Panel"}, true},
        {2, {two + "choose2A", two + "choose2B"}, {"RandomChooseUI/Panel/choose3Panel"}, false},
        {3, {three + "choose3A", three + "choose3B", three + "choose3C"}, {"RandomChooseUI/Panel/choose2Panel"}, false},
        {4, {three + "choose3A", three + "choose3B", three + "choose3C"}, {"RandomChooseUI/Panel/choose2Panel"}, true},
    };
    for (const Case& c : cases) {
        SetChoices(std::vector<Choice>(std::size_t(c.count), Choice{"1:1:3", "1:1:3"}));
        // Read again for each case, because errors from earlier cases stay in the total.
        const auto errors = Platform::EngineLog::ErrorCount();
        Show(Waiting());
        for (const std::string& path : c.shown)
            EXPECT_TRUE(Shown(path)) << c.count << " " << path;
        for (const std::string& path : c.hidden)
            EXPECT_FALSE(Shown(path)) << c.count << " " << path;
        EXPECT_EQ(Platform::EngineLog::ErrorCount() - errors, c.error ? 1u : 0u) << c.count;
        if (c.error) {
            EXPECT_TRUE(Logged({"ConfRandomEvent 1 has " + std::to_string(c.count) + " choices"}));
        }
        const int steps = chain_->steps;
        // The last shown button is the one most likely to lack a choice behind it, so pressing it
        // must still settle the event and step the chain.
        Click(c.shown.back());
        EXPECT_EQ(chain_->steps - steps, 1) << c.count;
    }
}

TEST_F(RandomChooseScreenTest, AnEventWithoutChoicesOrWithoutItsRowIsSettledWithoutRewardAndTheChainGoesOn) {
    SetChoices({});
    // Event 1 has its row but no choices left; 999 has no row at all. With nothing to press, the
    // showing itself has to settle the message, otherwise the chain would wait for good.
    for (const int eventId : {EventId, 999}) {
        const auto message = Waiting(eventId);
        const std::int64_t before = Money();
        const int steps = chain_->steps;
        Show(message);
        engine_.Frame();
        EXPECT_EQ(message->MsgState, MessageState::Handled) << eventId;
        // With no choice there is no finish text to put in, so the text from Waiting stays.
        EXPECT_EQ(message->Message, "waiting");
        EXPECT_EQ(Money(), before);
        EXPECT_EQ(chain_->steps - steps, 1) << eventId;
        EXPECT_FALSE(IsOpen("RandomChooseUI"));
    }
    EXPECT_TRUE(Logged({"ConfRandomEventChoose has no row for ConfRandomEvent 1"}));
    EXPECT_TRUE(Logged({"ConfRandomEvent has no row of id 999"}));
}

TEST_F(RandomChooseScreenTest, ShownWithoutItsRecordItNamesItselfAndLetsTheChainGoOn) {
    // Properties of another screen's type stand in for a missing record. The log must name both
    // the screen and the type it expected, and the chain still takes one step.
    controller_->OpenPanel("RandomChooseUI", PopPanelProperties::Wrap(std::make_shared<CoachEvalUIProperties>(0, 0)));
    engine_.Frame();
    EXPECT_FALSE(IsOpen("RandomChooseUI"));
    EXPECT_EQ(chain_->steps, 1);
    EXPECT_TRUE(Logged({"RandomChooseUI", "RandomChooseUIProperties"}));
}

}  // namespace
}  // namespace Pellagon::Testing
