#include "CareerSummary.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace Pellagon::CareerRun {
namespace {

CareerReport ThreeSeasons(long lastResidentKb, long lastSavedKb) {
    CareerReport report;
    report.duty = PlayerDuty::BATTER;
    for (auto [residentKb, savedKb] : {std::pair{20000L, 70L}, {24000L, 80L}, {lastResidentKb, lastSavedKb}}) {
        SeasonLine season;
        season.residentKb = residentKb;
        season.savedKb = savedKb;
        report.seasons.push_back(season);
    }
    return report;
}

std::string Printed(const CareerReport& report) {
    CareerDriver::PrepareGame();  // the club names come from the configuration
    std::ostringstream out;
    PrintSummary(out, report);
    return out.str();
}

// The growth is taken from the second season on: the first holds the game's loading.
TEST(CareerSummaryTest, TheMemoryLineSetsTheResidentGrowthAgainstTheSavedFilesAndSaysWhenItGrewMore) {
    const std::string within = Printed(ThreeSeasons(24000 + 512, 80 + 1024));
    EXPECT_NE(within.find("memory from the second season to the last: resident +0.50 MB, saved files +1.00 MB\n"),
              std::string::npos) << within;
    EXPECT_EQ(within.find("grew more"), std::string::npos) << within;

    const std::string over = Printed(ThreeSeasons(24000 + 2048, 80 + 1024));
    EXPECT_NE(over.find("resident +2.00 MB, saved files +1.00 MB; the resident size grew more than the saved files\n"),
              std::string::npos) << over;
}

TEST(CareerSummaryTest, ACareerOfOneSeasonHasNoMemoryLine) {
    CareerReport report = ThreeSeasons(0, 0);
    report.seasons.resize(1);
    EXPECT_EQ(Printed(report).find("memory from"), std::string::npos);
}

}  // namespace
}  // namespace Pellagon::CareerRun
