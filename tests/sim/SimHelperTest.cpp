/*
 * Checks the simulation's random picks and small helpers against fixed numbers: the seeded
 * generators, the weighted and uniform choice, the stamina factor, the parsing of position codes
 * and the bounded Gaussian draw. The generators keep their state between calls, so a test that
 * needs a repeatable stream seeds it first and draws afterwards. The last test makes one seeding
 * call and draws from several generators, then seeds again to compare.
 */
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <vector>

#include "sim/SimHelper.h"
#include "sim/SimRandom.h"
#include "support/SeedRandom.h"

namespace Pellagon::Sim {
namespace {

// The first draws of seed 0, worked out by an independent implementation of splitmix64 seeding and
// xoshiro256** (whose reference outputs it reproduces), as the top 53 bits of each word.
TEST(SimRandomTest, SeedZeroGivesTheEnginesPublishedSequence) {
    SimRandom random(0);
    // The listed integers lie below 2^53 and the factor is a power of two, so the products are
    // exact and plain equality is right. The first is about 0.6013.
    for (double bits : {5415695640260286.0, 6735350249106120.0, 927921571702396.0})
        EXPECT_EQ(random.NextDouble(), bits * 0x1.0p-53);
}

TEST(SimHelperTest, WeightedChoiceWithZeroSumReturnsLastElement) {
    const std::array<int, 3> values{1, 2, 3};
    const std::array<float, 3> zeros{0, 0, 0};
    // One pick could hit the last element by chance; twenty in a row show that a zero sum leads
    // there every time.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(SimHelper::choice<int>(values, zeros), 3);
}

TEST(SimHelperTest, WeightedChoiceWithBadListsGivesDefault) {
    // Neither value is 0, so a result of 0 can only be the default and not an element.
    const std::array<int, 2> values{7, 8};
    const std::array<float, 3> three{1, 1, 1};
    EXPECT_EQ(SimHelper::choice<int>(values, three), 0);
    EXPECT_EQ(SimHelper::choice<int>(std::span<const int>(), std::span<const float>()), 0);
}

TEST(SimHelperTest, WeightedChoiceFollowsWeights) {
    SimHelper::SetSeed(7);
    const std::array<int, 3> values{0, 1, 2};
    // The weights add up to 4, so value 2 is due 3/4 of the picks. The tolerance of 0.03 is 120
    // picks out of 4000, over four standard deviations.
    const std::array<float, 3> weights{1, 0, 3};
    std::array<int, 3> counts{};
    for (int i = 0; i < 4000; ++i)
        ++counts[static_cast<std::size_t>(SimHelper::choice<int>(values, weights))];
    EXPECT_EQ(counts[1], 0);
    EXPECT_NEAR(counts[2] / 4000.0, 0.75, 0.03);
}

TEST(SimHelperTest, UniformChoiceOfEmptyListThrows) {
    // Without weights an empty list throws, while the weighted form answers it with the default
    // value.
    EXPECT_THROW(SimHelper::choice(std::vector<int>{}), std::out_of_range);
}

TEST(SimHelperTest, StaminaFactorIsFullUpToThirtyAndNeverNegative) {
    struct Case {
        float fatigue, endu, expected;
    };
    // Only fatigue above 30 costs anything: 130 is 100 over, which gives 1 - 0.1 * 100 / 30, about
    // 0.667. The last case would fall far below zero and stops at 0.
    for (const Case& c : {Case{0, 0.5f, 1}, Case{30, 0.1f, 1}, Case{130, 0.5f, 1 - 0.1f * 100 / 30},
                          Case{100000, 0, 0}})
        EXPECT_NEAR(SimHelper::staminaFactor(c.fatigue, c.endu), c.expected, 1e-5) << c.fatigue;
}

TEST(SimHelperTest, Str2PosIgnoresCaseAndRejectsUnknownCodes) {
    EXPECT_EQ(SimHelper::Str2Pos("SP"), Position::SP);
    EXPECT_EQ(SimHelper::Str2Pos("1b"), Position::_1B);
    EXPECT_EQ(SimHelper::Str2Pos("Dh"), Position::DH);
    try {
        SimHelper::Str2Pos("XY");
        // FAIL records the failure and returns rather than throwing, so the handler below does not
        // swallow it.
        FAIL() << "no exception";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("XY"), std::string::npos);
    }
}

TEST(SimHelperTest, GaussStaysWithinThreeSigmaAndSeedRepeats) {
    GaussianUtils::SetSeed(3);
    float first = GaussianUtils::gauss(0.5f, 0.2f);
    for (int i = 0; i < 1000; ++i) {
        float g = GaussianUtils::gauss(0.5f, 0.2f);
        // Three sigma is 0.6, so the band runs from -0.1 to 1.1, with 1e-5 more for float
        // rounding.
        EXPECT_GE(g, 0.5f - 0.6f - 1e-5f);
        EXPECT_LE(g, 0.5f + 0.6f + 1e-5f);
    }
    // Seeding again after 1001 draws must bring back the first value, so nothing may carry over
    // from them.
    GaussianUtils::SetSeed(3);
    EXPECT_EQ(GaussianUtils::gauss(0.5f, 0.2f), first);
}

TEST(SeedRandomTest, OneCallRepeatsEverySeamAndAnotherSeedMovesEach) {
    auto draws = [] {
        // A braced list is evaluated from left to right, which keeps the order of the draws fixed.
        return std::vector<double>{static_cast<double>(Platform::Random::NewSeed()),
                                   Platform::Random::Range(0.0f, 1.0f),
                                   static_cast<double>(RandUtil::Range(0, 1 << 30)),
                                   static_cast<double>(Hollin::RandomUtils::Random()),
                                   SimHelper::rand(),
                                   GaussianUtils::gauss(0, 1)};
    };
    Testing::SeedRandom(11);
    const std::vector<double> first = draws();
    Testing::SeedRandom(11);
    EXPECT_EQ(draws(), first);
    Testing::SeedRandom(12);
    const std::vector<double> other = draws();
    for (std::size_t seam = 0; seam < first.size(); ++seam)
        EXPECT_NE(other[seam], first[seam]) << seam;
    Testing::SeedRandom(std::nullopt);
}

}  // namespace
}  // namespace Pellagon::Sim
