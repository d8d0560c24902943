/*
 * Plays a plate appearance pitch by pitch, keeping bases, outs and the count in step with the
 * statistics, the play log and the recorded key steps. SimPlateAppearance resets the count and
 * repeats SimPitch until that returns true. SimPitch draws for a pitching error, a hit batter and
 * steal starts before it throws, then hands the result to the walk, strikeout, foul or
 * ball-in-play code and settles open steals last. Outs made here pass through LogOutSafe, which
 * counts a player once per play. CheckReliefPitcher and substitution work on the same score, outs
 * and bases, and substitution also swaps players standing on a base.
 */
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "foundation/config/GameConst.h"
#include "foundation/core/BaseDebug.h"
#include "sim/GameSim.h"
#include "sim/SimHelper.h"
#include "sim/SimTexts.h"

// The plate appearance and the pitch: the events before a pitch, steals, strikeouts, walks, outs
// and pitching changes.
namespace Pellagon::Sim {
namespace {

using S = TeamStatEnum;
using K = PlayerCompositeAttribute;

// Ball probability by strikes and balls, read once from the game constants.
const std::array<std::array<float, 4>, 3>& BallProbByCount() {
    // Filled on the first call and shared by later ones; the first index is strikes (0 to 2), the
    // second balls (0 to 3).
    static const auto table = [] {
        std::array<std::array<float, 4>, 3> t{};
        for (int s = 0; s < 3; ++s)
            for (int b = 0; b < 4; ++b)
                t[static_cast<std::size_t>(s)][static_cast<std::size_t>(b)] = GameConst::BALL_PROB_BY_COUNT.at(s).at(b);
        return t;
    }();
    return table;
}

}  // namespace

std::array<std::optional<Runner>, 3> GameSim::GetRunners() const {
    // A snapshot to take before runners move: From and To both start at the present base, counted
    // from 1, and the caller then raises To for those who advance.
    std::array<std::optional<Runner>, 3> runners;
    for (int i = 0; i < 3; ++i)
        if (bases[static_cast<std::size_t>(i)])
            runners[static_cast<std::size_t>(i)] = Runner{bases[static_cast<std::size_t>(i)]->p->Pid, i + 1, i + 1, false, {}};
    return runners;
}

Runners GameSim::FinalizeRunners(const std::array<std::optional<Runner>, 3>& runners) {
    // Empty slots are dropped and the order from first to third is kept, so runners on first and
    // third give two entries with From 1 and 3.
    Runners list;
    for (const auto& runner : runners)
        if (runner && runner->From > 0)
            list.push_back(*runner);
    return list;
}

// Finds the pitcher's counter or adds one at 0. It returns a reference into the list, and the
// callers here use it at once, before another pitcher can be added.
int& GameSim::OutsWithoutErrors(int pitcherPid) {
    for (auto& [pid, count] : outsIfNoErrorsByPitcherPid)
        if (pid == pitcherPid)
            return count;
    return outsIfNoErrorsByPitcherPid.emplace_back(pitcherPid, 0).second;
}

// Stores the count, outs and bases as they are now, so call it before the play changes them; the
// outs afterwards are set on the returned step.
KeyStepStat& GameSim::CreateStep(KeyStepType type) {
    // A negative AtBat means there is no batter to ask for, and the step is then recorded without
    // one.
    PlayerPtr batter = Offense().AtBat() >= 0 ? CurrentBatter() : nullptr;
    return stepFactory.CreateStep(type, inning, IsTopInning(), CurrentPitcher(), batter, strikes, balls, outs,
                                  OccupiedBases());
}

// A runner is forced when the bases behind him are all taken, the batter counting as the man
// behind first. With runners on second and third and first empty, neither is forced.
bool GameSim::IsForceOut(int i, const std::array<std::optional<OccupiedBase>, 3>& b) {
    if (i == 0)
        return true;
    if (i == 1)
        return b[0].has_value();
    return i == 2 && b[0].has_value() && b[1].has_value();
}

void GameSim::SimPlateAppearance() {
    // A batter put out earlier in the half-inning makes an out again: the list guards one play.
    runnersOutInThisPlay.clear();
    // The advance comes first because CurrentBatter, the log and the statistics below must refer
    // to the new batter.
    Offense().AdvanceToNextBatter();
    balls = strikes = 0;
    PlayerPtr batter = CurrentBatter();
    logger.CreatePALog(inning, PALogType::PlateAppearance, batter->Pid);
    RecordStat(offenseT, batter.get(), S::ab, 1, false);
    while (!SimPitch()) {
    }
}

// Returns true when the plate appearance is over or play cannot go on, false when the same batter
// gets another pitch.
bool GameSim::SimPitch() {
    const bool anyRunner = bases[0] || bases[1] || bases[2];
    if (anyRunner) {
        // The draws form a chain: a wild pitch is drawn for only if there was no balk, and a
        // passed ball only if there was neither, so at most one error happens per pitch.
        PitchingErrorType error = PitchingErrorType::None;
        if (rnd.NextDouble() < ProbBalk())
            error = PitchingErrorType::Balk;
        else if (rnd.NextDouble() < ProbWildPitch())
            error = PitchingErrorType::WildPitch;
        else if (rnd.NextDouble() < ProbPassedBall())
            error = PitchingErrorType::PassedBall;
        // A balk leaves the count alone. The batter stays up unless the run it may bring in ends
        // the game.
        if (error == PitchingErrorType::Balk) {
            DoBalkWildPitchPassedBall(error);
            return GameIsOverDuringInning();
        }
        // The runners move up before the ball is counted. On ball four with a man on first, he is
        // already on second when DoWalk runs, so the batter takes an empty first base and pushes
        // nobody further.
        if (error != PitchingErrorType::None) {
            DoBalkWildPitchPassedBall(error);
            if (++balls == SimConstants::NUM_BALLS_PER_WALK) {
                DoWalk(DoWalkType::Normal);
                return true;
            }
            logger.CreatePitchResultLog(inning, PitchResultLogType::Ball, balls, strikes, std::nullopt);
            return GameIsOverDuringInning();
        }
    }
    if (rnd.NextDouble() < ProbHitByPitch()) {
        DoWalk(DoWalkType::HitByPitch);
        return true;
    }

    std::array<bool, 3> stealing{};
    std::array<bool, 3> forced{};
    // With two outs and a full count, forced runners start with the pitch without a draw.
    const bool runnersGo = outs == 2 && balls == 3 && strikes == 2;
    int going = 0;
    int staying = 0;
    // Goes from third back to first, since a trailing runner may start only if the base ahead is
    // empty or its runner, decided just before, is going too. The runner on third never draws for
    // a steal; he goes only when forced on a full count.
    for (int i = 2; i >= 0; --i) {
        auto u = static_cast<std::size_t>(i);
        if (!bases[u])
            continue;
        forced[u] = IsForceOut(i, bases);
        if (runnersGo)
            stealing[u] = forced[u];
        if (!stealing[u] && i < 2 && (!bases[u + 1] || stealing[u + 1]))
            stealing[u] = rnd.NextDouble() < ProbSteal(i);
        ++(stealing[u] ? going : staying);
    }
    // One shared log entry serves when two or more go and nobody stays; otherwise the starters are
    // logged singly, lead runner first. The base logged is i + 2, so a man on first (index 0)
    // heads for base 2.
    if (going >= 2 && staying == 0) {
        logger.CreateStealLog(inning, StealLogType::StealStartAll, std::nullopt, std::nullopt, std::nullopt,
                              std::nullopt, std::nullopt, outs, BaseIds());
    } else {
        for (int i = 2; i >= 0; --i)
            if (stealing[static_cast<std::size_t>(i)])
                logger.CreateStealLog(inning, StealLogType::StealStart, bases[static_cast<std::size_t>(i)]->p->Pid,
                                      i + 2, std::nullopt, std::nullopt, std::nullopt, outs, BaseIds());
    }

    PlayerGameSim& pitcher = *CurrentPitcher();
    const PlayerGameSim& batter = *CurrentBatter();
    // Recorded ahead of DoPitching, which reads S::pc to work out stamina.
    RecordStat(defenseT, &pitcher, S::pc, 1, false);
    PitchOutcome pitch = DoPitching(pitcher, batter);

    bool plateAppearanceOver = false;
    switch (pitch.outcome) {
    case PitchOutcomeResult::Strike:
        if (++strikes < SimConstants::NUM_STRIKES_PER_OUT) {
            logger.CreatePitchResultLog(inning, PitchResultLogType::Strike, balls, strikes, pitch.swinging);
        } else {
            DoStrikeout(pitch.swinging);
            // A strikeout for the third out drops the steals begun on this pitch. With fewer outs
            // they are still settled below, so a strikeout and a caught stealing can come from one
            // pitch.
            if (outs >= SimConstants::NUM_OUTS_PER_INNING)
                return true;
            plateAppearanceOver = true;
        }
        break;
    case PitchOutcomeResult::Ball:
        if (++balls < SimConstants::NUM_BALLS_PER_WALK) {
            logger.CreatePitchResultLog(inning, PitchResultLogType::Ball, balls, strikes, std::nullopt);
        } else {
            // DoWalk shifts the bases while stealing and forced still describe them as they were
            // before the pitch; ProcessSteals allows for that through the count of four balls.
            DoWalk(DoWalkType::Normal);
            plateAppearanceOver = true;
        }
        break;
    case PitchOutcomeResult::Contact: {
        DoBattedBallResult ball = DoHittedBall(batter, pitch.pitchQuality);
        // Balls out of play and the two far foul directions are fouls. They return before
        // ProcessSteals, so the steal starts come to nothing, and the batter stays up.
        if (ball.type == HittedBallResultType::outOfPlay || ball.direction == HittedBallDirect::farLeftFoul ||
            ball.direction == HittedBallDirect::farRightFoul) {
            if (ball.type != HittedBallResultType::outOfPlay)
                LogBattedBall(batter, ball, std::nullopt);
            DoFoul();
            return false;
        }
        // The ball in play gets the steal starts because runners already moving are part of that
        // play; ProcessSteals is not run after it.
        BallInPlay(ball, stealing);
        return true;
    }
    }
    // Steals are settled before the outs are tested, as a runner caught here can be the third out
    // and end the half-inning in the middle of an appearance.
    if (going > 0)
        ProcessSteals(stealing, forced);
    return outs >= SimConstants::NUM_OUTS_PER_INNING || plateAppearanceOver;
}

// Makes three decisions in turn: whether the pitch is in the zone, whether the batter swings, and
// whether a swing makes contact. Strikes must be 0 to 2 and balls 0 to 3, as they index the table.
PitchOutcome GameSim::DoPitching(const PlayerGameSim& pitcher, const PlayerGameSim& batter) {
    float ballProb = BallProbByCount()[static_cast<std::size_t>(strikes)][static_cast<std::size_t>(balls)];
    // The sign sets what control is used for. At three balls, control of 0.5 lowers the ball
    // chance by 0.1; at no balls and two strikes it raises it by 0.1, as a pitcher ahead in the
    // count can afford to miss the zone.
    float a = balls == 3 ? -0.2f : strikes == 2 && balls == 0 ? 0.2f : strikes == 2 && balls == 1 ? 0.1f : -0.1f;
    float ballP = SimHelper::bound(ballProb + pitcher.Composite(K::ControlPitcher) * a, 0, 1);
    // The floor of 0.1 keeps the zone reachable when g.strike is set to zero, as long as ballP is
    // below 1.
    double strikeF = std::max(0.1f, g.strike);
    double u1 = rnd.NextDouble();

    // Earlier fatigue and the pitches of this game are added together, so a tired arm lowers the
    // mean quality drawn below.
    float stamina = SimHelper::staminaFactor(pitcher.pitcherFatigue() + static_cast<float>(pitcher.stat.Item(S::pc)),
                                             pitcher.Composite(K::WorkhorsePitcher));
    float q = SimHelper::bound(GaussianUtils::gauss(stamina * pitcher.Composite(K::Pitcher), 0.2f), 0, 1);
    PitchOutcome result;
    // Squeezes quality from 0..1 into 0.25..0.75, the same scaling that eye and contact get below,
    // so the three can be set against each other; a draw of 0.6 becomes 0.55.
    result.pitchQuality = q * 0.5f + 0.25f;
    const double quality = result.pitchQuality;

    const double eyeT = batter.Composite(K::Eye) * 0.5 + 0.25;
    double conT = batter.Composite(K::ContactHitter) * 0.5 + 0.25;
    if (strikes == 2)
        conT += 0.08;
    const double c = strikes == 2 ? static_cast<double>(0.2f) : 0.0;

    const bool inZone = u1 < strikeF * (1 - ballP);
    // A good eye raises the chance to swing in the zone and lowers it outside. With quality 0.5,
    // eyeT 0.6 and g.swing 1 the batter swings at 0.85 in the zone and never outside (-0.1); with
    // two strikes c lifts the latter to 0.1.
    double swingChance = inZone ? (0.75 - quality + eyeT + c) : (quality - eyeT + c);
    if (rnd.NextDouble() < swingChance * g.swing) {
        // Contact is 0.25 less likely outside the zone than inside. A swing that misses is a
        // strike wherever the pitch was.
        double contactChance = inZone ? (conT + 0.65 - quality) : (conT + 0.4 - quality);
        result.swinging = true;
        result.outcome = rnd.NextDouble() < contactChance * g.contact ? PitchOutcomeResult::Contact
                                                                      : PitchOutcomeResult::Strike;
    } else {
        result.outcome = inZone ? PitchOutcomeResult::Strike : PitchOutcomeResult::Ball;
    }
    return result;
}

float GameSim::ProbBalk() const { return 0.0005f * g.balk; }

float GameSim::ProbWildPitch() const {
    float control = CurrentPitcher()->Composite(K::ControlPitcher);
    float catcher = Catcher()->Composite(K::CatcherDefense);
    // The pitcher's control weighs three times the catcher's defense. Control 0.6 and catcher 0.4
    // give (1 - 0.55) * 0.005 = 0.00225 before the game factor.
    return (1 - (control * 0.75f + catcher * 0.25f)) * 0.005f * g.wildPitch;
}

float GameSim::ProbPassedBall() const {
    float control = CurrentPitcher()->Composite(K::ControlPitcher);
    float catcher = Catcher()->Composite(K::CatcherDefense);
    // Here the weights are reversed: the same control 0.6 and catcher 0.4 give (1 - 0.45) * 0.001
    // = 0.00055.
    return (1 - (control * 0.25f + catcher * 0.75f)) * 0.001f * g.passedBall;
}

float GameSim::ProbHitByPitch() const {
    return (1 - CurrentPitcher()->Composite(K::ControlPitcher)) * 0.007f * g.hitByPitch;
}

// Moves each runner up one base, from third back to first, so that a base is empty before the next
// runner is written to it.
void GameSim::DoBalkWildPitchPassedBall(PitchingErrorType type) {
    auto runners = GetRunners();
    PlayerPtr pitcher = CurrentPitcher();
    if (bases[2]) {
        // The run is scored while the runner is still on the base, and no batter is passed because
        // the pitch was never hit.
        DoScore(*bases[2], 3, pitcher.get(), nullptr);
        runners[2]->To = 4;
        runners[2]->scored = true;
        bases[2].reset();
    }
    if (bases[1]) {
        bases[2] = bases[1];
        runners[1]->To = 3;
        bases[1].reset();
    }
    if (bases[0]) {
        bases[1] = bases[0];
        runners[0]->To = 2;
        bases[0].reset();
    }
    // A passed ball is charged to the catcher; balks and wild pitches go to the pitcher.
    PlayerPtr charged = type == PitchingErrorType::PassedBall ? Catcher() : pitcher;
    TeamStatEnum counter = type == PitchingErrorType::Balk ? S::bk : type == PitchingErrorType::PassedBall ? S::pb : S::wp;
    RecordStat(defenseT, charged.get(), counter, 1, false);
    PitcherErrorLogType logType = type == PitchingErrorType::Balk         ? PitcherErrorLogType::Balk
                                  : type == PitchingErrorType::PassedBall ? PitcherErrorLogType::PassedBall
                                                                          : PitcherErrorLogType::WildPitch;
    logger.CreatePitcherErrorLog(inning, logType, charged->Pid, FinalizeRunners(runners), static_cast<int>(defenseT),
                                 outs, BaseIds());
}

void GameSim::DoWalk(DoWalkType type) {
    // The step comes before the bases shift, so it shows the situation in which the walk was
    // given.
    CreateStep(type == DoWalkType::HitByPitch ? KeyStepType::HitByPitchWalk
               : type == DoWalkType::Intentional ? KeyStepType::IntentionalWalk
                                                 : KeyStepType::NormalWalk);
    PlayerPtr batter = CurrentBatter();
    PlayerPtr pitcher = CurrentPitcher();
    auto runners = GetRunners();
    const bool first = bases[0].has_value();
    const bool second = bases[1].has_value();
    // Runners move only when pushed from behind, lead runner first. Bases loaded brings in a run,
    // while with men on first and third the man on third stays and the other goes to second.
    if (first && second && bases[2]) {
        DoScore(*bases[2], 3, pitcher.get(), batter.get());
        runners[2]->To = 4;
        runners[2]->scored = true;
        bases[2].reset();
    }
    if (first && second) {
        bases[2] = bases[1];
        runners[1]->To = 3;
        bases[1].reset();
    }
    if (first) {
        bases[1] = bases[0];
        runners[0]->To = 2;
    }
    // This overwrites first base, whose former runner has already been copied to second; that is
    // why first is not reset above.
    bases[0] = OccupiedBase{batter, false};

    RecordStat(offenseT, batter.get(), S::pa, 1, false);
    RecordStat(defenseT, pitcher.get(), S::bf, 1, false);
    // Only a hit batter has counters of its own; an intentional walk is counted and logged like a
    // normal one.
    const bool hitByPitch = type == DoWalkType::HitByPitch;
    RecordStat(offenseT, batter.get(), hitByPitch ? S::hbp : S::bb, 1, false);
    RecordStat(defenseT, pitcher.get(), hitByPitch ? S::hbpPit : S::bbPit, 1, false);
    logger.CreateOnBaseLog(inning, hitByPitch ? OnBaseLogType::HitByPitch : OnBaseLogType::Walk, batter->Pid,
                           FinalizeRunners(runners), static_cast<int>(offenseT), outs, BaseIds(), false);
}

void GameSim::DoStrikeout(bool swinging) {
    PlayerPtr batter = CurrentBatter();
    PlayerPtr pitcher = CurrentPitcher();
    RecordStat(offenseT, batter.get(), S::pa, 1, false);
    RecordStat(offenseT, batter.get(), S::so, 1, false);
    RecordStat(defenseT, pitcher.get(), S::bf, 1, false);
    RecordStat(defenseT, pitcher.get(), S::soPit, 1, false);
    // Created before the out is logged, so the step holds the outs before the strikeout;
    // SetOutsAfterStep adds the new number once LogOutSafe has run.
    KeyStepStat& step = CreateStep(KeyStepType::StrikeOut);
    PlayerPtr catcher = Catcher();
    RecordStat(defenseT, catcher.get(), S::po, 1, true);
    RecordStat(defenseT, catcher.get(), S::poSo, 1, false);
    LogOutSafe(LogoutReason::StrikeOut, batter->Pid);
    step.SetOutsAfterStep(outs);
    logger.CreateStrikeOutLog(inning, swinging, outs, BaseIds());
}

float GameSim::ProbSteal(int baseIndex) const {
    const auto& base = bases[static_cast<std::size_t>(baseIndex)];
    if (!base)
        return 0;
    // When the offense trails, a runner goes only if his run would tie the game or take the lead.
    // One run down, a man on first may go with nobody ahead (tying run) or one man ahead (leading
    // run), but not with two.
    int deficit = Pts(defenseT) - Pts(offenseT);
    if (deficit >= 1) {
        int ahead = 0;
        for (int i = baseIndex + 1; i < 3; ++i)
            ahead += bases[static_cast<std::size_t>(i)] ? 1 : 0;
        if (ahead != deficit && ahead != deficit - 1)
            return 0;
    }
    float speed = base->p->Composite(K::Speed);
    float k = baseIndex == 0 ? 0.25f : baseIndex == 1 ? 0.1f : 0.0f;
    // A strong catcher's arm can make this negative, and then the draw in SimPitch never lets the
    // runner go. The factor k makes stealing third rarer than stealing second.
    return (speed * SimHelper::sigmoid(speed, 15, 0.3f) - Catcher()->Composite(K::Arm)) * k * g.steal;
}

float GameSim::ProbStealThrowOut(const PlayerGameSim& runner, int fromBaseIndex) const {
    const PlayerPtr& catcher = Catcher();
    // Arm 0.6, catcher defense 0.4 and speed 0.5 give 0.40 + 0.25 - 0.25 = 0.40 for a runner from
    // first and 0.55 for one from second, before g.throwOut.
    float base = fromBaseIndex == 0 ? 0.40f : 0.55f;
    return (base + (catcher->Composite(K::Arm) + catcher->Composite(K::CatcherDefense)) * 0.25f -
            runner.Composite(K::Speed) * 0.5f) *
           g.throwOut;
}

// Settles steals from first and second; a runner who started from third is not handled here.
void GameSim::ProcessSteals(const std::array<bool, 3>& stealing, const std::array<bool, 3>& forced) {
    if (!(stealing[0] && bases[0]) && !(stealing[1] && bases[1]))
        return;
    std::vector<int> going;
    for (int i : {1, 0}) {
        auto u = static_cast<std::size_t>(i);
        // After ball four the forced runners have already been moved by DoWalk, and first base
        // holds the batter, who must not be taken for the stealer. An unforced man on second still
        // completes his steal.
        if (stealing[u] && bases[u] && !(balls == SimConstants::NUM_BALLS_PER_WALK && forced[u]))
            going.push_back(i);
    }
    if (going.empty())
        return;
    int thrownAt = -1;
    // One steal in ten draws no throw; otherwise one of the runners is picked as the target. With
    // a man on third, half the throws to second are held back, which leaves 0.9 * 0.5 = 0.45 for a
    // lone stealer from first.
    if (rnd.NextDouble() >= 0.1) {
        int target = SimHelper::choice(going);
        if (!(target == 0 && bases[2] && rnd.NextDouble() < 0.5))
            thrownAt = target;
    }
    bool caught = false;
    if (thrownAt >= 0)
        caught = rnd.NextDouble() < ProbStealThrowOut(*bases[static_cast<std::size_t>(thrownAt)]->p, thrownAt);

    // Taken before the loop below clears and refills the bases, so the step shows where the
    // runners stood.
    KeyStepStat& step = CreateStep(KeyStepType::StolenBase);
    std::vector<KeyStepStat::Stealer> stealers;
    PlayerPtr catcher = Catcher();
    for (int i : going) {
        // Copied out before the base is cleared. Since going lists second before first, a double
        // steal frees second before the man from first arrives.
        OccupiedBase runner = *bases[static_cast<std::size_t>(i)];
        bases[static_cast<std::size_t>(i)].reset();
        const bool out = caught && i == thrownAt;
        if (out) {
            RecordStat(offenseT, runner.p.get(), S::cs, 1, false);
            RecordStat(defenseT, catcher.get(), S::csF, 1, false);
            LogOutSafe(LogoutReason::StealerCaught, runner.p->Pid);
            step.SetOutsAfterStep(outs);
            if (outs == SimConstants::NUM_OUTS_PER_INNING && strikes < SimConstants::NUM_STRIKES_PER_OUT)
                Offense().MoveToPreviousBatter();
        } else {
            bases[static_cast<std::size_t>(i) + 1] = runner;
            RecordStat(offenseT, runner.p.get(), S::sb, 1, false);
            RecordStat(defenseT, catcher.get(), S::sbF, 1, false);
        }
        logger.CreateStealLog(inning, StealLogType::StealEnd, runner.p->Pid, i + 2, out, i == thrownAt, std::nullopt,
                              outs, BaseIds());
        stealers.emplace_back(runner.p, out ? -1 : i + 2);
    }
    step.SetSteal(std::move(stealers));
}

void GameSim::LogOutSafe(LogoutReason reason, int outPid) {
    // A Pid of 0 and a player already out in this play are ignored, so two parts of one play may
    // both report the same out.
    if (outPid == 0 || std::find(runnersOutInThisPlay.begin(), runnersOutInThisPlay.end(), outPid) !=
                           runnersOutInThisPlay.end())
        return;
    _LogOut(reason);
    runnersOutInThisPlay.push_back(outPid);
}

void GameSim::_LogOut(LogoutReason /*reason*/) {
    ++outs;
    ++(defenseT == TeamIndexer::AWAY ? awayOuts : homeOuts);
    // Nobody is credited with an out beyond the third.
    if (outs > SimConstants::NUM_OUTS_PER_INNING)
        return;
    PlayerGameSim& pitcher = *CurrentPitcher();
    RecordStat(defenseT, &pitcher, S::outs, 1, false);
    // Each player on the field shares in the out for his fielding record; the designated hitter
    // does not field and is left out.
    for (const auto& [id, player] : Defense().GetPlayersInGame())
        if (player.PlayingPosition != Position::DH)
            RecordStat(defenseT, player.playerSim.get(), S::outsF, 1, true);
    ++OutsWithoutErrors(pitcher.Pid);
    ++outsIfNoErrors;
}

// Judges the side's lead against the outs still to get and the men on base. A side that is level
// or behind is never in a save situation.
SaveEnum GameSim::IsSaveSituation(TeamIndexer side) const {
    TeamIndexer other = side == TeamIndexer::HOME ? TeamIndexer::AWAY : TeamIndexer::HOME;
    int lead = Pts(side) - Pts(other);
    if (lead <= 0)
        return SaveEnum::None;
    int onBase = (bases[0] ? 1 : 0) + (bases[1] ? 1 : 0) + (bases[2] ? 1 : 0);
    // In the last inning with one out this is 3 * 1 - 1 = 2; the max keeps extra innings from
    // giving fewer than one inning.
    int outsLeft = 3 * (std::max(0, NUM_INNINGS - inning) + 1) - outs;
    // A lead of 4 with two men on needs one out left (4 <= 2 + 2), a lead of 3 with empty bases
    // needs three, and a lead of 5 with empty bases needs nine.
    int needed = lead <= onBase + 2 ? 1 : lead <= 3 ? 3 : 9;
    if (outsLeft < needed)
        return SaveEnum::None;
    return lead > 3 && lead > onBase + 2 ? SaveEnum::saveOnly : SaveEnum::saveOrHold;
}

void GameSim::CheckReliefPitcher(bool betweenInnings) {
    if (inning < 3)
        return;
    Team& defense = Defense();
    const bool closer = inning == NUM_INNINGS &&
                        (IsSaveSituation(defenseT) == SaveEnum::saveOrHold || Pts(defenseT) == Pts(offenseT));
    // Within an inning the candidate matters only once a change is decided, so he is found then.
    auto findCandidate = [&] {
        PlayerPtr found = defense.GetBestReliefPitcher(closer);
        if (!found) {
            // With no reliever available, the first pitcher of the depth chart comes in, so the
            // caller still gets a candidate; that chart must not be empty.
            found = defense.Club().depth.Item(DepthChartType::P).front();
            BaseDebug::LogWarning(fmt::format(SimTexts::NoReliefPitcher, EnumToString(defense.TeamCode())));
        }
        return found;
    };
    PlayerPtr candidate;
    PlayerPtr current = CurrentPitcher();
    const float workhorse = current->Composite(K::WorkhorsePitcher);
    const float stamina =
        SimHelper::staminaFactor(current->pitcherFatigue() + static_cast<float>(current->stat.Item(S::pc)), workhorse);
    const double value = static_cast<double>(stamina * current->Composite(K::Pitcher));
    const bool starter = current->stat.IsGsPit();

    double need = 0;
    // Tiredness counts only between innings; within one, the need can come only from runs allowed
    // or the all-star rule.
    if (betweenInnings) {
        candidate = findCandidate();
        // Stamina 0.8 and workhorse 0.5 give 0.2 * 2.5 = 0.5, which leaves it to the draw; in the
        // eighth it doubles to 1 and the change is certain, unless a weaker candidate cuts it to
        // 0.75.
        need = (1 - stamina) * ((1 - workhorse) * 3 + 1);
        if (Team::PitchingValue(*candidate) < value)
            need *= 0.75;
        if (inning == 8)
            need *= 2;
        else if (inning == 9)
            need *= 3;
        else if (stamina > 0.85f && inning <= 5)
            need = 0;
        if (!starter && inning == 7)
            need += 0.3;
        else if (!starter && inning >= 8)
            need += 0.7;
    }
    if (inning >= 4) {
        // Runs allowed beyond a rate of four per 27 outs. A starter with 6 runs in 12 outs has 6 -
        // 1.78 = 4.22, above his limit of 3, which adds about 0.42 to the need.
        double f = current->stat.Item(S::rPit) - current->stat.Item(S::outs) * 4.0f / 27.0f;
        if ((starter && f > 3) || (!starter && f > 2))
            need += f * 0.1;
    }
    if (allStarGame && current->stat.Item(S::outs) >= 6)
        need = 1;

    bool change = need > 0.8 || (need > 0.2 && need > SimHelper::rand());
    // A rare early pull for starters who would otherwise stay. The chance is 0.025 at workhorse
    // 0.45 and falls towards zero for more durable pitchers.
    if (!change && betweenInnings && starter &&
        SimHelper::rand() < 0.05 / (1 + std::exp((workhorse - 0.45) * 10))) {
        change = true;
        trigBullpenStrategy = true;
        BaseDebug::Log(fmt::format(SimTexts::BullpenPull, current->Name));
    }
    if (!change)
        return;
    if (!candidate)
        candidate = findCandidate();

    if (IsSaveSituation(defenseT) == SaveEnum::saveOrHold && Pts(defenseT) > Pts(offenseT) &&
        current->stat.Item(S::outs) >= 1)
        RecordStat(defenseT, current.get(), S::hld, 1, false);
    // A copy, so that off stays usable while Team::substitution changes the players in the game.
    PlayerInGame off = *defense.GetPlayerByPosition(Position::P);
    substitution(defenseT, off, candidate, SubReason::RP2SP);
    if (closer)
        candidate->SetCloser(inning);
    logger.CreateSubLog(inning, SubLogReason::ReliefPitcher, static_cast<int>(defenseT), current->Pid, candidate->Pid);
}

void GameSim::substitution(TeamIndexer side, const PlayerInGame& off, const PlayerPtr& on, SubReason reason) {
    // Role and player are read from off before the team changes its line-up, because the code
    // below still needs them.
    const bool wasPitching = off.IsPitcher();
    PlayerPtr offPlayer = off.playerSim;
    Team& team = TeamOf(side);
    team.substitution(off, on, reason);
    if (wasPitching) {
        RecordStat(side, on.get(), S::gpPit, 1, false);
        // Judged at the moment of entry, from the score, outs and bases the new pitcher takes
        // over.
        team.saveSituation = IsSaveSituation(side);
        int& onOuts = OutsWithoutErrors(on->Pid);
        // The newcomer starts with the error-free outs already counted: if outsIfNoErrors is 2,
        // his next out brings his own counter to 3.
        onOuts += outsIfNoErrors;
    }
    RecordStat(side, on.get(), S::gp, 1, false);
    RecordStat(side, on.get(), S::gpF, 1, true);
    // A replaced player standing on a base hands it to his substitute; otherwise the old player
    // would go on running and scoring.
    for (auto& base : bases)
        if (base && base->p == offPlayer)
            base->p = on;
    KeyStepStat& step = CreateStep(KeyStepType::Sub);
    step.SetSub(offPlayer, on);
}

}  // namespace Pellagon::Sim
