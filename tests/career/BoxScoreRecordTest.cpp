/*
 * Builds box score records from made-up games and checks what a player would read in them: line
 * score, teams, player lines and the reason for an absence. Each test describes the two sides,
 * Record turns them into a game on the role's current day, and the record does its work in its
 * constructor. The club and player tables are loaded from the configuration, so tests ask it for
 * ids. Incomplete games must still give a usable record, and the engine log must name what was
 * absent.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "career/CareerTexts.h"
#include "career/popups/LRegularResultUIProperties.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfPlayer.h"
#include "foundation/config/extensions/ConfClubExtensions.h"
#include "foundation/config/records/ConfTeam.h"
#include "foundation/i18n/i18nManager.h"
#include "platform/EngineLog.h"
#include "state/rules/RulesFixture.h"
#include "support/BoxScoreGame.h"

namespace Pellagon {
namespace {

using LRegular::LRegularResultUIProperties;
using Testing::GameLine;
using Testing::GameSide;
using Pairs = std::vector<std::pair<int, int>>;

// Turns the values into plain pairs, away first, so that a whole line score can be compared in one
// expectation.
Pairs PairsOf(const std::vector<DTOs::AwayHomeValue>& values) {
    Pairs pairs;
    for (const auto& value : values)
        pairs.emplace_back(value.Away, value.Home);
    return pairs;
}

// Gives an empty string when nothing was logged, so a search in it fails the test cleanly where
// back() on an empty list would be undefined.
std::string LastLine() {
    const auto lines = Platform::EngineLog::RecentLines();
    return lines.empty() ? std::string() : lines.back();
}

// The MPB role 7 ("Rook", NYY) of the rules fixture with the clubs and players configured.
class BoxScoreRecordTest : public Testing::RoleRulesTest {
protected:
    void SetUp() override {
        RoleRulesTest::SetUp();
        // Some tests provoke errors on purpose. Only the output to stderr is turned off; the lines
        // are still kept and counted, which LastLine and the error counts rely on.
        Platform::EngineLog::SetStderrEnabled(false);
        ConfigManger::Instance().LoadTable<ConfTeam>("ConfTeam");
        ConfigManger::Instance().LoadTable<ConfPlayer>("ConfPlayer");
        summary_->name = "Rook";
    }
    void TearDown() override {
        // The switch belongs to the whole process, so it is turned on again for the tests that
        // follow.
        Platform::EngineLog::SetStderrEnabled(true);
        RoleRulesTest::TearDown();
    }
    // Takes the id from the loaded table, so the tests hold no fixed player ids. at() throws if
    // the club has too few players, which fails the test with a clear cause.
    int Configured(ConfTeamEnum team, std::size_t nth = 0) {
        return ConfigManger::Instance().GetConfPlayerListByTeam(team).at(nth)->Id;
    }
    // The side is the team whose game the record looks for, and others adds further teams to the
    // same schedule. A side that is in none of the pairs leads to the empty record.
    LRegularResultUIProperties Record(const GameSide& away, const GameSide& home,
                                      ConfTeamEnum side = ConfTeamEnum::NYY, std::vector<GameSide> others = {}) {
        return LRegularResultUIProperties(Testing::MadeUpGame(away, home, side, role_->today, std::move(others)));
    }
};

TEST_F(BoxScoreRecordTest, TheLineScoreHasOneEntryPerInningOfTheLongerSideAndTheShootOutOnlyWithRuns) {
    const std::vector<int> nine = {1, 0, 0, 2, 0, 0, 0, 1, 0};
    const std::vector<int> eight = {0, 0, 3, 0, 0, 1, 0, 0};
    // Expected pairs are (away, home). An inning that one side has and the other lacks shows -1
    // for the side that lacks it, and the shoot-out is one more pair at the end, as in (0, 2).
    struct Case {
        std::vector<int> away, home;
        int awayShootout, homeShootout;
        Pairs expected;
    } cases[] = {
        // The home side leads after the top of the ninth and does not bat.
        {nine, eight, 0, 0, {{1, 0}, {0, 0}, {0, 3}, {2, 0}, {0, 0}, {0, 1}, {0, 0}, {1, 0}, {0, -1}}},
        // Level after nine: the shoot-out column comes only when a side scored in it.
        {nine, nine, 0, 0, {{1, 1}, {0, 0}, {0, 0}, {2, 2}, {0, 0}, {0, 0}, {0, 0}, {1, 1}, {0, 0}}},
        {nine, nine, 0, 2, {{1, 1}, {0, 0}, {0, 0}, {2, 2}, {0, 0}, {0, 0}, {0, 0}, {1, 1}, {0, 0}, {0, 2}}},
        // A side's own "did not bat" mark stays.
        {{2, -1}, {0, 0}, 0, 0, {{2, 0}, {-1, 0}}},
    };
    for (const Case& c : cases) {
        const auto record = Record({ConfTeamEnum::NYY, c.away, c.awayShootout, {}},
                                   {ConfTeamEnum::BOS, c.home, c.homeShootout, {}});
        EXPECT_EQ(PairsOf(record.InningsScoreList), c.expected);
    }
    // The last argument asks for at least four innings. Away has two and home one, so the second
    // pair is (2, -1), the third and fourth are filled with zeros, and the shoot-out run follows
    // as (0, 1).
    TeamData away, home;
    away.SetInningScores({1, 2}, 0, 0);
    home.SetInningScores({3}, 0, 1);
    EXPECT_EQ(PairsOf(GameScore::LineScore(away, home, 4)), (Pairs{{1, 3}, {2, -1}, {0, 0}, {0, 0}, {0, 1}}));
}

TEST_F(BoxScoreRecordTest, PlayersComeAwayFirstInOrderOfAppearanceWithTheirOwnLineAndName) {
    // Ids come from the configuration so that both names can be looked up; role 7 gets its name
    // from the summary instead.
    const int pitcher = Configured(ConfTeamEnum::NYY), batter = Configured(ConfTeamEnum::NYY, 1);
    const int homeBatter = Configured(ConfTeamEnum::BOS);
    const auto record = Record(
        {ConfTeamEnum::NYY, {1}, 0, {{batter, 2, Sim::Position::LF, true}, {7, 1, Sim::Position::P, true, true},
                                     {pitcher, 0}}},
        {ConfTeamEnum::BOS, {0}, 0, {{homeBatter, 2, Sim::Position::C}}});
    EXPECT_EQ(record.AwayTeam, ConfTeamEnum::NYY);
    EXPECT_EQ(record.HomeTeam, ConfTeamEnum::BOS);
    EXPECT_EQ(record.AwayTeamScore, 1);
    EXPECT_TRUE(record.NotPlayReason.empty());
    // Four lines go in and three come out. The size is asserted because the entries are indexed
    // below.
    ASSERT_EQ(record.PlayerList.size(), 3u);  // the line of neither kind is left out
    const auto& first = record.PlayerList[0];
    EXPECT_EQ(first.Id, batter);
    EXPECT_EQ(first.Name, ConfigManger::Instance().GetConfPlayerById(batter)->Name);
    EXPECT_TRUE(first.BatterScore && !first.PitcherScore);
    EXPECT_EQ(first.BatterScore->RBI, 3);
    const auto& role = record.PlayerList[1];
    EXPECT_EQ(role.Name, "Rook");
    EXPECT_TRUE(role.IsPitcher() && role.IsMvp && role.IsStarter && role.IsAwayTeam);
    // In box score notation 6.1 is six innings and one out, not six and a tenth.
    EXPECT_EQ(role.PitcherScore->IP, "6.1");
    EXPECT_FLOAT_EQ(role.PitcherScore->ER, 2.5f);
    EXPECT_FALSE(record.PlayerList[2].IsAwayTeam);
    EXPECT_EQ(record.PlayerList[2].TeamCode, ConfTeamEnum::BOS);
}

TEST_F(BoxScoreRecordTest, ANationalGameIsFoundByTheNationalTeamAndOtherDivisionsAreMarked) {
    // The schedule also holds the game of the role's club, NYY against BOS. The record must follow
    // the national side it was asked for, and the scores and clubs of the other pair must not
    // appear.
    const auto national = Record({ConfTeamEnum::W_USA, {2}, 0, {{7, 2}}}, {ConfTeamEnum::W_JPN, {1}, 0, {}},
                                 ConfTeamEnum::W_USA, {{ConfTeamEnum::NYY, {5}, 0, {}}, {ConfTeamEnum::BOS, {4}, 0, {}}});
    EXPECT_EQ(national.AwayTeam, ConfTeamEnum::W_USA);
    EXPECT_EQ(national.HomeTeam, ConfTeamEnum::W_JPN);
    ASSERT_EQ(national.PlayerList.size(), 1u);
    EXPECT_EQ(national.PlayerList[0].Name, "Rook");

    // The search keeps the last MPB club outside NYY's division; which one it is does not matter.
    // The assertion stops the test if the table has none.
    ConfTeamEnum other = ConfTeamEnum::NONE;
    for (const auto& club : ConfigManger::Instance().GetMPBTeams())
        if (club->Division != ConfClubExtensions::Division(ConfTeamEnum::NYY))
            other = static_cast<ConfTeamEnum>(club->Id);
    ASSERT_NE(other, ConfTeamEnum::NONE);
    EXPECT_TRUE(Record({ConfTeamEnum::NYY, {1}, 0, {}}, {other, {0}, 0, {}}).IsOutDivision);
    EXPECT_FALSE(Record({ConfTeamEnum::NYY, {1}, 0, {}}, {ConfTeamEnum::BOS, {0}, 0, {}}).IsOutDivision);
}

// Values 1 to 4 have a text of their own, and 9 stands for any value without one. The texts are
// compared through their keys, so the test holds for every language.
TEST_F(BoxScoreRecordTest, AnAbsenceGivesItsReasonAndAnyOtherValueTheGeneralOne) {
    const std::pair<int, std::string_view> reasons[] = {
        {1, CareerTexts::KeyAbsenceInjured}, {2, CareerTexts::KeyAbsenceLowStatus}, {3, CareerTexts::KeyAbsenceNotInLineup},
        {4, CareerTexts::KeyAbsenceNotCalledUp}, {9, CareerTexts::KeyAbsenceOther}};
    for (const auto& [reason, key] : reasons) {
        auto game = Testing::MadeUpGame({ConfTeamEnum::NYY, {1}, 0, {}}, {ConfTeamEnum::BOS, {0}, 0, {}},
                                        ConfTeamEnum::NYY, role_->today);
        // The reason must be set before the record is built, since the record reads it in its
        // constructor.
        game->BattleData->SetAbsenceReason(static_cast<PlayerAbsenceReason>(reason));
        EXPECT_EQ(LRegularResultUIProperties(game).NotPlayReason, i18nManager::Instance().i18n(key)) << reason;
    }
}

TEST_F(BoxScoreRecordTest, WithoutItsPairTheRecordIsAnEmptyBoxScoreAndAnErrorNamesSideAndSchedule) {
    // The error count runs on through the whole process, so the test compares it with the value
    // from before and expects exactly one more.
    const auto errors = Platform::EngineLog::ErrorCount();
    const auto record = Record({ConfTeamEnum::NYY, {1, 2}, 0, {{7, 2}}}, {ConfTeamEnum::BOS, {0, 0}, 0, {}},
                               ConfTeamEnum::LAD);
    EXPECT_EQ(Platform::EngineLog::ErrorCount(), errors + 1);
    EXPECT_NE(LastLine().find("LAD"), std::string::npos);
    EXPECT_NE(LastLine().find(std::to_string(Testing::MadeUpSchedule)), std::string::npos);
    EXPECT_EQ(record.AwayTeam, ConfTeamEnum::NONE);
    // An empty record still has nine innings of zeros, so a screen can draw its table without a
    // special case.
    EXPECT_EQ(PairsOf(record.InningsScoreList), Pairs(9, {0, 0}));
    EXPECT_TRUE(record.PlayerList.empty());
    EXPECT_EQ(record.AwayTeamScore + record.HomeTeamScore, 0);
}

// The player stays in the list under a placeholder name, so a gap in the configuration costs the
// name but not the line with its figures.
TEST_F(BoxScoreRecordTest, APlayerWithoutAConfiguredRowGetsThePlaceholderNameAndAnErrorNamingIt) {
    const auto errors = Platform::EngineLog::ErrorCount();
    const auto record = Record({ConfTeamEnum::NYY, {1}, 0, {{999999, 2}}}, {ConfTeamEnum::BOS, {0}, 0, {}});
    EXPECT_EQ(Platform::EngineLog::ErrorCount(), errors + 1);
    EXPECT_NE(LastLine().find("ConfPlayer has no row 999999"), std::string::npos);
    ASSERT_EQ(record.PlayerList.size(), 1u);
    EXPECT_EQ(record.PlayerList[0].Name, i18nManager::Instance().i18n(CareerTexts::KeyUnknownPlayer));
}

}  // namespace
}  // namespace Pellagon
