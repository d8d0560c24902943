/*
 * Exercises season targets, coach changes, league ranks and the prestige lookup for a role that
 * plays for NYY in MPB. The tests replace config rows, write standings or contract values into the
 * account and the role, call Clubs(), and read the outcome from the club record, the contract, the
 * log or the saves. The manager is a singleton, so the fixture destroys it before and after each
 * test. Standings and recorded saves outlast a call, so loops reset them between cases.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <string>
#include <vector>

#include "career/CareerFixture.h"
#include "career/ClubManager.h"
#include "foundation/config/records/ConfClubTarget.h"
#include "foundation/config/records/ConfTeamCoach.h"
#include "platform/EngineLog.h"
#include "state/SaveFiles.h"

namespace Pellagon {
namespace {

using Testing::UseConfigRows;

constexpr int Nyy = EnumValue(ConfTeamEnum::NYY);
constexpr int Mpb = EnumValue(ConfMatchEnum::MPB);

// A rank range includes both its ends, and wins of 0 mean that the target has no win goal. The
// default stage 1 is the one looked up for MatchStage::REGULAR.
ConfClubTarget Target(int id, int difficulty, std::optional<RangeInt> rank, int wins = 0, int stage = 1) {
    ConfClubTarget row;
    row.Id = id, row.Difficulty = difficulty, row.Rank = rank, row.WinCount = wins;
    row.MatchId = Mpb, row.MatchStage = stage;
    return row;
}

ConfTeamCoach Coach(int id, const char* teamCode) {
    ConfTeamCoach row;
    row.Id = id, row.TeamCode = teamCode;
    return row;
}

std::string Logged() {
    std::string logged;
    for (const auto& line : Platform::EngineLog::RecentLines())
        logged += line;
    return logged;
}

// The role at NYY in MPB with a record of the club and a running contract of 1000 a week; NYY's
// own coach is row 1.
class ClubManagerTest : public Testing::CareerTest {
protected:
    void SetUp() override {
        CareerTest::SetUp();
        GameLogic::ClubManager::Destroy();
        summary_->matchId = ConfMatchEnum::MPB;
        // Entering the club comes first, as Record() dereferences the role's NYY entry.
        role_->EnterClub(Nyy);
        role_->CurrentContract->State = Data::ContractState::RUNNING;
        role_->CurrentContract->weeklySalary = 1000;
        UseConfigRows<ConfTeamCoach>({Coach(1, "NYY"), Coach(2, "BOS")});
    }
    void TearDown() override {
        GameLogic::ClubManager::Destroy();
        CareerTest::TearDown();
    }

    static IClubManager& Clubs() { return GameLogic::ClubMgr(); }
    Data::ClubData& Record() const { return *role_->GetClubData(Nyy); }
    void Standing(int rank, int wins = 0) const { Account().UpdateClubRank(ConfMatchEnum::MPB, Nyy, rank, wins, 0); }
    bool CareerSaved() const { return Saved(Data::SaveFiles::Career(7)); }
};

// Rank 6 lies in A and B; the harder is B, so the next step is C, id 30. Rank 1 already meets C
// and nothing is harder, so C is given again; rank 9 meets only A and gives B. A rank in no range,
// or no standing at all, gives the easiest, A.
TEST_F(ClubManagerTest, TheNewTargetIsOneStepHarderThanTheHardestTheRankAlreadyMeets) {
    // Listed out of difficulty order: A (easiest) 5..10, B 3..8, C (hardest) 1..2.
    UseConfigRows<ConfClubTarget>(
        {Target(30, 3, RangeInt(1, 2)), Target(10, 1, RangeInt(5, 10)), Target(20, 2, RangeInt(3, 8))});
    struct Case {
        const char* name;
        std::optional<int> rank;
        int target;
    };
    for (const Case& c : {Case{"inside A and B", 6, 30}, Case{"inside C only", 1, 30}, Case{"inside A only", 9, 20},
                          Case{"inside none", 20, 10}, Case{"no standings row", std::nullopt, 10}}) {
        Account().clubRankDict = {};
        if (c.rank)
            Standing(*c.rank);
        // The old target is marked complete first, so the check of TargetCompleted shows that a
        // new target clears the flag.
        Record().CompleteTarget();
        ClearSaves();
        Clubs().NewSeasonTarget(Nyy, Mpb, MatchStage::REGULAR);
        EXPECT_EQ(Record().TargetId, c.target) << c.name;
        EXPECT_FALSE(Record().TargetCompleted) << c.name;
        EXPECT_TRUE(CareerSaved()) << c.name;
    }
}

TEST_F(ClubManagerTest, NoTargetOfTheLeagueAndStageOrNoRecordOfTheClubIsAnErrorThatStoresNothing) {
    UseConfigRows<ConfClubTarget>({Target(10, 1, RangeInt(1, 10), 0, 2)});
    Clubs().NewSeasonTarget(Nyy, Mpb, MatchStage::REGULAR);
    EXPECT_NE(Logged().find("ConfClubTarget has no row of league 1003 and stage 1"), std::string::npos) << Logged();
    // The role never entered BOS, so this call fails for want of a club record, and the nullptr
    // check below shows that it did not create one.
    Clubs().NewSeasonTarget(EnumValue(ConfTeamEnum::BOS), Mpb, MatchStage::PLAYOFF);
    EXPECT_NE(Logged().find(fmt::format("no record of club {}", EnumValue(ConfTeamEnum::BOS))), std::string::npos);
    EXPECT_EQ(Record().TargetId, 0);
    EXPECT_EQ(role_->GetClubData(EnumValue(ConfTeamEnum::BOS)), nullptr);
    EXPECT_FALSE(CareerSaved());
}

// Target 1 is met at rank 5 by exactly 90 wins but not by 89, and at rank 1 with only 10 wins.
// Target 2 has no win goal, so 200 wins do not help at rank 4. Target 3 has the same range but
// belongs to stage 3, and the regular season's end leaves it unmet even at rank 1.
TEST_F(ClubManagerTest, ATargetIsMetByItsWinsWhenItHasAWinGoalOrByItsRankRange) {
    UseConfigRows<ConfClubTarget>(
        {Target(1, 1, RangeInt(1, 1), 90), Target(2, 1, RangeInt(1, 3), 0, 2), Target(3, 1, RangeInt(1, 3), 0, 3)});
    struct Case {
        int target, rank, wins;
        bool met;
    };
    for (const Case& c : {Case{1, 5, 90, true}, Case{1, 5, 89, false}, Case{1, 1, 10, true}, Case{2, 3, 200, true},
                          Case{2, 4, 200, false}, Case{3, 1, 0, false}}) {
        Record().NewTarget(c.target);
        Standing(c.rank, c.wins);
        ClearSaves();
        Clubs().CheckCompleteRegularEnd();
        EXPECT_EQ(Record().TargetCompleted, c.met) << c.target << " rank " << c.rank << " wins " << c.wins;
        EXPECT_EQ(CareerSaved(), c.met) << c.target;
    }
    // The playoff end judges by the same rule.
    Record().NewTarget(2);
    Standing(2);
    Clubs().CheckCompletePlayoffEnd();
    EXPECT_TRUE(Record().TargetCompleted);
}

TEST_F(ClubManagerTest, AMetTargetIsNotJudgedAgainAndAMissingRowOrStandingIsNamed) {
    UseConfigRows<ConfClubTarget>({Target(1, 1, RangeInt(1, 3))});
    Record().NewTarget(1);
    Record().CompleteTarget();
    Standing(1);
    // Cleared after the setup, so a save seen below could only come from judging the completed
    // target again.
    ClearSaves();
    Clubs().CheckCompleteRegularEnd();
    EXPECT_FALSE(CareerSaved());

    Record().NewTarget(77);
    Clubs().CheckCompleteRegularEnd();
    EXPECT_NE(Logged().find("ConfClubTarget has no row of id 77"), std::string::npos) << Logged();
    EXPECT_FALSE(Record().TargetCompleted);

    Account().clubRankDict = {};
    Record().NewTarget(1);
    Clubs().CheckCompleteRegularEnd();
    EXPECT_NE(Logged().find(fmt::format("have no row of club {}", Nyy)), std::string::npos) << Logged();
    EXPECT_FALSE(Record().TargetCompleted);
}

// A tenth on top of 5 gives 5.5 and becomes 6, while 15 gives 16.5 and becomes 16: a half goes to
// the even neighbour.
TEST_F(ClubManagerTest, ACoachChangeRaisesTheSalaryByATenthRoundingHalvesToEven) {
    for (auto [before, after] : {std::pair{1000, 1100}, {5, 6}, {15, 16}}) {
        // A coachId of 0 stands for the club's own coach, row 1, so resetting it makes each round
        // move from coach 1 to coach 2.
        role_->coachId = 0;
        role_->CurrentContract->weeklySalary = before;
        ClearSaves();
        int oldCoach = -1, newCoach = -1;
        ASSERT_TRUE(Clubs().ChangeCoach(oldCoach, newCoach)) << before;
        EXPECT_EQ(std::tuple(oldCoach, newCoach, role_->coachId), std::tuple(1, 2, 2)) << before;
        EXPECT_EQ(role_->CurrentContract->weeklySalary, after) << before;
        EXPECT_TRUE(CareerSaved());
    }
}

TEST_F(ClubManagerTest, NoOtherCoachOrNoRunningContractLeavesEverythingAsItWas) {
    UseConfigRows<ConfTeamCoach>({Coach(1, "NYY")});
    int oldCoach = -1, newCoach = -1;
    EXPECT_FALSE(Clubs().ChangeCoach(oldCoach, newCoach));
    // The -1 values are overwritten with 0 even though the change is refused.
    EXPECT_EQ(std::tuple(oldCoach, newCoach, role_->coachId), std::tuple(0, 0, 0));

    UseConfigRows<ConfTeamCoach>({Coach(1, "NYY"), Coach(2, "BOS")});
    role_->CurrentContract->State = Data::ContractState::COMPLETED;
    EXPECT_FALSE(Clubs().ChangeCoach(oldCoach, newCoach));
    EXPECT_NE(Logged().find("no running contract"), std::string::npos) << Logged();
    EXPECT_EQ(std::tuple(role_->coachId, role_->CurrentContract->weeklySalary), std::tuple(0, 1000));
    EXPECT_FALSE(CareerSaved());
}

TEST_F(ClubManagerTest, TheLeagueRanksAreACopyOfTheCurrentLeaguesStandings) {
    EXPECT_TRUE(Clubs().GetLeagueRankList().empty());
    EXPECT_NE(Logged().find("league 1003 has no standings"), std::string::npos) << Logged();
    Standing(4, 50);
    // The list is returned by value, so changing its first entry to 1 must leave the stored rank
    // at 4.
    std::vector<Data::ClubRankData> ranks = Clubs().GetLeagueRankList();
    ranks.front().Rank = 1;
    EXPECT_EQ(Account().GetClubRank(ConfMatchEnum::MPB, Nyy)->Rank, 4);
    Clubs().UpdateMyRegularLeagueRank(3);
    EXPECT_EQ(Clubs().GetMyRegularLeagueRank(), 3);
}

TEST_F(ClubManagerTest, ThePrestigeRatioIsTheConfiguredClubsAndAClubWithoutARowIsAnError) {
    EXPECT_FLOAT_EQ(Clubs().GetClubPrestigeRatio(Nyy), 1.0f);
    // A missing club row throws, whereas the missing target rows above are only logged.
    EXPECT_THROW(Clubs().GetClubPrestigeRatio(EnumValue(ConfTeamEnum::BOS)), std::runtime_error);
}

}  // namespace
}  // namespace Pellagon
