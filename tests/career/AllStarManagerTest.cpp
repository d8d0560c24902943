/*
 * Checks the All-Star rosters, the role's call-up, the game's score and MVP, and the home run
 * derby with its screen. MakeAllStarMemberList draws both rosters and stores them on the role as
 * candidates; MatchAllStar then reads those back, or has them drawn first when none are stored.
 * MakeHomeRun is separate and returns three rounds of pairings whose players are shared objects,
 * so a player's counts grow from round to round. Since the draws are random, the tests check
 * bounds on each run and shares over many runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "career/AllStarManager.h"
#include "career/CareerFixture.h"
#include "career/HomeRunUIDto.h"
#include "foundation/config/GameConst.h"
#include "foundation/config/enums/AwardTypeEnum.h"
#include "foundation/config/enums/ConfDivisionEnum.h"
#include "foundation/config/records/ConfAwardNpc.h"
#include "foundation/config/records/ConfPlayer.h"
#include "foundation/core/DevData.h"
#include "platform/EngineLog.h"
#include "state/SaveFiles.h"

namespace Pellagon {
namespace {

using Testing::UseConfigRows;

// The order matters twice: index j sets the fielders' ids in SetUp, and it is also the order in
// which a roster lists its fielders after the pitchers.
constexpr const char* FieldingCodes[] = {"1B", "2B", "3B", "SS", "LF", "CF", "RF", "C"};

// Records the contract goals stepped.
class GoalRecorder : public Testing::FakeContractManager {
public:
    // Holds each goal with its step in call order, so a test can check that a goal was stepped
    // exactly once and by how much.
    std::vector<std::pair<ConfPersonalGoalTypeEnum, int>> steps;
    void UpdateGoalProgress(ConfPersonalGoalTypeEnum goal, int n) override { steps.emplace_back(goal, n); }
};

// MPB clubs NYY and BOS in AL, LAD and SF in NL, TEX of no MPB division. All-Star players: eight
// pitchers per division (AL 101.., NL 201..) and one of TEX (901); two fielders per position and
// division (AL 300 + 2 × position index and the next id, NL 400 + ...); a designated hitter each
// (AL 350, NL 450). The role (7, NYY) is in MPB, aged 30, since 2026.
class AllStarManagerTest : public Testing::CareerTest {
protected:
    void SetUp() override {
        CareerTest::SetUp();
        GameLogic::Substitute<IContractManager>(goals_);
        using Testing::Club;
        // TEX is in league CLB and not MPB, so pitcher 901, and later the role when moved there,
        // belongs on neither roster.
        UseConfigRows<ConfTeam>({Club(ConfTeamEnum::NYY, AL, 1, ConfMatchEnum::MPB),
                                 Club(ConfTeamEnum::BOS, AL, 1, ConfMatchEnum::MPB),
                                 Club(ConfTeamEnum::LAD, NL, 1, ConfMatchEnum::MPB),
                                 Club(ConfTeamEnum::SF, NL, 1, ConfMatchEnum::MPB),
                                 Club(ConfTeamEnum::TEX, 1, 1, ConfMatchEnum::CLB)});
        const char* pitcherCodes[] = {"SP", "RP", "P"};
        // Clubs alternate and position codes repeat every three ids. For i = 3 the AL pitcher is
        // 104, of BOS with code SP, and the NL one is 204, of SF.
        for (int i = 0; i < 8; ++i) {
            Player(101 + i, i % 2 ? "BOS" : "NYY", pitcherCodes[i % 3]);
            Player(201 + i, i % 2 ? "SF" : "LAD", pitcherCodes[i % 3]);
        }
        Player(901, "TEX", "SP");
        // Each position takes two neighbouring ids per division. For j = 3 (SS) these are 306 and
        // 307 in AL, 406 and 407 in NL.
        for (int j = 0; j < 8; ++j) {
            Player(300 + 2 * j, "NYY", FieldingCodes[j]);
            Player(301 + 2 * j, "BOS", FieldingCodes[j]);
            Player(400 + 2 * j, "LAD", FieldingCodes[j]);
            Player(401 + 2 * j, "SF", FieldingCodes[j]);
        }
        Player(350, "NYY", "DH");
        Player(450, "LAD", "DH");
        UsePlayers();
        summary_->age = 30;
        summary_->name = "Kai";
        summary_->duty = EnumValue(PlayerDuty::BATTER);
        // The season in these tests is 2030 and the entry year counts, so 2026 makes this the
        // role's fifth year.
        role_->_enterLeagueYearDict.Set(ConfMatchEnum::MPB, 2026);
        // Drops whatever the set-up itself recorded, so that the tests count only calls made by
        // the manager.
        achievements_->calls.clear();
    }
    // The developer switch is a static and the manager a single instance, so both outlast a test.
    // A switch left on would call the role up in the tests that follow.
    void TearDown() override {
        DevData::isAllStarIn = false;
        AllStarManager::Destroy();
        CareerTest::TearDown();
    }

    void Player(int id, const char* team, const char* pos) {
        ConfPlayer row;
        row.Id = id;
        row.TeamCode = team;
        row.Pos = pos;
        row.Name = "p" + std::to_string(id);
        players_.push_back(row);
    }
    // Gives each player in players_ an ALLSTAR award row, which is what makes it an All-Star, with
    // award ids from 1. A test that edits players_ must call this again, or the config keeps the
    // former rows.
    void UsePlayers() {
        std::vector<ConfAwardNpc> awards;
        for (const ConfPlayer& player : players_) {
            ConfAwardNpc row;
            row.Id = static_cast<int>(awards.size()) + 1;
            row.PlayerId = player.Id;
            row.Type = EnumValue(AwardTypeEnum::ALLSTAR);
            awards.push_back(row);
        }
        UseConfigRows<ConfPlayer>(players_);
        UseConfigRows<ConfAwardNpc>(std::move(awards));
    }
    // The role's club's record this year and the role's games played.
    void Season(int wins, int losses, int played) {
        // Both tables are emptied first, so a second call replaces the season instead of adding to
        // it. The record goes to the club the role has at that moment, so set clubId before
        // calling. Season(13, 7, 11) means 13 wins in 20 games, a share of 0.65, with 11 games
        // played by the role.
        Account().teamYearWinDataDict = {};
        Data::TeamWinData record;
        record.TeamCode = summary_->clubId;
        record.Wins = wins;
        record.Losses = losses;
        Account().teamYearWinDataDict[EnumValue(ConfMatchEnum::MPB)][2030].push_back(record);
        summary_->_seasonStatData = {};
        summary_->_seasonStatData[2030].AddData(ConfRoleStatEnum::G_GAMEPLAY, played);
    }
    static AllStarManager& AllStar() { return AllStarManager::Instance(); }
    // Relies on the fixture's numbering: pitchers are below 300, fielders start at 300, and 901 is
    // the one exception. The role's id 7 does not count as a pitcher.
    static bool IsPitcher(int id) { return (id > 100 && id < 300) || id == 901; }
    // Joins the recent lines into one text, so one find searches all of them and a failing check
    // can print the whole log.
    static std::string Logged() {
        std::string logged;
        for (const auto& line : Platform::EngineLog::RecentLines())
            logged += line + "\n";
        return logged;
    }

    static constexpr int AL = EnumValue(ConfDivisionEnum::AL);
    static constexpr int NL = EnumValue(ConfDivisionEnum::NL);
    std::vector<ConfPlayer> players_;
    // Created with the fixture, so it exists when SetUp passes it to GameLogic, and the test keeps
    // its own hold on it to read the steps.
    std::shared_ptr<GoalRecorder> goals_ = std::make_shared<GoalRecorder>();
};

TEST_F(AllStarManagerTest, EachRosterHoldsSixPitchersThenTheFirstFielderOfEachPositionOfItsDivision) {
    std::set<int> fieldersSeen;
    // No Season is set, so the role has no club record and cannot be called up; the random part
    // left is which players are picked, hence the repeated runs.
    for (int run = 0; run < 20; ++run) {
        std::vector<int> al, nl;
        EXPECT_TRUE(AllStar().MakeAllStarMemberList(al, nl));
        for (auto [list, first] : {std::pair{&al, 100}, std::pair{&nl, 200}}) {
            // Fourteen is six pitchers plus one fielder for each of the eight positions. The
            // designated hitters 350 and 450 get no place.
            ASSERT_EQ(list->size(), 14u);
            for (int i = 0; i < 6; ++i)
                EXPECT_TRUE((*list)[i] > first && (*list)[i] <= first + 8) << (*list)[i];
            for (int j = 0; j < 8; ++j) {
                // Gives the lower of the two ids allowed in this place. For NL and j = 2 (3B) it
                // is 200 + 200 + 4 = 404, so 404 or 405 may stand there.
                const int fielder = (*list)[6 + j], base = first + 200 + 2 * j;
                EXPECT_TRUE(fielder == base || fielder == base + 1) << FieldingCodes[j] << " got " << fielder;
                fieldersSeen.insert(fielder);
            }
        }
        // The stored candidates are one flat list, AL before NL, with no mark of the side.
        std::vector<int> both = al;
        both.insert(both.end(), nl.begin(), nl.end());
        EXPECT_EQ(role_->GetAllStarCandidates(), both);
    }
    // Two rosters of eight positions show exactly 16 different fielders if the same one is picked
    // every time. A seventeenth id proves that the second choice gets picked too.
    EXPECT_GT(fieldersSeen.size(), 16u) << "the players are not shuffled";
    EXPECT_TRUE(Saved(Data::SaveFiles::Career(7)));
    EXPECT_TRUE(achievements_->calls.empty()) << "the role was not called up";
}

TEST_F(AllStarManagerTest, RostersWithoutConfiguredPitchersAreLoggedAndKeepTheirFielders) {
    std::erase_if(players_, [](const ConfPlayer& p) { return IsPitcher(p.Id); });
    UsePlayers();
    std::vector<int> al, nl;
    AllStar().MakeAllStarMemberList(al, nl);
    // The six empty pitcher places are not filled with extra fielders, so only the eight fielders
    // remain.
    EXPECT_EQ(al.size(), 8u);
    EXPECT_EQ(nl.size(), 8u);
    EXPECT_NE(Logged().find("the AL roster has 0 configured All-Star pitchers"), std::string::npos) << Logged();
    EXPECT_NE(Logged().find("the NL roster has 0 configured All-Star pitchers"), std::string::npos);
}

TEST_F(AllStarManagerTest, TheRoleIsCalledUpOnlyWhenEveryTestPassesInTurn) {
    // A row that leaves out the last fields gets a chance of 0, meaning the role must never be
    // called up.
    struct Case {
        const char* name;
        int wins, losses, played, entered, age;
        bool dev = false;
        ConfMatchEnum league = ConfMatchEnum::MPB;
        double chance = 0;  // expected share of call-ups
    };
    // Most rows break one condition and leave the others passing. A record of 12 and 8 is a share
    // of 0.6 and 10 and 10 still passes at exactly half, but 10 games played out of 20 is not
    // enough. The chance grows with the years in MPB, from 0 in the third to 0.40 in the fifth and
    // 1.0 in the eleventh, and age cuts it: 0.40 × 0.7 = 0.28 at 36 and 0 at 39. The developer
    // switch overrides record, games and years, but not the league.
    const Case cases[] = {
        {"fifth year", 12, 8, 11, 2026, 30, false, ConfMatchEnum::MPB, 0.40},
        {"fifth year aged 36", 12, 8, 11, 2026, 36, false, ConfMatchEnum::MPB, 0.28},
        {"fifth year aged 39", 12, 8, 11, 2026, 39},
        {"third year", 12, 8, 11, 2028, 30},
        {"losing club", 9, 11, 11, 2020, 30},
        {"half the games", 12, 8, 10, 2020, 30},
        {"no record", 0, 0, 11, 2020, 30},
        {"eleventh year", 10, 10, 11, 2020, 30, false, ConfMatchEnum::MPB, 1.0},
        {"developer switch", 0, 0, 0, 2030, 30, true, ConfMatchEnum::MPB, 1.0},
        {"outside MPB", 12, 8, 11, 2020, 30, true, ConfMatchEnum::MiPB},
    };
    GameConst::DATA_SAVE_IGNORE = true;
    // With 1000 runs the share for a chance of 0.40 has a standard deviation of about 0.015, so
    // the tolerance of 0.06 is nearly four of them. Fewer runs would need a wider tolerance.
    const int runs = 1000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Season(c.wins, c.losses, c.played);
        role_->_enterLeagueYearDict.Set(ConfMatchEnum::MPB, c.entered);
        summary_->age = c.age;
        summary_->leagueLevel = c.league;
        DevData::isAllStarIn = c.dev;
        int calledUp = 0;
        for (int run = 0; run < runs; ++run) {
            std::vector<int> al, nl;
            AllStar().MakeAllStarMemberList(al, nl);
            // Looking at AL alone is enough, because the role plays for NYY in these cases. The
            // comparison adds at most 1 per run.
            calledUp += std::count(al.begin(), al.end(), 7) > 0;
        }
        EXPECT_NEAR(static_cast<double>(calledUp) / runs, c.chance, 0.06) << calledUp << " of " << runs;
    }
}

TEST_F(AllStarManagerTest, ACalledUpRoleTakesOneOfItsDivisionsSixPitcherPlacesAndItsRewards) {
    // Makes the call-up certain, so the test needs neither a season nor repeated runs.
    DevData::isAllStarIn = true;
    summary_->clubId = EnumValue(ConfTeamEnum::LAD);
    std::vector<int> al, nl;
    AllStar().MakeAllStarMemberList(al, nl);
    ASSERT_EQ(nl.size(), 14u);
    // The role takes the first pitcher place although its duty is batter, and only five pitchers
    // follow, so the roster stays at 14.
    EXPECT_EQ(nl[0], 7);
    EXPECT_TRUE(std::all_of(nl.begin() + 1, nl.begin() + 6, [](int id) { return id > 200 && id <= 208; }));
    EXPECT_EQ(std::count(al.begin(), al.end(), 7), 0);
    EXPECT_EQ(role_->_allStarYears, std::vector<int>{2030});
    ASSERT_EQ(achievements_->calls.size(), 1u);
    EXPECT_EQ(achievements_->calls[0].trigger, EnumValue(ConfAchvTriggerEnum::ALLSTAR_TIMES));
    EXPECT_EQ(achievements_->calls[0].delta, 1);
    EXPECT_TRUE(achievements_->calls[0].saveMax);
    EXPECT_EQ(goals_->steps, (std::vector{std::pair{ConfPersonalGoalTypeEnum::G_ALLSTAR, 1}}));

    summary_->clubId = EnumValue(ConfTeamEnum::TEX);  // no MPB division: in, but on neither list
    // The lists still hold the first call's rosters, with the role in nl. Finding it in neither
    // list also shows that the method replaces what the caller passes in.
    AllStar().MakeAllStarMemberList(al, nl);
    EXPECT_EQ(std::count(al.begin(), al.end(), 7) + std::count(nl.begin(), nl.end(), 7), 0);
    // The call-up itself is what counts for the achievement, so it is reported again even though
    // the role found no list.
    EXPECT_EQ(achievements_->calls.size(), 2u);
}

TEST_F(AllStarManagerTest, TheGameIsNeverLevelAndTheWinnersSupplyTheMvpOnSixtyNineRollsOfNinetyNine) {
    std::vector<int> rosterAl, rosterNl;
    // The rosters are drawn once before the loop. Each game must then return these same lists,
    // which shows that it reads the stored candidates and does not draw new ones.
    AllStar().MakeAllStarMemberList(rosterAl, rosterNl);
    const int runs = 4000;
    int winnersMvp = 0;
    for (int run = 0; run < runs; ++run) {
        std::vector<int> al, nl;
        std::pair<int, int> score;
        // No player has id -1, so an MVP the method failed to set would be on neither list and
        // stop the test.
        int mvp = -1;
        AllStar().MatchAllStar(al, nl, score, mvp);
        ASSERT_EQ(al, rosterAl);
        ASSERT_EQ(nl, rosterNl);
        ASSERT_NE(score.first, score.second);
        for (int runsScored : {score.first, score.second}) {
            ASSERT_GE(runsScored, 1);
            ASSERT_LE(runsScored, 6);
        }
        const bool alMvp = std::count(al.begin(), al.end(), mvp) > 0;
        ASSERT_TRUE(alMvp || std::count(nl.begin(), nl.end(), mvp) > 0) << mvp;
        // Adds 1 when the MVP's side is the winner. That includes the case where both tests are
        // false: an NL player is MVP and NL won.
        winnersMvp += alMvp == (score.first > score.second);
    }
    // Over 4000 games the share has a standard deviation of about 0.007, so 0.03 leaves room for
    // chance but would still reveal a different split.
    EXPECT_NEAR(static_cast<double>(winnersMvp) / runs, 69.0 / 99.0, 0.03);
}

TEST_F(AllStarManagerTest, TheGamePlacesTheStoredCandidatesByDivisionAndDropsTheUnknown) {
    // One id for each path: 7 goes to AL through its club NYY, 201 and 101 through their rows, 901
    // has a row but its club has no MPB division, and 999 has no row at all. The order within a
    // side is kept, so 7 stays ahead of 101.
    role_->SetAllStarCandidates({7, 201, 999, 901, 101});
    std::vector<int> al, nl;
    std::pair<int, int> score;
    int mvp = 0;
    AllStar().MatchAllStar(al, nl, score, mvp);
    EXPECT_EQ(al, (std::vector<int>{7, 101}));
    EXPECT_EQ(nl, std::vector<int>{201});
    EXPECT_NE(Logged().find("candidate 999"), std::string::npos) << Logged();
}

TEST_F(AllStarManagerTest, WithoutStoredCandidatesTheGameNamesTheRostersFirst) {
    std::vector<int> al, nl;
    std::pair<int, int> score;
    int mvp = 0;
    AllStar().MatchAllStar(al, nl, score, mvp);
    EXPECT_EQ(al.size(), 14u);
    EXPECT_EQ(nl.size(), 14u);
    // The rosters made on demand are stored as well, so a later game finds the same 28 players.
    EXPECT_EQ(role_->GetAllStarCandidates().size(), 28u);
    EXPECT_TRUE(Saved(Data::SaveFiles::Career(7)));
}

TEST_F(AllStarManagerTest, AnEmptyMvpSideGivesMvpZeroAndAnErrorNamingIt) {
    int none = 0;
    // The side that supplies the MVP is drawn anew each game. AL gives 101 and the empty NL gives
    // 0, and 200 games make it practically certain that NL comes up.
    for (int run = 0; run < 200; ++run) {
        role_->SetAllStarCandidates({101});
        std::vector<int> al, nl;
        std::pair<int, int> score;
        // Starting at -1 shows that the 0 is written by the method and not just left over.
        int mvp = -1;
        AllStar().MatchAllStar(al, nl, score, mvp);
        ASSERT_TRUE(mvp == 101 || mvp == 0) << mvp;
        none += mvp == 0;
    }
    EXPECT_GT(none, 0);
    EXPECT_NE(Logged().find("the NL side is empty"), std::string::npos) << Logged();
}

TEST(HomeRunVsTest, ALevelRoundGoesToTheFirstNamedPlayerWithOneMoreForTheRoundOnly) {
    int levels = 0;
    for (int n = 0; n < 1000; ++n) {
        // New players for each draw, because the total and MaxRound build up on the player. With a
        // reused one, the total would no longer equal the count of this single round.
        auto a = std::make_shared<HomeRunPlayer>(1, 1);
        auto b = std::make_shared<HomeRunPlayer>(2, 8);
        // Constructing the pairing plays it: the counts for the round, the totals and the winner
        // are all settled here.
        HomeRunVs vs(2, a, b);
        const int countA = a->HomeRunCountDict.at(2), countB = b->HomeRunCountDict.at(2);
        ASSERT_EQ(vs.Round, 2);
        ASSERT_EQ(b->TotalHomeRuns, countB);
        ASSERT_GE(a->TotalHomeRuns, 10);
        ASSERT_LE(a->TotalHomeRuns, 29);
        ASSERT_GE(countB, 10);
        ASSERT_LE(countB, 29);
        // A's count and total differ only after a level draw. If both draw 17, A's round count
        // becomes 18 while its total stays 17, so A wins the round without a home run it did not
        // hit.
        if (countA != a->TotalHomeRuns) {
            ++levels;
            ASSERT_EQ(countA, a->TotalHomeRuns + 1) << "only a level draw raises the round count";
            ASSERT_EQ(a->TotalHomeRuns, countB);
        }
        ASSERT_NE(countA, countB);
        const auto& winner = countA > countB ? a : b;
        const auto& loser = countA > countB ? b : a;
        ASSERT_EQ(vs.GetWinner(), winner);
        // MaxRound starts at 1 and rises by one per win; it does not follow the round number.
        // These players meet in round 2 without having played before, so the winner has 2 and the
        // loser 1.
        ASSERT_EQ(winner->MaxRound, 2);
        ASSERT_EQ(loser->MaxRound, 1);
    }
    // Counts run from 10 to 29, twenty values, so about 50 of the 1000 draws should be level; the
    // bound of 20 is far enough below not to fail by chance.
    EXPECT_GT(levels, 20) << "about one draw in twenty is level";
}

TEST_F(AllStarManagerTest, TheDerbyIsAKnockoutOfEightInSeedOrder) {
    Season(13, 7, 11);  // 0.65 and 11 of 20 games: the role enters
    std::vector<std::vector<HomeRunVs>> rounds;
    AllStar().MakeHomeRun(rounds);
    ASSERT_EQ(rounds.size(), 3u);
    ASSERT_EQ(rounds[0].size(), 4u);
    ASSERT_EQ(rounds[1].size(), 2u);
    ASSERT_EQ(rounds[2].size(), 1u);
    // The order of the pairings decides who meets next. The winners of 1-8 and 4-5 play each
    // other, as do those of 2-7 and 3-6, so seeds 1 and 2 can only meet in the final.
    const std::pair<int, int> seeds[] = {{1, 8}, {4, 5}, {2, 7}, {3, 6}};
    std::set<int> entrants;
    for (int i = 0; i < 4; ++i) {
        const HomeRunVs& vs = rounds[0][i];
        EXPECT_EQ(vs.Round, 1);
        EXPECT_EQ(vs.PlayerA->Seed, seeds[i].first);
        EXPECT_EQ(vs.PlayerB->Seed, seeds[i].second);
        const auto& loser = vs.GetWinner() == vs.PlayerA ? vs.PlayerB : vs.PlayerA;
        EXPECT_EQ(loser->MaxRound, 1);
        // One entry means one round played: a beaten player gets no count for the later rounds.
        EXPECT_EQ(loser->HomeRunCountDict.size(), 1u);
        entrants.insert({vs.PlayerA->PlayerId, vs.PlayerB->PlayerId});
    }
    EXPECT_EQ(entrants.size(), 8u);
    EXPECT_TRUE(std::none_of(entrants.begin(), entrants.end(), IsPitcher));
    const HomeRunPlayer& first = *rounds[0][0].PlayerA;
    // A role that enters takes the first seed, so it opens against seed 8.
    EXPECT_EQ(first.PlayerId, 7);
    EXPECT_TRUE(first.IsUser());
    EXPECT_EQ(first.PlayerName(), "Kai");
    // Pairing i takes the winners of pairings 2i and 2i + 1, so i = 1 joins those of 2 and 3. The
    // comparison is between pointers: the same player object must move on, or its counts and
    // MaxRound would start again.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(rounds[1][i].PlayerA, rounds[0][2 * i].GetWinner());
        EXPECT_EQ(rounds[1][i].PlayerB, rounds[0][2 * i + 1].GetWinner());
        EXPECT_EQ(rounds[1][i].Round, 2);
    }
    const HomeRunVs& final = rounds[2][0];
    EXPECT_EQ(final.PlayerA, rounds[1][0].GetWinner());
    EXPECT_EQ(final.PlayerB, rounds[1][1].GetWinner());
    // Three wins on top of the starting 1 give 4, with one count per round. The beaten finalist
    // won twice and has 3.
    EXPECT_EQ(final.GetWinner()->MaxRound, 4);
    EXPECT_EQ(final.GetWinner()->HomeRunCountDict.size(), 3u);
    EXPECT_EQ((final.GetWinner() == final.PlayerA ? final.PlayerB : final.PlayerA)->MaxRound, 3);
}

TEST_F(AllStarManagerTest, OnlyABatterOfAWinningClubWhoPlayedMostGamesEntersTheDerby) {
    struct Case {
        const char* name;
        PlayerDuty duty;
        int wins, losses, played;
        bool enters;
    };
    // Each failing row misses by one condition only. 16 wins in 25 games is 0.64, just under the
    // limit, while 13 games played is still more than half; 13 and 7 is exactly 0.65 and passes.
    const Case cases[] = {
        {"qualified batter", PlayerDuty::BATTER, 13, 7, 11, true},
        {"pitcher", PlayerDuty::PITCHER, 13, 7, 11, false},
        {"club below 0.65", PlayerDuty::BATTER, 16, 9, 13, false},
        {"half the games", PlayerDuty::BATTER, 13, 7, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        summary_->duty = EnumValue(c.duty);
        Season(c.wins, c.losses, c.played);
        std::vector<std::vector<HomeRunVs>> rounds;
        AllStar().MakeHomeRun(rounds);
        // The field is still eight when the role stays out, as another player takes the place.
        ASSERT_EQ(rounds[0].size(), 4u);
        bool entered = false;
        // Round one holds all the entrants, so a role that is not found here did not enter.
        for (const HomeRunVs& vs : rounds[0])
            entered = entered || vs.PlayerA->IsUser() || vs.PlayerB->IsUser();
        EXPECT_EQ(entered, c.enters);
    }
}

TEST_F(AllStarManagerTest, AShortFieldPlaysWhatPairingsItCanAndNamesItsSize) {
    // Leaves fielders 300 to 304. Pitchers below 300 remain in the config but do not enter the
    // derby, and the role has no season to qualify with.
    std::erase_if(players_, [](const ConfPlayer& p) { return p.Id > 304; });  // five fielders left
    UsePlayers();
    std::vector<std::vector<HomeRunVs>> rounds;
    AllStar().MakeHomeRun(rounds);
    EXPECT_NE(Logged().find("the derby has 5 entrants of 8"), std::string::npos) << Logged();
    ASSERT_EQ(rounds.size(), 3u);
    ASSERT_EQ(rounds[0].size(), 1u);  // 4 against 5; seeds 1, 2 and 3 have no opponent
    EXPECT_EQ(rounds[0][0].PlayerA->Seed, 4);
    // Seeds without an opponent go on unplayed, so round two is complete: 1 against the winner of
    // 4-5, and 2 against 3.
    ASSERT_EQ(rounds[1].size(), 2u);
    EXPECT_EQ(rounds[1][0].PlayerA->Seed, 1);
    EXPECT_EQ(rounds[1][0].PlayerB, rounds[0][0].GetWinner());
    EXPECT_EQ(rounds[2].size(), 1u);

    players_.clear();
    UsePlayers();
    // rounds still holds the previous derby, so empty rounds here also prove that the method
    // replaces its contents. Three rounds come back even with nobody to play.
    AllStar().MakeHomeRun(rounds);
    ASSERT_EQ(rounds.size(), 3u);
    for (const auto& round : rounds)
        EXPECT_TRUE(round.empty()) << "no entrant, no pairing";
}

TEST_F(AllStarManagerTest, TheDerbyScreenNamesTheFinalsWinnerAndNoOneWithoutAFinal) {
    Season(13, 7, 11);
    std::vector<std::vector<HomeRunVs>> rounds;
    AllStar().MakeHomeRun(rounds);
    DTOs::HomeRunUIDto screen;
    screen.SetDataScreen1(rounds);
    EXPECT_EQ(screen.HomeRunVsListList().size(), 3u);
    EXPECT_EQ(screen.Screen1WinnerPlayerName, rounds[2][0].GetWinner()->PlayerName());
    EXPECT_FALSE(screen.Screen1WinnerPlayerName.empty());

    // Two ways to have no final: no rounds at all, and a last round without a pairing. Neither may
    // leave the earlier winner's name on the screen object, which is used again here.
    for (auto without : {std::vector<std::vector<HomeRunVs>>{}, std::vector<std::vector<HomeRunVs>>{rounds[0], {}}}) {
        // Cleared on each pass, so the message found below belongs to this call and not to the one
        // before.
        Platform::EngineLog::ClearRecent();
        screen.SetDataScreen1(without);
        EXPECT_TRUE(screen.Screen1WinnerPlayerName.empty());
        EXPECT_NE(Logged().find("names no winner"), std::string::npos) << Logged();
    }
    // Passing no data at all also empties the list that the earlier calls had filled.
    screen.SetDataScreen1(std::nullopt);
    EXPECT_TRUE(screen.HomeRunVsListList().empty());
}

}  // namespace
}  // namespace Pellagon
