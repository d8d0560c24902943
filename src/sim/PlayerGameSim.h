#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "sim/PlayerRating.h"
#include "sim/Position.h"
#include "sim/SimStat.h"

namespace Pellagon {
struct ConfPlayer;
class BattleAbility;
}  // namespace Pellagon

namespace Pellagon::Sim {

// One player of a simulated game: his ratings, his counters and his game state.
class PlayerGameSim {
public:
    using ScoreVs = std::pair<int, int>;

    // A placeholder with a negative id and no ratings (-1 marks the pitcher's turn).
    explicit PlayerGameSim(int dummyId);
    PlayerGameSim(const ConfPlayer& confPlayer, int index, int myPid);
    explicit PlayerGameSim(const BattleAbility& myAbility);
    // A configured player whose ratings were worked out already (see ConfPlayerRatings).
    PlayerGameSim(const ConfPlayer& confPlayer, const PlayerRating& rating);

    void InitFromConf(const ConfPlayer& confPlayer, int myPid);

    int Pid = 0;
    std::string Name;
    int Age = 0;
    Position LineupPos = Position::None;
    int LineupIndex = -1;
    SimStat stat;
    PlayerRating ratings;
    bool IsUserPlayer = false;

    Position Pos() const { return _pos; }
    void SetPos(Position pos) { _pos = originalPos = pos; }
    Position PlayingPosition() const { return _playingPosition; }
    void SetPlayingPosition(Position pos) { _playingPosition = pos; }
    Position OriginalPos() const { return originalPos == Position::None ? _pos : originalPos; }
    void SetPositionByTeamDecision(Position newPos) { SetPos(newPos); }

    void SetInjured() { injured = true; }
    bool IsInjured() const { return injured; }
    float pitcherFatigue() const { return fatigue_; }
    bool HasEnteredGame() const { return subIndex >= 0; }
    int SubIndex() const { return subIndex; }
    void SetSubIndex(int i) { subIndex = i; }

    void SetClutch(bool isWin) { _doClutchWin = isWin; }
    std::optional<bool> ClutchResult() const { return _doClutchWin; }

    float RateScore() const { return _mvpScore; }
    float MvpScore() const { return _mvpScore; }
    bool IsMvp() const { return _isMVP; }
    bool IsStarter() const { return _isStarter; }
    void SetStarter() { _isStarter = true; }

    bool InPitching() const { return inPitching_; }
    void SetInPitching(bool value) { inPitching_ = value; }
    ScoreVs StartPitchScoreVs() const { return startPitchScoreVs_; }
    ScoreVs EndPitchScoreVs() const { return endPitchScoreVs_; }
    void StartPitch(ScoreVs scoreVs);
    void EndPitch(ScoreVs scoreVs);

    bool IsCloser() const { return closerOnInning != -1; }
    int CloserOnInning() const { return closerOnInning; }
    void SetCloser(int inning) { closerOnInning = inning; }

    // OVR at the roster position; 0 with a warning when there is none.
    int Ovr() const;
    // The OVR at a position, 0 when the ratings have none.
    int OvrAt(Position pos) const { return ratings.OvrOrZero(pos); }
    float Composite(PlayerCompositeAttribute key) const { return ratings.Item(key); }

    bool IsShutout(float inningsPitched) const;
    // Marks the game's MVP; the effects on the role's career are applied apart, once per kept game.
    void SetMVP() { _isMVP = true; }
    float CalMvpScore(int teamScore);

private:
    Position _pos = Position::None;
    Position _playingPosition = Position::None;
    Position originalPos = Position::None;
    bool injured = false;
    int subIndex = -1;
    std::optional<bool> _doClutchWin;
    bool inPitching_ = false;
    ScoreVs startPitchScoreVs_{0, 0};
    ScoreVs endPitchScoreVs_{0, 0};
    int closerOnInning = -1;
    float _mvpScore = 0;
    bool _isMVP = false;
    bool _isStarter = false;
    float fatigue_ = 0;  // the role's fatigue for his own player, read when he is built
};

using PlayerPtr = std::shared_ptr<PlayerGameSim>;

}  // namespace Pellagon::Sim
