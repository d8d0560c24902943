/*
 * Takes a CBC tournament of four teams through three group rounds and a final, checking the draw,
 * the table, the champion and the end of the tournament. A test joins a team, starts the
 * competition and feeds it scores through Record, whose callback returns the away runs first.
 * Rounds build on each other: the final is made from the group table once no round-3 game is left
 * drawn. UpdateAfterClutch then supplies the duel's runs for a level game.
 */
#include <gtest/gtest.h>

#include <set>

#include "NationalFixture.h"

namespace Pellagon::Testing {
namespace {

using T = ConfTeamEnum;

class CBCMatchTest : public NationalTest {
protected:
    std::shared_ptr<CBCMatch> StartAsMemberOf(T team) {
        Join(team);
        return Start<CBCMatch>(ConfMatchEnum::CBC);
    }
};

TEST_F(CBCMatchTest, TheDrawMeetsEveryPairOnceAndAMembersNextPairingIsItsThirdRound) {
    auto cbc = StartAsMemberOf(T::Z_EUROPE);
    // The inner sets ignore who is at home, so Asia at Europe and Europe at Asia count as one
    // pair. Four teams make 4 * 3 / 2 = 6 pairs, which three rounds of two games reach only
    // without a repeat.
    std::set<std::set<T>> pairs;
    for (int round = 1; round <= 3; ++round) {
        std::vector<TeamVs> day = cbc->GetBattleTeams(*ScheduleOfRound(*cbc, round));
        ASSERT_EQ(day.size(), 2u);
        std::set<T> teams{day[0].AwayTeam, day[0].HomeTeam, day[1].AwayTeam, day[1].HomeTeam};
        EXPECT_EQ(teams.size(), 4u) << "round " << round;
        for (const TeamVs& vs : day)
            pairs.insert({vs.AwayTeam, vs.HomeTeam});
    }
    EXPECT_EQ(pairs.size(), 6u);
    EXPECT_EQ(cbc->nextVs, std::make_pair(T::Z_ASIA, T::Z_EUROPE));
    EXPECT_TRUE(cbc->HasUserAttend(3));
    // The final has no teams before the group rounds are played, so not even a member's team
    // attends round 4 yet.
    EXPECT_FALSE(cbc->HasUserAttend(4));
    EXPECT_TRUE(cbc->GetGroupStageVsList(4).empty());
}

TEST_F(CBCMatchTest, TheFinalIsMadeFromTheTableWithTiesSplitByNetRunsThenEntryOrder) {
    auto cbc = StartAsMemberOf(T::Z_ASIA);
    // Lines logged while the tournament started must not count in the LogHas check below.
    Platform::EngineLog::ClearRecent();
    EXPECT_TRUE(cbc->GetBattleTeams(*ScheduleOfRound(*cbc, 4)).empty());
    EXPECT_FALSE(LogHas({"CBCMatch"})) << "an undrawn final is no fault before round 3 is over";
    EXPECT_EQ(cbc->GetRoundResult(1), nullptr);
    // 20001 and 20004 end on two wins each; 20004, entered last, leads on net runs (6 to 1).
    Record(*cbc, 1, [](const TeamVs& vs) { return vs.HomeTeam == T::Z_OTHERREGION ? std::pair{0, 4} : std::pair{2, 1}; });
    Record(*cbc, 2, [](const TeamVs& vs) { return vs.HomeTeam == T::Z_OTHERREGION ? std::pair{0, 3} : std::pair{1, 2}; });
    Record(*cbc, 3, AwayWins);
    ASSERT_NE(cbc->GetRoundResult(3), nullptr);
    EXPECT_EQ(cbc->GetRoundResult(3)->size(), 2u);
    EXPECT_EQ(cbc->GetCBCGroupWL().size(), 4u);
    // Z_OTHERREGION wins by 4 and by 3, then loses by 1: 2-1 and +6. Z_AMERICA wins, loses and
    // wins by one run each: 2-1 and +1.
    EXPECT_EQ(*cbc->GetCBCGroupWL().Find(T::Z_OTHERREGION), std::make_tuple(2, 1, 6));
    EXPECT_EQ(*cbc->GetCBCGroupWL().Find(T::Z_AMERICA), std::make_tuple(2, 1, 1));
    EXPECT_EQ(cbc->GetFinalVs().AwayTeam, T::Z_OTHERREGION);
    EXPECT_EQ(cbc->GetFinalVs().HomeTeam, T::Z_AMERICA);
    EXPECT_EQ(cbc->GetFinalVs().AwayScore, -1);

    // Without the tie on net runs, entry order decides: 20001, 20003, 20002, 20004.
    auto level = StartAsMemberOf(T::Z_ASIA);
    // Level games add no win, loss or net run, so all four teams stay equal in the table.
    for (int round = 1; round <= 3; ++round)
        Record(*level, round, [](const TeamVs&) { return std::pair{1, 1}; });
    std::vector<T> order;
    for (const auto& [team, record] : level->GetCBCGroupWL())
        order.push_back(team);
    EXPECT_EQ(order, (std::vector<T>{T::Z_AMERICA, T::Z_ASIA, T::Z_EUROPE, T::Z_OTHERREGION}));
}

TEST_F(CBCMatchTest, AFinalWonAwayCrownsTheChampionBeforeTheEnd) {
    auto cbc = StartAsMemberOf(T::Z_ASIA);
    for (int round = 1; round <= 3; ++round)
        Record(*cbc, round, AwayWins);
    const T away = cbc->GetFinalVs().AwayTeam;
    Record(*cbc, 4, [](const TeamVs&) { return std::pair{5, 3}; });
    EXPECT_EQ(cbc->GetFinalChampion(), away);
    EXPECT_EQ(cbc->GetFinalVs().AwayScore, 5);
    EXPECT_FALSE(Member());
    EXPECT_EQ(FastLink::GameData()->NextDateResetMatchId, EnumValue(ConfMatchEnum::MPB));
}

// A drawn day waits for the duel: a drawn round-3 game leaves the final unmade, a drawn final
// leaves the champion open and the tournament running, and the duel then settles each once.
TEST_F(CBCMatchTest, DrawsWaitForTheDuelWhichRecordsTheGameAndMovesOn) {
    auto cbc = StartAsMemberOf(T::Z_ASIA);
    Record(*cbc, 1, AwayWins);
    Record(*cbc, 2, AwayWins);
    Record(*cbc, 3, [](const TeamVs& vs) { return vs.AwayTeam == T::Z_ASIA ? std::pair{2, 2} : std::pair{3, 0}; });
    EXPECT_EQ(cbc->GetFinalVs().AwayTeam, T::NONE);
    // The 2:2 game is in neither column yet: Asia still has one win and one loss from rounds 1 and
    // 2.
    EXPECT_EQ(*cbc->GetCBCGroupWL().Find(T::Z_ASIA), std::make_tuple(1, 1, 0));

    // The duel's runs are added to the drawn score, so 2:2 becomes 3:2. Asia goes from 1-1 and 0
    // to 2-1 and +1, which puts it in the final behind Z_AMERICA.
    cbc->UpdateAfterClutch(3, T::Z_ASIA, 1, T::Z_EUROPE, 0);
    EXPECT_EQ(*cbc->GetCBCGroupWL().Find(T::Z_ASIA), std::make_tuple(2, 1, 1));
    EXPECT_EQ(*cbc->GetCBCGroupWL().Find(T::Z_EUROPE), std::make_tuple(1, 2, -1));
    EXPECT_EQ((*cbc->GetRoundResult(3))[1].AwayScore, 3);
    EXPECT_EQ(cbc->GetFinalVs().AwayTeam, T::Z_AMERICA);
    EXPECT_EQ(cbc->GetFinalVs().HomeTeam, T::Z_ASIA);
    EXPECT_EQ(cbc->nextVs, std::make_pair(T::Z_AMERICA, T::Z_ASIA));

    Record(*cbc, 4, [](const TeamVs&) { return std::pair{4, 4}; });
    EXPECT_EQ(cbc->GetFinalChampion(), T::NONE);
    EXPECT_TRUE(Member()) << "a drawn final ends nothing before the duel";
    EXPECT_EQ(FastLink::GameData()->NextDateResetMatchId, 0);

    // 4:4 plus 0:2 gives 4:6, so the home side takes the title. The single entry in champions
    // shows that the honor is given once.
    cbc->UpdateAfterClutch(4, T::Z_AMERICA, 0, T::Z_ASIA, 2);
    EXPECT_EQ(cbc->GetFinalChampion(), T::Z_ASIA);
    EXPECT_EQ(cbc->GetFinalVs().HomeScore, 6);
    EXPECT_EQ(honors_->champions, std::vector<ConfMatchEnum>{ConfMatchEnum::CBC});
    EXPECT_EQ(messages_->nationalMessages, std::vector<int>{100});
    EXPECT_FALSE(Member());
}

}  // namespace
}  // namespace Pellagon::Testing
