#pragma once

#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "foundation/config/enums/ConfMatchEnum.h"
#include "foundation/config/enums/ConfTeamEnum.h"
#include "sim/DoClutchResult.h"
#include "sim/GameRandomContext.h"
#include "sim/GameAttributeKey.h"
#include "sim/HittedBall.h"
#include "sim/InfoDefense.h"
#include "sim/KeyStepStat.h"
#include "sim/PlayByPlayLogger.h"
#include "sim/PosIndex2Position.h"
#include "sim/SimRandom.h"
#include "sim/SimConstants.h"
#include "sim/Team.h"

namespace Pellagon {
class BattleAbility;
}

namespace Pellagon::Sim {

enum class TeamIndexer : int { HOME = 0, AWAY = 1 };
enum class MatchResult : int { HomeWin = 1, AwayWin = 2, Draw = 3 };

enum class PitchOutcomeResult { Ball = 0, Strike = 1, Contact = 2 };
struct PitchOutcome {
    PitchOutcomeResult outcome = PitchOutcomeResult::Ball;
    float pitchQuality = 0.5f;
    bool swinging = false;
};
enum class DoWalkType { Intentional = 0, Normal = 1, HitByPitch = 2 };
enum class PitchingErrorType { None = 0, Balk = 1, WildPitch = 2, PassedBall = 3 };
enum class LogoutReason {
    Unknown = 0,
    FlyOutOrThrowOut = 1,
    DoublePlay = 2,
    RunnerOutSinceDoublePlay = 3,
    RunnerOutSinceFail = 4,
    StrikeOut = 5,
    StealerCaught = 6,
};

// A runner on a base.
struct OccupiedBase {
    PlayerPtr p;
    bool reachedOnError = false;
};

// One game between two configured clubs, half-inning by half-inning and pitch by pitch. Every draw
// of the pitches and balls in play comes from the game's own generator; a seeded game draws
// everything else (the helpers, the rules' generator) from generators derived from its seed too. Run plays the game and
// decides its MVP and winning pitcher; ApplyCareerEffects then applies what that means for the
// role's career (through the CareerEffects port), once, for the run the caller keeps.
class GameSim {
public:
    static constexpr int NUM_INNINGS = 9;
    static constexpr int MAX_OVER_TIMES = 0;

    GameSim();
    // A seeded game, for tests and tools that replay one.
    explicit GameSim(std::uint32_t seed);

    // myAbility (kept by the caller, which reads its absence reason back) plays for the side whose
    // code is myTeamCode; a myTeamCode that is neither club throws std::invalid_argument.
    void InitData(ConfMatchEnum matchId, ConfTeamEnum awayTeam, ConfTeamEnum homeTeam, BattleAbility* myAbility,
                  std::optional<ConfTeamEnum> myTeamCode, bool playoffs, bool dH, bool allStarGame);

    void Run();
    void RunStep();
    // The MVP, winning-pitcher and achievement effects on the role's career; once per finished Run.
    void ApplyCareerEffects();

    Team& GetHomeTeam() { return *teams[0]; }
    Team& GetAwayTeam() { return *teams[1]; }
    const Team& GetHomeTeam() const { return *teams[0]; }
    const Team& GetAwayTeam() const { return *teams[1]; }
    Team& GetOffenseTeam() { return TeamOf(offenseT); }
    Team& GetDefenseTeam() { return TeamOf(defenseT); }

    MatchResult MatchResultInNineInning() const;
    MatchResult FinalMatchResult() const;
    bool IsDraw() const;
    PlayerPtr GetWinningPitcher(int& teamIndexer) const;
    // The losing side's pitcher who finished the inning in which the winners took the lead for
    // good; none when the innings ended level and a shoot-out decided the game.
    PlayerPtr GetLosingPitcher() const;
    std::vector<std::pair<int, std::vector<const KeyStepStat*>>> GetKeySteps() const { return stepFactory.GetStepsByInning(); }
    std::vector<LogBase> GetAllLogs() const { return logger.AllLogEvents(); }
    std::vector<LogBase> GetLogs(int inning) const { return logger.GetEvents(inning); }
    const PlayByPlayLogger& GetLogger() const { return logger; }
    int GetNowInning() const { return inning; }
    bool IsGameOver() const { return _isGameOver; }
    bool HasExtraInning() const { return false; }
    bool HasTrigBullpenStrategy() const { return trigBullpenStrategy; }
    bool IsTopInning() const { return offenseT == TeamIndexer::AWAY; }
    std::array<int, 3> OccupiedBases() const;
    // Both log an error and throw std::runtime_error when there is nobody.
    const PlayerPtr& CurrentPitcher() const;
    const PlayerPtr& CurrentBatter() const;

    ConfMatchEnum MatchId{};

    // The shoot-out when the regular runs are level; nothing (and no change) otherwise.
    std::optional<DoClutchResult> DoShootout(ConfMatchEnum matchId, std::optional<float> winPercent);
    bool IsUserInGame(int myPid) const;
    DoClutchResult IamPitcherWin(int myPid, const PlayerPtr& opponent);
    DoClutchResult IamPitcherLose(int myPid, const PlayerPtr& opponent);
    DoClutchResult IamBatterWin(int myPid, const PlayerPtr& opponentPitcher);
    DoClutchResult IamBatterLose(int myPid, const PlayerPtr& opponentPitcher);

    // The one way the game counts an event.
    void RecordStat(TeamIndexer t, PlayerGameSim* p, TeamStatEnum s, int amt, bool isFielding);

    // Both sides' players, home first, and whether the role's own player took part.
    std::vector<PlayerPtr> AllParticipants() const;

private:
    friend class GameSimTestAccess;

    Team& TeamOf(TeamIndexer side) { return *teams[static_cast<std::size_t>(side)]; }
    const Team& TeamOf(TeamIndexer side) const { return *teams[static_cast<std::size_t>(side)]; }
    Team& Offense() { return TeamOf(offenseT); }
    Team& Defense() { return TeamOf(defenseT); }
    // Both refer to the side's slot, which a substitution fills anew.
    const PlayerPtr& Catcher() const;
    const PlayerPtr& Fielder(Position pos) const;
    BaseOccupants BaseIds() const;
    int Pts(TeamIndexer side) const;

    // Driver.
    bool SimSide();
    bool GameIsOverDuringInning() const;
    static int GetWinner(const SimStat& home, const SimStat& away);
    void PossessionChange();
    void ResetNewInning();

    // Plate appearance and pitch.
    void SimPlateAppearance();
    bool SimPitch();
    PitchOutcome DoPitching(const PlayerGameSim& pitcher, const PlayerGameSim& batter);
    void DoStrikeout(bool swinging);
    void DoWalk(DoWalkType type);
    void DoBalkWildPitchPassedBall(PitchingErrorType type);
    void ProcessSteals(const std::array<bool, 3>& stealing, const std::array<bool, 3>& forced);
    float ProbBalk() const;
    float ProbWildPitch() const;
    float ProbPassedBall() const;
    float ProbHitByPitch() const;
    float ProbSteal(int baseIndex) const;
    float ProbStealThrowOut(const PlayerGameSim& runner, int fromBaseIndex) const;
    static bool IsForceOut(int i, const std::array<std::optional<OccupiedBase>, 3>& b);
    void LogOutSafe(LogoutReason reason, int outPid);
    void _LogOut(LogoutReason reason);
    void CheckReliefPitcher(bool betweenInnings);
    SaveEnum IsSaveSituation(TeamIndexer side) const;
    void substitution(TeamIndexer side, const PlayerInGame& off, const PlayerPtr& on, SubReason reason);
    KeyStepStat& CreateStep(KeyStepType type);
    std::array<std::optional<Runner>, 3> GetRunners() const;
    static Runners FinalizeRunners(const std::array<std::optional<Runner>, 3>& runners);
    int& OutsWithoutErrors(int pitcherPid);

    // Balls in play.
    DoBattedBallResult DoHittedBall(const PlayerGameSim& batter, float pitchQuality);
    // The batted-ball record: of a foul at once, of a ball in play once its fielder is known.
    void LogBattedBall(const PlayerGameSim& batter, const DoBattedBallResult& ball, std::optional<Position> fielder);
    Position GetHitTo(const DoBattedBallResult& ball);
    int GetNumBases(const PlayerGameSim& batter, const DoBattedBallResult& ball);
    float ProbHit(const PlayerGameSim& batter, Position hitTo, const DoBattedBallResult& ball) const;
    std::optional<Position> GetPErrorIfNotHit(HittedBallResultType type, Position hitTo);
    GetBattedBallOutcomeResult GetBattedBallOutcome(const DoBattedBallResult& ball, const PlayerGameSim& batter);
    void BallInPlay(const DoBattedBallResult& ball, const std::array<bool, 3>& stealing);
    void CreditFielder(Position pos, TeamStatEnum stat);
    void DoFoul();
    Runners AdvanceRunners(const GetBattedBallOutcomeResult& outcome, const DoBattedBallResult& ball,
                                       const std::array<bool, 3>& stealing, const PlayerPtr& batter, bool error);
    float ProbSuccessTagUp(const DoBattedBallResult& ball, const PlayerGameSim& runner, int startingBase,
                           Position hitTo, const PlayerGameSim& fielder, bool stealing) const;
    float ProbSuccessGroundOut(const DoBattedBallResult& ball, const PlayerGameSim& runner, int startingBase,
                               Position hitTo, const PlayerGameSim& fielder, bool stealing, bool forced) const;
    void DoScore(const OccupiedBase& runner, int fromBase, PlayerGameSim* responsiblePitcher, PlayerGameSim* rbi);

    // End of the game.
    void RecordShootout(TeamIndexer atk, PlayerGameSim& hitter, PlayerGameSim& runner, int score, TeamIndexer def,
                        PlayerGameSim& pitcher);
    DoClutchResult HandleClutchResult(int myPid, bool iAmPitcher, bool iWin, const PlayerPtr& opponent);
    void CalculateMVP();
    void CalPitcherW();

    SimRandom rnd;
    // A seeded game's other generators, drawn from while one of its calls runs; none for a game
    // seeded from the clock.
    std::unique_ptr<GameRandomContext> randomContext_;
    InfoDefense infoDefense;
    GameAttributeKey::Factors g;
    int inning = 1;
    int balls = 0;
    int strikes = 0;
    int outs = 0;
    int awayOuts = 0;
    int homeOuts = 0;
    TeamIndexer offenseT = TeamIndexer::AWAY;
    TeamIndexer defenseT = TeamIndexer::HOME;
    std::array<std::unique_ptr<Team>, 2> teams;
    std::array<std::optional<OccupiedBase>, 3> bases;
    std::vector<std::pair<int, int>> outsIfNoErrorsByPitcherPid;  // a few pitchers an inning
    int outsIfNoErrors = 0;
    PlayByPlayLogger logger;
    int overtimes = 0;
    bool allStarGame = false;
    StepFactory stepFactory;
    bool trigBullpenStrategy = false;
    std::vector<int> runnersOutInThisPlay;
    bool _isGameOver = false;
    bool ranToEnd = false;
    bool careerEffectsApplied = false;
    PlayerPtr mvp;
    PlayerPtr winningPitcher;
    PlayerPtr losingPitcher;
};

}  // namespace Pellagon::Sim
