/*
 * Fills the counters of one side or player through Set, Add and the inning slots, then compares
 * what is derived from them: innings pitched, points towards the MVP, sums over positions and the
 * pitcher's line. Each test starts from a fresh object because the counters accumulate.
 */
#include <gtest/gtest.h>

#include "sim/SimStat.h"

namespace Pellagon::Sim {
namespace {

using S = TeamStatEnum;

TEST(SimStatTest, FreshCountersReadZero) {
    SimStat stat;
    for (const auto& entry : EnumEntries<S>())
        EXPECT_EQ(stat.Item(entry.value), 0) << entry.name;
    EXPECT_EQ(stat.PtsQtrsCount(), 0);
    EXPECT_EQ(stat.PtsAt(0), 0);
    EXPECT_EQ(stat.Item(S::e, Position::P), 0);
    EXPECT_EQ(stat.SumOverPositions(S::e), 0);
}

TEST(SimStatTest, InningSlotsCountRunsAndIgnoreBadIndexes) {
    SimStat stat;
    stat.NewQtr();
    stat.NewQtr();
    // Two slots exist, so index 1 is counted and index 5 is dropped without lengthening the list.
    stat.AddPtsAt(1, 2);
    stat.AddPtsAt(5, 9);
    EXPECT_EQ(stat.PtsQtrs(), (std::vector<int>{0, 2}));
}

TEST(SimStatTest, InningsPitchedAreWholeInningsOfOuts) {
    SimStat stat;
    // Eight outs are two full innings; the two outs left over do not count.
    stat.Set(S::outs, 8);
    EXPECT_EQ(stat.GetPitcherInningsPitched(), 2);
}

TEST(SimStatTest, MvpPoints) {
    struct Case {
        std::vector<std::pair<S, int>> counters;
        int expected;
    };
    // Two hits earn 20 each and no bonus. The third and fourth rows differ only in gpPit and come
    // to 115 and 125.
    const std::vector<Case> cases{
        {{{S::h, 3}, {S::hrHit, 1}, {S::rbi, 1}}, 60 + 40 + 10 + 30},
        {{{S::h, 2}}, 40},
        {{{S::soPit, 5}, {S::hPit, 3}, {S::rPit, 2}, {S::wPit, 1}}, 125 - 10 + 30 - 30},
        {{{S::soPit, 5}, {S::hPit, 3}, {S::rPit, 2}, {S::wPit, 1}, {S::gpPit, 1}}, 125},
        {{{S::so, 2}, {S::r, 1}, {S::hld, 1}}, -16 + 10 + 30},
    };
    for (const Case& c : cases) {
        SimStat stat;
        for (const auto& [kind, amount] : c.counters)
            stat.Set(kind, amount);
        EXPECT_EQ(stat._GetMvpScore(), c.expected);
    }
}

TEST(SimStatTest, FieldingCountersEarnNoMvpPoints) {
    SimStat stat;
    // One hit is worth the whole 20, which leaves nothing for the fielding counters.
    stat.Set(S::h, 1);
    stat.Add(S::po, Position::SS, 5);
    stat.Add(S::a, Position::SS, 3);
    stat.Add(S::e, Position::_2B, 2);
    EXPECT_EQ(stat._GetMvpScore(), 20);
    EXPECT_EQ(stat.SumOverPositions(S::e), 2);
}

TEST(SimStatTest, ScoreReadOuts) {
    SimStat stat;
    stat.Set(S::outs, 7);
    stat.Set(S::hPit, 4);
    stat.Set(S::er, 2);
    stat.Set(S::soPit, 6);
    // These start without values, so the call has to write all six.
    int outs, h, r, bb, k;
    float er;
    stat.GetPitcherScore(outs, h, r, er, bb, k);
    EXPECT_EQ(std::tie(outs, h, r, bb, k), std::make_tuple(7, 4, 0, 0, 6));
    EXPECT_FLOAT_EQ(er, 2);
}

}  // namespace
}  // namespace Pellagon::Sim
