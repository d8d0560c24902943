#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

#include "competitions/BattleData.h"
#include "competitions/BattleExp.h"
#include "competitions/BattleResult.h"
#include "foundation/config/enums/ConfMatchEnum.h"
#include "foundation/config/enums/ConfTeamEnum.h"
#include "foundation/core/Singleton.h"
#include "sim/GameSim.h"
#include "sim/PlayerGameSim.h"
#include "state/BattleAbility.h"
#include "state/MatchBase.h"
#include "state/MatchSchedule.h"
#include "state/MatchStage.h"
#include "state/TeamList.h"
#include "state/TeamRankData.h"
#include "state/TeamVs.h"
#include "state/TeamVsRoundData.h"
#include "state/TeamVsScore.h"

namespace Pellagon::Battle {

// Plays the games of a day: for every running competition of the role, today's schedule, the
// battle club's game simulated and steered towards an outcome drawn from the club's win rate, and
// every other pairing given a generated score; then records them in the competitions and the
// role's records. Runs on the round's worker thread; GetNextSchedule and the standings screen's
// GetTeamRankDatas run on the main thread between rounds. Keeps nothing but its generator.
class BattleManager : public Singleton<BattleManager> {
public:
    // The most runs a steered game, or a developer switch, makes before the last one stands.
    static constexpr int MaxRuns = 30;

    // How one run of the club's game is played, and how the run that stands reaches the career.
    struct GamePlay {
        std::function<void(Sim::GameSim&)> play;  // plays the game to its end
        std::function<void(Sim::GameSim&)> keep;  // the game's effects on the role's career
    };

    // Plays today's schedule of every running competition, with the end tests after each.
    void CheckTodayBattle();
    // Unless the season ends, drops the day's result of every competition of the role.
    void ClearTodayBattleData(bool seasonEnd);
    // Plays one schedule of the competition; nullptr when it has no pairings.
    std::shared_ptr<BattleResult> DoBattle(MatchBase& match, MatchSchedule& schedule);
    // A new game (not yet run): no playoffs, a designated hitter, no All-Star game.
    std::shared_ptr<Sim::GameSim> CreateABattle(ConfMatchEnum matchId, ConfTeamEnum awayTeam, ConfTeamEnum homeTeam,
                                                BattleAbility* myAbility, std::optional<ConfTeamEnum> battleClub);
    // A generated score, never drawn; the winner by the clubs' prestige.
    void FakeSimTeamScore(MatchStage stage, ConfMatchEnum matchId, ConfTeamEnum awayTeam, ConfTeamEnum homeTeam,
                          int& awayScore, int& homeScore);
    // The role's experience of the game; uses up one game of a running cheer item.
    BattleExp CalculateExp(const Data::BattleData& battleData);
    // The viewers of the game, and the fans the role's club wins with it.
    void SetViewer(Data::BattleData& battleData);

    // The role's own figures of the run that stands.
    void UpdateRoleStatWhenPither(const Sim::PlayerGameSim& player, int pc, int outs, int er, int ko, int p_bb,
                                  int p_runned, int p_hitted);
    void UpdateRoleStatWhenBatter(const Sim::PlayerGameSim& player, int ab, int hr, int hits, int rbis, int sb,
                                  int runs);
    void UpdatePitcherPeakMatch(const Sim::PlayerGameSim& player, ConfTeamEnum away, ConfTeamEnum home, int awayScore,
                                int homeScore);
    void UpdateBatterPeakMatch(const Sim::PlayerGameSim& player, ConfTeamEnum away, ConfTeamEnum home, int awayScore,
                               int homeScore);
    void UpdateContractGoalProgress(const Sim::PlayerGameSim& player);

    // The first open schedule within 7 days in which the club plays (any open playoff schedule
    // counts); nullptr when there is none.
    std::shared_ptr<MatchSchedule> GetNextSchedule(int myClubId) const;
    // The standings rows of the role's league, competition after competition, unsorted.
    std::vector<TeamRankData> GetTeamRankDatas() const;
    // The round scores of the role's division in the schedule's competition.
    std::vector<TeamVsRoundData> GetTeamRoundScoreDatas(const MatchSchedule& schedule) const;
    // Puts the day's club lines into the role's competitions of their clubs' divisions: added
    // where a competition has no line of the club, merged where it has one. Nothing for a
    // national tournament.
    void UpdateBattleTeams(int matchId, int stage, const TeamList& teamList);
    void ClearHalfSeasonTeamData() {}

    // Test seams: the generated scores' generator seeded; the club's game played by a script (an
    // empty member keeps the simulation's own step).
    static void SeedForTest(std::uint32_t seed);
    static void SetGamePlayForTest(GamePlay gamePlay);

private:
    friend class Singleton<BattleManager>;
    BattleManager() = default;

    struct ClubGame;

    std::vector<TeamVs> PlayablePairings(const MatchBase& match, const MatchSchedule& schedule) const;
    std::shared_ptr<Sim::GameSim> PlayClubGame(MatchBase& match, TeamVs& pairing, Data::BattleData& day);
    std::shared_ptr<Sim::GameSim> RunUntil(const ClubGame& game, const std::function<bool(const Sim::GameSim&)>& met,
                                           std::string_view switchName);
    // A game settled by a shoot-out records its final result, never a draw.
    void RecordClubGame(const MatchBase& match, const std::shared_ptr<Sim::GameSim>& game, TeamVs& pairing,
                        Data::BattleData& day, bool settledByShootout);
    void RecordPlayers(const Sim::Team& side, const Sim::GameSim& game, Data::BattleData& day);
    void RecordGeneratedGame(const MatchBase& match, TeamVs& pairing, Data::BattleData& day);
    void RecordInSchedule(MatchBase& match, MatchSchedule& schedule, const std::vector<TeamVs>& pairings,
                          const std::vector<TeamVsScore>& scores);
    void UpdateWinHistory(ConfMatchEnum matchId, const TeamVs& pairing, Sim::MatchResult result);

    static std::mt19937& Rnd();
};

}  // namespace Pellagon::Battle
