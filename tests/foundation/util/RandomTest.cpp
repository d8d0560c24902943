/*
 * Tests the random helpers: ranges, percentages and the weighted bucket. Where the draws are truly
 * random, a test repeats them many times and checks bounds or the set of values seen. Where the
 * exact choice matters, ScriptedDraw feeds chosen numbers into XShakeBucket and records the ranges
 * it asked for. The helpers differ in whether a range includes its upper end, so each is checked
 * at its limits.
 */
#include "foundation/util/RandUtil.h"
#include "foundation/util/XShake.h"
#include "foundation/util/XShakeBucket.h"
#include "foundation/util/hollin/RandomUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace Pellagon {
namespace {

// Enough draws that missing one of three or four equally likely values is practically impossible,
// which lets the tests compare whole sets.
constexpr int kDraws = 2000;

TEST(RandUtilTest, IntegerRangeExcludesItsUpperBound) {
    std::set<int> reversed;
    for (int i = 0; i < kDraws; ++i) {
        EXPECT_EQ(RandUtil::Range(3, 4), 3);
        // An empty range gives its bound back.
        EXPECT_EQ(RandUtil::Range(5, 5), 5);
        EXPECT_LT(RandUtil::Range(0, 100), 100);
        // Reversed bounds are swapped and the larger one stays excluded, so 7 is not among the
        // results.
        reversed.insert(RandUtil::Range(7, 3));
    }
    EXPECT_EQ(reversed, (std::set<int>{3, 4, 5, 6}));
}

TEST(RandUtilTest, FloatRangeNeverReachesItsUpperBound) {
    for (int i = 0; i < kDraws; ++i) {
        float unit = RandUtil::Range(0.0f, 1.0f);
        EXPECT_TRUE(unit >= 0.0f && unit < 1.0f);
        // No float lies between these bounds, so 1 is the only valid result. A draw that rounded
        // up would show at once as the upper bound.
        float narrow = RandUtil::Range(1.0f, std::nextafter(1.0f, 2.0f));
        EXPECT_EQ(narrow, 1.0f);
    }
}

TEST(RandUtilTest, ASeedMakesTheDrawsRepeat) {
    auto draws = [] {
        std::vector<int> values;
        for (int i = 0; i < 10; ++i)
            values.push_back(RandUtil::Range(0, 1000000));
        return values;
    };
    RandUtil::SetSeed(42);
    auto first = draws();
    // Seeding again starts the same sequence over; without it the second ten draws would carry on
    // from the first.
    RandUtil::SetSeed(42);
    EXPECT_EQ(draws(), first);
    // Takes the fixed seed away, so it does not carry over into later tests.
    RandUtil::SetSeed(std::nullopt);
}

TEST(RandUtilTest, TwoThreadsDrawingAtOnceStayInRange) {
    auto draw = [] {
        for (int i = 0; i < 20000; ++i) {
            int n = RandUtil::Range(0, 10);
            ASSERT_TRUE(n >= 0 && n < 10);
        }
    };
    std::thread worker(draw);
    draw();
    // A std::thread that is still joinable when destroyed ends the program, so the join has to
    // come before the end of the test.
    worker.join();
}

TEST(XShakeTest, PointsAndPercentages) {
    std::set<int> between;
    for (int i = 0; i < kDraws; ++i) {
        EXPECT_EQ(XShake::GetPoint(-1), 0);
        int point = XShake::GetPoint(2);
        EXPECT_TRUE(point >= 0 && point <= 2);
        // The bounds may come in either order and both are included: 4 and 2 give 2, 3 or 4.
        between.insert(XShake::GetPointBetween(4, 2));
        EXPECT_TRUE(XShake::PercentageResult(100));
        EXPECT_FALSE(XShake::PercentageResult(0));
    }
    EXPECT_EQ(between, (std::set<int>{2, 3, 4}));
    EXPECT_EQ(XShake::GetPointBetween(6, 6), 6);
}

// Hands out the draws a test asks for, and records the ranges asked.
struct ScriptedDraw {
    std::vector<int> values;
    std::vector<std::pair<int, int>> asked;
    // The returned function points back at this object, which must therefore outlive it. Functions
    // from several calls to Fn use up the same list. The list must hold a value for every draw, as
    // front() on an empty vector is undefined.
    XShakeBucket<std::string>::Draw Fn() {
        return [this](int low, int high) {
            asked.emplace_back(low, high);
            int value = values.front();
            values.erase(values.begin());
            return value;
        };
    }
};

TEST(XShakeBucketTest, DrawsMapOntoTheRunningSumOfWeights) {
    XShakeBucket<std::string> bucket;
    bucket.AddItem(1, "first");
    bucket.AddItem(3, "second");
    // Weights 1 and 3 give running sums 1 and 4: draw 1 falls to "first", and draws 2, 3 and 4 to
    // "second". Each draw is asked from 1 to the total of 4.
    ScriptedDraw script{{1, 2, 3, 4}, {}};
    auto draw = script.Fn();
    EXPECT_EQ(bucket.GetOne(draw), "first");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(bucket.GetOne(draw), "second");
    EXPECT_EQ(script.asked, (std::vector<std::pair<int, int>>(4, {1, 4})));
}

TEST(XShakeBucketTest, WeightsOfZeroOrLessAndRemovalsKeepTheTotalInStep) {
    XShakeBucket<std::string> bucket;
    bucket.AddItem(0, "none");
    bucket.AddItem(-2, "none");
    EXPECT_EQ(bucket.GetCount(), 0);
    EXPECT_EQ(bucket.GetOne(), "");  // empty value when empty
    bucket.AddItem(2, "a");
    bucket.AddItem(5, "b");
    bucket.AddItem(2, "a");
    // Equal items are kept as separate entries, and removing takes out just one: the count goes
    // from 3 to 2 and the total from 9 to 7.
    bucket.RemoveItem("a");
    EXPECT_EQ(bucket.GetCount(), 2);
    EXPECT_EQ(bucket.TotalWeight(), 7);
    bucket.RemoveItem("missing");
    EXPECT_EQ(bucket.TotalWeight(), 7);
    bucket.Reset();
    EXPECT_EQ(bucket.GetCount(), 0);
    EXPECT_EQ(bucket.TotalWeight(), 0);
}

TEST(XShakeBucketTest, GetNDrawsDistinctEntriesFromTheWeightsLeft) {
    XShakeBucket<std::string> bucket;
    bucket.AddItem(1, "a");
    bucket.AddItem(3, "b");
    bucket.AddItem(6, "c");
    // Draw 4 takes b; the next round's sums skip b: a 1, c 7.
    ScriptedDraw script{{4, 2, 1}, {}};
    // In the second round, draw 2 is past a's sum of 1 and takes c. Only a is left then, so the
    // last range is 1 to 1.
    EXPECT_EQ(bucket.GetN(3, script.Fn()), (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_EQ(script.asked, (std::vector<std::pair<int, int>>{{1, 10}, {1, 7}, {1, 1}}));
}

TEST(XShakeBucketTest, GetNAskingForMoreThanThereAreGivesEachOnce) {
    XShakeBucket<int> bucket;
    for (int i = 1; i <= 3; ++i)
        bucket.AddItem(i, i);
    // Repeating on one bucket shows that entries drawn by one GetN are available again to the
    // next.
    for (int round = 0; round < 50; ++round) {
        auto drawn = bucket.GetN(5);
        ASSERT_EQ(drawn.size(), 3u);
        // The order of the draws is random, so only the sorted content can be compared.
        std::sort(drawn.begin(), drawn.end());
        EXPECT_EQ(drawn, (std::vector<int>{1, 2, 3}));
    }
}

TEST(XShakeBucketTest, GetOneIgnoresTheMarksOfAnEarlierGetN) {
    XShakeBucket<std::string> bucket;
    bucket.AddItem(1, "a");
    bucket.AddItem(1, "b");
    ScriptedDraw script{{1, 1}, {}};
    bucket.GetN(1, script.Fn());  // marks a
    // Were the mark on a still respected, a draw of 1 would fall to b.
    EXPECT_EQ(bucket.GetOne(script.Fn()), "a");
}

TEST(HollinRandomUtilsTest, RangesIncludeBothEnds) {
    std::set<int> seen;
    for (int i = 0; i < kDraws; ++i) {
        EXPECT_EQ(Hollin::RandomUtils::Range(3, 3), 3);
        seen.insert(Hollin::RandomUtils::Range(1, 3));
        EXPECT_GE(Hollin::RandomUtils::Random(), 0);
        // Unlike Range, Random with a limit leaves the limit itself out.
        int limited = Hollin::RandomUtils::Random(7);
        EXPECT_TRUE(limited >= 0 && limited < 7);
        EXPECT_TRUE(Hollin::RandomUtils::PercentageResult(100));
        EXPECT_FALSE(Hollin::RandomUtils::PercentageResult(0));
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
    // Reversed bounds throw here, whereas RandUtil::Range accepts them.
    EXPECT_THROW(Hollin::RandomUtils::Range(4, 3), std::invalid_argument);
}

TEST(HollinRandomUtilsTest, WeightRandomPicksByWeightOrGivesTheEmptyValue) {
    std::vector<std::string> list{"never", "always"};
    // A weight of 0 means that the entry cannot be picked, wherever it stands in the list.
    std::function<int(const std::string&)> onlySecond = [](const std::string& s) { return s == "always" ? 5 : 0; };
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(Hollin::RandomUtils::WeightRandom(list, onlySecond), "always");
    // With no weight at all there is nothing to pick, and the result is a default string.
    std::function<int(const std::string&)> none = [](const std::string&) { return 0; };
    EXPECT_EQ(Hollin::RandomUtils::WeightRandom(list, none), "");
}

}  // namespace
}  // namespace Pellagon
