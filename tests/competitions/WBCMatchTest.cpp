/*
 * Takes WBCMatch from its draw to its champion and checks each stage against the results that feed
 * it. The draw and the group ranking are tested on bare objects, while the other tests start a
 * tournament and record it round by round: 1 to 5 are group days, 6 the quarter-finals, 7 the
 * semi-finals and 8 the final. That order matters, because the pairings of a stage come out of the
 * scores recorded before it. Scores come from lambdas returning away runs first and home runs
 * second, so outcomes stay fixed while the draw varies.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "NationalFixture.h"

namespace Pellagon::Testing {
namespace {

using T = ConfTeamEnum;

class WBCMatchTest : public NationalTest {
protected:
    // The member's team wins every game; any other game goes to the away side.
    Scorer MemberWins() const {
        // The lambda holds a copy of the code, so a scorer keeps favouring the team the role had
        // when it was made.
        const T team = role_->NationalTeamCode;
        return [team](const TeamVs& vs) {
            if (vs.HomeTeam == team)
                return std::pair{1, 2};
            // 2:1 is an away win, which also covers the member's team when it is the away side.
            return std::pair{2, 1};
        };
    }
    // The index counts from 0, while WBCGroup::Group counts from 1.
    static std::vector<T> Top2(const WBCMatch& wbc, int group) {
        return wbc.groupList[static_cast<std::size_t>(group)].GetTop2Teams();
    }
};

TEST_F(WBCMatchTest, TheDrawMakesFourGroupsOfFiveWithTheMembersTeamFirstInEachAboutEquallyOften) {
    ASSERT_EQ(ConfigManger::Instance().GetWbcTeams().size(), 21u);
    Join(T::W_KOR);
    std::array<int, 4> memberGroup{};
    std::set<T> everUsed;
    // The member's team should land in a given group about 1000 times in 4000 draws. The standard
    // deviation is about 27, so the tolerance of 120 is over four of them and a fair draw hardly
    // ever fails.
    for (int draw = 0; draw < 4000; ++draw) {
        WBCMatch wbc(ConfMatchEnum::WBC, 1, 0);
        wbc.Grouping(role_->today);
        ASSERT_EQ(wbc.groupList.size(), 4u);
        std::set<T> used;
        for (std::size_t i = 0; i < 4; ++i) {
            const WBCGroup& group = wbc.groupList[i];
            ASSERT_EQ(group.Group, static_cast<int>(i) + 1);
            ASSERT_EQ(group.GetTeams().size(), 5u);
            used.insert(group.Teams.begin(), group.Teams.end());
            if (group.HasUserTeam(T::W_KOR)) {
                ASSERT_EQ(group.Teams.front(), T::W_KOR);
                ++memberGroup[i];
            }
        }
        // The set drops duplicates, so 20 entries from four groups of five mean that no team was
        // drawn twice.
        ASSERT_EQ(used.size(), 20u) << "twenty distinct teams, the 21st left out";
        everUsed.insert(used.begin(), used.end());
        // The draw alone sets no next game.
        ASSERT_EQ(wbc.nextVs, std::make_pair(T::NONE, T::NONE));
    }
    // No team is drawn twice, so a sum of 4000 means the member's team took part in every draw.
    EXPECT_EQ(memberGroup[0] + memberGroup[1] + memberGroup[2] + memberGroup[3], 4000);
    for (int count : memberGroup)
        EXPECT_NEAR(count, 1000, 120);
    EXPECT_EQ(everUsed.size(), 21u) << "any configured team can be drawn";
}

TEST_F(WBCMatchTest, AGroupSetOfOtherThanFiveIsRefusedAndTopTwoKeepListOrderOnEqualShares) {
    WBCGroup group;
    EXPECT_THROW(group.SetTeams({T::W_JPN, T::W_USA}), std::invalid_argument);
    group.SetTeams({T::W_JPN, T::W_USA, T::W_KOR, T::W_CHN, T::W_TPE});
    // The winner comes first. Afterwards W_KOR and W_CHN stand at 1-0, W_JPN and W_USA at 0-1, and
    // the tie at the top falls to W_KOR, third in the list before W_CHN in fourth.
    group.UpdateWinAndLose(T::W_KOR, T::W_JPN);
    group.UpdateWinAndLose(T::W_CHN, T::W_USA);
    // W_KOR and W_CHN both won all; W_TPE never played and counts as 0, not as undefined.
    EXPECT_EQ(group.GetTop2Teams(), (std::vector<T>{T::W_KOR, T::W_CHN}));
    // Starting from -1 shows that the zeros are written by the call.
    int wins = -1, losses = -1;
    group.GetWinLoseCount(wins, losses, T::W_TPE);
    EXPECT_EQ(std::make_pair(wins, losses), std::make_pair(0, 0));
}

TEST_F(WBCMatchTest, TheStagesPairAsDrawnAndNextVsFollowsTheMembersTeamToAHomeWonFinal) {
    Join(T::W_JPN);
    auto wbc = Start<WBCMatch>(ConfMatchEnum::WBC);
    ASSERT_TRUE(wbc->IsPlaying());
    EXPECT_TRUE(wbc->HasUserAttend(1));
    for (int round = 1; round <= 5; ++round) {
        std::vector<TeamVs> day = Record(*wbc, round, MemberWins());
        // Five teams give two games a day with one team sitting out, so four groups make 8 games.
        EXPECT_EQ(day.size(), 8u);
        // Next comes the member's pairing of the coming round, or nothing when it sits out.
        const auto next = round < 5 ? wbc->GetBattleTeams(*ScheduleOfRound(*wbc, round + 1)) : std::vector<TeamVs>{};
        auto mine = std::find_if(next.begin(), next.end(),
                                 [](const TeamVs& vs) { return vs.AwayTeam == T::W_JPN || vs.HomeTeam == T::W_JPN; });
        // After round 5 the next game is a quarter-final, which is checked below once its pairings
        // are known.
        if (round < 5) {
            EXPECT_EQ(wbc->nextVs, mine == next.end() ? std::make_pair(T::NONE, T::NONE)
                                                       : std::make_pair(mine->AwayTeam, mine->HomeTeam));
        }
    }
    for (const WBCGroup& group : wbc->groupList) {
        int wins = 0, losses = 0;
        for (T team : group.Teams) {
            int w = 0, l = 0;
            group.GetWinLoseCount(w, l, team);
            wins += w;
            losses += l;
        }
        // Five teams meeting once play 5 * 4 / 2 = 10 games, and each game adds one win and one
        // loss.
        EXPECT_EQ(std::make_pair(wins, losses), std::make_pair(10, 10));
    }
    const std::vector<WBCVs>* first = nullptr;
    const std::vector<WBCVs>* second = nullptr;
    wbc->GetSingleKnockout(first, second);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    const auto g1 = Top2(*wbc, 0), g2 = Top2(*wbc, 1), g3 = Top2(*wbc, 2), g4 = Top2(*wbc, 3);
    auto teams = [](const WBCVs& vs) { return std::make_pair(vs.AwayTeam, vs.HomeTeam); };
    // The groups cross over, 1 with 2 and 3 with 4: a group's first meets the other's second, so
    // two teams of one group cannot meet in this round.
    EXPECT_EQ(teams((*first)[0]), std::make_pair(g1[0], g2[1]));
    EXPECT_EQ(teams((*first)[1]), std::make_pair(g1[1], g2[0]));
    EXPECT_EQ(teams((*second)[0]), std::make_pair(g3[0], g4[1]));
    EXPECT_EQ(teams((*second)[1]), std::make_pair(g3[1], g4[0]));
    EXPECT_TRUE(wbc->nextVs.first == T::W_JPN || wbc->nextVs.second == T::W_JPN);
    EXPECT_TRUE(wbc->HasUserAttend(6));

    Record(*wbc, 6, MemberWins());
    // The winners run on through both lists: w[0] and w[1] from the first, w[2] and w[3] from the
    // second. Each semi-final therefore joins one winner from either list.
    std::vector<T> w;
    for (const auto* list : {first, second})
        for (const WBCVs& vs : *list)
            w.push_back(vs.GetWinner());
    ASSERT_EQ(wbc->GetSemiFinalList().size(), 2u);
    EXPECT_EQ(teams(wbc->GetSemiFinalList()[0]), std::make_pair(w[0], w[3]));
    EXPECT_EQ(teams(wbc->GetSemiFinalList()[1]), std::make_pair(w[1], w[2]));

    Record(*wbc, 7, MemberWins());
    ASSERT_EQ(wbc->GetFinalList().size(), 1u);
    EXPECT_EQ(teams(wbc->GetFinalList()[0]), std::make_pair(wbc->GetSemiFinalList()[0].GetWinner(),
                                                            wbc->GetSemiFinalList()[1].GetWinner()));
    EXPECT_TRUE(wbc->HasUserAttend(8));
    EXPECT_EQ(wbc->nextVs, teams(wbc->GetFinalList()[0]));

    // The draw decides which side the member's team has in the final, so the home team is noted
    // first and the honours below allow for both cases.
    const T home = wbc->GetFinalList()[0].HomeTeam;
    Record(*wbc, 8, [](const TeamVs&) { return std::pair{0, 1}; });
    EXPECT_EQ(wbc->GetFinalChampion(), home);
    EXPECT_EQ(wbc->nextVs, std::make_pair(T::NONE, T::NONE));
    EXPECT_FALSE(Member());
    EXPECT_EQ(honors_->champions.size(), home == T::W_JPN ? 1u : 0u);
    EXPECT_EQ(achievements_->calls.size(), home == T::W_JPN ? 1u : 0u);
}

// A drawn day empties nextVs and makes no next stage until the duel is recorded; a drawn final
// crowns nobody and ends nothing until its duel.
TEST_F(WBCMatchTest, ADrawnDayWaitsForTheDuel) {
    Join(T::W_JPN);
    auto wbc = Start<WBCMatch>(ConfMatchEnum::WBC);
    for (int round = 1; round <= 5; ++round)
        Record(*wbc, round, MemberWins());
    // Only the member's game ends level, so the rest of the round is decided and a single duel
    // holds up the semi-finals.
    auto drawMine = [](const TeamVs& vs) {
        return vs.AwayTeam == T::W_JPN || vs.HomeTeam == T::W_JPN ? std::pair{3, 3} : std::pair{2, 1};
    };
    std::vector<TeamVs> day = Record(*wbc, 6, drawMine);
    EXPECT_EQ(wbc->nextVs, std::make_pair(T::NONE, T::NONE));
    EXPECT_TRUE(wbc->GetSemiFinalList().empty());
    auto mine = *std::find_if(day.begin(), day.end(), [](const TeamVs& vs) { return vs.IsDraw; });
    const bool jpnAway = mine.AwayTeam == T::W_JPN;
    // The duel is passed as team and score, away side first. The scores are turned so that W_JPN
    // wins 1:0 on whichever side it plays.
    wbc->UpdateAfterClutch(6, mine.AwayTeam, jpnAway ? 1 : 0, mine.HomeTeam, jpnAway ? 0 : 1);
    ASSERT_EQ(wbc->GetSemiFinalList().size(), 2u);
    EXPECT_TRUE(wbc->nextVs.first == T::W_JPN || wbc->nextVs.second == T::W_JPN);

    Record(*wbc, 7, MemberWins());
    // A copy keeps the two finalists at hand for the duel call and the checks after it.
    const WBCVs final = wbc->GetFinalList().at(0);
    Record(*wbc, 8, [](const TeamVs&) { return std::pair{4, 4}; });
    EXPECT_EQ(wbc->GetFinalChampion(), T::NONE);
    EXPECT_TRUE(Member());
    EXPECT_EQ(FastLink::GameData()->NextDateResetMatchId, 0);
    wbc->UpdateAfterClutch(8, final.AwayTeam, 2, final.HomeTeam, 1);
    EXPECT_EQ(wbc->GetFinalChampion(), final.AwayTeam);
    // The 2:1 of the duel counts as one win for the away side.
    EXPECT_EQ(wbc->GetFinalList()[0].AwayWinCount, 1);
    EXPECT_FALSE(Member());
    EXPECT_EQ(honors_->champions.size(), final.AwayTeam == T::W_JPN ? 1u : 0u);
}

}  // namespace
}  // namespace Pellagon::Testing
