// The WBC result over hand-made and seeded tournaments.
#include "NationalFixture.h"

#include "competitions/WBCMatch.h"
#include "state/StateTestSupport.h"
#include "state/dtos/WBCGroupDataDto.h"
#include "ui/screens/events/national/NationalTexts.h"
#include "ui/screens/events/national/WBCResultUI.h"
#include "ui/shell/UIUtil.h"

#include <random>

namespace Pellagon::Testing {
namespace {

using Side = DTOs::WBCGroupDataDto;

// A win rate of 1 beats 2-1's 0.67; 4-2 and 2-1 both come to 0.67, so the wins decide; at rate 0
// the losses decide. A side with no games must not divide by zero.
TEST(WBCGroupOrderTest, RateThenWinsThenFewerLosses) {
    struct Case {
        Side first, second;
    };
    const Case cases[] = {
        {{ConfCountryEnum::JP, 3, 0}, {ConfCountryEnum::US, 2, 1}},  // better rate
        {{ConfCountryEnum::JP, 4, 2}, {ConfCountryEnum::US, 2, 1}},  // same rate, more wins
        {{ConfCountryEnum::JP, 0, 1}, {ConfCountryEnum::US, 0, 2}},  // both 0, fewer losses
        {{ConfCountryEnum::JP, 0, 0}, {ConfCountryEnum::US, 0, 3}},  // no games ranks as rate 0
    };
    for (const Case& c : cases) {
        // The list starts in the wrong order, so a sort that did nothing would fail all the cases.
        std::vector<Side> list{c.second, c.first};
        WBCGroupItem::SortGroup(list);
        EXPECT_EQ(list.front(), c.first) << c.first.winCount << "-" << c.first.loseCount;
    }
}

TEST(WBCScrollTest, AnAxisIsZeroNearTheStartOneNearTheEndElseProportional) {
    struct Case {
        float position, view, content, expected;
    };
    // Positions 100 and 2800 lie within half a view, 500, of an end and snap to 0 and 1, while
    // 1500 is the middle of 3000. In the last case the content just fills the view, so there is
    // nothing to scroll and the answer is 0.
    const Case cases[] = {{100, 1000, 3000, 0}, {2800, 1000, 3000, 1}, {1500, 1000, 3000, 0.5f}, {360, 720, 720, 0}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(WBCResultUI::ScrollAxis(c.position, c.view, c.content), c.expected) << c.position;
}

class WBCResultTest : public NationalScreensTest {
protected:
    // Four groups of five in team order from W_JPN; the given wins and losses for the first group.
    static WBCMatch Groups() {
        WBCMatch match(ConfMatchEnum::WBC, 1, 0);
        // Counting up from W_JPN relies on the twenty national teams having consecutive enum
        // values. Another enum order would change who is in which group, and the tests name teams
        // by group.
        int team = EnumValue(ConfTeamEnum::W_JPN);
        for (int g = 1; g <= 4; ++g) {
            WBCGroup group;
            std::vector<ConfTeamEnum> teams;
            for (int i = 0; i < 5; ++i)
                teams.push_back(static_cast<ConfTeamEnum>(team++));
            group.SetTeams(teams);
            // Group numbers start at 1, while the places in groupList start at 0.
            group.Group = g;
            match.groupList.push_back(group);
        }
        return match;
    }
    WBCResultUI& Screen() { return *controller_->GetPanel<WBCResultUI>(); }
    // The screen is fed through properties built from the match at this moment, so a test that
    // changes the match calls this again.
    void ShowResult(const WBCMatch& match) { Show("WBCResultUI", std::make_shared<WBCResultUIProperties>(nullptr, match)); }
};

TEST_F(WBCResultTest, BeforeTheKnockoutsEveryLaterSideIsToBeDecidedAndTheMineGroupIsTheTarget) {
    WBCMatch match = Groups();
    // The first team is the winner: JP becomes 1-0 and US 0-1.
    match.groupList[0].UpdateWinAndLose(ConfTeamEnum::W_JPN, ConfTeamEnum::W_USA);
    WBCResultUIProperties props(nullptr, match);
    ASSERT_EQ(props.line1Data.size(), 4u);
    EXPECT_EQ(props.line1Data[0][0], (Side{ConfCountryEnum::JP, 1, 0}));
    // line1Data keeps the group's team order. Ranked, US with a loss would stand behind the three
    // sides that have not played.
    EXPECT_EQ(props.line1Data[0][1], (Side{ConfCountryEnum::US, 0, 1}));
    ASSERT_EQ(props.line2Data.size(), 2u);
    // The two knockout blocks exist but are empty, while the semi-final and final lists have no
    // entries at all.
    EXPECT_TRUE(props.line2Data[0].empty() && props.line2Data[1].empty());
    EXPECT_TRUE(props.line3Data.empty() && props.line4Data.empty());
    EXPECT_FALSE(props.line5Data);

    ShowResult(match);
    for (WBCVsItem* block : Screen().line2Item)
        for (WBCVs2CountryItem* pair : block->countryItems)
            EXPECT_TRUE(pair->wBCVsCountryItem1->tBDImage->Object().ActiveSelf());
    EXPECT_TRUE(Screen().line4Item->wBCVsCountryItem2->tBDImage->Object().ActiveSelf());
    EXPECT_TRUE(Screen().winnerVsImage->Object().ActiveSelf());
    EXPECT_FALSE(Screen().winnerFlag->Object().ActiveSelf());
    EXPECT_TRUE(Screen().line1Item[0]->IsMine()) << "US is the role's country, called up or not";
    EXPECT_FALSE(Screen().line1Item[1]->IsMine());
    // The row is matched by its data's country and not by its place, since places change with the
    // ranking. The role's country has green 111, the others 29.
    for (WBCGroupCountryItem* row : Screen().line1Item[0]->countryItems)
        EXPECT_EQ(row->countryNameText->color.g, (row->data->country == ConfCountryEnum::US ? 111 : 29) / 255.0f);
    // Steps into the pulse, to a moment when the text is larger than its resting size.
    driver_.Advance(0.6);
    EXPECT_GT(Screen().line1Item[3]->countryItems[4]->wlText->Rect().LocalScale().x, 1) << "every group pulses";
    EXPECT_GT(Screen().scrollViewItem->VerticalNormalizedPosition(), 0.5f) << "group A sits near the top";
}

// A final level at 1-1 goes to the home side, US; at 0-0 it counts as not played and nobody is
// champion.
TEST_F(WBCResultTest, TheChampionIsTheFinalsAwaySideOnlyWhenItWonMoreElseTheHomeSideAndNoneAtNil) {
    struct Case {
        int away, home;
        std::optional<ConfCountryEnum> champion;
    };
    const Case cases[] = {{2, 1, ConfCountryEnum::JP}, {1, 1, ConfCountryEnum::US}, {0, 1, ConfCountryEnum::US},
                          {0, 0, std::nullopt}};
    for (const Case& c : cases) {
        WBCMatch match = Groups();
        match.finalVsList = {WBCVs{ConfTeamEnum::W_JPN, ConfTeamEnum::W_USA, c.away, c.home}};
        WBCResultUIProperties props(nullptr, match);
        ASSERT_EQ(props.line4Data.size(), 1u);
        // Each side's entry is seen from its own position: its score stands as wins and the
        // opponent's as losses, so the home entry has the two numbers swapped.
        EXPECT_EQ(props.line4Data[0][0], (Side{ConfCountryEnum::JP, c.away, c.home}));
        EXPECT_EQ(props.line4Data[0][1], (Side{ConfCountryEnum::US, c.home, c.away}));
        EXPECT_EQ(props.line5Data ? std::optional(props.line5Data->country) : std::nullopt, c.champion)
            << c.away << "-" << c.home;
    }
}

// The vertical position is 1 at the top and 0 at the bottom, so a later stage, further down the
// bracket, gives a smaller number.
TEST_F(WBCResultTest, EachStageScrollsToItsOwnTarget) {
    WBCMatch match = Groups();
    // The role's country, US, is in the second block, which makes that block the scroll target
    // while no semi-final is set.
    match.singleKnockouts = {{WBCVs{ConfTeamEnum::W_JPN, ConfTeamEnum::W_KOR, 1, 0}, WBCVs{ConfTeamEnum::W_CUB, ConfTeamEnum::W_DOM}},
                             {WBCVs{ConfTeamEnum::W_CHN, ConfTeamEnum::W_TPE}, WBCVs{ConfTeamEnum::W_USA, ConfTeamEnum::W_VEN}}};
    ShowResult(match);
    const float knockoutMine = Screen().scrollViewItem->VerticalNormalizedPosition();
    EXPECT_TRUE(Screen().line2Item[1]->IsMine());

    summary_->country = ConfCountryEnum::FR;  // a country without a side: the midpoint
    ShowResult(match);
    EXPECT_FALSE(Screen().line2Item[0]->IsMine() || Screen().line2Item[1]->IsMine());
    EXPECT_GT(Screen().scrollViewItem->VerticalNormalizedPosition(), knockoutMine);

    match.semiFinalVsList = {WBCVs{ConfTeamEnum::W_JPN, ConfTeamEnum::W_USA, 1, 0}, WBCVs{ConfTeamEnum::W_CUB, ConfTeamEnum::W_CHN}};
    ShowResult(match);
    const float semis = Screen().scrollViewItem->VerticalNormalizedPosition();
    EXPECT_LT(semis, knockoutMine);
    match.finalVsList = {WBCVs{ConfTeamEnum::W_JPN, ConfTeamEnum::W_CUB, 1, 0}};
    ShowResult(match);
    // Equal is allowed because the semi-finals may already have scrolled as far down as the view
    // goes.
    EXPECT_LE(Screen().scrollViewItem->VerticalNormalizedPosition(), semis);
    EXPECT_TRUE(Screen().winnerFlag->Object().ActiveSelf());
}

TEST_F(WBCResultTest, ASideWithoutACountryRowIsLeftOutWithAnErrorAndTheRestRankFromOne) {
    std::vector<ConfCountry> countries;
    // The rows are copied out first, because UseConfigRows then replaces the table they are read
    // from.
    for (const auto& row : ConfigManger::Instance().GetTable<ConfCountry>()->GetList())
        if (row->Code != "KR")
            countries.push_back(*row);
    UseConfigRows<ConfCountry>(countries);
    WBCResultUIProperties props(nullptr, Groups());
    // Korea is one of the first group's five teams, so four remain, and the log names the one left
    // out.
    EXPECT_EQ(props.line1Data[0].size(), 4u);
    EXPECT_TRUE(Logged({"W_KOR"}));
}

// Seeded tournaments played day by day: each group's shown counts are the competition's, and a
// champion shows exactly once the final has a winner.
TEST_F(WBCResultTest, ShownCountsAndTheChampionAgreeWithSeededTournaments) {
    // A fixed seed makes each run of the test draw the same scores. The generator is shared by the
    // ten tournaments, so they differ; the loop variable only counts them.
    std::mt19937 random(61);
    for (int seed = 0; seed < 10; ++seed) {
        WBCMatch match(ConfMatchEnum::WBC, 1, 0);
        match.Grouping(role_->today);
        ASSERT_FALSE(match._schedules.empty());
        for (const auto& schedule : match._schedules) {
            // The pairings are asked for day by day, since the knockout pairings depend on results
            // entered on earlier days.
            const std::vector<TeamVs> pairings = match.GetBattleTeams(*schedule);
            std::vector<TeamVsScore> scores;
            for (const TeamVs& vs : pairings) {
                const int away = int(random() % 6);
                // A tie is impossible: with away 3 the home score is 0 to 2, and with away 0 it is
                // 1. The zero case also avoids a remainder by zero.
                scores.push_back({vs.AwayTeam, vs.HomeTeam, away, away == 0 ? 1 : int(random() % away)});
            }
            match.UpdateNationalBattleResult(*schedule, pairings, scores);
            const WBCResultUIProperties props(nullptr, match);
            for (std::size_t g = 0; g < props.line1Data.size(); ++g) {
                const WBCGroup& group = match.GetGroupList()[g];
                for (std::size_t k = 0; k < props.line1Data[g].size(); ++k) {
                    int wins = 0, losses = 0;
                    // The team at k can be compared with the entry at k because line1Data keeps
                    // the team order.
                    group.GetWinLoseCount(wins, losses, group.GetTeams()[k]);
                    EXPECT_EQ(props.line1Data[g][k].winCount, wins);
                    EXPECT_EQ(props.line1Data[g][k].loseCount, losses);
                }
            }
            // The champion is checked in both directions after each day: absent before the final
            // has a winner, present from then on.
            const bool finalWon = !match.GetFinalList().empty() && match.GetFinalList()[0].GetWinner() != ConfTeamEnum::NONE;
            EXPECT_EQ(props.line5Data.has_value(), finalWon);
        }
        EXPECT_TRUE(WBCResultUIProperties(nullptr, match).line5Data) << "the tournament played to its end";
    }
}

}  // namespace
}  // namespace Pellagon::Testing
