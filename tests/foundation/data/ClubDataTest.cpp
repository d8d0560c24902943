/*
 * Runs the club checks over the shipped tables, which must give no fault, and over small fixture
 * folders that each contain a known one. The shipped tables are also counted and loaded through
 * the registry used at start-up, where the log must stay quiet. The fault cases rely on the base
 * fixture being sound, which has a test of its own: what they find then comes from the folder
 * added to it.
 */
#include "foundation/data/ClubDataChecks.h"
#include "foundation/data/DataValidator.h"
#include "foundation/data/FaultCase.h"

#include "foundation/config/ConfigManger.h"
#include "platform/AppPaths.h"
#include "platform/EngineLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Pellagon::DataTests {
namespace {

// Built from the source folder, so the fixtures are found whatever folder the tests are started
// in.
const std::filesystem::path Fixtures = Platform::AppPaths::SourceDir() / "tests" / "foundation" / "data" / "fixtures";

TEST(ClubData, ShippedTablesHaveNoFault) {
    DataValidator data({DataValidator::ShippedFolder()});
    CheckClubData(data);
    // Called apart from CheckClubData, as only the shipped data has to hold every team. Both add
    // to the same list of faults, so one look at the end covers both.
    CheckEveryTeamConfigured(data);
    EXPECT_TRUE(data.Faults().empty()) << data.Report();
}

TEST(ClubData, ShippedClubsAreTheWholeLeagueStructure) {
    DataValidator data({DataValidator::ShippedFolder()});
    const auto& teams = data.Rows<ConfTeam>();
    // An assertion that stops the test, since the counts by competition mean little when the total
    // is off. The expected 60, 30, 30, 4 and 21 add up to these 145.
    ASSERT_EQ(teams.size(), 145u);
    std::map<int, int> clubsPerCompetition;
    for (const auto& row : teams)
        ++clubsPerCompetition[row.record.MatchId];
    // The playoffs take the best 4 (6 in the top league) of every division, the tournaments 4 and 20 teams.
    EXPECT_EQ(clubsPerCompetition, (std::map<int, int>{{1001, 60}, {1002, 30}, {1003, 30}, {2001, 4}, {2002, 21}}));
    // Checked for each player, and the row is named in the message, so a failure points at the
    // line to correct.
    for (const auto& row : data.Rows<ConfPlayer>())
        EXPECT_GE(row.record.Id, 100000) << row.Name() << ": player ids never meet a role id";
    // The smallest size allowed is 9 + 3 * 20 = 69 rows; more are welcome, as the test sets no
    // upper limit.
    EXPECT_GE(data.Rows<ConfHofNpc>().size(), 9u + 3u * 20u) << "a history and three inductees a year for 20 years";
    EXPECT_GE(data.Rows<ConfDraftNpc>().size(), 40u);
    EXPECT_GE(data.Rows<ConfName>().size(), 100u);
}

// Loads the tables one after the other in the order they are listed, each under its own table
// name.
template <ConfRecord... T>
void LoadThroughRegistry() {
    (ConfigManger::Instance().LoadTable<T>(ConfTableName<T>()), ...);
}

TEST(ClubData, ShippedTablesLoadAtStartUpWithoutAWarning) {
    // The log is shared by the whole program, so lines of earlier tests must go before this load
    // is judged by what it logs.
    Platform::EngineLog::ClearRecent();
    LoadThroughRegistry<ConfCountry, ConfPosition, ConfRoles, ConfName, ConfAwardNpc, ConfHofNpc, ConfDraftNpc,
                        ConfWBCCountry, ConfMyAbility, ConfPlayer, ConfMPBGroup, ConfCountryTeam2Country, ConfTeam,
                        ConfMiPB2MPB, ConfTeamTier, ConfTeamCoach, ConfDivision>();
    std::vector<std::string> logged = Platform::EngineLog::RecentLines();
    // Info lines are allowed in a normal load. What is left after this is at least a warning or of
    // some other kind, and is printed if the test fails.
    std::erase_if(logged, [](const std::string& line) { return line.starts_with("info"); });
    // A missing resource, a bad cell or a repeated id would each have logged a line.
    EXPECT_TRUE(logged.empty()) << testing::PrintToString(logged);
}

// If this test fails, look at it before the fault cases: they all read the same base folder.
TEST(ClubData, SoundFixtureHasNoFault) {
    DataValidator data({Fixtures / "base"});
    CheckClubData(data);
    EXPECT_TRUE(data.Faults().empty()) << data.Report();
}

TEST(ClubData, MissingTeamsOfTheEnumAreReported) {
    DataValidator data({Fixtures / "base"});
    // CheckClubData is not run here, so the count below holds missing teams only.
    CheckEveryTeamConfigured(data);
    EXPECT_EQ(data.Faults().size(), 143u);  // all but the two clubs of the sound fixture
}

// Adds nothing to FaultTest; it exists to give the cases below a suite name of their own.
class ClubDataFault : public FaultTest {};

TEST_P(ClubDataFault, IsReportedWithTableRowAndColumn) {
    const FaultCase& expected = GetParam();
    // The folder of the case is given together with the sound one, so a fixture needs to hold only
    // the tables it spoils.
    DataValidator data({Fixtures / "base", Fixtures / expected.fixture});
    CheckClubData(data);
    // Looks for the expected fault among those found and does not ask for it to be the only one.
    // One folder can therefore serve two cases, as bad_position_and_height does for Pos and Hgt.
    EXPECT_TRUE(Reports(data, expected)) << "faults found:\n" << data.Report();
}

INSTANTIATE_TEST_SUITE_P(
    EachFault, ClubDataFault,
    testing::Values(
        FaultCase{"unknown_column", FaultKind::UnknownColumn, "ConfTeamCoach", "", "Nmae"},
        FaultCase{"bad_cell", FaultKind::BadCell, "ConfTeam", "line 3", "PrestigeRatio"},
        FaultCase{"short_line", FaultKind::ShortLine, "ConfTeamCoach", "line 3", "Name"},
        FaultCase{"repeated_id", FaultKind::RepeatedId, "ConfAwardNpc", "line 3 (Id 1)", "Id"},
        FaultCase{"bad_team_name", FaultKind::BadName, "ConfDraftNpc", "line 2 (Id 1)", "TeamCode"},
        FaultCase{"bad_country_name", FaultKind::BadName, "ConfWBCCountry", "line 2 (Id 1)", "CountryCode"},
        FaultCase{"bad_position_and_height", FaultKind::BadName, "ConfMyAbility", "line 2 (Id 1)", "Pos"},
        FaultCase{"bad_position_and_height", FaultKind::BadCell, "ConfMyAbility", "line 3 (Id 2)", "Hgt"},
        FaultCase{"short_roster", FaultKind::ShortRoster, "ConfPlayer", "team N_LSU", "Pos"},
        FaultCase{"oversized_division", FaultKind::OversizedDivision, "ConfTeam", "", "Division"},
        FaultCase{"bonus_length", FaultKind::BonusLength, "ConfTeam", "line 2 (Id 101)", "PitcherBonus"},
        FaultCase{"missing_player", FaultKind::MissingReference, "ConfAwardNpc", "line 2 (Id 1)", "PlayerId"},
        FaultCase{"missing_team", FaultKind::MissingReference, "ConfTeamCoach", "line 3 (Id 2)", "TeamCode"},
        FaultCase{"byte_order_mark", FaultKind::ByteOrderMark, "ConfDivision", "", ""}),
    [](const testing::TestParamInfo<FaultCase>& info) {
        // The index keeps the names apart, which GoogleTest requires: the two cases on one folder
        // become bad_position_and_height_6 and bad_position_and_height_7.
        return std::string(info.param.fixture) + "_" + std::to_string(info.index);
    });

}  // namespace
}  // namespace Pellagon::DataTests
