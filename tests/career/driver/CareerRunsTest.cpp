#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "DriverFixture.h"
#include "support/UnderSanitizer.h"

namespace Pellagon::CareerRun {
namespace {

using Pellagon::Testing::UnderSanitizer;

// Each career reaches retirement with every invariant kept, reloads included; the driver checks
// every round and, as each season closes, the landmarks of its league.
void ExpectRetiredCleanly(const CareerReport& report, const std::string& fault) {
    EXPECT_FALSE(report.fault.has_value()) << fault;
    EXPECT_TRUE(report.retired);
    EXPECT_GT(report.reloads, 0);
    EXPECT_FALSE(report.seasons.empty());
}

class CareerVariantTest : public Testing::DriverTest,
                          public ::testing::WithParamInterface<std::tuple<PlayerDuty, ConfMatchEnum>> {};

TEST_P(CareerVariantTest, PlaysToRetirementWithReloads) {
    auto [duty, league] = GetParam();
    CareerReport report = CareerDriver(Settings(100 + EnumValue(duty), duty, league)).Play();
    ExpectRetiredCleanly(report, FaultText(report));
    EXPECT_EQ(report.seasons.front().league, league);
    // Only the draft's screens, signed and confirmed, take a role out of CLB.
    if (league == ConfMatchEnum::CLB && !report.seasons.empty()) {
        EXPECT_NE(report.seasons.back().league, ConfMatchEnum::CLB);
    }
}

using Variant = std::tuple<PlayerDuty, ConfMatchEnum>;

// The sanitizers run the game many times slower: one variant there.
std::vector<Variant> Variants() {
    if (UnderSanitizer)
        return {{PlayerDuty::BATTER, ConfMatchEnum::MPB}};
    std::vector<Variant> variants;
    for (PlayerDuty duty : {PlayerDuty::PITCHER, PlayerDuty::BATTER})
        for (ConfMatchEnum league : {ConfMatchEnum::CLB, ConfMatchEnum::MiPB, ConfMatchEnum::MPB})
            variants.emplace_back(duty, league);
    return variants;
}

INSTANTIATE_TEST_SUITE_P(Variants, CareerVariantTest, ::testing::ValuesIn(Variants()),
                         [](const auto& info) {
                             return EnumToString(std::get<0>(info.param)) + "_" + EnumToString(std::get<1>(info.param));
                         });

class CareerSeedTest : public Testing::DriverTest, public ::testing::WithParamInterface<int> {};

// Each seed varies the role, its choices, its reload points and the game's generators.
TEST_P(CareerSeedTest, PlaysToRetirementWithEveryInvariantKept) {
    const int k = GetParam();
    constexpr ConfMatchEnum Leagues[] = {ConfMatchEnum::CLB, ConfMatchEnum::MiPB, ConfMatchEnum::MPB};
    DriverSettings settings = Settings(1000 + static_cast<std::uint32_t>(k) * 7919u,
                                       k % 2 == 0 ? PlayerDuty::PITCHER : PlayerDuty::BATTER, Leagues[k % 3]);
    settings.reloadEveryMin = 5 + k;
    settings.reloadEveryMax = 40 + 3 * k;
    CareerReport report = CareerDriver(settings).Play();
    ExpectRetiredCleanly(report, FaultText(report));
}

INSTANTIATE_TEST_SUITE_P(Seeds, CareerSeedTest, ::testing::Range(0, UnderSanitizer ? 1 : 20));

}  // namespace
}  // namespace Pellagon::CareerRun
