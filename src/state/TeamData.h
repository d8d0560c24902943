#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "foundation/config/enums/ConfTeamEnum.h"
#include "foundation/util/OrderedMap.h"
#include "state/PlayerData.h"
#include "state/PlayoffRound.h"
#include "state/SaveKeys.h"
#include "state/ScheduleUnit.h"

namespace Pellagon {

// One club's line within one competition: season totals, the values of its current schedule,
// its playoff series and, by schedule, its results and player lines. Schedule results and playoff
// series are shared objects: a playoff's copy of a line and the line itself see the same series.
class TeamData {
public:
    using PlayerMap = OrderedMap<int, std::shared_ptr<PlayerData>>;  // player id -> line

    int teamCode = 0;
    OrderedMap<int, PlayerMap> _playerDict;  // schedule id -> the game's player lines
    int CurrentRoundScore = 0;
    int gamePlayed = 0;  // games with a result; draws are not counted
    int gamePlayedWin = 0;
    int gamePlayedLose = 0;
    int H = 0;
    int R = 0;
    int E = 0;
    std::vector<int> _inningNineScoreList;  // -1 marks an inning the club did not bat
    int ExtraInningScore = 0;
    int ExtraInningAtt = 0;
    OrderedMap<int, std::shared_ptr<PlayoffRound>> _playoffRoundDict;   // round -> series
    OrderedMap<int, std::shared_ptr<ScheduleUnit>> _scheduleUnitDict;  // schedule id -> result
    int lastDoBattleScheduleId = -1;  // the schedule the current values belong to; not saved

    TeamData() = default;
    explicit TeamData(int code) : teamCode(code) {}

    ConfTeamEnum TeamCode() const { return static_cast<ConfTeamEnum>(teamCode); }
    // gamePlayedWin / gamePlayed; 0 without games.
    float Pct() const;
    // The club's result of that schedule, or nullptr.
    std::shared_ptr<ScheduleUnit> GetScheduleUnit(int scheduleId) const;

    void SetCurrentRoundScore(int score) { CurrentRoundScore = score; }
    // Games, wins and losses start again from 0.
    void ClearHalfSeasonData();
    // The current values start afresh for a new schedule; the same schedule again keeps them (a
    // playoff game played again the next day).
    void ResetCurrentRoundData(int scheduleId);
    // Replaces any line of the same player under that schedule.
    void AddPlayer(int scheduleId, std::shared_ptr<PlayerData> player);
    void SetHRE(int hits, int runs, int errors);
    // A draw is not a game played.
    void AddGamePlayed(bool isWin);
    void SetScheduleUnit(int scheduleId, int score, float teamOvr);
    // Keeps the list itself.
    void SetInningScores(std::vector<int> inningNineScores, int extraAtt, int extraScore);
    // A new series for the round unless it has one.
    void InitPlayoffRound(int round);
    // One more win or loss of the round's series; std::out_of_range naming the club and the round
    // when the round has no series (InitPlayoffRound makes it first).
    void AddPlayoffWin(int round);
    void AddPlayoffLose(int round);
    // Merges another line of the same club: its schedule results this line lacks are added, its
    // playoff series replace this line's (the same objects, shared from then on).
    void Update(const std::shared_ptr<TeamData>& other);

    // One shoot-out event on the player's line of the current schedule, when it has one.
    void AddShootoutTeamStat(int score);
    void AddShootoutPitcherIP(int pId);
    void AddShootoutBatterRun(int pId);
    void AddShootoutBatterHomeRun(int pId);
    void AddShootoutPitcherHitted(int pId);
    void AddShootoutPitcherRunned(int pId, int runCount);
    void AddShootoutBatterHit(int pId);

    // The round's series; nullptr, with an error logged, when the round has none.
    std::shared_ptr<PlayoffRound> GetPlayoffRound(int round) const;
    // The round's series state; NONE, with an error logged, when the round has none.
    PlayoffRoundState GetPlayoffRoundState(int round) const;
    // The round has a series and it is decided.
    bool IsPlayoffRoundEnd(int round) const;
    // The round's wins; no value when the round has no series.
    std::optional<int> GetPlayoffWins(int round) const;
    // Some series of the club was lost.
    bool IsPlayoffEliminated() const;

    // The player's line in that schedule, or nullptr.
    std::shared_ptr<PlayerData> GetPlayer(int scheduleId, int playerId) const;
    // The player's line of the first schedule (in the order they were added) that has one: whether
    // the player has played for this club in this competition.
    std::shared_ptr<PlayerData> GetUserPlayer(int playerId) const;
    // The schedule's lines of players who played on that day.
    std::vector<std::shared_ptr<PlayerData>> GetPlayers(int scheduleId, const Date& date) const;
    int GetInningNineCount() const { return static_cast<int>(_inningNineScoreList.size()); }
    // The inning's runs (-1 when the club did not bat); std::out_of_range naming the club, the
    // index and the last valid index outside the list.
    int GetInningNineScore(int inningIndex) const;
    // A new line for a playoff bracket: the club, its current score and season totals, and the
    // same playoff series; everything of single games starts empty.
    std::shared_ptr<TeamData> Clone() const;

private:
    PlayoffRound& SeriesOf(int round);
};

SAVE_KEYS(TeamData,
    KEY(0, teamCode),
    KEY(1, _playerDict),
    KEY(2, CurrentRoundScore),
    KEY(3, gamePlayed),
    KEY(4, gamePlayedWin),
    KEY(5, gamePlayedLose),
    KEY(6, H),
    KEY(7, R),
    KEY(8, E),
    KEY(9, _inningNineScoreList),
    KEY(10, ExtraInningScore),
    KEY(11, ExtraInningAtt),
    KEY(12, _playoffRoundDict),
    KEY(13, _scheduleUnitDict));

}  // namespace Pellagon
