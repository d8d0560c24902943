#pragma once

#include <string>
#include <vector>

#include "state/PlayoffMatch.h"

namespace Pellagon {

// What the three league playoff brackets share: the start from the regular seasons, the schedule
// of one day per round, the series rule, closing or moving a round, the champions and the role's
// elimination. Each bracket adds its seeding and rounds. The start and the game days run on the
// round's worker thread; the clutch duel and the queries on the main thread between rounds.
class PlayoffCompetition : public PlayoffMatch {
public:
    // The pairings of the schedule's round whose series are open.
    std::vector<TeamVs> GetBattleTeams(const MatchSchedule& schedule) const override;
    // One schedule per configured round, each on its own day counted from today.
    void CreateSchedule() override;
    // The top clubs of every division by wins, the schedule and round 1. A playoff that cannot
    // start is logged and ends without a champion.
    void StartSeason(const Date& date) override;
    // A due round without a complete pairing list ends the playoff, logged, instead of a game.
    void DoBattle(MatchSchedule& schedule) override;

    // Round 1 (and the top league's byes of round 2) as the league seeds it, then the role's
    // opponent, its playoff goal and coach years, or its not qualifying.
    virtual void CreateVsListForR1();
    // Builds the round from the one before it once that has ended, or crowns the champion after
    // the last round; the base builds nothing and throws std::logic_error.
    virtual void UpdateVsListForNextRound(bool lastRoundEnd, int round);

    void UpdatePlayoffBattleResult(MatchSchedule& schedule, const std::vector<TeamVs>& vsList) override;
    void UpdateAfterClutch(int round, ConfTeamEnum awayTeamCode, int awayScore, ConfTeamEnum homeTeamCode,
                           int homeScore) override;
    // Decides the series when a side has the wins it needs, the visitor tested first; a draw or a
    // decided series changes nothing.
    void TryEndRound(int round, bool thisRoundHasDraw, const Date& date, const MatchSchedule& matchSchedule,
                     TeamData& awayTeam, TeamData& homeTeam);

    void SetDivChampion(ConfTeamEnum teamCode1, ConfTeamEnum teamCode2);
    void SetFinalChampion(ConfTeamEnum teamCode);
    // Only the first call counts; from round 1 on it leaves a message.
    void SetEliminated(int round);

    // The wins that decide a best-of-battleCount series.
    static int WinsNeeded(int battleCount) { return (battleCount + 1) / 2; }

protected:
    PlayoffCompetition() = default;
    PlayoffCompetition(ConfMatchEnum matchId, int stage, int division) : PlayoffMatch(matchId, stage, division) {}

    // A round's winner with the seed it carries and the pairing it won.
    struct Winner {
        ConfTeamEnum club;
        int seed;
        PlayoffVs pairing;
    };

    // The bracket's final round.
    virtual int LastRound() const = 0;

    // The winners of the round's pairings in their order (a pairing without a winner gives none).
    std::vector<Winner> RoundWinners(int round) const;
    // The pairing's decided side that won (or lost) its series, or NONE.
    ConfTeamEnum SideWith(const PlayoffVs& vs, int round, PlayoffRoundState state) const;
    // The winners of the pairings of the round before, exactly as many as needed;
    // std::runtime_error naming the round and the count otherwise.
    std::vector<Winner> RequireWinners(int round, std::size_t needed) const;
    // Per division, in order of first appearance, the first two winners of the round before:
    // first visitor, second home, with their seeds; std::runtime_error naming a division short
    // of two.
    std::vector<PlayoffVs> DivisionFinals(int round) const;
    // The role's opponent in the new round; without one the club is out after the round before,
    // unless it waits for a later round.
    void RefreshOpponent(int round, bool clubWaits = false);
    // The final's winner as champion, and the season summary result that pauses the round.
    void CrownChampion();
    // The role's club, or NONE without a role.
    static ConfTeamEnum MyClub();

private:
    void CloseOrMoveRound(int round, MatchSchedule& schedule);
    // After the schedule moved, every later open schedule starts after the one before it.
    void KeepLaterRoundsAfter(const MatchSchedule& moved);
    void CheckConfiguredRounds() const;
    void Abandon(const std::string& reason);
    std::shared_ptr<MatchSchedule> ScheduleOfRound(int round) const;
};

}  // namespace Pellagon
