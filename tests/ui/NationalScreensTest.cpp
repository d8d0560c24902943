// The MPB invitation, the national-team letter and the two national results over a logged-in role,
// pressed by widget path; the results' records built from hand-made tournaments.
#include "CareerScreenFixture.h"
#include "career/popups/PopProperties.h"
#include "competitions/CompetitionsPorts.h"
#include "competitions/CBCMatch.h"
#include "competitions/WBCMatch.h"
#include "foundation/FoundationPorts.h"
#include "foundation/config/extensions/ConfCountryExtensions.h"
#include "foundation/config/records/ConfCountry.h"
#include "foundation/config/records/ConfCountryTeam2Country.h"
#include "foundation/config/records/ConfMiPB2MPB.h"
#include "foundation/config/records/ConfSchedule.h"
#include "foundation/config/records/ConfWBCCountry.h"
#include "foundation/core/ActionManager.h"
#include "foundation/util/Utility.h"
#include "standins/ShownTips.h"
#include "state/StateTestSupport.h"
#include "state/dtos/WBCGroupDataDto.h"
#include "fakes/CompetitionsFakes.h"
#include "ui/screens/events/national/CBCResultUI.h"
#include "ui/screens/events/national/MPBInviteUI.h"
#include "ui/screens/events/national/NationalInviteUI.h"
#include "ui/screens/events/national/NationalTexts.h"
#include "ui/screens/events/national/WBCResultUI.h"
#include "ui/shell/UIUtil.h"
#include "ui/shell/dialogs/PopPanelProperties.h"

#include <random>

namespace Pellagon::Testing {
namespace {

using Side = DTOs::WBCGroupDataDto;

// The hub's club logo at a fixed place on the screen.
class FixedClubRect final : public IMainClubRect {
public:
    std::optional<ScreenRect> GetMainClubRectTransform() const override { return ScreenRect{40, 40, 80, 80}; }
};

// Shared base for the invitation, letter and result tests. It loads the config tables behind these
// screens and makes US the role's country. That country decides which side a letter joins,
// Z_AMERICA for the CBC, and which block of the WBC result is marked as the role's own.
class NationalScreensTest : public CareerScreenTest {
protected:
    void SetUp() override {
        CareerScreenTest::SetUp();
        ConfigManger& config = ConfigManger::Instance();
        config.LoadTable<ConfCountry>("ConfCountry");
        config.LoadTable<ConfCountryTeam2Country>("ConfCountryTeam2Country");
        config.LoadTable<ConfMiPB2MPB>("ConfMiPB2MPB");
        config.LoadTable<ConfSchedule>("ConfSchedule");
        config.LoadTable<ConfWBCCountry>("ConfWBCCountry");
        summary_->country = ConfCountryEnum::US;
    }

    template <class Props>
    void Show(const std::string& id, std::shared_ptr<Props> props) {
        // The frame run after opening lets the panel handle its record before a test reads its
        // widgets, so callers can assert straight after Show returns.
        controller_->OpenPanel(id, PopPanelProperties::Wrap(std::move(props)));
        engine_.Frame();
    }
    void ShowMPBInvite() { Show("MPBInviteUI", std::make_shared<MPBInviteUIProperties>()); }
    void ShowLetter(ConfMatchEnum matchId) { Show("NationalInviteUI", std::make_shared<NationalInviteUIProperties>(matchId)); }
    // The role's club becomes the first MiPB club with an MPB parent; that parent.
    ConfTeamEnum PutRoleInMiPB() {
        // The pair is taken from the loaded table instead of naming clubs here, so the tests
        // follow the table. front() needs at least one row in it.
        const auto& pair = *ConfigManger::Instance().GetTable<ConfMiPB2MPB>()->GetList().front();
        // Level and competition change together, so the role is a MiPB player in both respects
        // before the invitation raises the level to MPB.
        summary_->leagueLevel = summary_->matchId = ConfMatchEnum::MiPB;
        summary_->clubId = EnumValue(EnumParse<ConfTeamEnum>(pair.MipbTeam));
        return EnumParse<ConfTeamEnum>(pair.MpbTeam);
    }
    // Invite and Letter dereference the panel straight away, so the matching Show call has to come
    // first.
    MPBInviteUI& Invite() { return *controller_->GetPanel<MPBInviteUI>(); }
    NationalInviteUI& Letter() { return *controller_->GetPanel<NationalInviteUI>(); }
};

// ---------- MPB invitation

TEST_F(NationalScreensTest, TheInvitationPromotesWhenShownAndItsFlightEndsInHooksThenOneStepAndTheReview) {
    // The port is filled for the length of the test. This rect is where the icon flies to; with
    // the port empty the icon stays where it is and a warning is logged.
    ScopedFill<FixedClubRect> hub{FoundationPorts::MainClubRect};
    const ConfTeamEnum parent = PutRoleInMiPB();
    ShowMPBInvite();
    // Nothing has been pressed yet: showing the panel is what raises the level, changes the club
    // and saves. Accept only plays the flight and moves the chain on.
    EXPECT_EQ(summary_->leagueLevel, ConfMatchEnum::MPB);
    EXPECT_EQ(summary_->TeamCode(), parent);
    ASSERT_NE(SavedCareer(), nullptr);
    EXPECT_EQ(Invite().mpbTeam, parent);

    // The two hooks and the chain step write into one list, so a single comparison checks both
    // that they happened and in which order.
    std::vector<std::string> order;
    auto club = ActionManager::Main::PlayNewClubAnim.Add([&] { order.push_back("club"); });
    auto league = ActionManager::Main::PlayNewLeagueAnim.Add([&] { order.push_back("league"); });
    chain_->onStep = [&] { order.push_back("step"); };
    Click("MPBInviteUI/fadePanel/inviteAcceptBtn");
    driver_.Advance(1.0);  // mid-flight: a second press starts over from where the icon is
    EXPECT_TRUE(order.empty());
    Click("MPBInviteUI/fadePanel/inviteAcceptBtn");
    // Time counts from the second press, so this is 2.6 s after the first one, and the flight that
    // press started is over.
    driver_.Advance(1.6);
    EXPECT_FALSE(Shown("MPBInviteUI/teamIconImage")) << "hidden at the flight's end";
    // Exactly one entry per hook: had the first flight kept running beside the second, "club" and
    // "league" would appear twice.
    EXPECT_EQ(order, (std::vector<std::string>{"club", "league"}));
    // The step comes in a later stretch than the hooks, within 3.1 s of the second press, which
    // leaves the hub time between the hooks and the closing of the panel.
    driver_.Advance(1.5);
    EXPECT_EQ(order, (std::vector<std::string>{"club", "league", "step"}));
    EXPECT_FALSE(IsOpen("MPBInviteUI"));
    EXPECT_EQ(chain_->steps, 1);
    EXPECT_EQ(services_->reviewOffers, 1);
    // The hooks are static and outlive the test, while their lambdas refer to the local list. Left
    // registered, a later raise would write into a list that is gone.
    ActionManager::Main::PlayNewClubAnim.Remove(club);
    ActionManager::Main::PlayNewLeagueAnim.Remove(league);
}

// Also the second showing after a promotion: the MPB club has no parent.
TEST_F(NationalScreensTest, WithoutAnMPBParentNothingIsPromotedAndAcceptClosesAtOnceWithoutTheReview) {
    // The role keeps the club the fixture gave it, NYY, which has no MPB parent in the table. The
    // panel still opens, logs the club it found no parent for and leaves the team code alone.
    ShowMPBInvite();
    EXPECT_TRUE(Logged({"MPBInviteUI", "NYY"}));
    EXPECT_EQ(summary_->TeamCode(), ConfTeamEnum::NYY);
    EXPECT_EQ(Invite().mpbTeam, ConfTeamEnum::NONE);
    Click("MPBInviteUI/fadePanel/inviteAcceptBtn");
    // No time is advanced between the click and this check, so the panel closes without any
    // flight. The chain still takes its one step, or whatever waits behind the invitation would be
    // stuck.
    EXPECT_FALSE(IsOpen("MPBInviteUI"));
    EXPECT_EQ(chain_->steps, 1);
    EXPECT_EQ(services_->reviewOffers, 0);
}

// No rect is filled into the hub port here, in contrast to the first invitation test; the club
// does have a parent, so the accept path with the flight is the one taken.
TEST_F(NationalScreensTest, WithoutAHubLogoTheIconStaysPutWithAWarningAndTheTimingsHold) {
    PutRoleInMiPB();
    ShowMPBInvite();
    Click("MPBInviteUI/fadePanel/inviteAcceptBtn");
    driver_.Advance(1.6);
    EXPECT_TRUE(Logged({"MPBInviteUI", "hub logo"}));
    // At 1.6 s the chain has not moved, at 3.1 s it has. These are the same marks as with a hub
    // logo, so the missing target changes the motion and not the schedule.
    EXPECT_EQ(chain_->steps, 0);
    driver_.Advance(1.5);
    EXPECT_EQ(chain_->steps, 1);
    EXPECT_EQ(services_->reviewOffers, 1);
}

// ---------- National letter

TEST_F(NationalScreensTest, TheLetterRevealsItsAcceptButtonAfterOpeningAndASecondOpenDoesNothing) {
    ShowLetter(ConfMatchEnum::WBC);
    // Before the letter is opened both the accept button and the panel that holds the revealed
    // part are hidden, so the role cannot accept an unread letter.
    EXPECT_FALSE(Shown("NationalInviteUI/acceptBtn"));
    EXPECT_FALSE(Shown("NationalInviteUI/hidePanel"));
    EXPECT_EQ(Letter().formText->GetText(), ConfCountryExtensions::Name(ConfCountryEnum::US));
    // The WBC text has two places for the country name, hence the same argument twice. The
    // expected string is built from the localised template, so the check does not depend on the
    // wording.
    EXPECT_EQ(Letter().contentText->GetText(),
              Utility::SafeFormat(UIUtil::Local(NationalTexts::KeyWBCContent), Letter().formText->GetText(),
                                  Letter().formText->GetText()));
    Click("NationalInviteUI/openLetterBtn");
    EXPECT_TRUE(Shown("NationalInviteUI/openLetterFigure"));
    EXPECT_FALSE(Letter().openLetterBtn->interactable);
    // The reveal has two stages: at 2.1 s the hidden panel is up but the accept button is not, and
    // by 2.3 s the button is there too.
    driver_.Advance(2.1);
    EXPECT_TRUE(Shown("NationalInviteUI/hidePanel"));
    EXPECT_FALSE(Shown("NationalInviteUI/acceptBtn"));
    // Opening made the button non-interactable, so the event is raised directly to reach the
    // handler anyway. If this restarted the reveal, the accept button would still be hidden 0.2 s
    // later, because it takes more than 2.1 s from an opening to appear.
    Letter().openLetterBtn->onClick.Raise();  // a second open while the reveal runs
    driver_.Advance(0.2);
    EXPECT_TRUE(Shown("NationalInviteUI/acceptBtn")) << "the second open left the reveal alone";
}

TEST_F(NationalScreensTest, AcceptMovesTheChainOnBeforeTheJoinAndADoubleTapJoinsOnce) {
    // The join runs with this fake in the contract goals port, so the test does not depend on the
    // real competition goals.
    ScopedFill<FakeContractGoals> goals{CompetitionsPorts::ContractGoals};
    ShowLetter(ConfMatchEnum::CBC);
    Click("NationalInviteUI/openLetterBtn");
    driver_.Advance(3);
    // W_JPN is neither the expected NONE nor the side joined later, so the check below also fails
    // if the chain step never runs and the variable keeps its first value.
    ConfTeamEnum teamAtStep = ConfTeamEnum::W_JPN;
    // The step callback samples the role at the very moment the chain moves on, which is the one
    // way to tell the order of step and join after both are done.
    chain_->onStep = [&] { teamAtStep = role_->NationalTeamCode; };
    const std::size_t messages = role_->AllMessage().size();
    // Both raises come before the next frame, as with a fast double tap, so a guard that relied on
    // the panel being closed by a later frame would not help.
    Letter().acceptBtn->onClick.Raise();
    Letter().acceptBtn->onClick.Raise();
    engine_.Frame();
    EXPECT_EQ(teamAtStep, ConfTeamEnum::NONE) << "the chain moved on before the join";
    EXPECT_EQ(chain_->steps, 1);
    EXPECT_EQ(role_->NationalTeamCode, ConfTeamEnum::Z_AMERICA);
    // One new message for two taps shows that the join itself ran once; comparing the team code
    // alone could not, since joining twice gives the same code.
    EXPECT_EQ(role_->AllMessage().size(), messages + 1);
    ASSERT_NE(SavedCareer(), nullptr);
    EXPECT_EQ(SavedCareer()->NationalTeamCode, ConfTeamEnum::Z_AMERICA);
}

TEST_F(NationalScreensTest, AWBCCountryWithoutASideGetsTheAcceptanceThenTheFailureTipAndNothingIsSaved) {
    // The rows are copied and changed before the letter is shown. Only the team code of US is
    // emptied, so the country still has a name for the letter but no WBC side to join.
    std::vector<ConfCountry> countries;
    for (const auto& row : ConfigManger::Instance().GetTable<ConfCountry>()->GetList()) {
        countries.push_back(*row);
        if (countries.back().Code == "US")
            countries.back().TeamCode.clear();
    }
    UseConfigRows<ConfCountry>(countries);
    ShowLetter(ConfMatchEnum::WBC);
    Click("NationalInviteUI/openLetterBtn");
    driver_.Advance(3);
    Click("NationalInviteUI/acceptBtn");
    // The order matters: the acceptance text is shown first and the failure follows once the join
    // finds no side.
    EXPECT_EQ(ShownTips(driver_), (std::vector<std::string>{UIUtil::Local(NationalTexts::KeyWBCAccepted),
                                                            UIUtil::Local(NationalTexts::KeyJoinFailed)}));
    EXPECT_EQ(role_->NationalTeamCode, ConfTeamEnum::NONE);
    EXPECT_EQ(SavedCareer(), nullptr);
    // A failed join still moves the chain on once, so the role is not held at the letter.
    EXPECT_EQ(chain_->steps, 1);
}

// A record built from no result, as the developer panel can force it.
TEST_F(NationalScreensTest, ALetterOfNoTournamentStaysUnfilledAndItsAcceptLogsAndFails) {
    // The zero value of the enum matches neither the WBC nor the CBC, so no texts are filled in,
    // yet opening and accepting still work as on a normal letter.
    ShowLetter(ConfMatchEnum{});
    EXPECT_TRUE(Letter().titleText->GetText().empty());
    Click("NationalInviteUI/openLetterBtn");
    driver_.Advance(3);
    Click("NationalInviteUI/acceptBtn");
    EXPECT_TRUE(Logged({"NationalInviteUI", "no national tournament"}));
    // One tip instead of the two in the test above: without a tournament there is no acceptance
    // text to show before the failure.
    EXPECT_EQ(ShownTips(driver_), std::vector<std::string>{UIUtil::Local(NationalTexts::KeyJoinFailed)});
    EXPECT_EQ(role_->NationalTeamCode, ConfTeamEnum::NONE);
    EXPECT_EQ(chain_->steps, 1);
}

TEST_F(NationalScreensTest, ARecordOfAnotherTypeIsLoggedHiddenAndTheChainGoesOn) {
    // The invitation's record is handed to the WBC result on purpose. The panel must notice the
    // wrong type before reading any field, take itself off the screen and step the chain, or the
    // events behind it would wait for a panel nobody can see.
    Show("WBCResultUI", std::make_shared<MPBInviteUIProperties>());
    EXPECT_TRUE(Logged({"WBCResultUI"}));
    EXPECT_FALSE(IsOpen("WBCResultUI"));
    EXPECT_EQ(chain_->steps, 1);
}

// ---------- WBC

TEST(WBCGroupOrderTest, RateThenWinsThenFewerLosses) {
    struct Case {
        Side first, second;
    };
    // In numbers: 3-0 is a rate of 1 against 2/3; 4-2 and 2-1 are both 2/3, so four wins beat two;
    // 0-1 and 0-2 are both 0, so one loss beats two. The last case also guards the division, as
    // 0-0 has no games to divide by.
    const Case cases[] = {
        {{ConfCountryEnum::JP, 3, 0}, {ConfCountryEnum::US, 2, 1}},  // better rate
        {{ConfCountryEnum::JP, 4, 2}, {ConfCountryEnum::US, 2, 1}},  // same rate, more wins
        {{ConfCountryEnum::JP, 0, 1}, {ConfCountryEnum::US, 0, 2}},  // both 0, fewer losses
        {{ConfCountryEnum::JP, 0, 0}, {ConfCountryEnum::US, 0, 3}},  // no games ranks as rate 0
    };
    for (const Case& c : cases) {
        // The list starts in the wrong order, so a sort that did nothing would fail each case.
        std::vector<Side> list{c.second, c.first};
        WBCGroupItem::SortGroup(list);
        EXPECT_EQ(list.front(), c.first) << c.first.winCount << "-" << c.first.loseCount;
    }
}

TEST(WBCScrollTest, AnAxisIsZeroNearTheStartOneNearTheEndElseProportional) {
    struct Case {
        float position, view, content, expected;
    };
    // The fields are position, view and content. 100 of 3000 gives a flat 0 and not a small
    // fraction, 2800 gives a flat 1, and 1500, the middle, gives 0.5. In the last case the content
    // is as long as the view, so there is nothing to scroll and the result is 0.
    const Case cases[] = {{100, 1000, 3000, 0}, {2800, 1000, 3000, 1}, {1500, 1000, 3000, 0.5f}, {360, 720, 720, 0}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(WBCResultUI::ScrollAxis(c.position, c.view, c.content), c.expected) << c.position;
}

class WBCResultTest : public NationalScreensTest {
protected:
    // Four groups of five in team order from W_JPN; the given wins and losses for the first group.
    static WBCMatch Groups() {
        // No game is recorded here, so all sides start at 0-0; tests add results, knockouts or a
        // final to the returned match themselves.
        WBCMatch match(ConfMatchEnum::WBC, 1, 0);
        // Teams are made by counting up from W_JPN, so the twenty enum values from there on must
        // stay consecutive. The tests rely on W_JPN, W_USA and W_KOR falling into the first five.
        int team = EnumValue(ConfTeamEnum::W_JPN);
        for (int g = 1; g <= 4; ++g) {
            WBCGroup group;
            std::vector<ConfTeamEnum> teams;
            for (int i = 0; i < 5; ++i)
                teams.push_back(static_cast<ConfTeamEnum>(team++));
            group.SetTeams(teams);
            // The group's own number starts at 1 while its place in groupList starts at 0, so
            // group 1 is groupList[0].
            group.Group = g;
            match.groupList.push_back(group);
        }
        return match;
    }
    WBCResultUI& Screen() { return *controller_->GetPanel<WBCResultUI>(); }
    void ShowResult(const WBCMatch& match) { Show("WBCResultUI", std::make_shared<WBCResultUIProperties>(nullptr, match)); }
};

TEST_F(WBCResultTest, BeforeTheKnockoutsEveryLaterSideIsToBeDecidedAndTheMineGroupIsTheTarget) {
    WBCMatch match = Groups();
    // The first argument is the winner, the second the loser: JP goes to 1-0 and US to 0-1, as the
    // two sides below show.
    match.groupList[0].UpdateWinAndLose(ConfTeamEnum::W_JPN, ConfTeamEnum::W_USA);
    WBCResultUIProperties props(nullptr, match);
    ASSERT_EQ(props.line1Data.size(), 4u);
    EXPECT_EQ(props.line1Data[0][0], (Side{ConfCountryEnum::JP, 1, 0}));
    EXPECT_EQ(props.line1Data[0][1], (Side{ConfCountryEnum::US, 0, 1}));
    // The second line keeps its two blocks even when they are empty, so they can be indexed, while
    // the third and fourth lines have no entries at all until their games exist.
    ASSERT_EQ(props.line2Data.size(), 2u);
    EXPECT_TRUE(props.line2Data[0].empty() && props.line2Data[1].empty());
    EXPECT_TRUE(props.line3Data.empty() && props.line4Data.empty());
    EXPECT_FALSE(props.line5Data);

    ShowResult(match);
    for (WBCVsItem* block : Screen().line2Item)
        for (WBCVs2CountryItem* pair : block->countryItems)
            EXPECT_TRUE(pair->wBCVsCountryItem1->tBDImage->Object().ActiveSelf());
    EXPECT_TRUE(Screen().line4Item->wBCVsCountryItem2->tBDImage->Object().ActiveSelf());
    // The winner's place shows one of two images: this one while there is no champion, the flag
    // once there is.
    EXPECT_TRUE(Screen().winnerVsImage->Object().ActiveSelf());
    EXPECT_FALSE(Screen().winnerFlag->Object().ActiveSelf());
    EXPECT_TRUE(Screen().line1Item[0]->IsMine()) << "US is the role's country, called up or not";
    EXPECT_FALSE(Screen().line1Item[1]->IsMine());
    // The role's country stands out by its text colour. Only the green channel is compared, 111 of
    // 255 for US and 29 of 255 for the other rows.
    for (WBCGroupCountryItem* row : Screen().line1Item[0]->countryItems)
        EXPECT_EQ(row->countryNameText->color.g, (row->data->country == ConfCountryEnum::US ? 111 : 29) / 255.0f);
    driver_.Advance(0.6);
    // The last row of the last group is checked although just the first group has a result, which
    // shows that the pulse is not limited to the group that played.
    EXPECT_GT(Screen().line1Item[3]->countryItems[4]->wlText->Rect().LocalScale().x, 1) << "every group pulses";
    // A normalised position of 1 is the top of the content and 0 the bottom, so above one half
    // means the upper part.
    EXPECT_GT(Screen().scrollViewItem->VerticalNormalizedPosition(), 0.5f) << "group A sits near the top";
}

TEST_F(WBCResultTest, TheChampionIsTheFinalsAwaySideOnlyWhenItWonMoreElseTheHomeSideAndNoneAtNil) {
    struct Case {
        int away, home;
        std::optional<ConfCountryEnum> champion;
    };
    // Away runs come first. At 2-1 the away side JP is champion; at 1-1 and 0-1 it did not score
    // more, so the home side US is. 0-0 stands for a final not yet played and gives no champion.
    const Case cases[] = {{2, 1, ConfCountryEnum::JP}, {1, 1, ConfCountryEnum::US}, {0, 1, ConfCountryEnum::US},
                          {0, 0, std::nullopt}};
    for (const Case& c : cases) {
        WBCMatch match = Groups();
        match.finalVsList = {WBCVs{ConfTeamEnum::W_JPN, ConfTeamEnum::W_USA, c.away, c.home}};
        WBCResultUIProperties props(nullptr, match);
        ASSERT_EQ(props.line4Data.size(), 1u);
        // Each side carries its own runs first and the opponent's second, so the pair is swapped
        // for the home side: a 2-1 final reads 2, 1 for JP and 1, 2 for US.
        EXPECT_EQ(props.line4Data[0][0], (Side{ConfCountryEnum::JP, c.away, c.home}));
        EXPECT_EQ(props.line4Data[0][1], (Side{ConfCountryEnum::US, c.home, c.away}));
        EXPECT_EQ(props.line5Data ? std::optional(props.line5Data->country) : std::nullopt, c.champion)
            << c.away << "-" << c.home;
    }
}

TEST_F(WBCResultTest, EachStageScrollsToItsOwnTarget) {
    WBCMatch match = Groups();
    // US plays in the second block, so that block is the role's own and the scroll target. Just
    // one of the four games has a score, which is enough to have the stage shown.
    match.singleKnockouts = {{WBCVs{ConfTeamEnum::W_JPN, ConfTeamEnum::W_KOR, 1, 0}, WBCVs{ConfTeamEnum::W_CUB, ConfTeamEnum::W_DOM}},
                             {WBCVs{ConfTeamEnum::W_CHN, ConfTeamEnum::W_TPE}, WBCVs{ConfTeamEnum::W_USA, ConfTeamEnum::W_VEN}}};
    ShowResult(match);
    // Kept as the reference for the stages below; lower values lie further down the page.
    const float knockoutMine = Screen().scrollViewItem->VerticalNormalizedPosition();
    EXPECT_TRUE(Screen().line2Item[1]->IsMine());

    summary_->country = ConfCountryEnum::FR;  // a country without a side: the midpoint
    ShowResult(match);
    EXPECT_FALSE(Screen().line2Item[0]->IsMine() || Screen().line2Item[1]->IsMine());
    // Without a side of its own the screen aims between the two blocks, which is higher up than
    // the second block it aimed at for US.
    EXPECT_GT(Screen().scrollViewItem->VerticalNormalizedPosition(), knockoutMine);

    // The knockouts stay in the match when the semi-finals are added, and the final is added on
    // top of both, so the screen has to pick its target by the latest stage that has games.
    match.semiFinalVsList = {WBCVs{ConfTeamEnum::W_JPN, ConfTeamEnum::W_USA, 1, 0}, WBCVs{ConfTeamEnum::W_CUB, ConfTeamEnum::W_CHN}};
    ShowResult(match);
    const float semis = Screen().scrollViewItem->VerticalNormalizedPosition();
    EXPECT_LT(semis, knockoutMine);
    match.finalVsList = {WBCVs{ConfTeamEnum::W_JPN, ConfTeamEnum::W_CUB, 1, 0}};
    ShowResult(match);
    // Equality is allowed here, unlike the step from knockouts to semi-finals, since the final may
    // share the position the semi-finals already scrolled to.
    EXPECT_LE(Screen().scrollViewItem->VerticalNormalizedPosition(), semis);
    EXPECT_TRUE(Screen().winnerFlag->Object().ActiveSelf());
}

TEST_F(WBCResultTest, ASideWithoutACountryRowIsLeftOutWithAnErrorAndTheRestRankFromOne) {
    // Every row but KR is copied into the replacement table, so W_KOR is still in its group but
    // has no country to show: four of five sides remain and the error names the team.
    std::vector<ConfCountry> countries;
    for (const auto& row : ConfigManger::Instance().GetTable<ConfCountry>()->GetList())
        if (row->Code != "KR")
            countries.push_back(*row);
    UseConfigRows<ConfCountry>(countries);
    WBCResultUIProperties props(nullptr, Groups());
    EXPECT_EQ(props.line1Data[0].size(), 4u);
    EXPECT_TRUE(Logged({"W_KOR"}));
}

// Seeded tournaments played day by day: each group's shown counts are the competition's, and a
// champion shows exactly once the final has a winner.
TEST_F(WBCResultTest, ShownCountsAndTheChampionAgreeWithSeededTournaments) {
    // The standard fixes the sequence of mt19937, so a failure can be repeated. One generator runs
    // through all ten tournaments, which makes them differ although the seed is set once.
    std::mt19937 random(61);
    for (int seed = 0; seed < 10; ++seed) {
        WBCMatch match(ConfMatchEnum::WBC, 1, 0);
        match.Grouping(role_->today);
        // Without this an empty schedule would skip the loop and leave the counts unchecked.
        ASSERT_FALSE(match._schedules.empty());
        for (const auto& schedule : match._schedules) {
            // Pairings are asked for inside the loop, after the earlier results were entered,
            // because who meets whom in the later stages depends on them.
            const std::vector<TeamVs> pairings = match.GetBattleTeams(*schedule);
            std::vector<TeamVsScore> scores;
            for (const TeamVs& vs : pairings) {
                const int away = int(random() % 6);
                // No game ends level and there is no remainder by zero: an away score of 0 gives
                // the home side 1, and otherwise the home side gets less than the away side, for
                // example 0 to 3 against 4.
                scores.push_back({vs.AwayTeam, vs.HomeTeam, away, away == 0 ? 1 : int(random() % away)});
            }
            match.UpdateNationalBattleResult(*schedule, pairings, scores);
            const WBCResultUIProperties props(nullptr, match);
            for (std::size_t g = 0; g < props.line1Data.size(); ++g) {
                const WBCGroup& group = match.GetGroupList()[g];
                for (std::size_t k = 0; k < props.line1Data[g].size(); ++k) {
                    int wins = 0, losses = 0;
                    // Index k has to mean the same side in the record and in the group, so this
                    // relies on the record keeping the group's team order and leaving out no side.
                    group.GetWinLoseCount(wins, losses, group.GetTeams()[k]);
                    EXPECT_EQ(props.line1Data[g][k].winCount, wins);
                    EXPECT_EQ(props.line1Data[g][k].loseCount, losses);
                }
            }
            // The list is tested for being empty before its first game is read, as most days of a
            // tournament have no final yet.
            const bool finalWon = !match.GetFinalList().empty() && match.GetFinalList()[0].GetWinner() != ConfTeamEnum::NONE;
            EXPECT_EQ(props.line5Data.has_value(), finalWon);
        }
        EXPECT_TRUE(WBCResultUIProperties(nullptr, match).line5Data) << "the tournament played to its end";
    }
}

// ---------- CBC

class CBCResultTest : public NationalScreensTest {
protected:
    // The group rounds and the final on their configured schedules, no game played.
    static CBCMatch Tournament() {
        CBCMatch match(ConfMatchEnum::CBC, 1, 0);
        using enum ConfTeamEnum;
        // Over the three rounds each of the four sides meets the other three once. Round 2 lists
        // the Z_ASIA game first on purpose, so the test can see the record reorder pairings by
        // away side.
        match.groupStageVsList.Set(1, {CBCVS{Z_AMERICA, Z_ASIA}, CBCVS{Z_EUROPE, Z_OTHERREGION}});
        match.groupStageVsList.Set(2, {CBCVS{Z_ASIA, Z_OTHERREGION}, CBCVS{Z_AMERICA, Z_EUROPE}});
        match.groupStageVsList.Set(3, {CBCVS{Z_AMERICA, Z_OTHERREGION}, CBCVS{Z_ASIA, Z_EUROPE}});
        // Four schedules: rounds 1 to 3 for the groups and 4 for the final, on 1 to 4 March 2030.
        // The ids 2001101 to 2001104 have to exist in the ConfSchedule table loaded by the
        // fixture.
        for (int round = 1; round <= 4; ++round) {
            auto schedule = std::make_shared<MatchSchedule>();
            schedule->Init(2001100 + round, Date(2030, 3, round), Date(2030, 3, round), MatchScheduleState::INIT);
            match._schedules.push_back(schedule);
        }
        return match;
    }
    static void Play(CBCMatch& match, int round, std::vector<CBCVS> games) {
        for (const CBCVS& game : games) {
            // Both are 0 or 1, and both are 0 on a draw. A 5-2 game gives away 1 and home 0, so
            // the call below passes 0, 1, 1, 0; a draw passes four zeros and so earns nobody a win
            // or points.
            const int away = game.AwayScore > game.HomeScore, home = game.HomeScore > game.AwayScore;
            TeamVs vs(game.AwayTeam, game.HomeTeam, 0, 0);
            vs.SetScore(game.AwayScore, game.HomeScore);
            match.UpdateTeamWinLose(round, &vs, home, away, away, home);
        }
        // The scores are stored last because the move empties the list that the loop has just
        // read.
        match.roundScoreDict.Set(round, std::move(games));
    }
    static CBCResultUIProperties Build(const CBCMatch& match) {
        // Z_AMERICA is the user's side in all CBC tests, and 2030 matches the year of the
        // schedules above.
        return CBCResultUIProperties(nullptr, match, 2030, ConfTeamEnum::Z_AMERICA);
    }
    CBCResultUI& Screen() { return *controller_->GetPanel<CBCResultUI>(); }
    void ShowResult(const CBCMatch& match) {
        Show("CBCResultUI", std::make_shared<CBCResultUIProperties>(Build(match)));
    }
    // Text rests at scale 1 and grows above it while pulsing, so comparing with 1 after 0.6 s
    // tells a pulsing number from a still one.
    float Scale(const Platform::UI::Text* text) { return text->Rect().LocalScale().x; }
};

TEST_F(CBCResultTest, AfterRoundOneOnlyItsLinePulsesTheOthersShowNoScoreAndTheFinalIsToBeDecided) {
    using enum ConfTeamEnum;
    CBCMatch match = Tournament();
    // Z_AMERICA wins by three and gets 3 points and +3; the other two draw and stay at 0 points
    // and 0 net; Z_ASIA is at 0 points and -3. That gives the order checked below.
    Play(match, 1, {CBCVS{Z_AMERICA, Z_ASIA, 5, 2}, CBCVS{Z_EUROPE, Z_OTHERREGION, 3, 3}});
    const CBCResultUIProperties props = Build(match);
    const auto points = props.Data.CBCResultUIPointItemDtoList();
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[0].ConfTeamEnum, Z_AMERICA);
    EXPECT_EQ(points[0].PointNum, 3);
    EXPECT_EQ(points[0].NetPointNum, 3);
    EXPECT_TRUE(points[0].IsUser);
    EXPECT_EQ(points[0].WinNum, 1);
    EXPECT_EQ(points[1].ConfTeamEnum, Z_EUROPE) << "the level sides keep the side-list order";
    EXPECT_EQ(points[1].PointNum, 0) << "a draw gives no points";
    EXPECT_EQ(points[3].ConfTeamEnum, Z_ASIA);
    EXPECT_EQ(points[3].NetPointNum, -3);
    const auto& lines = props.Data.CBCResultUIScheduleLineItemDtoList;
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].CBCResultUIScheduleItemDtoLeft.AwayTeam, Z_AMERICA) << "pairings ordered by away side";
    // -1 marks a game without a score, since 0 is a real result.
    EXPECT_EQ(lines[1].CBCResultUIScheduleItemDtoLeft.AwayNum, -1);
    EXPECT_FALSE(lines[1].HasScoreData());
    EXPECT_EQ(props.Data.FinalMatchDate, Date(2030, 3, 4));

    ShowResult(match);
    driver_.Advance(0.6);
    const auto& rows = Screen().cBCResultUIScheduleLineItemList;
    EXPECT_GT(Scale(rows[0]->cBCResultUIScheduleItemLeft->awayNumText), 1);
    EXPECT_FLOAT_EQ(Scale(rows[1]->cBCResultUIScheduleItemLeft->awayNumText), 1);
    EXPECT_EQ(rows[1]->cBCResultUIScheduleItemLeft->awayNumText->GetText(), UIUtil::Local(NationalTexts::KeyNoScore));
    CBCResultUIScheduleItem& draw = *rows[0]->cBCResultUIScheduleItemRight;
    // The losing side's image is faded to 0.4, and after a draw neither side won, so both are.
    EXPECT_FLOAT_EQ(draw.awayTeamImage->color.a, 0.4f);
    EXPECT_FLOAT_EQ(draw.homeTeamImage->color.a, 0.4f);
    CBCResultUIScheduleItem& won = *rows[0]->cBCResultUIScheduleItemLeft;
    EXPECT_TRUE(won.awayCountryImage->Object().ActiveSelf()) << "the user's flag on its own side only";
    EXPECT_FALSE(won.homeCountryImage->Object().ActiveSelf());
    EXPECT_TRUE(Screen().cBCResultUIFinalPanel->awayTBDImage->Object().ActiveSelf());
    EXPECT_FALSE(Screen().cBCResultUIFinalPanel->finalAwayTeamImage->Object().ActiveSelf());
}

TEST_F(CBCResultTest, LevelPointsAreOrderedByNetRuns) {
    using enum ConfTeamEnum;
    CBCMatch match = Tournament();
    // Both winners have 3 points, but Z_EUROPE is at +9 and Z_AMERICA at +1, so net runs put
    // Z_EUROPE first even though it comes later in the side list.
    Play(match, 1, {CBCVS{Z_AMERICA, Z_ASIA, 2, 1}, CBCVS{Z_EUROPE, Z_OTHERREGION, 9, 0}});
    const auto points = Build(match).Data.CBCResultUIPointItemDtoList();
    EXPECT_EQ(points[0].ConfTeamEnum, Z_EUROPE);
    EXPECT_EQ(points[1].ConfTeamEnum, Z_AMERICA);
}

TEST_F(CBCResultTest, AfterTheFinalOnlyItsPanelPulses) {
    using enum ConfTeamEnum;
    CBCMatch match = Tournament();
    // After three rounds Z_EUROPE has three wins and Z_AMERICA two, which makes them the finalists
    // used below.
    Play(match, 1, {CBCVS{Z_AMERICA, Z_ASIA, 5, 2}, CBCVS{Z_EUROPE, Z_OTHERREGION, 3, 1}});
    Play(match, 2, {CBCVS{Z_AMERICA, Z_EUROPE, 1, 2}, CBCVS{Z_ASIA, Z_OTHERREGION, 3, 1}});
    Play(match, 3, {CBCVS{Z_AMERICA, Z_OTHERREGION, 4, 2}, CBCVS{Z_ASIA, Z_EUROPE, 0, 2}});
    // The final is a field of its own and not a fourth entry in the round scores. Z_EUROPE is the
    // away side and loses 3-6, so its image is the faded one.
    match.finalVs = CBCVS{Z_EUROPE, Z_AMERICA, 3, 6};
    ShowResult(match);
    driver_.Advance(0.6);
    // Even round 3, the latest group round, must be still once the final has a score.
    for (CBCResultUIScheduleLineItem* row : Screen().cBCResultUIScheduleLineItemList)
        EXPECT_FLOAT_EQ(Scale(row->cBCResultUIScheduleItemLeft->awayNumText), 1);
    EXPECT_GT(Scale(Screen().cBCResultUIFinalPanel->finalAwayNumText), 1);
    EXPECT_FLOAT_EQ(Screen().cBCResultUIFinalPanel->finalAwayTeamImage->color.a, 0.4f);
}

TEST_F(CBCResultTest, ATournamentWithoutSchedulesShowsNoLines) {
    CBCMatch match(ConfMatchEnum::CBC, 1, 0);
    ShowResult(match);
    for (CBCResultUIScheduleLineItem* row : Screen().cBCResultUIScheduleLineItemList)
        EXPECT_FALSE(row->Object().ActiveSelf());
    // With no lines to show, the button still closes the event and steps the chain, so an empty
    // tournament cannot block it.
    Click("CBCResultUI/fullScreenNextBtn");
    EXPECT_EQ(chain_->steps, 1);
}

// Random group rounds: the table shows each side's group wins and losses and three points a win.
TEST_F(CBCResultTest, ShownCountsAgreeWithTheCompetitionOverSeededTournaments) {
    using enum ConfTeamEnum;
    std::mt19937 random(61);
    for (int seed = 0; seed < 200; ++seed) {
        CBCMatch match = Tournament();
        for (int round = 1; round <= 3; ++round) {
            // A copy, so the scores go into the games handed to Play and not into the tournament's
            // own pairings.
            std::vector<CBCVS> games = match.GetGroupStageVsList(round);
            for (CBCVS& game : games) {
                // Scores from 0 to 7 on both sides leave room for draws, which the table must
                // count as neither a win nor a loss.
                game.AwayScore = int(random() % 8);
                game.HomeScore = int(random() % 8);
            }
            Play(match, round, games);
        }
        for (const auto& row : Build(match).Data.CBCResultUIPointItemDtoList()) {
            // Find is dereferenced unchecked: all four sides have played by now and must have an
            // entry of wins, losses and net runs.
            const auto& [wins, losses, net] = *match.GetCBCGroupWL().Find(row.ConfTeamEnum);
            EXPECT_EQ(row.WinNum, wins);
            EXPECT_EQ(row.LoseNum, losses);
            EXPECT_EQ(row.PointNum, 3 * wins);
            EXPECT_EQ(row.NetPointNum, net);
        }
    }
}

}  // namespace
}  // namespace Pellagon::Testing
