#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "CareerSummary.h"

namespace Pellagon::CareerRun {
namespace {

// A batter's summary of two top-league seasons that held a national tournament, named from the
// shipped configuration.
class CareerSummaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        CareerDriver::PrepareGame();
        report_.duty = PlayerDuty::BATTER;
        report_.startLeague = ConfMatchEnum::MPB;
    }

    std::string Printed() const {
        std::ostringstream out;
        PrintSummary(out, report_);
        return out.str();
    }
    void AddSeason(int year, ConfMatchEnum tournament, ConfTeamEnum team) {
        SeasonLine season;
        season.year = year;
        season.league = ConfMatchEnum::MPB;
        season.national = tournament;
        season.nationalTeam = EnumValue(team);
        report_.seasons.push_back(season);
    }

    CareerReport report_;
};

TEST_F(CareerSummaryTest, ATournamentNamesTheRolesTeamOnlyWhenTheRolePlayedIt) {
    AddSeason(2032, ConfMatchEnum::CBC, ConfTeamEnum::W_JPN);
    AddSeason(2034, ConfMatchEnum::WBC, ConfTeamEnum::NONE);

    const std::string printed = Printed();

    EXPECT_NE(printed.find("CBC with Japan"), std::string::npos) << printed;
    EXPECT_NE(printed.find("WBC: on no national team"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("WBC with"), std::string::npos) << printed;
}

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
TEST(CareerMemoryLineTest, TheMemoryLineSetsTheResidentGrowthAgainstTheSavedFilesAndSaysWhenItGrewMore) {
    const std::string within = Printed(ThreeSeasons(24000 + 512, 80 + 1024));
    EXPECT_NE(within.find("memory from the second season to the last: resident +0.50 MB, saved files +1.00 MB\n"),
              std::string::npos) << within;
    EXPECT_EQ(within.find("grew more"), std::string::npos) << within;

    const std::string over = Printed(ThreeSeasons(24000 + 2048, 80 + 1024));
    EXPECT_NE(over.find("resident +2.00 MB, saved files +1.00 MB; the resident size grew more than the saved files\n"),
              std::string::npos) << over;
}

TEST(CareerMemoryLineTest, ACareerOfOneSeasonHasNoMemoryLine) {
    CareerReport report = ThreeSeasons(0, 0);
    report.seasons.resize(1);
    EXPECT_EQ(Printed(report).find("memory from"), std::string::npos);
}

}  // namespace
}  // namespace Pellagon::CareerRun
