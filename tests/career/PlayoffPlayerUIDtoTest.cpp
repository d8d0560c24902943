// The playoff-team screen's rows: the clubs of the first round of the role's league, with their
// season records, by division and seed.
#include <gtest/gtest.h>

#include "career/GameLogic.h"
#include "career/GameManager.h"
#include "career/PlayoffPlayerUIDto.h"
#include "state/MatchBase.h"
#include "state/rules/RulesFixture.h"

namespace Pellagon {
namespace {

using Testing::Club;
using Testing::Division;
using Testing::UseConfigRows;

// AL is the lower id, so ordering by division id puts it first even though SetUp lists NL first
// throughout.
constexpr int AL = 100301, NL = 100302;

// Only carries a division's table of team records; the rows come from UpdateTeam, not from games.
class Standings : public MatchBase {
public:
    explicit Standings(int division) : MatchBase(ConfMatchEnum::MPB, 1, division) {}
    void DoBattle(MatchSchedule&) override {}
};

// Relies on consecutive enum values: i runs from 0 to 5, and the cast does not check that a club
// exists there.
ConfTeamEnum AlClub(int i) { return static_cast<ConfTeamEnum>(EnumValue(ConfTeamEnum::A_ABQ) + i); }
ConfTeamEnum NlClub(int i) { return static_cast<ConfTeamEnum>(EnumValue(ConfTeamEnum::A_BUF) + i); }

// Two top-league divisions of six clubs; club i of each has 20 - i wins, so it is seeded i + 1.
class PlayoffPlayerUIDtoTest : public Testing::RoleRulesTest {
protected:
    // The game manager is destroyed here and in TearDown, so what it holds passes neither into a
    // test nor out of it.
    void SetUp() override {
        RoleRulesTest::SetUp();
        GameLogic::GameManager::Destroy();
        UseConfigRows<ConfDivision>({Division(NL, ConfMatchEnum::MPB), Division(AL, ConfMatchEnum::MPB)});
        std::vector<ConfTeam> clubs;
        auto nl = std::make_shared<Standings>(NL);
        auto al = std::make_shared<Standings>(AL);
        for (int i = 0; i < 6; ++i) {
            clubs.push_back(Club(AlClub(i), AL, 1, ConfMatchEnum::MPB));
            clubs.push_back(Club(NlClub(i), NL, 1, ConfMatchEnum::MPB));
            nl->UpdateTeam(Line(NlClub(i), 20 - i));
            al->UpdateTeam(Line(AlClub(i), 20 - i));
        }
        UseConfigRows<ConfTeam>(clubs);
        role_->matchData().seasons[ConfMatchEnum::MPB] = {nl, al};  // NL first: the rows still start with AL
        // The role's club is third in AL, which makes row 2 of the list the user's row.
        summary_->clubId = EnumValue(AlClub(2));
    }
    void TearDown() override {
        GameLogic::GameManager::Destroy();
        RoleRulesTest::TearDown();
    }

    // A season of 30 games: 20 wins go with 10 losses, 15 with 15.
    static std::shared_ptr<TeamData> Line(ConfTeamEnum club, int wins) {
        auto line = std::make_shared<TeamData>(EnumValue(club));
        line->gamePlayedWin = wins;
        line->gamePlayedLose = 30 - wins;
        line->gamePlayed = 30;
        return line;
    }
};

TEST_F(PlayoffPlayerUIDtoTest, TopLeagueRowsListBothHalvesByDivisionIdThenSeedWithTheAccountsRecords) {
    // Two wins and one loss go into the account's record, while the standings give the same club
    // 18 wins and 12 losses. The row must show 2 and 1, so the two sources cannot be confused.
    Manager().GameData->UpdateTeamWinData(ConfMatchEnum::MPB, 2030, AlClub(2), true);
    Manager().GameData->UpdateTeamWinData(ConfMatchEnum::MPB, 2030, AlClub(2), false);
    Manager().GameData->UpdateTeamWinData(ConfMatchEnum::MPB, 2030, AlClub(2), true);

    DTOs::PlayoffPlayerUIDto dto;
    dto.SetData();
    EXPECT_EQ(dto.LeagueLevel, ConfMatchEnum::MPB);
    EXPECT_EQ(dto.Year, 2030);
    ASSERT_EQ(dto.ConfDivisionList().size(), 2u);
    EXPECT_EQ(dto.ConfDivisionList()[0]->Id, AL);

    // Seeds come from the standings: 20 wins make seed 1 and 15 make seed 6, in both divisions.
    // Twelve rows are expected, six of AL before six of NL.
    std::vector<std::pair<ConfTeamEnum, int>> rows;
    for (const auto& row : dto.ItemDataList())
        rows.emplace_back(row.ConfTeamEnum, row.Seed);
    std::vector<std::pair<ConfTeamEnum, int>> expected;
    for (int i = 0; i < 6; ++i)
        expected.emplace_back(AlClub(i), i + 1);
    for (int i = 0; i < 6; ++i)
        expected.emplace_back(NlClub(i), i + 1);
    EXPECT_EQ(rows, expected) << "the waiting sides without a team give no row";

    const auto& third = dto.ItemDataList()[2];
    EXPECT_EQ(std::make_tuple(third.WinCount, third.LoseCount, third.IsUser()), std::make_tuple(2, 1, true));
    const auto& first = dto.ItemDataList()[0];
    EXPECT_EQ(std::make_tuple(first.WinCount, first.LoseCount, first.IsUser()), std::make_tuple(0, 0, false))
        << "a club without a record shows none";
}

TEST_F(PlayoffPlayerUIDtoTest, ASideWithoutATeamGivesNoRowAndTheOthersFollowThePairingsAwayFirst) {
    DTOs::PlayoffPlayerUIDto dto;
    dto.LeagueLevel = ConfMatchEnum::MiPB;
    // Six sides, two of them NONE, leave four rows. The order is that of the pairings and not of
    // division or seed, as NlClub(1) comes before the AL clubs.
    auto rows = dto.TeamVsListToDataList({TeamVs(NlClub(1), ConfTeamEnum::NONE, 0, 0), TeamVs(ConfTeamEnum::NONE, AlClub(3), 0, 4),
                                          TeamVs(AlClub(0), NlClub(0), 0, 0)});
    std::vector<ConfTeamEnum> teams;
    for (const auto& row : rows)
        teams.push_back(row.ConfTeamEnum);
    EXPECT_EQ(teams, (std::vector<ConfTeamEnum>{NlClub(1), AlClub(3), AlClub(0), NlClub(0)}));
    // The 4 was given for the second side of its pairing, so the seed has to follow the team even
    // when the first side is empty.
    EXPECT_EQ(rows[1].Seed, 4);
}

}  // namespace
}  // namespace Pellagon
