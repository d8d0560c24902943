// The chain after a round, pressed through the real and stand-in screens by widget path.
#include "PopChainFixture.h"
#include "career/RandEvtMessage.h"
#include "career/results/RandomEventResult.h"
#include "foundation/config/records/ConfRandomEvent.h"
#include "foundation/config/records/ConfRandomEventChoose.h"
#include "state/DataManager.h"
#include "ui/screens/ScreenTexts.h"
#include "ui/screens/events/national/NationalTexts.h"
#include "ui/screens/events/season/CalendarUI.h"
#include "foundation/config/extensions/ConfCountryExtensions.h"
#include "ui/screens/events/season/ClutchBallUI.h"
#include "ui/screens/events/season/HOFUI.h"
#include "ui/shell/layout/Extensions.h"
#include "ui/shell/UIUtil.h"

namespace Pellagon::Testing {
namespace {

TEST_F(PopChainTest, EachNextButtonOpensTheNextDueScreenUntilTheHub) {
    UseShippedTables();  // the hub reads them
    PlayRegularGame();
    // Free points bring AllotExpUI into the chain. The tests below that leave freeExp alone step
    // from the box score straight to LRegularRoundResultUI.
    roles_->freeExp = 2;
    // The error count runs on across tests, so the check at the end compares against this starting
    // value and not against zero.
    const auto errors = Platform::EngineLog::ErrorCount();
    RoundController::Instance().GotoNextRound(ConfMatchEnum::MPB);
    for (const char* screen : {"LRegularResultUI", "AllotExpUI", "LRegularRoundResultUI", "LRegularRoundRankUI"}) {
        engine_.Frame();
        ASSERT_TRUE(IsOpen(screen)) << screen;
        if (std::string(screen) == "AllotExpUI") {
            Data::DataManager::Instance().ExpAddTimes = 0;  // the four allotments used, past the role manager's double
            // This screen's next button sits under its panel, a path that Press does not try.
            PressAt("AllotExpUI/panel/nextBtn");
        } else {
            Press(screen);
        }
        EXPECT_FALSE(IsOpen(screen)) << screen;
    }
    EXPECT_TRUE(IsOpen("NavigationUI"));
    // The empty queue shows that the hub came back because the chain ran out, not because a step
    // was skipped.
    EXPECT_TRUE(RoundController::Instance().PopQueue().empty());
    EXPECT_EQ(Platform::EngineLog::ErrorCount(), errors);
}

TEST_F(PopChainTest, TheCoachPlaysTheClutchDuelOfALevelGameIntoTheDaysRecordBeforeTheGameIsShown) {
    // The item port answers with GameLogic's stock while this object lives. The unary plus turns
    // the captureless lambda into a plain function pointer.
    ScopedGetter<IItemStock> items{StatePorts::ItemMgr, +[]() -> IItemStock& { return GameLogic::ItemMgr(); }};
    std::shared_ptr<BattleResult> battle = PlayLevelGame();
    RoundController::Instance().GotoNextRound(ConfMatchEnum::MPB);
    engine_.Frame();
    ASSERT_TRUE(IsOpen("ClutchBallUI"));
    EXPECT_TRUE(battle->IsClutchDone());  // marked when shown: the box score enters as after a duel
    // Taken before the press, to show below that letting the coach play uses up no clutch card.
    const int cards = GameLogic::ItemMgr().GetCount(ConfGoodsEnum::CLUTCH_CARD);
    PressAt("ClutchBallUI/selectButtonPanel/coachDoBtn");
    EXPECT_FALSE(ClutchManager::Instance().InClutch(*battle->Simulator));
    const auto& lines = battle->BattleData->_teams;
    // The game was made level at 3-3, so unequal scores prove that the duel's outcome reached the
    // battle's record. Which club wins is deliberately left open by the check.
    EXPECT_NE(lines.Find(EnumValue(ConfTeamEnum::NYY))->CurrentRoundScore,
              lines.Find(EnumValue(ConfTeamEnum::BOS))->CurrentRoundScore);
    EXPECT_EQ(GameLogic::ItemMgr().GetCount(ConfGoodsEnum::CLUTCH_CARD), cards);
    // The screen services double has recorded no clutch, so the coach's choice settled the duel
    // without going through it.
    EXPECT_TRUE(services_->clutches.empty());
    EXPECT_FALSE(IsOpen("ClutchBallUI"));
    EXPECT_TRUE(IsOpen("LRegularResultUI"));
}

TEST_F(PopChainTest, TheClutchTeamPanelShowsFlagsInTheWorldTournamentAndClubLogosElsewhere) {
    ScopedGetter<IItemStock> items{StatePorts::ItemMgr, +[]() -> IItemStock& { return GameLogic::ItemMgr(); }};
    std::shared_ptr<BattleResult> battle = PlayLevelGame();
    // One battle is shown twice, and the schedule id alone changes its competition: 2002101 makes
    // MatchId() answer WBC, 1003101 does not.
    for (const int scheduleId : {1003101, 2002101}) {
        battle->MatchSchedule->scheduleId = scheduleId;
        // Closes the panel of the previous pass, so that the next one is opened with its
        // properties anew.
        controller_.CloseAll();
        controller_.OpenPanel("ClutchBallUI",
                              PopPanelProperties::Wrap(std::make_shared<ClutchBallUIProperties>(battle)));
        engine_.Frame();
        ASSERT_TRUE(IsOpen("ClutchBallUI"));
        ClutchBallUI& screen = *controller_.GetPanel<ClutchBallUI>();
        const bool flags = battle->MatchId() == ConfMatchEnum::WBC;
        // Pins the link between id and competition. Without it, both passes could take the same
        // branch below and the test would still succeed.
        EXPECT_EQ(flags, scheduleId == 2002101);
        for (const auto& [image, team] : {std::pair{screen.awayTeamLogo, ConfTeamEnum::NYY},
                                          std::pair{screen.homeTeamLogo, ConfTeamEnum::BOS},
                                          std::pair{screen.inningsAwayTeamLogo, ConfTeamEnum::NYY}}) {
            // For flags the club is first mapped to its country and the country's logo is
            // expected; otherwise the club's own logo is.
            const std::string expected = flags ? ConfCountryExtensions::Logo(ConfClubExtensions::Country(team)).name
                                               : ConfClubExtensions::Logo(team).name;
            EXPECT_EQ(image->sprite, expected) << scheduleId;
        }
    }
}

TEST_F(PopChainTest, TheDraftClubChoiceKeepsTheFirstClubWhenShownAndPromotesToTheClubChosenOnEnter) {
    // Fixes the candidates and their order: NYY, BOS, TOR. The expectations for the first club and
    // for the chosen row both rest on that order.
    RoundController::UseSteps(std::make_shared<OfferedClubs>());
    summary_->leagueLevel = ConfMatchEnum::CLB;
    AddResultOf<DraftResult>(ConfEventTypeEnum::DraftLeaguePromote);
    int newClubScenes = 0;
    // The action is static and the lambda refers to a local counter, so the handle is kept to
    // unsubscribe before the test ends.
    auto scene = ActionManager::Main::PlayNewClubAnim.Add([&] { ++newClubScenes; });
    RoundController::Instance().GotoNextRound(ConfMatchEnum::CLB);
    engine_.Frame();
    ASSERT_TRUE(IsOpen("DraftTeamSelectUI"));
    // Nothing has been pressed yet: showing the screen already stores the league and the first
    // candidate as the role's potential ones, while the promotion itself waits for enter.
    EXPECT_EQ(role_->potentialLeague, ConfMatchEnum::MiPB);
    EXPECT_EQ(role_->potentialClub, ConfTeamEnum::NYY);

    driver_.Advance(3.5);  // the rows and the enter button unfold
    // Rows count from zero, so team2 is the third candidate, TOR. The click results are not
    // checked here; the league and club expected below show that the presses took effect.
    for (const char* path : {"DraftTeamSelectUI/teamList/team2", "DraftTeamSelectUI/enterBtn", "DraftTeamSelectUI/enterBtn"})
        driver_.ClickOn(path);
    EXPECT_EQ(summary_->leagueLevel, ConfMatchEnum::MiPB);
    EXPECT_EQ(summary_->TeamCode(), ConfTeamEnum::TOR);
    EXPECT_TRUE(IsOpen("NavigationUI"));
    // The new club scene is counted after a further 1.1 seconds of the screens' clock. Although
    // enter was clicked twice, one scene and one review offer are expected.
    driver_.Advance(1.1);
    EXPECT_EQ(newClubScenes, 1);
    EXPECT_EQ(services_->reviewOffers, 1);
    ActionManager::Main::PlayNewClubAnim.Remove(scene);
}

TEST_F(PopChainTest, TheMPBInvitationPromotesTheRoleIntoThePairedClubWhenShown) {
    // Comes before the pair is read, because AddResults also loads the shipped tables.
    AddResultOf<MPBInviteResult>(ConfEventTypeEnum::MPBInvite);
    // The first row supplies both the club the role starts in and the one it must land in, so the
    // test follows the table without naming clubs.
    const auto& pair = *ConfigManger::Instance().GetTable<ConfMiPB2MPB>()->GetList().front();
    summary_->leagueLevel = summary_->matchId = ConfMatchEnum::MiPB;
    summary_->clubId = EnumValue(EnumParse<ConfTeamEnum>(pair.MipbTeam));
    RoundController::Instance().GotoNextRound(ConfMatchEnum::MiPB);
    engine_.Frame();
    ASSERT_TRUE(IsOpen("MPBInviteUI"));
    // Checked before the accept button is pressed: the promotion happens as the invitation is
    // shown, and accepting merely leaves the screen.
    EXPECT_EQ(summary_->leagueLevel, ConfMatchEnum::MPB);
    EXPECT_EQ(summary_->TeamCode(), EnumParse<ConfTeamEnum>(pair.MpbTeam));
    PressAt("MPBInviteUI/fadePanel/inviteAcceptBtn", 3);
    EXPECT_FALSE(IsOpen("MPBInviteUI"));
    EXPECT_TRUE(RoundController::Instance().PopQueue().empty());
}

TEST_F(PopChainTest, AcceptingTheNationalInvitationMovesTheChainOnAndCallsTheRoleUp) {
    ScopedFill<FakeContractGoals> goals{CompetitionsPorts::ContractGoals};
    summary_->country = ConfCountryEnum::US;
    // The competition goes into the event row's MatchId, and the tip expected at the end is the
    // one for CBC.
    AddResultOf<NationalInviteResult>(ConfEventTypeEnum::NationalInvite, ConfMatchEnum::CBC);
    RoundController::Instance().GotoNextRound(ConfMatchEnum::MPB);
    engine_.Frame();
    ASSERT_TRUE(IsOpen("NationalInviteUI"));
    // The letter is opened first and given three seconds to unfold before the accept button is
    // pressed.
    PressAt("NationalInviteUI/openLetterBtn", 3);
    PressAt("NationalInviteUI/acceptBtn");
    EXPECT_FALSE(IsOpen("NationalInviteUI"));
    EXPECT_TRUE(RoundController::Instance().PopQueue().empty());
    EXPECT_NE(role_->NationalTeamCode, ConfTeamEnum::NONE);
    EXPECT_EQ(role_->NationalJoinDate, role_->today);
    // An ASSERT and not an EXPECT, since front() on an empty vector is undefined behaviour.
    ASSERT_FALSE(Tips().empty());
    EXPECT_EQ(Tips().front(), UIUtil::Local(NationalTexts::KeyCBCAccepted));
}

TEST_F(PopChainTest, ARandomEventIsLeftOnlyByAChoiceThatSettlesItsMessageAndMovesTheChainOn) {
    // Both tables are loaded before GetRandomEventById reads the event for the message.
    ConfigManger::Instance().LoadTable<ConfRandomEvent>("ConfRandomEvent");
    ConfigManger::Instance().LoadTable<ConfRandomEventChoose>("ConfRandomEventChoose");
    auto message = std::make_shared<RandEvtMessage>();
    message->MsgType = ConfMainMsgTypeEnum::MSG_RAND_EVT;
    message->SetConfEvt(*ConfigManger::Instance().GetRandomEventById(1));
    // DueOf would construct the result from the event row. This one is default-constructed and
    // given its message by a setter, so the maker ignores the row. The captured pointer lets the
    // test inspect the very message that the screen settles.
    AddResults({{ConfEventTypeEnum::RandomEventChoose, {}, 0, [message](ConfRow<ConfEvent>) {
                     auto result = std::make_shared<RandomEventResult>();
                     result->SetRandomEvent(message);
                     return std::shared_ptr<EventResult>(result);
                 }}});
    RoundController::Instance().GotoNextRound(ConfMatchEnum::MPB);
    engine_.Frame();
    ASSERT_TRUE(IsOpen("RandomChooseUI"));
    PressAt("RandomChooseUI/Panel/choose2Panel/choose2B");
    EXPECT_FALSE(IsOpen("RandomChooseUI"));
    EXPECT_TRUE(RoundController::Instance().PopQueue().empty());
    EXPECT_EQ(message->MsgState, MessageState::Handled);
    // Compares shared pointers, so the role must hold this same message object and not an equal
    // copy.
    EXPECT_NE(std::find(role_->AllMessage().begin(), role_->AllMessage().end(), message), role_->AllMessage().end());
}

TEST_F(PopChainTest, ASecondStepFromOneShowingMovesTheChainOnceWithAWarning) {
    PlayRegularGame();
    RoundController::Instance().GotoNextRound(ConfMatchEnum::MPB);
    engine_.Frame();
    auto* game = controller_.GetPanel<LRegular::LRegularResultUI>();
    ASSERT_NE(game, nullptr);
    const auto warnings = Platform::EngineLog::WarningCount();
    // Both calls fall before the next frame, as with a double press. The first moves the chain to
    // the round result; the second is refused with one warning, so the rank screen stays closed.
    game->CheckNextPop();
    game->CheckNextPop();
    engine_.Frame();
    EXPECT_EQ(Platform::EngineLog::WarningCount(), warnings + 1);
    EXPECT_TRUE(IsOpen("LRegularRoundResultUI"));
    EXPECT_FALSE(IsOpen("LRegularRoundRankUI"));
}

TEST_F(PopChainTest, AConfirmationThatAsksForItStepsTheChainAndTheRewardWindowCallsBackAfterClosing) {
    PlayRegularGame();
    RoundController::Instance().GotoNextRound(ConfMatchEnum::MPB);
    engine_.Frame();
    ASSERT_TRUE(IsOpen("LRegularResultUI"));
    // Hiding the box score does not step the chain, which leaves that step to the confirmation
    // opened next.
    controller_.HidePanel<LRegular::LRegularResultUI>();  // a screen that hands the step over to its confirmation
    int confirmed = 0;
    // With the first of the three flags set, confirming runs the callback and also moves the
    // chain, so the round result opens without any next button pressed.
    controller_.OpenWindow<SecondaryConfirmUI>(
        std::make_shared<SecondaryConfirmUIProperties>("C", [&] { ++confirmed; }, nullptr, true, false, false));
    engine_.Frame();
    auto click = driver_.ClickOn("SecondaryConfirmUI/Panel/confirmBtn");
    ASSERT_TRUE(click.done) << click.message;
    engine_.Frame();
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(IsOpen("SecondaryConfirmUI"));
    EXPECT_TRUE(IsOpen("LRegularRoundResultUI"));

    int closed = 0;
    controller_.OpenWindow<ObtainItemsUI>(
        std::make_shared<ObtainItemsUIProperties>(std::vector<ItemData>{}, [&] { ++closed; }));
    engine_.Frame();
    click = driver_.ClickOn("ObtainItemsUI/Panel/closeBtn");
    ASSERT_TRUE(click.done) << click.message;
    // The click has been delivered but the callback has not run yet; it follows within the next
    // two frames, once the window is closing.
    EXPECT_EQ(closed, 0);
    engine_.Frame();
    engine_.Frame();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(IsOpen("ObtainItemsUI"));
}

TEST_F(PopChainTest, AfterAWeekOrMoreTheChainWaitsForTheCalendarPageElseItStartsAtOnce) {
    UseShippedTables();
    controller_.ShowPanel<MainUI>();
    engine_.Frame();
    auto* hub = controller_.GetPanel<MainUI>();
    ASSERT_NE(hub, nullptr);
    const Date today = role_->today;

    // Locked by hand, so that the checks below can tell when the button is released.
    hub->nextBtn->interactable = false;
    // Exactly seven days back is the smallest gap that brings up the calendar page. Until the page
    // has left, the chain does not start and the button stays locked.
    hub->OnRoundEnd(ConfMatchEnum::MPB, today.AddDays(-7), GameState::COMMON);
    engine_.Frame();
    EXPECT_TRUE(IsOpen("CalendarUI"));
    EXPECT_FALSE(IsOpen("NavigationUI"));
    EXPECT_FALSE(hub->nextBtn->interactable);
    driver_.Advance(CalendarUI::EndsAt);  // the page leaves by itself
    EXPECT_TRUE(IsOpen("NavigationUI"));
    EXPECT_TRUE(hub->nextBtn->interactable);

    // Undoes what the first case left behind; otherwise the open NavigationUI and the released
    // button would satisfy the second case by themselves.
    controller_.HidePanel("NavigationUI");
    hub->nextBtn->interactable = false;
    // Six days is the other side of the boundary: no calendar, and the chain has started by the
    // next frame.
    hub->OnRoundEnd(ConfMatchEnum::MPB, today.AddDays(-6), GameState::COMMON);
    engine_.Frame();
    EXPECT_FALSE(IsOpen("CalendarUI"));
    EXPECT_TRUE(IsOpen("NavigationUI"));
    EXPECT_TRUE(hub->nextBtn->interactable);
}

TEST_F(PopChainTest, AConfirmationOverALoadedRoleShowsItsMoneyAndDiamonds) {
    ScopedGetter<IItemStock> items{StatePorts::ItemMgr, +[]() -> IItemStock& { return GameLogic::ItemMgr(); }};
    // The last flag is set here, and the window then shows the resource panel. Both callbacks are
    // null because no button is pressed.
    controller_.OpenWindow<SecondaryConfirmUI>(
        std::make_shared<SecondaryConfirmUIProperties>("Speed up?", nullptr, nullptr, false, false, true));
    engine_.Frame();
    ASSERT_TRUE(driver_.Find("SecondaryConfirmUI/allResourceItem")->ActiveSelf());
    // The 0 is the count carried by the ItemData, not the expected figure: GetOwnCount supplies
    // what the role owns, and CountText formats it for comparison with the label.
    EXPECT_EQ(driver_.ReadText("SecondaryConfirmUI/allResourceItem/diamondPanel/diamondText"),
              ScreenTexts::CountText(ItemData(ConfResourceEnum::DIAMOND, 0).GetOwnCount()));
    EXPECT_EQ(driver_.ReadText("SecondaryConfirmUI/allResourceItem/coinPanel/coinText"),
              ScreenTexts::CountText(ItemData(ConfResourceEnum::MONEY, 0).GetOwnCount()));
}

}  // namespace
}  // namespace Pellagon::Testing
