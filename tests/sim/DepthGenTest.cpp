/*
 * Builds small squads with known ratings and checks how DepthGen turns them into a depth chart.
 * Score rates a player for a position, with a bonus at his own, and GenDepth fills the defence and
 * the batting line-ups from the squad. Players are shared pointers and GenDepth writes line-up
 * places and even positions into them, so each test makes its own squad. GetDepthPitchers is
 * separate and returns the ids of the whole squad in pitching order.
 */
#include <gtest/gtest.h>

#include "SimFixtures.h"
#include "sim/DepthGen.h"

namespace Pellagon::Sim {
namespace {

using Testing::MakePlayer;

// Nine fielders, each at his own position, all equally rated, and the given pitchers.
std::vector<PlayerPtr> NaturalNine(int firstId, float value) {
    std::vector<PlayerPtr> players;
    // Ids run on from firstId in the order below: with 1, the catcher is 1, the first baseman 2
    // and the designated hitter 9.
    int id = firstId;
    for (const char* pos : {"C", "1B", "2B", "SS", "3B", "LF", "CF", "RF", "DH"})
        players.push_back(MakePlayer(id++, pos, value));
    return players;
}

std::vector<Position> PositionsOf(const std::vector<PlayerPtr>& players) {
    std::vector<Position> positions;
    for (const PlayerPtr& p : players)
        positions.push_back(p->Pos());
    return positions;
}

// Players are made with no role in the Role port.
class DepthGenTest : public ::testing::Test {
protected:
    Testing::ScopedRole role_;
};

TEST_F(DepthGenTest, ScoreFavoursTheNaturalPosition) {
    PlayerPtr catcher = MakePlayer(1, "C", 40);
    PlayerPtr firstBase = MakePlayer(2, "1B", 50);
    PlayerPtr reliever = MakePlayer(3, "RP", 50);
    // These two checks make the case meaningful: the catcher is the weaker one at C by rating, but
    // by less than 25, so the bonus alone decides.
    ASSERT_LT(catcher->OvrAt(Position::C), firstBase->OvrAt(Position::C));
    ASSERT_GT(catcher->OvrAt(Position::C) + 25, firstBase->OvrAt(Position::C));
    EXPECT_EQ(DepthGen::Score(*catcher, Position::C), catcher->OvrAt(Position::C) + 25);
    EXPECT_GT(DepthGen::Score(*catcher, Position::C), DepthGen::Score(*firstBase, Position::C));
    // The bonus depends on the position: 25 at catcher, 10 at first base and none for a reliever.
    // Without a position the score is the overall rating, cut to a whole number.
    EXPECT_EQ(DepthGen::Score(*firstBase, Position::_1B), firstBase->OvrAt(Position::_1B) + 10);
    EXPECT_EQ(DepthGen::Score(*reliever, Position::RP), reliever->OvrAt(Position::RP));
    EXPECT_EQ(DepthGen::Score(*firstBase, std::nullopt), static_cast<int>(firstBase->ratings.Ovr));
}

TEST_F(DepthGenTest, NinePlayersAtTheirPositionsNeedNoSwapAndLeaveNoBench) {
    std::vector<PlayerPtr> players = NaturalNine(1, 60);
    DepthChart chart = DepthGen::Inst().GenDepth(players);
    const auto& d = chart.Item(DepthChartType::D);
    // Nine entries mean no bench, since players left over would follow the nine fielders in this
    // list.
    ASSERT_EQ(d.size(), 9u);
    EXPECT_EQ(PositionsOf(d), std::vector<Position>(DepthGen::DEF_POSITIONS_DH.begin(), DepthGen::DEF_POSITIONS_DH.end()));
    const auto& lineup = chart.Item(DepthChartType::L);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(lineup[static_cast<std::size_t>(i)]->LineupIndex, i);
        EXPECT_EQ(lineup[static_cast<std::size_t>(i)]->LineupPos, DepthGen::DEF_POSITIONS_DH[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(chart.Item(DepthChartType::LP).size(), 9u);
    // The last place of this line-up is held by an entry with Pid -1, which is none of the nine
    // players.
    EXPECT_EQ(chart.Item(DepthChartType::LP).back()->Pid, -1);
}

TEST_F(DepthGenTest, EqualCandidatesGoToTheFirstListed) {
    std::vector<PlayerPtr> players = NaturalNine(1, 60);
    players.insert(players.begin() + 1, MakePlayer(100, "1B", 60));  // a twin listed after the catcher
    DepthChart chart = DepthGen::Inst().GenDepth(players);
    // Both first basemen score the same, so the place in the input decides and not the lower id.
    // The loser goes behind the nine fielders.
    EXPECT_EQ(chart.Item(DepthChartType::D)[1]->Pid, 100);
    EXPECT_EQ(chart.Item(DepthChartType::D).back()->Pid, 2);  // the other first baseman sits
}

TEST_F(DepthGenTest, DesignatedHitterKeepsDhAsRosterPosition) {
    std::vector<PlayerPtr> players = NaturalNine(1, 60);
    players.pop_back();                                  // no natural DH
    // At 55 he loses left field to the natural one at 60 and is free for the open place.
    PlayerPtr extra = MakePlayer(50, "LF", 55);         // left over when DH comes up
    players.push_back(extra);
    DepthChart chart = DepthGen::Inst().GenDepth(players);
    const auto& d = chart.Item(DepthChartType::D);
    EXPECT_NE(std::find(d.begin(), d.begin() + 9, extra), d.begin() + 9);
    EXPECT_EQ(extra->Pos(), Position::DH);
    EXPECT_EQ(extra->OriginalPos(), Position::DH);
    // GenDepth has overwritten his original position too, so left field no longer earns him a
    // bonus.
    EXPECT_EQ(DepthGen::Score(*extra, Position::LF), extra->OvrAt(Position::LF));
}

TEST_F(DepthGenTest, PitcherListHoldsEveryPlayerStartersFirst) {
    std::vector<PlayerPtr> players = NaturalNine(1, 60);
    players.push_back(MakePlayer(20, "RP", 50));
    players.push_back(MakePlayer(21, "SP", 40));
    players.push_back(MakePlayer(22, "SP", 45));
    players.push_back(MakePlayer(30, "C", 90));
    std::vector<int> ids = DepthGen::Inst().GetDepthPitchers(players);
    ASSERT_EQ(ids.size(), players.size());
    // Starters keep their listed order, 21 (40) before 22 (45), and the reliever follows. The
    // catcher rated 90 then leads the fielders.
    EXPECT_EQ((std::vector<int>(ids.begin(), ids.begin() + 4)), (std::vector<int>{21, 22, 20, 30}));
    std::vector<PlayerPtr> rest;
    for (std::size_t i = 4; i < ids.size(); ++i)
        for (const PlayerPtr& p : players)
            if (p->Pid == ids[i])
                rest.push_back(p);
    for (std::size_t i = 1; i < rest.size(); ++i) {
        int before = rest[i - 1]->OvrAt(Position::RP);
        int after = rest[i]->OvrAt(Position::RP);
        // Among the fielders a higher rating as reliever comes first, and on a tie the higher id.
        EXPECT_TRUE(before > after || (before == after && rest[i - 1]->Pid > rest[i]->Pid));
    }
}

TEST_F(DepthGenTest, BadChartTypeThrows) {
    DepthChart chart;
    // The value 9 is no chart type and must throw instead of adding a list; the chart is still
    // empty afterwards.
    EXPECT_THROW(chart.Item(static_cast<DepthChartType>(9)), std::invalid_argument);
    EXPECT_FALSE(chart.ContainsKey(DepthChartType::L));
}

}  // namespace
}  // namespace Pellagon::Sim
