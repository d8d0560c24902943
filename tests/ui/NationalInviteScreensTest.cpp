// The MPB invitation and the national-team letter over a logged-in role, pressed by widget path.
#include "NationalFixture.h"

#include "competitions/CompetitionsPorts.h"
#include "fakes/CompetitionsFakes.h"
#include "foundation/FoundationPorts.h"
#include "foundation/config/extensions/ConfCountryExtensions.h"
#include "foundation/core/ActionManager.h"
#include "foundation/util/Utility.h"
#include "standins/ShownTips.h"
#include "state/StateTestSupport.h"
#include "ui/screens/events/national/NationalTexts.h"
#include "ui/shell/UIUtil.h"

namespace Pellagon::Testing {
namespace {

// The hub's club logo at a fixed place on the screen.
class FixedClubRect final : public IMainClubRect {
public:
    // A filled value gives the icon's flight a target; the test without a hub logo leaves this
    // port unfilled.
    std::optional<ScreenRect> GetMainClubRectTransform() const override { return ScreenRect{40, 40, 80, 80}; }
};

// ---------- MPB invitation

TEST_F(NationalScreensTest, TheInvitationPromotesWhenShownAndItsFlightEndsInHooksThenOneStepAndTheReview) {
    ScopedFill<FixedClubRect> hub{FoundationPorts::MainClubRect};
    // Has to come before the panel is shown, because showing it already promotes the role and
    // saves the career.
    const ConfTeamEnum parent = PutRoleInMiPB();
    ShowMPBInvite();
    EXPECT_EQ(summary_->leagueLevel, ConfMatchEnum::MPB);
    EXPECT_EQ(summary_->TeamCode(), parent);
    ASSERT_NE(SavedCareer(), nullptr);
    EXPECT_EQ(Invite().mpbTeam, parent);

    // The two hooks and the chain step write into one list, so the checks below cover their order
    // as well as their number.
    std::vector<std::string> order;
    auto club = ActionManager::Main::PlayNewClubAnim.Add([&] { order.push_back("club"); });
    auto league = ActionManager::Main::PlayNewLeagueAnim.Add([&] { order.push_back("league"); });
    chain_->onStep = [&] { order.push_back("step"); };
    Click("MPBInviteUI/fadePanel/inviteAcceptBtn");
    driver_.Advance(1.0);  // mid-flight: a second press starts over from where the icon is
    EXPECT_TRUE(order.empty());
    Click("MPBInviteUI/fadePanel/inviteAcceptBtn");
    // Time counts from the second press. The flight is still running after 1.0 s and has ended by
    // 1.6 s, and the step follows within another 1.5 s. Each hook appears once, so the interrupted
    // flight did not report an end of its own.
    driver_.Advance(1.6);
    EXPECT_FALSE(Shown("MPBInviteUI/teamIconImage")) << "hidden at the flight's end";
    EXPECT_EQ(order, (std::vector<std::string>{"club", "league"}));
    driver_.Advance(1.5);
    EXPECT_EQ(order, (std::vector<std::string>{"club", "league", "step"}));
    EXPECT_FALSE(IsOpen("MPBInviteUI"));
    EXPECT_EQ(chain_->steps, 1);
    EXPECT_EQ(services_->reviewOffers, 1);
    // The handlers refer to this test's local list, and the events outlive the test, so both are
    // removed here.
    ActionManager::Main::PlayNewClubAnim.Remove(club);
    ActionManager::Main::PlayNewLeagueAnim.Remove(league);
}

// Also the second showing after a promotion: the MPB club has no parent.
TEST_F(NationalScreensTest, WithoutAnMPBParentNothingIsPromotedAndAcceptClosesAtOnceWithoutTheReview) {
    // The role is not moved to MiPB first, so it still belongs to NYY, for which no parent club is
    // found.
    ShowMPBInvite();
    EXPECT_TRUE(Logged({"MPBInviteUI", "NYY"}));
    EXPECT_EQ(summary_->TeamCode(), ConfTeamEnum::NYY);
    EXPECT_EQ(Invite().mpbTeam, ConfTeamEnum::NONE);
    Click("MPBInviteUI/fadePanel/inviteAcceptBtn");
    EXPECT_FALSE(IsOpen("MPBInviteUI"));
    // The chain still has to move on, or the popups queued behind this one would wait; only the
    // review offer depends on a promotion.
    EXPECT_EQ(chain_->steps, 1);
    EXPECT_EQ(services_->reviewOffers, 0);
}

TEST_F(NationalScreensTest, WithoutAHubLogoTheIconStaysPutWithAWarningAndTheTimingsHold) {
    PutRoleInMiPB();
    ShowMPBInvite();
    Click("MPBInviteUI/fadePanel/inviteAcceptBtn");
    driver_.Advance(1.6);
    EXPECT_TRUE(Logged({"MPBInviteUI", "hub logo"}));
    // The same two waits as with a logo: no step after 1.6 s and one after 3.1 s, so a missing
    // target does not shorten or stall the sequence.
    EXPECT_EQ(chain_->steps, 0);
    driver_.Advance(1.5);
    EXPECT_EQ(chain_->steps, 1);
    EXPECT_EQ(services_->reviewOffers, 1);
}

// ---------- National letter

TEST_F(NationalScreensTest, TheLetterRevealsItsAcceptButtonAfterOpeningAndASecondOpenDoesNothing) {
    ShowLetter(ConfMatchEnum::WBC);
    EXPECT_FALSE(Shown("NationalInviteUI/acceptBtn"));
    EXPECT_FALSE(Shown("NationalInviteUI/hidePanel"));
    EXPECT_EQ(Letter().formText->GetText(), ConfCountryExtensions::Name(ConfCountryEnum::US));
    EXPECT_EQ(Letter().contentText->GetText(),
              Utility::SafeFormat(UIUtil::Local(NationalTexts::KeyWBCContent), Letter().formText->GetText(),
                                  Letter().formText->GetText()));
    Click("NationalInviteUI/openLetterBtn");
    EXPECT_TRUE(Shown("NationalInviteUI/openLetterFigure"));
    EXPECT_FALSE(Letter().openLetterBtn->interactable);
    driver_.Advance(2.1);
    EXPECT_TRUE(Shown("NationalInviteUI/hidePanel"));
    EXPECT_FALSE(Shown("NationalInviteUI/acceptBtn"));
    // Raised on the event itself, since the button is no longer interactable. The accept button
    // appears between 2.1 s and 2.3 s after the first open, so a reveal started over here would
    // not show it in the 0.2 s that follow.
    Letter().openLetterBtn->onClick.Raise();  // a second open while the reveal runs
    driver_.Advance(0.2);
    EXPECT_TRUE(Shown("NationalInviteUI/acceptBtn")) << "the second open left the reveal alone";
}

TEST_F(NationalScreensTest, AcceptMovesTheChainOnBeforeTheJoinAndADoubleTapJoinsOnce) {
    ScopedFill<FakeContractGoals> goals{CompetitionsPorts::ContractGoals};
    ShowLetter(ConfMatchEnum::CBC);
    Click("NationalInviteUI/openLetterBtn");
    driver_.Advance(3);
    // A starting value that is neither the expected NONE nor the team joined later, so the check
    // fails if the step never runs.
    ConfTeamEnum teamAtStep = ConfTeamEnum::W_JPN;
    chain_->onStep = [&] { teamAtStep = role_->NationalTeamCode; };
    const std::size_t messages = role_->AllMessage().size();
    // Both presses fall before the next frame, so one step and one added message show that the
    // second was ignored.
    Letter().acceptBtn->onClick.Raise();
    Letter().acceptBtn->onClick.Raise();
    engine_.Frame();
    EXPECT_EQ(teamAtStep, ConfTeamEnum::NONE) << "the chain moved on before the join";
    EXPECT_EQ(chain_->steps, 1);
    EXPECT_EQ(role_->NationalTeamCode, ConfTeamEnum::Z_AMERICA);
    EXPECT_EQ(role_->AllMessage().size(), messages + 1);
    ASSERT_NE(SavedCareer(), nullptr);
    EXPECT_EQ(SavedCareer()->NationalTeamCode, ConfTeamEnum::Z_AMERICA);
}

TEST_F(NationalScreensTest, AWBCCountryWithoutASideGetsTheAcceptanceThenTheFailureTipAndNothingIsSaved) {
    std::vector<ConfCountry> countries;
    for (const auto& row : ConfigManger::Instance().GetTable<ConfCountry>()->GetList()) {
        countries.push_back(*row);
        // The role's country is US, so clearing that one row's team code is enough to leave it
        // without a side; the other rows are kept as loaded.
        if (countries.back().Code == "US")
            countries.back().TeamCode.clear();
    }
    UseConfigRows<ConfCountry>(countries);
    ShowLetter(ConfMatchEnum::WBC);
    Click("NationalInviteUI/openLetterBtn");
    driver_.Advance(3);
    Click("NationalInviteUI/acceptBtn");
    // The order counts: the acceptance is shown at once, and the failure follows when the join
    // finds no team.
    EXPECT_EQ(ShownTips(driver_), (std::vector<std::string>{UIUtil::Local(NationalTexts::KeyWBCAccepted),
                                                            UIUtil::Local(NationalTexts::KeyJoinFailed)}));
    EXPECT_EQ(role_->NationalTeamCode, ConfTeamEnum::NONE);
    EXPECT_EQ(SavedCareer(), nullptr);
    EXPECT_EQ(chain_->steps, 1);
}

// A record built from no result, as the developer panel can force it.
TEST_F(NationalScreensTest, ALetterOfNoTournamentStaysUnfilledAndItsAcceptLogsAndFails) {
    // The value-initialised enum stands for no tournament, so the letter has no texts to fill in,
    // yet it can still be opened and accepted.
    ShowLetter(ConfMatchEnum{});
    EXPECT_TRUE(Letter().titleText->GetText().empty());
    Click("NationalInviteUI/openLetterBtn");
    driver_.Advance(3);
    Click("NationalInviteUI/acceptBtn");
    EXPECT_TRUE(Logged({"NationalInviteUI", "no national tournament"}));
    EXPECT_EQ(ShownTips(driver_), std::vector<std::string>{UIUtil::Local(NationalTexts::KeyJoinFailed)});
    EXPECT_EQ(role_->NationalTeamCode, ConfTeamEnum::NONE);
    EXPECT_EQ(chain_->steps, 1);
}

TEST_F(NationalScreensTest, ARecordOfAnotherTypeIsLoggedHiddenAndTheChainGoesOn) {
    // The panel is handed the invitation's record instead of its own. It must hide itself and
    // still step the chain, or the popups after it would never be shown.
    Show("WBCResultUI", std::make_shared<MPBInviteUIProperties>());
    EXPECT_TRUE(Logged({"WBCResultUI"}));
    EXPECT_FALSE(IsOpen("WBCResultUI"));
    EXPECT_EQ(chain_->steps, 1);
}

}  // namespace
}  // namespace Pellagon::Testing
