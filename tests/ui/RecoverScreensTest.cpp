// The recovery screen's pages, payments and video grants, and the season cool-down screen, over
// the hub fixture's role with the shipped tables and the game's own managers.
#include "HubFixture.h"

#include <signal.h>
#include <sys/wait.h>

#include <chrono>

#include "career/GameLogic.h"
#include "career/IRoundManager.h"
#include "career/MessageFactory.h"
#include "career/MessageKinds.h"
#include "fakes/ScopedFill.h"
#include "career/CareerPorts.h"
#include "fakes/CareerFakes.h"
#include "fakes/UIFakes.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfMatchCD.h"
#include "foundation/core/ActionManager.h"
#include "foundation/util/TimeUtils.h"
#include "platform/Clock.h"
#include "state/RecordUtil.h"
#include "state/SaveFiles.h"
#include "state/StateTexts.h"
#include "ui/screens/career/recover/MatchCdUI.h"
#include "ui/screens/career/recover/RecoverUI.h"
#include "ui/shell/UIUtil.h"

namespace Pellagon::HubTests {
namespace {

using Platform::UI::Button;
using std::chrono::seconds;

// Tests two paid ways out of waiting: RecoverUI, which restores energy, status, injury or fatigue
// for diamonds or a watched video, and MatchCdUI, which counts down the season cool-down and
// clears it for diamonds. Tests set the role, balance and clock, show a screen, press it, and
// often read the files back to prove what was saved. Time comes from a fixed clock that moves only
// when a test advances it. ReloadFromDisk replaces the data manager, so role_ and summary_ must be
// taken again from the new one before further use.
class RecoverScreensTest : public HubTest {
protected:
    // the messages a grant changes are saved with the career
    Testing::ScopedFill<MessageKinds> messageKinds_{StatePorts::MessageKinds};

    void SetUp() override {
        HubTest::SetUp();
        // The fixed clock goes in before Startup, so that the time counted from start-up begins at
        // the fake time.
        Platform::Clock::SetSource(clock_);
        TimeUtils::Startup();
        summary_->age = 20;
        SetDiamonds(0);
        RecordUtil::MarkAllDirty();  // every file on disk, as a played career has them
    }
    void TearDown() override {
        // The hook and the clock source are static and would outlive the test, so both are reset
        // before the base fixture closes down.
        RecordUtil::AfterSetWritten = nullptr;
        Platform::Clock::SetSource(nullptr);
        HubTest::TearDown();
    }

    // Takes away the whole balance and then adds the wanted one, so the result is exact whatever
    // was there. The account is looked up on each call, which keeps this valid after a reload.
    static void SetDiamonds(int count) {
        GameData& account = *Manager().GameData;
        account.SubDiamond(account.Diamond());
        account.AddDiamond(count);
    }
    // An open screen is hidden first, so that the page is filled by a new showing with its own
    // properties.
    RecoverUI& ShowPage(RecoverUIType page) {
        if (IsOpen("RecoverUI"))
            controller_.HidePanel("RecoverUI");
        controller_.ShowPanel<RecoverUI>(std::make_shared<RecoverUIProperties>(page));
        engine_.Frame();
        return *controller_.GetPanel<RecoverUI>();
    }
    // Hiding doesn't destroy the panel: tests keep the returned reference and go on reading it
    // after the screen closes or shows again.
    MatchCdUI& ShowCoolDown() {
        if (IsOpen("MatchCdUI"))
            controller_.HidePanel("MatchCdUI");
        controller_.ShowPanel<MatchCdUI>();
        engine_.Frame();
        return *controller_.GetPanel<MatchCdUI>();
    }
    // The end time is stored under the role's current age and is relative to the fake clock.
    // Milliseconds let a test leave less than one whole second.
    void EndCoolDownIn(std::chrono::milliseconds left) {
        role_->SetAgeCd(summary_->age, TimeUtils::UTCNowByStartup() + left);
    }
    static std::string Recent() {
        std::string lines;
        for (const std::string& line : Platform::EngineLog::RecentLines())
            lines += line + "\n";
        return lines;
    }
    // States of today's valid messages of one kind, in list order, so a comparison also checks the
    // number and the order of the messages.
    std::vector<MessageState> States(ConfMainMsgTypeEnum kind) const {
        std::vector<MessageState> states;
        for (const auto& message : role_->GetValidMessages(role_->today))
            if (message->MsgType == kind)
                states.push_back(message->MsgState);
        return states;
    }
    // CreateMessage also files the message with the current role, which is why States finds it
    // without a separate add. A failed ASSERT here ends only this helper, not the calling test.
    void AddMessage(ConfMainMsgTypeEnum kind, MessageState state) {
        auto message = MessageFactory::CreateMessage<MessageBase>(kind, kind == ConfMainMsgTypeEnum::MSG_INJURY ? 1 : 0);
        ASSERT_NE(message, nullptr) << EnumToString(kind);
        message->SetState(state);
    }
    // A file that cannot be opened reads as an empty string.
    std::string FileBytes(const std::string& name) const {
        std::ifstream in(SaveDir() / (name + std::string(StateTexts::FileExtension)), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // The files as the next start would read them.
    void ReloadFromDisk() {
        Data::DataManager::Destroy();
        Manager().LoadAllData();
        ASSERT_TRUE(Manager().LoadRoleData(7));
    }

    std::shared_ptr<Platform::FixedClock> clock_ =
        std::make_shared<Platform::FixedClock>(std::chrono::sys_days{std::chrono::year{2031} / 1 / 1});
    // Records each requested placement and keeps its reward callback. No video plays: a test calls
    // the callback itself to stand for a watched one.
    Testing::ScopedFill<Testing::FakeRewardAds> ads_{UIPorts::RewardAds};
    // Counts the steps of the pop chain. Closing the screen takes one, while paying or earning the
    // recovery takes none.
    Testing::ScopedFill<Testing::FakePopChain> chain_{UIPorts::PopChain};
    Testing::ScopedFill<Testing::FakeEventLog> log_{CareerPorts::EventLog};  // payments report what they take
};

TEST_F(RecoverScreensTest, EachPageShowsItsPanelItsPriceAndTheWaysItOffers) {
    struct Case {
        const char* name;
        RecoverUIType page;
        int energy, status, diamonds;
        // Pointers to members let the table name widgets before a screen exists. A null light
        // means that the lights are not checked on that page.
        Platform::GameObject* RecoverUI::*panel;
        Platform::GameObject* RecoverUI::*light;
        bool cost, video;
        // Null leaves both the price text and its colour unchecked. The fatigue page has its price
        // checked although its cost button is hidden.
        const char* price;
        bool affordable;
    };
    const Case cases[] = {
        {"energy 40, exactly enough", RecoverUIType::Energy, 40, 80, 160, &RecoverUI::energyPanel, nullptr, true, true, "160", true},
        {"energy 200", RecoverUIType::Energy, 200, 80, 0, &RecoverUI::energyPanel, nullptr, true, true, "0", true},
        {"energy 230", RecoverUIType::Energy, 230, 80, 0, &RecoverUI::energyPanel, nullptr, true, true, "-30", true},
        {"status 59", RecoverUIType::Status, 200, 59, 49, &RecoverUI::statusPanel, &RecoverUI::badStatusLight, true, true, "50", false},
        {"status 60", RecoverUIType::Status, 200, 60, 20, &RecoverUI::statusPanel, &RecoverUI::normalStatusLight, true, false, "20", true},
        {"status 80", RecoverUIType::Status, 200, 80, 0, &RecoverUI::statusPanel, &RecoverUI::goodStatusLight, false, false, nullptr, true},
        {"injury", RecoverUIType::Injury, 200, 80, 0, &RecoverUI::injuryPanel, nullptr, false, true, nullptr, true},
        {"fatigue", RecoverUIType::Fatigue, 200, 80, 0, &RecoverUI::fatiguePanel, nullptr, false, true, "30", false},
    };
    // Energy costs one diamond for each point short of 200: 40 gives 160, and 230 gives -30, which
    // even an empty balance covers. Status 59 costs 50 and also offers a video; 60 costs 20
    // without one; 80 offers neither.
    for (const Case& c : cases) {
        role_->energy = c.energy, role_->status = c.status;
        SetDiamonds(c.diamonds);
        RecoverUI& screen = ShowPage(c.page);
        // The comparison covers the other panels too, so a panel left active from the previous
        // page would fail.
        for (auto panel : {&RecoverUI::energyPanel, &RecoverUI::statusPanel, &RecoverUI::injuryPanel, &RecoverUI::fatiguePanel})
            EXPECT_EQ((screen.*panel)->ActiveSelf(), panel == c.panel) << c.name;
        for (auto light : {&RecoverUI::goodStatusLight, &RecoverUI::normalStatusLight, &RecoverUI::badStatusLight}) {
            if (c.light) {
                EXPECT_EQ((screen.*light)->ActiveSelf(), light == c.light) << c.name;
            }
        }
        EXPECT_EQ(screen.costBtn->Object().ActiveSelf(), c.cost) << c.name;
        EXPECT_EQ(screen.adBtn->Object().ActiveSelf(), c.video) << c.name;
        if (c.price) {
            EXPECT_EQ(screen.diamondCostLabel->GetText(), c.price) << c.name;
            EXPECT_EQ(screen.diamondCostLabel->GetColor(), c.affordable ? RecoverUI::Affordable : RecoverUI::Unaffordable) << c.name;
        }
        controller_.HidePanel("RecoverUI");
    }
    EXPECT_EQ(NewErrors(), 0u) << Recent();
}

// The diamonds and the recovered role reach the disk together; the chain is not stepped.
TEST_F(RecoverScreensTest, PayingTakesThePriceRecoversSettlesTheWaitingMessagesAndSavesBothFiles) {
    role_->energy = 40;
    // Exactly the price of 200 - 40, so a balance equal to the price must be enough.
    SetDiamonds(160);
    AddMessage(ConfMainMsgTypeEnum::MSG_ENERGY, MessageState::WaitingProcess);
    AddMessage(ConfMainMsgTypeEnum::MSG_ENERGY, MessageState::OnlyRead);
    ShowPage(RecoverUIType::Energy);
    Click("RecoverUI/panel/costBtn");
    EXPECT_FALSE(IsOpen("RecoverUI"));
    EXPECT_EQ(chain_->steps, 0);
    // Only the waiting message is settled; the one that was merely to be read keeps its state.
    EXPECT_EQ(States(ConfMainMsgTypeEnum::MSG_ENERGY), (std::vector{MessageState::Handled, MessageState::OnlyRead}));
    // From here on the values come from the files, so they show what was saved and not just what
    // changed in memory.
    ReloadFromDisk();
    EXPECT_EQ(Manager().GameData->Diamond(), 0);
    EXPECT_EQ(Manager().RoleData->energy, 200);

    // Full already: nothing to take, nothing waiting to settle.
    role_ = Manager().RoleData;
    ShowPage(RecoverUIType::Energy);
    Click("RecoverUI/panel/costBtn");
    EXPECT_FALSE(IsOpen("RecoverUI"));
    EXPECT_EQ(Manager().GameData->Diamond(), 0);

    role_->status = 59;
    SetDiamonds(50);
    ShowPage(RecoverUIType::Status);
    Click("RecoverUI/panel/costBtn");
    EXPECT_EQ(role_->status, 100);
    EXPECT_EQ(Manager().GameData->Diamond(), 0);
    EXPECT_EQ(NewErrors(), 0u) << Recent();
}

TEST_F(RecoverScreensTest, ARefusedPaymentShowsItsTipAndChangesNothing) {
    struct Case {
        int energy, diamonds;
        const char* tipKey;
    };
    // 159 is one short of the price of 160. At energy 230 the price is -30, and taking it would
    // hand out 30 diamonds, so the screen must refuse although the balance is ample.
    for (const Case& c : {Case{40, 159, "tip_diamond_not_enough"}, Case{230, 500, "tip_recover_nothing_to_buy"}}) {
        role_->energy = c.energy;
        SetDiamonds(c.diamonds);
        ShowPage(RecoverUIType::Energy);
        Click("RecoverUI/panel/costBtn");
        EXPECT_TRUE(IsOpen("RecoverUI")) << c.tipKey;
        ASSERT_FALSE(Tips().empty());
        EXPECT_EQ(Tips().back(), UIUtil::Local(c.tipKey));
        EXPECT_EQ(role_->energy, c.energy);
        EXPECT_EQ(Manager().GameData->Diamond(), c.diamonds);
        // No energy message was added in this test, so the empty list shows that a refusal creates
        // none either.
        EXPECT_TRUE(States(ConfMainMsgTypeEnum::MSG_ENERGY).empty());
        controller_.HidePanel("RecoverUI");
    }
    EXPECT_EQ(NewErrors(), 0u) << Recent();
}

TEST_F(RecoverScreensTest, AnUnknownPageIsAnErrorNamingItWhileCloseStillStepsTheChain) {
    // The value 9 matches no page. The showing logs one error and each of the two handlers
    // another, which makes the three counted below.
    RecoverUI& screen = ShowPage(static_cast<RecoverUIType>(9));
    EXPECT_FALSE(screen.costBtn->Object().ActiveSelf());
    EXPECT_FALSE(screen.adBtn->Object().ActiveSelf());
    // Both buttons are hidden, so the handlers are called directly to reach their own handling of
    // the unknown page.
    EXPECT_NO_THROW(screen.OnClickCostBtn());
    EXPECT_NO_THROW(screen.OnClickAdBtn());
    EXPECT_EQ(NewErrors(), 3u);
    EXPECT_NE(Platform::EngineLog::RecentLines().back().find("page 9"), std::string::npos);
    EXPECT_TRUE(ads_->requests.empty());
    Click("RecoverUI/panel/closeBtn");
    EXPECT_FALSE(IsOpen("RecoverUI"));
    EXPECT_EQ(chain_->steps, 1);
}

// Each grant saves the career file with its messages; a video that is not watched grants nothing.
TEST_F(RecoverScreensTest, EachVideoGrantsItsPageOnceWatchedAndSavesItsMessages) {
    struct Case {
        RecoverUIType page;
        VideoAdPlacement placement;
        ConfMainMsgTypeEnum kind;
        // The list can be one longer than the two messages added, because a further message can
        // appear along with the grant. Energy and injury settle the read message too, while status
        // leaves it as it was.
        std::vector<MessageState> after;  // a waiting and a read message before
    };
    const Case cases[] = {
        {RecoverUIType::Energy, VideoAdPlacement::RECOVER_ENERGY, ConfMainMsgTypeEnum::MSG_ENERGY,
         {MessageState::Handled, MessageState::Handled, MessageState::Handled}},
        {RecoverUIType::Status, VideoAdPlacement::RECOVER_STATUS, ConfMainMsgTypeEnum::MSG_STATUS,
         {MessageState::Handled, MessageState::OnlyRead, MessageState::OnlyRead}},
        {RecoverUIType::Injury, VideoAdPlacement::RECOVER_INJURY, ConfMainMsgTypeEnum::MSG_INJURY,
         {MessageState::Handled, MessageState::Handled, MessageState::Handled}},
        {RecoverUIType::Fatigue, VideoAdPlacement::RECOVER_FATIGUE, ConfMainMsgTypeEnum::MSG_FATIGUE,
         {MessageState::Handled, MessageState::Handled}},
    };
    // Energy starts above what the video gives, so the grant must not lower it. Status 59 is low
    // enough for its page to offer the video.
    role_->energy = 170, role_->status = 59, role_->Fatigue = 0;
    for (const Case& c : cases) {
        AddMessage(c.kind, MessageState::WaitingProcess);
        AddMessage(c.kind, MessageState::OnlyRead);
        ShowPage(c.page);
        Click("RecoverUI/panel/adBtn");
        ASSERT_EQ(ads_->requests.back(), c.placement);
        EXPECT_TRUE(IsOpen("RecoverUI")) << "open while the video runs";
        // This is the moment the video counts as watched: the grant, the save and the closing of
        // the screen all happen inside this call.
        ads_->rewards.back()();
        EXPECT_FALSE(IsOpen("RecoverUI"));
        EXPECT_EQ(States(c.kind), c.after) << EnumToString(c.kind);
        ReloadFromDisk();
        // The old role went with the old manager. Each later page therefore runs on a role read
        // from disk, and the checks after the loop see values that went through every reload.
        role_ = Manager().RoleData;
        EXPECT_EQ(States(c.kind), c.after) << "saved: " << EnumToString(c.kind);
    }
    EXPECT_EQ(role_->energy, 170) << "above the video's 160";
    EXPECT_EQ(role_->status, 75);
    EXPECT_EQ(chain_->steps, 0);
    EXPECT_EQ(NewErrors(), 0u) << Recent();
}

// A kill between the payment's writes and their renames: both files old; a payment that ends
// writes both new.
TEST_F(RecoverScreensTest, APaymentKilledBetweenItsWritesLeavesTheAccountAndTheCareerBothOld) {
    // Energy 40 makes the price 160, so 300 diamonds leave 140 once the payment goes through.
    role_->energy = 40;
    SetDiamonds(300);
    RecordUtil::MarkAllDirty();
    // Whole files are compared byte for byte, so a change in any field would show, not just one in
    // the diamonds or the energy.
    const std::string account = FileBytes(Data::SaveFiles::Account());
    const std::string career = FileBytes(Data::SaveFiles::Career(7));
    ShowPage(RecoverUIType::Energy);

    // The child gets its own copy of memory but shares the files on disk. It can die in the middle
    // of a save while the parent keeps its open screen and unpaid state.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Set only in the child, so the parent's later payment runs to its end. SIGKILL cannot be
        // caught, so no cleanup gets the chance to finish or undo the save.
        RecordUtil::AfterSetWritten = [] { raise(SIGKILL); };
        controller_.GetPanel<RecoverUI>()->OnClickCostBtn();
        // Reached only if the hook never ran, and then the signal check in the parent fails. _exit
        // skips the exit handlers and destructors inherited from the parent, which would otherwise
        // run on the shared files.
        _exit(0);
    }
    int status = 0;
    // The files may be compared only once the child is gone.
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the payment wrote no set";
    EXPECT_EQ(FileBytes(Data::SaveFiles::Account()), account);
    EXPECT_EQ(FileBytes(Data::SaveFiles::Career(7)), career);

    // In the parent nothing has been paid yet, so the same press now completes: 300 - 160 = 140.
    Click("RecoverUI/panel/costBtn");
    ReloadFromDisk();
    EXPECT_EQ(Manager().GameData->Diamond(), 140);
    EXPECT_EQ(Manager().RoleData->energy, 200);
}

TEST_F(RecoverScreensTest, TheCoolDownCountsDownPricesEachTickAndHidesWhenItIsOver) {
    ConfRow<ConfMatchCD> row = ConfigManger::Instance().GetConfMatchCDByAge(summary_->age);
    // Without a row for the age the screen has no price to show, so the rest of the test would
    // mean nothing.
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->CanClear) << "every shipped row can be cleared";
    EndCoolDownIn(seconds(59));
    SetDiamonds(1);
    MatchCdUI& screen = ShowCoolDown();
    EXPECT_TRUE(screen.diamondBtn->Object().ActiveSelf());
    EXPECT_FALSE(screen.adBtn->Object().ActiveSelf());
    EXPECT_EQ(screen.timeText->GetText(), TimeUtils::GetTimeString(59));
    EXPECT_EQ(screen.diamondNum->GetText(), "1") << "under a minute: the lowest price";
    EXPECT_EQ(screen.diamondNum->GetColor(), screen.normal) << "a balance of exactly the price";

    // 90061 seconds is 25 hours, 1 minute and 1 second, long enough for the price to exceed the
    // single diamond.
    EndCoolDownIn(seconds(90061));
    ShowCoolDown();
    EXPECT_EQ(screen.timeText->GetText(), TimeUtils::GetTimeString(90061));
    EXPECT_EQ(screen.diamondNum->GetColor(), screen.red);
    clock_->Advance(seconds(90060));
    // Moving the clock refreshes nothing by itself; the second tick is raised by hand. After 90060
    // of the 90061 seconds one is left, so the screen stays open with a new time and price.
    ActionManager::Update::OnSecondUpdate.Raise();
    EXPECT_EQ(screen.timeText->GetText(), TimeUtils::GetTimeString(1));
    EXPECT_EQ(screen.diamondNum->GetColor(), screen.normal) << "the price fell to what the balance covers";

    // 0.9 s left is 0 whole seconds: over at once.
    EndCoolDownIn(std::chrono::milliseconds(900));
    ShowCoolDown();
    EXPECT_FALSE(IsOpen("MatchCdUI"));
    EXPECT_EQ(Tips().back(), UIUtil::Local("tip_match_cd_over"));
    EXPECT_EQ(NewErrors(), 0u) << Recent();
}

TEST_F(RecoverScreensTest, TheCountdownRunsOnlyWhileTheScreenShows) {
    EndCoolDownIn(seconds(30));
    MatchCdUI& screen = ShowCoolDown();
    Click("MatchCdUI/panel/closeBtn");
    EXPECT_FALSE(IsOpen("MatchCdUI"));
    const std::size_t tips = Tips().size();
    // The end time is now 30 seconds in the past, so a hidden screen still listening to the tick
    // would show the tip.
    clock_->Advance(seconds(60));
    ActionManager::Update::OnSecondUpdate.Raise();
    EXPECT_EQ(Tips().size(), tips) << "no over tip from a hidden screen";
    EXPECT_TRUE(screen.cdEndTime.has_value()) << "kept for the next showing";
}

// The diamonds and the cleared end time are one set on disk: a reload after the clear plays.
TEST_F(RecoverScreensTest, ADiamondClearSavesTheDiamondsAndTheEndTimeTogetherAndTheNextRoundIsFree) {
    EndCoolDownIn(seconds(1800));
    SetDiamonds(500);
    ShowCoolDown();
    // Read before the press, while the price is on show, so the check below follows the config
    // without repeating its formula.
    const std::string shownPrice = controller_.GetPanel<MatchCdUI>()->diamondNum->GetText();
    Click("MatchCdUI/panel/diamondBtn");
    EXPECT_FALSE(IsOpen("MatchCdUI"));
    EXPECT_EQ(Tips().back(), UIUtil::Local("tip_match_cd_cleared"));

    ReloadFromDisk();
    EXPECT_EQ(Manager().GameData->Diamond(), 500 - std::stoi(shownPrice));
    int left = 0;
    // The round manager is asked on the reloaded data, so a cleared end time that had stayed only
    // in memory would still report a cool-down.
    const GameState state = GameLogic::RoundMgr().CheckSeasonCD(left);
    EXPECT_NE(state, GameState::CD_DIAMOND);
    EXPECT_NE(state, GameState::CD_COMMON);

    // Short of diamonds: the manager's tip, nothing taken, the screen stays.
    role_ = Manager().RoleData;
    // EndCoolDownIn uses both the role and its summary, so both must point into the reloaded data
    // or the new end time would go to the discarded role.
    summary_ = Manager().RoleMiniData;
    EndCoolDownIn(seconds(1800));
    SetDiamonds(0);
    ShowCoolDown();
    Click("MatchCdUI/panel/diamondBtn");
    EXPECT_TRUE(IsOpen("MatchCdUI"));
    EXPECT_EQ(Tips().back(), UIUtil::Local("tip_diamond_not_enough"));
    // The end time still lies ahead, so the refused clear left the cool-down running.
    EXPECT_GT(*role_->TryGetAgeCd(summary_->age), TimeUtils::UTCNowByStartup());
}

TEST_F(RecoverScreensTest, WithoutARowOrAnEndTimeTheScreenIsUnfilledAndAVideoClearsNothing) {
    MatchCdUI& screen = ShowCoolDown();  // no end time stored for the age
    EXPECT_EQ(NewErrors(), 1u);
    // The error must name the age that has no end time.
    EXPECT_NE(Platform::EngineLog::RecentLines().back().find(std::to_string(summary_->age)), std::string::npos);
    EXPECT_FALSE(screen.cdEndTime.has_value());
    // Called directly on the unfilled screen: it logs the second error and must not store an end
    // time for the age.
    screen.OnClickAdBtn();
    EXPECT_EQ(NewErrors(), 2u);
    EXPECT_FALSE(role_->TryGetAgeCd(summary_->age).has_value());

    // The same panel is shown again, so screen stays valid, and its config must now be null. The
    // error count runs on from the two above.
    summary_->age = 99;  // no row
    ShowCoolDown();
    EXPECT_EQ(screen.config, nullptr);
    EXPECT_EQ(NewErrors(), 3u);
}

}  // namespace
}  // namespace Pellagon::HubTests
