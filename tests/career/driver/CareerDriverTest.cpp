/*
 * Plays short careers through the driver and checks the report each leaves behind, along with the
 * live role and the career's folder. Three of the four tests set maxRounds to 1, so the career
 * stops early with a RoundBound fault; there that fault is the expected ending, and any other
 * invariant in its place fails the test. The remaining test plays a whole season and expects no
 * fault.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "DriverFixture.h"
#include "DriverTexts.h"
#include "state/FastLink.h"
#include "state/RoleMiniData.h"

namespace Pellagon::CareerRun {
namespace {

using DriverBoundsTest = Testing::DriverTest;

TEST_F(DriverBoundsTest, ACareerPastItsRoundBoundIsReportedWithItsRoundAndDateAndKeepsItsFolder) {
    DriverSettings settings = Settings(3, PlayerDuty::PITCHER, ConfMatchEnum::CLB);
    settings.maxRounds = 1;
    CareerReport report = CareerDriver(settings).Play();
    // The lines below read through the optional, so a missing fault has to end the test here.
    ASSERT_TRUE(report.fault.has_value());
    EXPECT_EQ(report.fault->invariant, DriverTexts::RoundBound) << FaultText(report);
    EXPECT_EQ(report.fault->round, 1);
    // A new role's first round plays its thirteen days from 1 March.
    EXPECT_EQ(report.fault->date.Month(), 3);
    // Thirteen days played from the 1st leave the calendar on 1 + 13 = 14.
    EXPECT_EQ(report.fault->date.Day(), 14);
    EXPECT_EQ(report.rounds, 1);
    EXPECT_FALSE(report.retired);
    // is_empty throws when the path does not exist, so a removed folder fails the test just as an
    // emptied one does.
    EXPECT_FALSE(std::filesystem::is_empty(settings.dataDir));
}

// The short career the thread sanitizer plays: one season, its reloads and every invariant.
TEST_F(DriverBoundsTest, OneSeasonKeepsEveryInvariant) {
    DriverSettings settings = Settings(5, PlayerDuty::BATTER, ConfMatchEnum::CLB);
    settings.seasons = 1;
    settings.reloadEveryMin = 10;
    settings.reloadEveryMax = 20;
    CareerReport report = CareerDriver(settings).Play();
    EXPECT_FALSE(report.fault.has_value()) << FaultText(report);
    EXPECT_EQ(report.seasons.size(), 1u);
    EXPECT_GE(report.reloads, 1);
}

TEST_F(DriverBoundsTest, AReloadWritesEveryFileAgainByteForByte) {
    for (ConfMatchEnum league : {ConfMatchEnum::CLB, ConfMatchEnum::MPB}) {
        DriverSettings settings = Settings(8, PlayerDuty::BATTER, league);
        settings.maxRounds = 1;
        // Equal ends leave the interval no value but 1, so the single allowed round brings exactly
        // one reload.
        settings.reloadEveryMin = settings.reloadEveryMax = 1;
        CareerReport report = CareerDriver(settings).Play();
        EXPECT_EQ(report.reloads, 1) << EnumToString(league);
        ASSERT_TRUE(report.fault.has_value());
        EXPECT_EQ(report.fault->invariant, DriverTexts::RoundBound) << FaultText(report);
    }
}

TEST_F(DriverBoundsTest, AStartInAnUpperLeagueMovesTheNewRoleThereBeforeItsFirstRound) {
    for (ConfMatchEnum league : {ConfMatchEnum::MiPB, ConfMatchEnum::MPB}) {
        DriverSettings settings = Settings(5, PlayerDuty::PITCHER, league);
        settings.maxRounds = 1;
        CareerReport report = CareerDriver(settings).Play();
        EXPECT_EQ(report.startLeague, league);
        ASSERT_TRUE(report.fault.has_value());
        EXPECT_EQ(report.fault->invariant, DriverTexts::RoundBound) << FaultText(report);
        EXPECT_EQ(FastLink::RoleMiniData()->leagueLevel, league);
        EXPECT_EQ(FastLink::RoleMiniData()->matchId, league);
    }
}

}  // namespace
}  // namespace Pellagon::CareerRun
