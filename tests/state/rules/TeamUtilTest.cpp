/*
 * Checks how TeamUtil turns schedule templates, standings and results into pairings and rows. A
 * template entry such as "1:2" names the away and home clubs by their one-based place in the
 * division, and a slot above 100 asks for a club of the other division. Playoff brackets are built
 * from win-loss lines, and schedule rows from the competitions holding each club's results. The
 * fixture loads two divisions and no role, and the tests replace the club table where they need
 * another league.
 */
#include <gtest/gtest.h>

#include "state/SavedRoleSource.h"
#include "state/rules/RulesFixture.h"
#include "state/rules/TeamUtil.h"

namespace Pellagon {
namespace {

using Testing::Club;
using Testing::Division;
using Testing::UseConfigRows;

constexpr int East = 100201, West = 100202;

ListString Template(std::vector<std::string> entries) {
    ListString list(static_cast<int>(entries.size()));
    for (int i = 0; i < list.Length(); ++i)
        list[i] = entries[static_cast<std::size_t>(i)];
    return list;
}

// Keeps only the clubs; seeds and the region flag are dropped and have to be compared separately.
std::vector<std::pair<ConfTeamEnum, ConfTeamEnum>> Pairs(const TeamUtil::TeamVsList& list) {
    std::vector<std::pair<ConfTeamEnum, ConfTeamEnum>> pairs;
    for (const TeamVs& vs : list)
        pairs.emplace_back(vs.AwayTeam, vs.HomeTeam);
    return pairs;
}

// Two second-league divisions of five clubs each, by ascending id.
class TeamUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        Data::DataManager::Destroy();
        // West is stored before East and the clubs are added alternately, so code that relied on
        // stored order instead of ascending ids would give other results.
        UseConfigRows<ConfDivision>({Division(West, ConfMatchEnum::MiPB), Division(East, ConfMatchEnum::MiPB)});
        std::vector<ConfTeam> clubs;
        for (int i = 0; i < 5; ++i) {
            clubs.push_back(Club(EastClub(i), East));
            clubs.push_back(Club(WestClub(i), West));
        }
        UseConfigRows<ConfTeam>(clubs);
        // ErrorLines counts logged errors, so those of earlier tests have to go first.
        Platform::EngineLog::ClearRecent();
    }
    void TearDown() override { ConfigManger::Destroy(); }

    Testing::ScopedFill<SavedRoleSource> savedRole_{FoundationPorts::LoadedRole};  // no role is loaded

    // Counts on from the first club's id, so the five enum values must be consecutive. Slot n of a
    // template is club n - 1 here.
    static ConfTeamEnum EastClub(int i) { return static_cast<ConfTeamEnum>(EnumValue(ConfTeamEnum::A_BUF) + i); }
    static ConfTeamEnum WestClub(int i) { return static_cast<ConfTeamEnum>(EnumValue(ConfTeamEnum::A_ABQ) + i); }
    static TeamUtil::TeamVsList East5(std::vector<std::string> entries) {
        return TeamUtil::GenerateDivisionMatchups(ConfMatchEnum::MiPB, East, Template(std::move(entries)));
    }
};

TEST_F(TeamUtilTest, OutOfRegionSlotsTakeTheOtherDivisionsFreeIndicesInEntryOrder) {
    // The away slots 1, 3 and 5 are in use, so the first free index is 2 and the last pairing gets
    // the second West club, WestClub(1).
    auto single = East5({"1:2", "3:4", "5:101"});
    EXPECT_EQ(Pairs(single), (std::vector<std::pair<ConfTeamEnum, ConfTeamEnum>>{
                                 {EastClub(0), EastClub(1)}, {EastClub(2), EastClub(3)}, {EastClub(4), WestClub(1)}}));
    EXPECT_TRUE(single[2].OutOfRegion());
    EXPECT_FALSE(single[0].OutOfRegion());

    // Free indices of this round: 2, 5, 6, ...; the 102 slot comes first, so it takes index 2.
    auto two = East5({"1:2", "3:102", "4:101"});
    EXPECT_EQ(two[1].HomeTeam, WestClub(1));
    // The second such entry takes the next free index, 5, which is WestClub(4). The digits after
    // the 1 in 101 and 102 do not choose the club; the order of the entries does.
    EXPECT_EQ(two[2].HomeTeam, WestClub(4));
    EXPECT_EQ(TeamUtil::GetFreeOutOfRegionTeams({1, 3, 4}), (std::vector<int>{2, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
}

TEST_F(TeamUtilTest, BadEntriesAreLoggedOrThrowNamingTheSlot) {
    // "7" and "3:4:5" do not split into two parts, so each is logged and left out while the rest
    // is kept. "2:1" repeats the clubs of "1:2" and still counts, as repeats are not filtered.
    auto pairs = East5({"1:2", "7", "3:4:5", "2:1"});
    EXPECT_EQ(pairs.size(), 2u);
    EXPECT_EQ(Testing::ErrorLines(), 2);
    // An entry of the right shape but with an unusable slot throws instead of being skipped:
    // invalid_argument for text, out_of_range for a number beyond the division.
    EXPECT_THROW(East5({"1:x"}), std::invalid_argument);
    try {
        East5({"1:9"});
        // Without this the test would pass if nothing were thrown.
        FAIL() << "slot 9 of a five-club division";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("slot 9"), std::string::npos) << e.what();
    }
}

TEST_F(TeamUtilTest, NextDivisionWrapsAndFallsBackToTheFirst) {
    EXPECT_EQ(TeamUtil::GetNextDiffDivisionId(ConfMatchEnum::MiPB, East), West);
    EXPECT_EQ(TeamUtil::GetNextDiffDivisionId(ConfMatchEnum::MiPB, West), East);
    // An unknown current division is no error and gives the first one, while a league without
    // divisions gives 0.
    EXPECT_EQ(TeamUtil::GetNextDiffDivisionId(ConfMatchEnum::MiPB, 12345), East);
    EXPECT_EQ(TeamUtil::GetNextDiffDivisionId(ConfMatchEnum::CLB, East), 0);
}

TEST_F(TeamUtilTest, PairWithMeNamesTheFirstPairingOfTheClub) {
    // The club asked for belongs to West and enters only through slot 101: slots 1 and 5 are in
    // use, so index 2 is free. The last value tells that the pairing crosses divisions.
    auto pair = TeamUtil::GetTeamPairWithMe(ConfMatchEnum::MiPB, East, Template({"1:2", "5:101"}), EnumValue(WestClub(1)));
    EXPECT_EQ(pair, std::make_tuple(EastClub(4), WestClub(1), true));
    // EastClub(3) is slot 4, which the template leaves out.
    auto none = TeamUtil::GetTeamPairWithMe(ConfMatchEnum::MiPB, East, Template({"1:2"}), EnumValue(EastClub(3)));
    EXPECT_EQ(none, std::make_tuple(ConfTeamEnum::NONE, ConfTeamEnum::NONE, false));
}

std::shared_ptr<TeamData> Line(ConfTeamEnum club, int wins, int losses) {
    auto line = std::make_shared<TeamData>(EnumValue(club));
    line->gamePlayedWin = wins;
    line->gamePlayedLose = losses;
    return line;
}

TEST_F(TeamUtilTest, TopLeagueRoundOnePairsThirdWithSixthAndFourthWithFifthWhileTheTopTwoWait) {
    std::vector<ConfTeamEnum> clubs{ConfTeamEnum::NYY, ConfTeamEnum::BAL, ConfTeamEnum::LAD,
                                    ConfTeamEnum::ATL, ConfTeamEnum::AZ,  ConfTeamEnum::PHI};
    std::vector<ConfTeam> rows;
    for (ConfTeamEnum club : clubs)
        rows.push_back(Club(club, 100301, 1, ConfMatchEnum::MPB));
    // Replaces the fixture's clubs, because these six must belong to the top league.
    UseConfigRows<ConfTeam>(rows);
    // .550 (BAL, 22-18) comes before the other .550 (LAD, 11-9) in the wins order.
    auto bracket = TeamUtil::CreatePlayoffR1(
        ConfMatchEnum::MPB, {Line(ConfTeamEnum::AZ, 9, 11), Line(ConfTeamEnum::BAL, 22, 18), Line(ConfTeamEnum::LAD, 11, 9),
                             Line(ConfTeamEnum::NYY, 12, 8), Line(ConfTeamEnum::ATL, 10, 10), Line(ConfTeamEnum::PHI, 8, 12)});
    ASSERT_TRUE(bracket.r1List && bracket.r2List);
    ASSERT_EQ(bracket.r1List->size(), 2u);
    // The order is NYY .600, BAL and LAD .550, ATL .500, AZ .450 and PHI .400. Third LAD therefore
    // meets sixth PHI, and fourth ATL meets fifth AZ, with the better seed in the away place.
    const TeamVs& third = (*bracket.r1List)[0];
    const TeamVs& fourth = (*bracket.r1List)[1];
    EXPECT_EQ(std::make_tuple(third.AwayTeam, third.HomeTeam, third.AwaySeed, third.HomeSeed),
              std::make_tuple(ConfTeamEnum::LAD, ConfTeamEnum::PHI, 3, 6));
    EXPECT_EQ(std::make_tuple(fourth.AwayTeam, fourth.HomeTeam, fourth.AwaySeed, fourth.HomeSeed),
              std::make_tuple(ConfTeamEnum::ATL, ConfTeamEnum::AZ, 4, 5));
    ASSERT_EQ(bracket.r2List->size(), 2u);
    // The top two already stand in round two with seeds 1 and 2; NONE marks an opponent that is
    // still open.
    EXPECT_EQ(std::make_tuple((*bracket.r2List)[0].AwayTeam, (*bracket.r2List)[0].HomeTeam, (*bracket.r2List)[0].AwaySeed),
              std::make_tuple(ConfTeamEnum::NYY, ConfTeamEnum::NONE, 1));
    EXPECT_EQ(std::make_tuple((*bracket.r2List)[1].AwayTeam, (*bracket.r2List)[1].AwaySeed), std::make_tuple(ConfTeamEnum::BAL, 2));
}

TEST_F(TeamUtilTest, LowerLeaguesPairFirstWithFourthPerDivisionAndShortGroupsFailNamingTheDivision) {
    std::vector<std::shared_ptr<TeamData>> lines;
    // East gets better from the last club to the first and West the other way round, so West's
    // bracket starts with WestClub(3) against WestClub(0). The lines alternate between divisions
    // and must be grouped before ranking.
    for (int i = 0; i < 4; ++i) {
        lines.push_back(Line(EastClub(i), 10 - i, i));
        lines.push_back(Line(WestClub(i), i, 10 - i));
    }
    auto bracket = TeamUtil::CreatePlayoffR1(ConfMatchEnum::MiPB, lines);
    ASSERT_TRUE(bracket.r1List);
    EXPECT_FALSE(bracket.r2List);
    EXPECT_EQ(Pairs(*bracket.r1List), (std::vector<std::pair<ConfTeamEnum, ConfTeamEnum>>{{EastClub(0), EastClub(3)},
                                                                                     {EastClub(1), EastClub(2)},
                                                                                     {WestClub(3), WestClub(0)},
                                                                                     {WestClub(2), WestClub(1)}}));
    // Seeds stay at 0 in this league, unlike in the top league's bracket, and no second round is
    // prepared.
    EXPECT_EQ((*bracket.r1List)[0].AwaySeed, 0);

    // Removes WestClub(3), added last, which leaves West one club short of the four it needs.
    lines.pop_back();
    try {
        TeamUtil::CreatePlayoffR1(ConfMatchEnum::MiPB, lines);
        FAIL() << "a division of three clubs";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(std::to_string(West)), std::string::npos) << e.what();
    }
    // A competition without this kind of playoff returns two empty lists, and the short group is
    // not reported.
    auto none = TeamUtil::CreatePlayoffR1(ConfMatchEnum::CBC, lines);
    EXPECT_FALSE(none.r1List || none.r2List);
}

TEST_F(TeamUtilTest, LinesWithoutDecidedGamesSortLast) {
    // Even 0-5 ranks above 0-0, since a line without games has no rate to compare. The order is
    // clubs 2 (1.000), 3 (.500), 1 (.000) and 0, so first meets fourth and second meets third.
    std::vector<std::shared_ptr<TeamData>> lines{Line(EastClub(0), 0, 0), Line(EastClub(1), 0, 5), Line(EastClub(2), 1, 0),
                                                 Line(EastClub(3), 2, 2)};
    auto bracket = TeamUtil::CreatePlayoffR1(ConfMatchEnum::CLB, lines);
    EXPECT_EQ(Pairs(*bracket.r1List), (std::vector<std::pair<ConfTeamEnum, ConfTeamEnum>>{{EastClub(2), EastClub(0)},
                                                                                     {EastClub(3), EastClub(1)}}));
}

TEST_F(TeamUtilTest, ConversionsOfHeightsNamesAndGroups) {
    // 6 * 12 + 2 = 74 inches.
    EXPECT_EQ(TeamUtil::ConvertHeightToInches("6'2"), 74);
    // These lack the mark, have two, hold a letter, overflow when the feet are multiplied by 12,
    // or hold inches too large for an int. Each gives 0 and logs one error.
    for (const char* bad : {"62", "6'2'1", "x'2", "999999999'0", "6'99999999999"})
        EXPECT_EQ(TeamUtil::ConvertHeightToInches(bad), 0) << bad;
    EXPECT_EQ(Testing::ErrorLines(), 5);
    EXPECT_EQ(TeamUtil::Str2TeamEnum("NYY"), ConfTeamEnum::NYY);
    // Names must match in case too, and an unknown one throws instead of giving NONE.
    EXPECT_THROW(TeamUtil::Str2TeamEnum("nyy"), std::invalid_argument);
    EXPECT_EQ(TeamUtil::TeamGroup2Name(0), "-");
    EXPECT_EQ(TeamUtil::GetTeamGroupName(EnumValue(ConfTeamEnum::W_JPN)), "-");
}

}  // namespace
}  // namespace Pellagon

namespace Pellagon {
namespace {

// A division's season whose games are never played here.
class Standings : public MatchBase {
public:
    explicit Standings(int division) : MatchBase(ConfMatchEnum::MiPB, 1, division) {}
    void DoBattle(MatchSchedule&) override {}
};

class ScheduleRowsTest : public TeamUtilTest {
protected:
    // Gives each listed club a result of schedule 7 with its score; clubs not listed get no line
    // in the season.
    static std::shared_ptr<MatchBase> Season(int division, std::vector<std::pair<ConfTeamEnum, int>> scoresOf7) {
        auto season = std::make_shared<Standings>(division);
        for (auto [club, score] : scoresOf7) {
            auto line = std::make_shared<TeamData>(EnumValue(club));
            line->SetScheduleUnit(7, score, 50);
            season->UpdateTeam(line);
        }
        return season;
    }
};

TEST_F(ScheduleRowsTest, RowsArePlayedOnlyWhenBothClubsHaveAResultOfTheSchedule) {
    // East 2 played schedule 7; its out-of-region opponent West 0 has a line but no result of it.
    auto east = Season(East, {{EastClub(0), 3}, {EastClub(1), 5}, {EastClub(2), 4}});
    auto west = Season(West, {});
    // Having a line without a result is a different case from having no line, and it must not be
    // taken for a played game.
    west->UpdateTeam(std::make_shared<TeamData>(EnumValue(WestClub(0))));
    Date day(2025, 5, 4);
    // The competitions are passed West first although the away clubs are from East, so they have
    // to be found by division and not by position.
    auto rows = TeamUtil::ConvertVsList2ClubScheduleItemDtoList(
        7, day, {west, east}, {TeamVs(EastClub(0), EastClub(1), 0, 0), TeamVs(EastClub(2), WestClub(0), 0, 0)});

    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(std::make_tuple(rows[0].IsNotPlay, rows[0].AwayScore, rows[0].HomeScore, rows[0].IsOutOfRegion),
              std::make_tuple(false, 3, 5, false));
    // EastClub(2) scored 4, but with no result for its opponent the row shows 0-0 and counts as
    // not played.
    EXPECT_EQ(std::make_tuple(rows[1].IsNotPlay, rows[1].AwayScore, rows[1].HomeScore, rows[1].IsOutOfRegion),
              std::make_tuple(true, 0, 0, true));
    for (const auto& row : rows) {
        EXPECT_EQ(row.ScheduleId, 7);
        EXPECT_EQ(row.Date, day);
        EXPECT_EQ(EnumValue(row.Division), East) << "the away club's division";
    }
    EXPECT_EQ(rows[1].HomeTeamCode, WestClub(0));
}

TEST_F(ScheduleRowsTest, ADivisionWithoutOrWithTwoCompetitionsThrowsNamingIt) {
    auto east = Season(East, {});
    TeamUtil::TeamVsList outOfRegion{TeamVs(EastClub(0), WestClub(0), 0, 0)};
    try {
        // Only East's competition is passed, so the home club's division cannot be found, and the
        // message must carry its id.
        TeamUtil::ConvertVsList2ClubScheduleItemDtoList(7, Date(), {east}, outOfRegion);
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find(std::to_string(West)), std::string::npos) << e.what();
    }
    // Two competitions for one division throw even with no pairings to convert, so the check does
    // not depend on any row needing them.
    EXPECT_THROW(TeamUtil::ConvertVsList2ClubScheduleItemDtoList(7, Date(), {east, Season(East, {})}, {}),
                 std::invalid_argument);
}

}  // namespace
}  // namespace Pellagon
