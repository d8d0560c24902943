// The draft's sign-up, club choice and board over a logged-in role, pressed by widget path.
#include "CareerScreenFixture.h"
#include "career/GameLogic.h"
#include "career/IRoleManager.h"
#include "career/MessageManager.h"
#include "career/popups/PopProperties.h"
#include "career/results/DraftResult.h"
#include "foundation/core/ActionManager.h"
#include "platform/ui/Text.h"
#include "ui/screens/career/draft/DraftSignUI.h"
#include "ui/screens/career/draft/DraftTeamSelectUI.h"
#include "ui/screens/career/draft/DraftUI.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/dialogs/PopPanelProperties.h"

namespace Pellagon::Testing {
namespace {

class DraftScreensTest : public CareerScreenTest {
protected:
    // Each test starts as a 21-year-old in CLB, the league that may sign up. A test of another
    // league must change summary_ after this and before it opens the screen.
    void SetUp() override {
        CareerScreenTest::SetUp();
        summary_->leagueLevel = ConfMatchEnum::CLB;
        summary_->SetAge(21);
    }

    void ShowSignUp() {
        controller_->OpenPanel("DraftSignUI", PopPanelProperties::Wrap(std::make_shared<DraftSignUIProperties>()));
        engine_.Frame();
    }
    std::vector<std::shared_ptr<MessageBase>> DraftMessages() const {
        return MessageManager::Instance().GetMsgListByType(ConfMainMsgTypeEnum::MSG_DRAFT);
    }
    // The clubs fill the rows in the order given, and an empty list is a valid case. The wait
    // belongs to the helper because callers press rows and the enter button straight afterwards.
    void ShowClubs(std::vector<ConfTeamEnum> clubs) {
        controller_->OpenPanel("DraftTeamSelectUI",
                               PopPanelProperties::Wrap(std::make_shared<DraftTeamSelectUIProperties>(std::move(clubs))));
        driver_.Advance(3.5);  // the rows and the enter button unfold
    }
    // A board of 40, entries 0, 5, 25 and the role's (at 30, last) picked.
    void ShowBoard(bool withRole) {
        // Entries 0, 5 and 25 get the orders 1, 6 and 26. With the role, entry 30 is set up a
        // second time under the role's name and gets order 7, so the role is last by place on the
        // board though not by number. The other entries get no order and must not be announced.
        std::vector<Data::DraftPlayer> board(40);
        for (std::size_t i = 0; i < board.size(); ++i)
            board[i].InitData("Draftee " + std::to_string(i), ConfTeamEnum::BOS, 21, false, 1);
        for (int picked : {0, 5, 25})
            board[std::size_t(picked)].SetDraftOrder(picked + 1);
        if (withRole) {
            board[30].InitData("Role", ConfTeamEnum::NYY, 21, true, 1);
            board[30].SetDraftOrder(7);
        }
        // The properties share the result, so the entries are moved into it before the panel
        // opens.
        auto result = std::make_shared<DraftResult>(ConfigManger::Instance().GetEventById(1));
        result->SetDraftPlayers(std::move(board));
        controller_->OpenPanel("DraftUI", PopPanelProperties::Wrap(std::make_shared<DraftUIProperties>(result)));
        engine_.Frame();
    }
    DraftUI& Board() { return *controller_->GetPanel<DraftUI>(); }
};

// Putting off records a window of 15 days from today without a sign-up and leaves one waiting
// message. The later sign-up has to turn that same message into a handled one instead of adding a
// second of its type. The flow moves on once for each closed screen, which makes two steps.
TEST_F(DraftScreensTest, PuttingOffLeavesAWaitingMessageThatTheLaterSignUpHandles) {
    ShowSignUp();
    Click("DraftSignUI/panel/skipBtn");
    EXPECT_FALSE(IsOpen("DraftSignUI"));
    EXPECT_EQ(role_->DraftData.StartDate, role_->today);
    EXPECT_EQ(role_->DraftData.EndDate, role_->today.AddDays(15));
    EXPECT_FALSE(role_->DraftData.IsSignUp);
    ASSERT_EQ(DraftMessages().size(), 1u);
    EXPECT_EQ(DraftMessages()[0]->MsgState, MessageState::WaitingProcess);
    ASSERT_NE(SavedCareer(), nullptr);

    // Counted after the waiting message was added, so the + 1 below is only what the sign-up
    // itself adds.
    const std::size_t messages = role_->AllMessage().size();
    ShowSignUp();  // from the hub's waiting message
    Click("DraftSignUI/panel/signBtn");
    EXPECT_TRUE(role_->DraftData.IsSignUp);
    ASSERT_EQ(DraftMessages().size(), 1u) << "no value-1 message besides the handled one";
    EXPECT_EQ(DraftMessages()[0]->MsgState, MessageState::Handled);
    EXPECT_EQ(role_->AllMessage().size(), messages + 1) << "the sign-up's text message";
    EXPECT_EQ(chain_->steps, 2);
}

// A game left right after the sign-up keeps the messages it changed.
TEST_F(DraftScreensTest, SigningUpDirectlyLeavesAReadMessageThatIsSavedAtOnce) {
    // The listener holds a reference to this local. It is therefore removed by its handle before
    // the first ASSERT, which could end the test early and leave the listener pointing at a dead
    // variable.
    int refreshes = 0;
    auto refresh = ActionManager::Main::RefreshMainMessage.Add([&] { ++refreshes; });
    ShowSignUp();
    Click("DraftSignUI/panel/signBtn");
    // The second press on the same button must have no effect: there is still one message, one
    // refresh and one step.
    driver_.ClickOn("DraftSignUI/panel/signBtn");
    ActionManager::Main::RefreshMainMessage.Remove(refresh);
    ASSERT_EQ(DraftMessages().size(), 1u);
    EXPECT_EQ(DraftMessages()[0]->MsgState, MessageState::OnlyRead);
    EXPECT_EQ(refreshes, 1);
    // The stored career is compared with the live one, so a message added only after the save
    // would show up as a difference in the counts.
    auto saved = SavedCareer();
    ASSERT_NE(saved, nullptr);
    EXPECT_TRUE(saved->DraftData.IsSignUp);
    EXPECT_EQ(saved->AllMessage().size(), role_->AllMessage().size());
    EXPECT_EQ(chain_->steps, 1);
}

TEST_F(DraftScreensTest, ARoleThatLeftCLBIsToldSoAndNothingIsRecorded) {
    // Overrides the league from SetUp before the screen opens. The press still closes the screen
    // and moves the flow on by one step, but leaves neither a sign-up nor a message.
    summary_->leagueLevel = ConfMatchEnum::MiPB;
    ShowSignUp();
    Click("DraftSignUI/panel/signBtn");
    EXPECT_FALSE(IsOpen("DraftSignUI"));
    EXPECT_FALSE(role_->DraftData.IsSignUp);
    EXPECT_TRUE(DraftMessages().empty());
    EXPECT_EQ(chain_->steps, 1);
    EXPECT_EQ(DraftSignUI::DraftErrorToLocal(DraftError::OnlyCLBCanAttend), "Only college players can take part.");
}

TEST_F(DraftScreensTest, TwoClubsFillTwoRowsAndTheFirstIsKeptAsThePendingClub) {
    ShowClubs({ConfTeamEnum::BOS, ConfTeamEnum::TOR});
    auto& screen = *controller_->GetPanel<DraftTeamSelectUI>();
    // Rows are numbered from team0, so two clubs fill team0 and team1, and team2 stays hidden.
    EXPECT_TRUE(Shown("DraftTeamSelectUI/teamList/team1"));
    EXPECT_FALSE(Shown("DraftTeamSelectUI/teamList/team2"));
    EXPECT_TRUE(Logged({"2 clubs offered for 3 rows"}));
    EXPECT_EQ(screen.selectedClubId, ConfTeamEnum::BOS);
    // Enter was not pressed yet. The first club must already be in the saved career, together with
    // the league it belongs to.
    auto saved = SavedCareer();
    ASSERT_NE(saved, nullptr) << "left before enter, the next round start promotes to the pending club";
    EXPECT_EQ(saved->potentialLeague, ConfMatchEnum::MiPB);
    EXPECT_EQ(saved->potentialClub, ConfTeamEnum::BOS);

    Click("DraftTeamSelectUI/teamList/team1");
    EXPECT_EQ(screen.selectedClubId, ConfTeamEnum::TOR);
    EXPECT_EQ(role_->potentialClub, ConfTeamEnum::BOS) << "a toggle changes only the choice";
    EXPECT_FALSE(screen.draftTeamSelectItems[0]->toggle->IsOn()) << "the toggles form one group";

    // Applies the pending league and club to the summary. BOS wins although TOR is the one
    // selected on the screen, because the selection was never confirmed with enter.
    GameLogic::RoleMgr().TryDoPotentialData();  // the next round's start, the game left before enter
    EXPECT_EQ(summary_->leagueLevel, ConfMatchEnum::MiPB);
    EXPECT_EQ(summary_->TeamCode(), ConfTeamEnum::BOS);
}

TEST_F(DraftScreensTest, WithoutClubsNothingIsStoredAndEnterGoesOnWithoutAPromotion) {
    ShowClubs({});
    EXPECT_EQ(role_->potentialClub, ConfTeamEnum::NONE);
    Click("DraftTeamSelectUI/enterBtn");
    EXPECT_TRUE(Logged({"no club was offered"}));
    EXPECT_EQ(summary_->leagueLevel, ConfMatchEnum::CLB);
    EXPECT_EQ(chain_->steps, 1);
    // Time for a delayed review offer to appear; without a promotion none may come.
    driver_.Advance(1.5);
    EXPECT_EQ(services_->reviewOffers, 0);
}

TEST_F(DraftScreensTest, TheBoardAnnouncesOnlyThePicksTheRolesLastAndStayingThenTheBubble) {
    // The role's own record gets the same order, 7, as its entry on the board. The bubble at the
    // end speaks of this number.
    role_->DraftData.SignUp(role_->today, role_->today.AddDays(30));
    role_->DraftData.SetDraftOrder(7);
    ShowBoard(true);
    DraftUI& board = Board();
    EXPECT_EQ(board.draftUIScreenItemList2[0]->numText->GetText(), "01");
    EXPECT_EQ(board.draftUIScreenItemList2[19]->numText->GetText(), "20");

    // At 7.5 s entry 0 is announced and entry 5 is not; 2 s later entry 5 is, while entry 1, which
    // has no order, is passed over.
    driver_.Advance(7.5);  // the lights, the board and page one's rows
    EXPECT_TRUE(board.draftUIScreenItemList1[0]->selectImage->Object().ActiveSelf()) << "the first pick announced";
    EXPECT_FALSE(board.draftUIScreenItemList1[5]->selectImage->Object().ActiveSelf()) << "2 s per pick";
    EXPECT_FALSE(board.closeButton->Object().ActiveSelf());
    driver_.Advance(2);
    EXPECT_TRUE(board.draftUIScreenItemList1[5]->selectImage->Object().ActiveSelf());
    EXPECT_FALSE(board.draftUIScreenItemList1[1]->selectImage->Object().ActiveSelf()) << "not picked, not announced";

    // Two picks are left, entry 25 and the role, so 20 s covers them and the closing bubble.
    driver_.Advance(20);
    EXPECT_TRUE(board.closeButton->Object().ActiveSelf());
    // Items still out of the pool are the ones left on the screen. Only the role's may remain.
    const std::vector<DraftUIFlyItem*> staying = board.playerItemPool.GetOutComponentSet();
    ASSERT_EQ(staying.size(), 1u) << "the others' items went back to the pool";
    EXPECT_TRUE(staying[0]->Data.IsUser);
    EXPECT_TRUE(board.paperParticle->Object().ActiveSelf());
    EXPECT_EQ(board.bubbleText->GetText(), "You were picked at number 7! Welcome to the pros!");

    Click("DraftUI/closeButton");
    EXPECT_FALSE(IsOpen("DraftUI"));
    EXPECT_EQ(chain_->steps, 1);
}

TEST_F(DraftScreensTest, ABoardWithoutARecordHidesItsRowsAndStillEndsWithTheBubble) {
    // Opened without properties, so there is no result to read. The role has not signed up in this
    // test either, which decides the bubble's text; with no picks to announce, 12 s is enough to
    // reach the end.
    controller_->OpenPanel("DraftUI");
    driver_.Advance(12);
    EXPECT_FALSE(Board().draftUIScreenItemList1[0]->Object().ActiveSelf());
    EXPECT_TRUE(Board().closeButton->Object().ActiveSelf());
    EXPECT_EQ(Board().bubbleText->GetText(), "You did not sign up this year. There is always next year!");
    EXPECT_EQ(NewErrors(), 0u);
}

// The board's music starts at 4 s and again at 14 s; a close in between brings the background
// music back for good.
TEST_F(DraftScreensTest, ACloseBeforeTheSecondCheerLeavesTheBackgroundMusicPlaying) {
    AudioManager& audio = AudioManager::Instance();
    audio.PlayBgm("main");
    ShowBoard(false);
    driver_.Advance(4.5);
    EXPECT_EQ(Board().cheeringSkeleton->Current()->Animation(), "cheer") << "the first cheer, with the draft music";
    // The board has not shown its close button this early, so the test switches it on to be able
    // to press it.
    Board().closeButton->Object().SetActive(true);
    Click("DraftUI/closeButton");
    // 4.5 s and 11 s make 15.5 s, past the second start at 14 s. A start left pending by the close
    // would be heard by now.
    driver_.Advance(11);
    EXPECT_TRUE(audio.AudioSources()[AudioManager::kBgmChannel]->IsPlaying());
    EXPECT_FALSE(audio.AudioSources()[AudioManager::kUIMusicChannel]->IsPlaying());
}

}  // namespace
}  // namespace Pellagon::Testing
