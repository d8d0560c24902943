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

}  // namespace
}  // namespace Pellagon::CareerRun
