#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "foundation/config/ConfigTable.h"
#include "foundation/config/enums/ConfMatchEnum.h"
#include "foundation/config/enums/ConfTeamEnum.h"
#include "foundation/config/records/ConfSchedule.h"
#include "sim/GameSim.h"
#include "sim/PlayByPlayLogger.h"
#include "state/BattleAbility.h"
#include "state/MatchBase.h"
#include "state/PlayerData.h"
#include "state/TeamData.h"
#include "state/TeamList.h"
#include "state/TeamVs.h"

namespace Pellagon::Data {

// One schedule's games on one day: the club lines of both sides of every pairing, and of the
// battle club's game (the role's club, or its national team) its viewers, its play-by-play and
// why the role missed it. The lines are the competitions' own, so what is written through this
// record is written into the competitions. Not saved.
class BattleData {
public:
    using TeamPair = std::pair<std::shared_ptr<TeamData>, std::shared_ptr<TeamData>>;  // visitor, home club

    int matchId = 0;
    int stage = 0;  // a MatchStage value
    int scheduleId = 0;
    int viewer = 0;
    std::shared_ptr<const Sim::PlayByPlayLogger> logger;  // nullptr when the battle club did not play
    TeamList _teams;  // for each pairing, the visitor's line and then the home club's
    PlayerAbsenceReason absenceReason = PlayerAbsenceReason::None;
    ConfTeamEnum myBattleClubId = ConfTeamEnum::NONE;

    // The competition's lines of the pairings' clubs (a new line for a club without one), reset
    // for the schedule and put into the competitions of their divisions.
    static std::shared_ptr<BattleData> Create(const MatchBase& match, int scheduleId, const std::vector<TeamVs>& teamVsList);
    // The same for a league's regular season: each club's line comes from the regular season of
    // the club's own division, so a pairing across divisions writes into both. division is not read.
    static std::shared_ptr<BattleData> CreateInLeagueRegular(int matchId, int stage, int division, int scheduleId,
                                                             const std::vector<TeamVs>& teamVsList);

    ConfRow<ConfSchedule> Schedule() const;
    ConfTeamEnum BattleClubId() const { return myBattleClubId; }
    int TeamCount() const { return _teams.Count(); }
    // Lines 2k and 2k + 1 are the two sides of the k-th pairing.
    std::shared_ptr<TeamData> TeamAt(int index) const { return _teams[index]; }
    // The role's line in today's game of the battle club; nullptr when it did not play today.
    std::shared_ptr<PlayerData> UserPlayer() const;

    // One side's result on its club's line: the score, the schedule's entry and, unless drawn, a
    // game won or lost. Nothing when the club has no line here.
    void SetTeamScoreResult(int teamCode, float teamOvr, int scheduleId, int score, Sim::MatchResult matchResult,
                            bool isAwayTeam);
    void AddPlayer(int scheduleId, int teamCode, std::shared_ptr<PlayerData> player);
    // A side without a line here is logged.
    void SetInningNineScores(int awayTeam, std::vector<int> awayScores, int awayExtraAtt, int awayExtraScore,
                             int homeTeam, std::vector<int> homeScores, int homeExtraAtt, int homeExtraScore);
    void SetHRE(int teamCode, int hits, int runs, int errors);
    void SetViewer(int count) { viewer = count; }
    void AddViewer(int count) { viewer += count; }
    void SetLogger(std::shared_ptr<const Sim::PlayByPlayLogger> log) { logger = std::move(log); }
    void SetAbsenceReason(PlayerAbsenceReason reason) { absenceReason = reason; }
    void SetMyBattleClubId(ConfTeamEnum clubId) { myBattleClubId = clubId; }

    bool HasPlayer() const { return UserPlayer() != nullptr; }
    bool HasPlayerTeam(int myClubId) const { return _teams.Find(myClubId) != nullptr; }
    // The role's club has a line here.
    bool IsPlayerTeam() const;
    // The role's club scored more than its opponent in its game today.
    bool IsPlayerTeamWin() const;
    bool IsPlayerMvp() const;
    bool IsPlayerStarter() const;
    // The first pairing in which the club plays; two nullptrs when it plays in none.
    TeamPair GetPlayerVsTeamPair(int myTeam) const;

    // Adds the clutch duel's shoot-out to both lines and to the competition, then saves the
    // career file. Nothing but a warning when either club has no line here.
    void UpdateTeamDataAfterClutch(int matchId, int matchStage, int round, int awayTeamCode, int awayPitcherPid,
                                   int awayHitterPid, bool isAwayHomeRun, int awayScore,
                                   const std::vector<int>& awayRunPidList, int homeTeamCode, int homePitcherPid,
                                   int homeHitterPid, bool isHomeHomeRun, int homeScore,
                                   const std::vector<int>& homeRunPidList);

    // A debug line: the number of lines and each line's club, current score and Pct.
    void PrintAllTeams() const;
};

}  // namespace Pellagon::Data
