/*
 * Drives whole tournaments through the real match day and checks what happens to level games. A
 * game the role takes part in waits for a duel, while a level game without the role is settled on
 * the spot so that the next stage can be drawn. The first test plays the rounds before the chosen
 * one directly with Record and leaves that round to the match day; the second runs complete seeded
 * tournaments and adds up their tables.
 */
#include <gtest/gtest.h>

#include <random>

#include "NationalFixture.h"

namespace Pellagon::Testing {
namespace {

using T = ConfTeamEnum;

// Why the role is absent from its team's game: it was not called up, or it was called up but is
// injured.
enum class Without { NotMember, Injured };

struct LevelCase {
    const char* name;
    ConfMatchEnum kind;
    int round;
    Without reason;
};

class NationalMatchDayTest : public NationalTest {
protected:
    // The role's team wins every game; any other game goes to the away side.
    Scorer RoleTeamWins() const {
        // Copied into the lambda, so the scorer keeps the team it was made for even if the role's
        // team code changes later.
        const T team = role_->NationalTeamCode;
        return [team](const TeamVs& vs) { return vs.HomeTeam == team ? std::pair{1, 2} : std::pair{2, 1}; };
    }
    std::shared_ptr<NationalMatch> StartWithTeam(ConfMatchEnum kind, bool member) {
        // The team is set for non-members as well, because RoleTeamWins reads it to decide whose
        // games to win.
        role_->NationalTeamCode = kind == ConfMatchEnum::CBC ? T::Z_ASIA : T::W_JPN;
        if (member)
            Join(role_->NationalTeamCode);
        // The two starts return pointers to different types, and the conditional operator needs
        // one common type.
        return kind == ConfMatchEnum::CBC ? std::shared_ptr<NationalMatch>(Start<CBCMatch>(kind))
                                          : std::shared_ptr<NationalMatch>(Start<WBCMatch>(kind));
    }
    static int LastRound(ConfMatchEnum kind) {
        return kind == ConfMatchEnum::CBC ? CBCMatch::FinalRound : WBCMatch::FinalRound;
    }
    // The stage after the round is made (the champion after the final).
    static bool NextStageMade(const NationalMatch& match, int round) {
        if (round == LastRound(match.MatchId))
            return match.GetFinalChampion() != T::NONE;
        if (auto cbc = dynamic_cast<const CBCMatch*>(&match))
            return cbc->GetFinalVs().AwayTeam != T::NONE;
        const auto& wbc = dynamic_cast<const WBCMatch&>(match);
        // Round 5 fills the second knockout list, round 6 the two semi-finals and round 7 the
        // final. Earlier WBC rounds would land in the last branch, so ask only from round 5 on.
        return round == 5 ? wbc.singleKnockouts.size() == 2 : round == 6 ? wbc.GetSemiFinalList().size() == 2
                                                                         : wbc.GetFinalList().size() == 1;
    }
};

class LevelGameTest : public NationalMatchDayTest, public ::testing::WithParamInterface<LevelCase> {};

// No duel is offered without the role, so the match day settles the level game by a shoot-out
// and the tournament moves on.
TEST_P(LevelGameTest, ALevelGameWithoutTheRoleIsSettledAndTheTournamentMovesOn) {
    const LevelCase& c = GetParam();
    auto match = StartWithTeam(c.kind, c.reason == Without::Injured);
    injured_ = c.reason == Without::Injured;
    // The role's team wins its earlier games so that it is still in the tournament when the level
    // round comes.
    for (int round = 1; round < c.round; ++round)
        Record(*match, round, RoleTeamWins());
    script_ = {{3, 3}};
    PlayRound(*match, c.round);
    auto result = std::dynamic_pointer_cast<BattleResult>(match->TodayBattleResult);
    ASSERT_NE(result, nullptr);
    ASSERT_NE(result->Simulator, nullptr);
    // The script set 3 to 3, so different runs here show that the game was settled after it ended
    // level.
    EXPECT_NE(result->Simulator->GetAwayTeam().GetRun(), result->Simulator->GetHomeTeam().GetRun());
    EXPECT_TRUE(NextStageMade(*match, c.round));
    if (c.round == LastRound(c.kind)) {
        EXPECT_EQ(FastLink::GameData()->NextDateResetMatchId, EnumValue(ConfMatchEnum::MPB));
    }
}

// These are the rounds after which a new stage or the champion has to be known, where an unsettled
// level game would stop the tournament.
INSTANTIATE_TEST_SUITE_P(Stages, LevelGameTest,
                         ::testing::Values(LevelCase{"CbcRound3NotMember", ConfMatchEnum::CBC, 3, Without::NotMember},
                                           LevelCase{"CbcFinalInjured", ConfMatchEnum::CBC, 4, Without::Injured},
                                           LevelCase{"WbcRound5Injured", ConfMatchEnum::WBC, 5, Without::Injured},
                                           LevelCase{"WbcKnockoutInjured", ConfMatchEnum::WBC, 6, Without::Injured},
                                           LevelCase{"WbcSemiFinalInjured", ConfMatchEnum::WBC, 7, Without::Injured},
                                           LevelCase{"WbcFinalInjured", ConfMatchEnum::WBC, 8, Without::Injured}),
                         [](const auto& info) { return std::string(info.param.name); });

// Over seeded tournaments of both kinds, with the role a member, a former member or injured,
// draws and duels mixed in (and now and then every duel left unplayed): each tournament ends
// exactly once, the role returns to its league, and the tables add up.
TEST_F(NationalMatchDayTest, EveryTournamentEndsOnceAndItsTablesAddUp) {
    const Date start = role_->today;
    for (std::uint32_t seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 rng(seed);
        RandUtil::SetSeed(seed);
        Battle::BattleManager::SeedForTest(seed);
        // Starts 400 days apart keep the tournaments from sharing dates, and the next two lines
        // undo the membership and competition of the previous one.
        role_->today = start.AddDays(static_cast<int>(seed) * 400);
        role_->NationalJoinDate = Date();
        summary_->matchId = ConfMatchEnum::MPB;
        const ConfMatchEnum kind = seed % 2 ? ConfMatchEnum::CBC : ConfMatchEnum::WBC;
        // Seeds 2 and 3 both give mode 1, seeds 4 and 5 both mode 2. Neighbouring seeds differ in
        // kind, so both kinds meet each of the three modes.
        const int mode = static_cast<int>(seed / 2 % 3);  // member, former member, injured member
        const bool playDuels = seed % 5 != 0;
        injured_ = mode == 2;
        auto match = StartWithTeam(kind, mode != 1);

        int ends = 0;
        // A booked return marks an end. Applying it at once clears the way, so a second end would
        // be counted as well instead of hiding behind the first.
        auto countEnd = [&] {
            if (FastLink::GameData()->NextDateResetMatchId == 0)
                return;
            ++ends;
            FastLink::GameData()->TryApplyNextDayReset();
        };
        std::uniform_int_distribution<int> runs(0, 4);
        for (int round = 1; round <= LastRound(kind); ++round) {
            script_ = {{runs(rng), runs(rng)}};
            runs_ = 0;
            PlayRound(*match, round);
            countEnd();
            auto result = std::dynamic_pointer_cast<BattleResult>(match->TodayBattleResult);
            const Sim::GameSim* game = result ? result->Simulator.get() : nullptr;
            if (game && playDuels && game->GetAwayTeam().GetRun() == game->GetHomeTeam().GetRun()) {
                ASSERT_TRUE(game->IsUserInGame(summary_->roleId)) << "only the role's level game waits";
                const bool awayWins = rng() % 2;
                // A duel of 1 to 0 decides the level game; after the final this can end the
                // tournament, hence the second count.
                match->UpdateAfterClutch(round, game->GetAwayTeam().TeamCode(), awayWins ? 1 : 0,
                                         game->GetHomeTeam().TeamCode(), awayWins ? 0 : 1);
                countEnd();
            }
            // Clears the day's result so that the next round cannot read this one's game.
            match->ClearTodayData();
        }
        // A tournament left open by an unplayed duel is ended here as overdue; one that has
        // already ended must not end again.
        role_->today = role_->today.AddDays(30);
        Battle::BattleManager::Instance().CheckTodayBattle();
        countEnd();

        EXPECT_EQ(ends, 1);
        EXPECT_EQ(summary_->matchId, ConfMatchEnum::MPB);
        EXPECT_FALSE(Member());
        EXPECT_TRUE(match->IsPlaying());
        if (auto cbc = std::dynamic_pointer_cast<CBCMatch>(match)) {
            int wins = 0, losses = 0;
            for (const auto& [team, record] : cbc->GetCBCGroupWL()) {
                wins += std::get<0>(record);
                losses += std::get<1>(record);
            }
            EXPECT_EQ(wins, losses);
            // Six group games give six wins once the duels are played. With duels left out the
            // total is not fixed, so the value is compared with itself and the balance above is
            // the real check.
            EXPECT_EQ(wins, playDuels ? 6 : wins);
        } else {
            for (const WBCGroup& group : std::dynamic_pointer_cast<WBCMatch>(match)->groupList) {
                int wins = 0, losses = 0;
                for (const auto& [team, count] : group.WinDict)
                    wins += count;
                for (const auto& [team, count] : group.LoseDict)
                    losses += count;
                EXPECT_EQ(wins, losses);
                // Five teams that each meet once play 5 * 4 / 2 = 10 games in a group.
                EXPECT_EQ(wins, playDuels ? 10 : wins);
            }
        }
        if (playDuels) {
            EXPECT_NE(match->GetFinalChampion(), T::NONE);
        }
    }
}

}  // namespace
}  // namespace Pellagon::Testing
