/*
 * Builds career reports by hand, prints them with PrintSummary and searches the text for the
 * wording each figure should get. No career is played, but the game must be prepared before
 * printing because names come from its configuration. The fixture's tests fill report_ and print
 * that; the memory tests at the end build their own three-season report and use the free Printed
 * instead.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <utility>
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
    // Fields not set here keep the defaults of SeasonLine; a test that needs more figures changes
    // report_.seasons.back() afterwards.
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
    AddSeason(2032, ConfMatchEnum::CBC, ConfTeamEnum::Z_AMERICA);
    AddSeason(2034, ConfMatchEnum::WBC, ConfTeamEnum::NONE);

    const std::string printed = Printed();

    EXPECT_NE(printed.find("Continental Cup with Team Americas"), std::string::npos) << printed;
    EXPECT_NE(printed.find("World Cup: on no national team"), std::string::npos) << printed;
    // Team NONE marks a season whose tournament was held without the role, so the wording that
    // would join a team to it must be absent as well.
    EXPECT_EQ(printed.find("World Cup with"), std::string::npos) << printed;
}

// Each number says what it counts: the club's record with its undecided games, how far the
// playoff went, the role's games by competition, money with its unit; a year without the
// role's figures says so instead of zeros.
TEST_F(CareerSummaryTest, EachSeasonNumberSaysWhatItCounts) {
    const std::pair<PlayoffReach, std::string> reaches[] = {
        {PlayoffReach::NotQualified, "missed the playoffs"}, {PlayoffReach::Out, "out in playoff round 2"},
        {PlayoffReach::LostFinal, "lost the final"},          {PlayoffReach::Champion, "league champion"},
        {PlayoffReach::Unknown, "playoff not kept"}};
    for (const auto& [reach, text] : reaches) {
        // report_ is shared by all passes of the loop, so the season of the previous pass has to
        // go first.
        report_.seasons.clear();
        AddSeason(2040, ConfMatchEnum::WBC, ConfTeamEnum::NONE);
        SeasonLine& season = report_.seasons.back();
        season.playoff = reach;
        season.playoffRound = 2;
        season.clubWins = 24;
        season.clubLosses = 21;
        // The club played 44 + 3 = 47 games and decided 24 + 21 = 45 of them, which leaves the 2
        // undecided. The role's own games are 40 + 3 + 5 + 1 = 49, more than the club's because
        // national and All-Star games count only for the role.
        season.games = {.league = 40, .playoffs = 3, .national = 5, .allStar = 1, .clubLeague = 44, .clubPlayoffs = 3};
        season.weeklySalary = 300;
        season.hasLine = reach != PlayoffReach::Unknown;
        const std::string printed = Printed();
        EXPECT_NE(printed.find(text), std::string::npos) << printed;
        EXPECT_NE(printed.find("club 24-21 (2 undecided) in 47 games (44 league, 3 playoff)"), std::string::npos)
            << printed;
        EXPECT_NE(printed.find("role in 49 games (40 league, 3 playoff, 5 national, 1 All-Star)"), std::string::npos)
            << printed;
        EXPECT_NE(printed.find("salary 300 money a week"), std::string::npos) << printed;
        // Comparing the two truth values checks both directions: the notice must appear when
        // hasLine is false and must be absent when it is true.
        EXPECT_EQ(printed.find("no statistics of the role for this year") != std::string::npos, !season.hasLine)
            << printed;
    }
}

TEST_F(CareerSummaryTest, TheHallOfFameFollowsRetirementOrSaysItCameWhilePlaying) {
    report_.retired = true;
    report_.retireAge = 41;
    report_.retireYear = 2052;
    // Ages follow from the retirement: 41 in 2052 gives 2052 - 41 = 2011 as the base, so 2043 is
    // age 32 and 2053 is age 42. Year 0 stands for no induction.
    for (auto [year, text] : {std::pair{2043, "Hall of Fame: inducted while playing, in 2043, at 32"},
                              {2053, "Hall of Fame: inducted in 2053, at 42, after retiring"},
                              {0, "Hall of Fame: not inducted"}}) {
        report_.hallOfFameYear = year;
        const std::string printed = Printed();
        const auto retired = printed.find("retired at 41 (2052)");
        const auto hall = printed.find(text);
        ASSERT_NE(hall, std::string::npos) << printed;
        // A missing retirement line also fails here, since npos is the largest value of its type
        // and cannot be less than hall.
        EXPECT_LT(retired, hall) << printed;
    }
}

// The first two seasons are fixed and the caller picks the third, so growth from the second season
// on spans one season: the third's figures minus 24000 and 80.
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

// The growth is taken from the second season on (the first holds the game's loading) and shown
// only past the caches: a resident size that shrank or grew with the files says nothing.
TEST(CareerMemoryLineTest, TheMemoryLineShowsOnlyAResidentGrowthPastTheSavedFilesAndTheCaches) {
    // Saved files grow by 1024 KB in each case. The resident size shrinks by 300, grows by 512, or
    // grows by 5120, which is 4096 past the files and still not enough for a line.
    for (long resident : {24000L - 300, 24000L + 512, 24000L + 1024 + 4096}) {
        const std::string printed = Printed(ThreeSeasons(resident, 80 + 1024));
        EXPECT_EQ(printed.find("memory:"), std::string::npos) << printed;
        EXPECT_EQ(printed.find("-0.00"), std::string::npos) << printed;
    }
    // Here the resident size grows by 6144 KB, printed as 6.00 MB, and 6144 - 1024 = 5120 KB past
    // the files is enough for the line to appear.
    const std::string over = Printed(ThreeSeasons(24000 + 6144, 80 + 1024));
    EXPECT_NE(over.find("memory: the resident size grew 6.00 MB a season from the second season on, past the saved "
                        "files' 1.00 MB\n"),
              std::string::npos)
        << over;
}

TEST(CareerMemoryLineTest, ACareerOfOneSeasonHasNoMemoryLine) {
    CareerReport report = ThreeSeasons(0, 0);
    // One season leaves no second season to measure growth from.
    report.seasons.resize(1);
    EXPECT_EQ(Printed(report).find("memory:"), std::string::npos);
}

}  // namespace
}  // namespace Pellagon::CareerRun
