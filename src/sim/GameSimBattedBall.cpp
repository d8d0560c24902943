/*
 * Turns a hit pitch into stats, runner moves and runs. DoHittedBall draws the kind of ball;
 * BallInPlay gets its fielder, base count and result from GetBattedBallOutcome, credits the
 * players, moves the runners through AdvanceRunners and finally puts the batter on base. The
 * fielding chain in posDefense ties these steps together, since its order decides who is credited.
 * The methods share bases and outs, so the batter's out must be counted before runners move, and
 * the log record is written last to show the state after the play.
 */
#include <algorithm>

#include <fmt/format.h>

#include "foundation/core/BaseDebug.h"
#include "sim/GameSim.h"
#include "sim/SimHelper.h"
#include "sim/SimTexts.h"

// What happens after a pitch is hit: the ball, the fielder, the outcome, the runners and the runs.
namespace Pellagon::Sim {
namespace {

using S = TeamStatEnum;
using K = PlayerCompositeAttribute;
using T = HittedBallResultType;
using D = HittedBallDirect;
using V = HittedBallSpeedType;
using R = HitResultLog::Result;
using P = Position;

template <typename E, std::size_t N>
E Pick(const std::array<E, N>& values, const std::array<float, N>& weights) {
    return SimHelper::choice<E>(values, weights);
}

template <typename E, std::size_t N>
E PickUniform(const std::array<E, N>& values) {
    return SimHelper::choice<E>(std::span<const E>(values));
}

bool IsOutOrDoublePlay(R result) {
    return result == R::FlyOut || result == R::ThrowOut || result == R::FieldersChoice || result == R::DoublePlay;
}

}  // namespace

DoBattedBallResult GameSim::DoHittedBall(const PlayerGameSim& batter, float pitchQuality) {
    const double u = rnd.NextDouble();
    // At a foul factor of 1.0 a quarter of the balls go foul, and the cap keeps at least a tenth
    // fair however high the factor is set.
    const double foulChance = std::min(0.9f, g.foul * 0.25f);
    const float power = batter.Composite(K::PowerHitter);
    DoBattedBallResult ball;
    // The weights are relative, not probabilities. With all factors at 1.0, a batter of power 0.5
    // hits grounders, liners and flies equally often; at power 1.0 half of his balls are flies.
    ball.type = Pick<T, 3>({T::ground, T::line, T::fly}, {g.ground * 0.5f, g.line * 0.5f, power * g.fly});
    ball.direction = u < foulChance
                         ? Pick<D, 3>({D::farLeftFoul, D::farRightFoul, D::outOfPlay}, {1.5f, 0.5f, 1.0f})
                         : Pick<D, 5>({D::farLeft, D::left, D::middle, D::right, D::farRight}, {1.5f, 2, 1.5f, 1, 0.5f});
    // The ball type already drawn is discarded here, since a ball out of play has neither
    // direction, speed nor a real distance.
    if (ball.direction == D::outOfPlay)
        return {T::outOfPlay, D::None, SimTexts::DefaultDistance, V::None};

    const float pq = pitchQuality - 0.5f;
    if (ball.type == T::line || ball.type == T::ground) {
        // A better pitch lowers only the weight of a hard liner. For power 0.5 that weight is 0.25
        // at pitch quality 0.5 and 0.15 at quality 0.9, against 0.5 each for soft and normal.
        // Grounders ignore both power and pitch quality.
        ball.speed = ball.type == T::line
                         ? Pick<V, 3>({V::soft, V::normal, V::hard},
                                      {0.5f, 0.5f, g.power * ((power + 0.5f) * 0.5f) * 0.5f - pq * 0.25f})
                         : PickUniform<V, 3>({V::soft, V::normal, V::hard});
        return ball;
    }
    const float q = pq * 0.125f;
    const auto& d = SimTexts::FlyDistances;
    // Power lifts the three longest distances and a good pitch lowers them; the two shortest keep
    // fixed weights. An average pitch to a batter of power 0.5 gives 0.1, 0.5, 0.45, 0.1 and about
    // 0.04.
    ball.distance = Pick<std::string_view, 5>(
        {d[0], d[1], d[2], d[3], d[4]},
        {0.1f, 0.5f, (power + 0.5f) * 0.9f * 0.5f - q, g.power * power / 5 - q, g.power * power / 12 - q});
    ball.speed = V::None;
    return ball;
}

void GameSim::LogBattedBall(const PlayerGameSim& batter, const DoBattedBallResult& ball,
                            std::optional<Position> fielder) {
    logger.CreatePALog(inning, ball.LogType(), batter.Pid, ball.direction, ball.speed,
                       ball.type == T::fly ? ball.distance : std::string_view{}, fielder);
}

void GameSim::DoFoul() {
    // A foul adds a strike only up to two, so it cannot strike the batter out.
    if (strikes < 2)
        ++strikes;
    logger.CreatePitchResultLog(inning, PitchResultLogType::FoulBall, balls, strikes, std::nullopt);
}

Position GameSim::GetHitTo(const DoBattedBallResult& ball) {
    // The first decision is infield or outfield, the second is the position within it by
    // direction. A soft grounder never gets through, a normal one does 20% of the time and a hard
    // one 40%; a fly stays in the infield only in distance class 1.
    bool outfield = false;
    if (ball.type == T::ground)
        outfield = rnd.NextDouble() < (ball.speed == V::soft ? 0.0 : ball.speed == V::normal ? 0.2 : 0.4);
    else if (ball.type == T::line)
        outfield = rnd.NextDouble() < (ball.speed == V::soft ? 0.5 : ball.speed == V::normal ? 0.8 : 0.9);
    else
        outfield = ball.DistanceClass() != 1;

    if (outfield) {
        switch (ball.direction) {
        case D::farLeft: return P::LF;
        case D::left: return PickUniform<P, 2>({P::LF, P::CF});
        case D::middle: return P::CF;
        case D::right: return PickUniform<P, 2>({P::RF, P::CF});
        case D::farRight: return P::RF;
        default: break;
        }
    } else if (ball.type == T::ground) {
        switch (ball.direction) {
        case D::farLeft: return Pick<P, 3>({P::C, P::P, P::_3B}, {0.05f, 0.05f, 0.9f});
        case D::left: return Pick<P, 4>({P::C, P::P, P::_3B, P::SS}, {0.05f, 0.05f, 0.2f, 0.7f});
        case D::middle: return Pick<P, 4>({P::C, P::P, P::_2B, P::SS}, {0.05f, 0.05f, 0.45f, 0.45f});
        case D::right: return Pick<P, 4>({P::C, P::P, P::_1B, P::_2B}, {0.05f, 0.05f, 0.2f, 0.7f});
        case D::farRight: return Pick<P, 3>({P::C, P::P, P::_1B}, {0.05f, 0.05f, 0.9f});
        default: break;
        }
    } else if (ball.type == T::line) {
        switch (ball.direction) {
        case D::farLeft: return P::_3B;
        case D::left: return PickUniform<P, 2>({P::_3B, P::SS});
        case D::middle: return Pick<P, 3>({P::P, P::_2B, P::SS}, {0.02f, 0.49f, 0.49f});
        case D::right: return PickUniform<P, 2>({P::_2B, P::_1B});
        case D::farRight: return P::_1B;
        default: break;
        }
    } else {
        // Short flies to the left or right may still go to LF or RF, so a ball that was not marked
        // as outfield can end with an outfielder.
        switch (ball.direction) {
        case D::farLeft: return Pick<P, 3>({P::C, P::P, P::_3B}, {0.05f, 0.05f, 0.9f});
        case D::left: return Pick<P, 4>({P::C, P::P, P::LF, P::SS}, {0.05f, 0.05f, 0.5f, 0.4f});
        case D::middle: return Pick<P, 4>({P::C, P::P, P::_2B, P::SS}, {0.05f, 0.05f, 0.45f, 0.45f});
        case D::right: return Pick<P, 4>({P::C, P::P, P::RF, P::_2B}, {0.05f, 0.05f, 0.5f, 0.4f});
        case D::farRight: return Pick<P, 3>({P::C, P::P, P::_1B}, {0.05f, 0.05f, 0.9f});
        default: break;
        }
    }
    // Reached when no switch handles the direction, as with a foul one; fair directions have all
    // returned by now.
    BaseDebug::LogError(fmt::format(SimTexts::BadDirection, EnumToString(ball.direction)));
    return P::None;
}

int GameSim::GetNumBases(const PlayerGameSim& batter, const DoBattedBallResult& ball) {
    // Relative weights for one to four bases. The first entry is never scaled below, so a stronger
    // or faster batter gains extra bases at the cost of singles.
    std::array<float, 4> w{};
    bool powerBased = false;
    if (ball.type == T::ground) {
        w = {1, ball.speed == V::normal ? 0.02f : ball.speed == V::soft ? 0.01f : 0.03f, 0, 0};
    } else if (ball.type == T::line) {
        if (ball.speed == V::normal) {
            w = {0.4f, 0.6f, 0.003f, 0};
            powerBased = true;
        } else if (ball.speed == V::soft) {
            w = {1, 0.1f, 0, 0};
        } else {
            w = {0.2f, 0.7f, 0.12f, 0.06f};
            powerBased = true;
        }
    } else {
        switch (ball.DistanceClass()) {
        case 1: w = {1, 0, 0, 0}; break;
        case 2: w = {1, 0.1f, 0.006f, 0}; break;
        case 3: w = {0.4f, 0.4f, 0.1f, 0.03f}; powerBased = true; break;
        case 4: w = {0, 0.1f, 0.1f, 0.5f}; powerBased = true; break;
        default: w = {0, 0, 0, 1}; powerBased = true; break;
        }
    }
    const float speed = batter.Composite(K::Speed) * 1.5f;
    const float power = batter.Composite(K::PowerHitter) + 0.5f;
    // Balls marked powerBased scale with power, the others with speed, and a powerBased triple
    // needs both. A hard liner by a batter of power 0.5 and speed 0.5 has factors 1.0 and 0.75,
    // giving weights 0.2, 0.7, 0.09 and 0.06, so about 6% of them are home runs.
    for (std::size_t i = 1; i < 4; ++i)
        w[i] *= powerBased ? power : speed;
    if (powerBased)
        w[2] *= speed;
    return SimHelper::choice<int>(std::array<int, 4>{1, 2, 3, 4}, w);
}

float GameSim::ProbHit(const PlayerGameSim& batter, Position hitTo, const DoBattedBallResult& ball) const {
    // A ball of distance class 5 and a grounder that reached an outfielder are certain hits,
    // whatever the fielder's skill.
    if (ball.DistanceClass() == 5 || (ball.type == T::ground && IsOutfield(hitTo)))
        return 1;
    const PlayerPtr& fielder = Fielder(hitTo);
    DefenseWeights w;
    namespace X = SimTexts;
    if (ball.type == T::ground) {
        // A position outside the expected group, such as an infielder under a fly, has no range
        // weights of its own kind to use and borrows those of P::_2B or P::LF.
        Position at = IsInfield(hitTo) ? hitTo : P::_2B;
        w.infieldRange = infoDefense.Get0(at, X::KeyInfieldRange);
        w.groundBallDefense = infoDefense.Get0(at, X::KeyGroundBallDefense);
        w.arm = infoDefense.Get0(at, X::KeyArm);
    } else {
        Position at = IsOutfield(hitTo) ? hitTo : P::LF;
        w.outfieldRange = infoDefense.Get0(at, X::KeyOutfieldRange);
        w.flyBallDefense = infoDefense.Get0(at, X::KeyFlyBallDefense);
        if (ball.type == T::line)
            w.groundBallDefense = w.flyBallDefense;
    }
    float s = 0;
    if (fielder) {
        float total = w.infieldRange * fielder->Composite(K::InfieldRange) +
                      w.outfieldRange * fielder->Composite(K::OutfieldRange) +
                      w.groundBallDefense * fielder->Composite(K::GroundBallDefense) +
                      w.flyBallDefense * fielder->Composite(K::FlyBallDefense) + w.arm * fielder->Composite(K::Arm);
        float weights = w.infieldRange + w.outfieldRange + w.groundBallDefense + w.flyBallDefense + w.arm;
        // The weighted mean of the fielder's ratings. A vacant position leaves s at 0, the same as
        // the worst fielder.
        s = weights > 0 ? total / weights : 0;
    }
    // With g.hit at 1.0, a fielder mean of 0.5 and contact of 0.5 give 0.0375 + 0.21, or about
    // 0.25. A perfect fielder brings that down to 0.185, and a mean of 0 raises it to 0.31.
    return ((0.5f - s) * 0.125f + batter.Composite(K::ContactHitter) * 0.075f + 0.21f) * g.hit;
}

std::optional<Position> GameSim::GetPErrorIfNotHit(HittedBallResultType type, Position hitTo) {
    const PlayerPtr& fielder = Fielder(hitTo);
    float r = 0;
    float a = 0;
    if (fielder) {
        float ground = fielder->Composite(K::GroundBallDefense);
        float fly = fielder->Composite(K::FlyBallDefense);
        r = type == T::ground ? ground : type == T::fly ? fly : (ground + fly) / 2;
        a = type == T::ground ? 0.03f : type == T::fly ? 0.015f : 0.02f;
    }
    // The chance runs from a for a perfect fielder to 2a for the worst: a grounder to one rated
    // 0.5 is misplayed 4.5% of the time. A vacant position has a at 0, so it makes no error.
    if (rnd.NextDouble() < (1 - r) * a + a)
        return hitTo;
    // A grounder gives the first baseman a separate chance to err, between 0.5% and 1%. With
    // nobody at first it is the full 1%, so the returned position may be vacant and the caller has
    // to check.
    if (type == T::ground) {
        const PlayerPtr& firstBase = Fielder(P::_1B);
        float glove = firstBase ? firstBase->Composite(K::FirstBaseDefense) + firstBase->Composite(K::GroundBallDefense) : 0;
        if (rnd.NextDouble() < (glove * -0.5f + 1) * 0.005f + 0.005f)
            return P::_1B;
    }
    return std::nullopt;
}

GetBattedBallOutcomeResult GameSim::GetBattedBallOutcome(const DoBattedBallResult& ball, const PlayerGameSim& batter) {
    GetBattedBallOutcomeResult out;
    out.hitTo = GetHitTo(ball);
    out.numBases = GetNumBases(batter, ball);
    // Four bases is a home run without a further draw, so every later branch can rely on numBases
    // being 3 or less.
    out.hit = out.numBases == 4 || rnd.NextDouble() < ProbHit(batter, out.hitTo, ball);
    out.posDefense.push_back(out.hitTo);
    if (out.hit) {
        out.result = R::Hit;
        return out;
    }
    out.pErrorIfNotHit = GetPErrorIfNotHit(ball.type, out.hitTo);
    // numBases keeps its drawn value, so an error can put the batter on second or third. For outs
    // it is reset to 1 below, which is the base the batter takes on a fielder's choice.
    if (out.pErrorIfNotHit) {
        out.result = R::Error;
        return out;
    }
    out.numBases = 1;
    if (ball.type != T::ground) {
        out.result = R::FlyOut;
        return out;
    }
    const int h = static_cast<int>(out.hitTo);
    bool groundOut = !bases[0] && !bases[1] && !bases[2];
    if (!groundOut) {
        const double u2 = rnd.NextDouble();
        double dpChance = 0;
        // A double play needs a runner on first and at most one out. If all three ratings are 0.5,
        // sum / 3 + 0.5 is 1.0 and the chance is f itself.
        if (bases[0] && outs <= 1) {
            const PlayerPtr& fielder = Fielder(out.hitTo);
            const PlayerPtr& firstBase = Fielder(P::_1B);
            double f = (h == 4 || h == 6) ? 0.75 : h == 5 ? 0.5 : 0.2;
            float sum = (fielder ? fielder->Composite(K::GroundBallDefense) + fielder->Composite(K::Arm) : 0) +
                        (firstBase ? firstBase->Composite(K::FirstBaseDefense) : 0);
            dpChance = f * (sum / 3 + 0.5);
        }
        const double u3 = rnd.NextDouble();
        const double fcChance = bases[0] ? 0.7 : (bases[1] || bases[2]) ? 0.1 : 0;
        // The two draws are independent and the double play wins when both succeed. With f at 0.5,
        // average ratings and a runner on first, a double play comes 50% of the time, a fielder's
        // choice 35% and a plain throw-out 15%.
        if (u2 < dpChance || u3 < fcChance) {
            const bool doublePlay = u2 < dpChance;
            out.result = doublePlay ? R::DoublePlay : R::FieldersChoice;
            std::array<float, 3> weights{};
            bool unbroken = true;
            // Runners in an unbroken row from first are forced and share weight 1. Others are
            // picked rarely on a fielder's choice and not at all on a double play: with first and
            // third occupied the weights are 1, 0, 0.05 or 1, 0, 0. A double play requires first
            // base to be occupied, so one weight is always positive.
            for (std::size_t i = 0; i < 3; ++i) {
                unbroken = unbroken && bases[i].has_value();
                if (bases[i])
                    weights[i] = unbroken ? 1.0f : (doublePlay ? 0.0f : 0.05f);
            }
            int forced = SimHelper::choice<int>(std::array<int, 3>{0, 1, 2}, weights);
            out.fieldersChoiceOrDoublePlayIndex = forced;
            if (forced == 2) {
                out.posDefense.push_back(h == 2 ? P::C : P::_1B);
            } else if (forced == 1) {
                if (h != 5)
                    out.posDefense.push_back(P::_3B);
            } else if (!((h == 4 || h == 6) && rnd.NextDouble() < 0.2)) {
                bool shortstop = h == 1 || h == 2 || h == 5 || h == 6 || h == 7 || h == 8;
                out.posDefense.push_back(shortstop ? P::SS : P::LF);
            }
            if (doublePlay)
                out.posDefense.push_back(P::_2B);
            return out;
        }
    }
    out.result = R::ThrowOut;
    if (h != 3)
        out.posDefense.push_back(P::_2B);
    else if (rnd.NextDouble() < 0.2)
        out.posDefense.push_back(P::C);
    return out;
}

void GameSim::CreditFielder(Position pos, TeamStatEnum stat) {
    // A vacant position is skipped, so the chain may name positions that nobody holds.
    if (const PlayerPtr& fielder = Fielder(pos))
        RecordStat(defenseT, fielder.get(), stat, 1, true);
}

void GameSim::BallInPlay(const DoBattedBallResult& ball, const std::array<bool, 3>& stealing) {
    PlayerPtr batter = CurrentBatter();
    PlayerPtr pitcher = CurrentPitcher();
    GetBattedBallOutcomeResult outcome = GetBattedBallOutcome(ball, *batter);
    LogBattedBall(*batter, ball, outcome.hitTo);
    const auto& fielders = outcome.posDefense;
    const std::size_t n = fielders.size();
    // Stays null on a hit or an error. It is dereferenced below only for results whose case above
    // has set it.
    KeyStepStat* step = nullptr;

    switch (outcome.result) {
    case R::FlyOut:
        CreditFielder(outcome.hitTo, S::po);
        step = &CreateStep(KeyStepType::FlyOut);
        break;
    case R::ThrowOut:
    case R::FieldersChoice:
        CreditFielder(fielders.back(), S::po);
        step = &CreateStep(KeyStepType::GroundOut);
        break;
    case R::DoublePlay: {
        if (n >= 2)
            CreditFielder(fielders[n - 2], S::po);
        CreditFielder(P::_1B, S::po);
        step = &CreateStep(KeyStepType::DoublePlay);
        const auto& forcedBase = bases[static_cast<std::size_t>(*outcome.fieldersChoiceOrDoublePlayIndex)];
        step->SetDoublePlay(batter, forcedBase ? forcedBase->p : nullptr);
        break;
    }
    case R::Hit: {
        RecordStat(offenseT, batter.get(), S::h, 1, false);
        RecordStat(defenseT, pitcher.get(), S::hPit, 1, false);
        static constexpr std::array<std::pair<S, S>, 3> extraBases{
            {{S::_2bHit, S::_2bHitPit}, {S::_3bHit, S::_3bHitPit}, {S::hrHit, S::hrHitPit}}};
        if (outcome.numBases >= 2) {
            // The table starts at doubles, hence the - 2. A home run counts as a hit and a home
            // run, not as a double or triple as well.
            const auto& [batting, pitching] = extraBases[static_cast<std::size_t>(outcome.numBases - 2)];
            RecordStat(offenseT, batter.get(), batting, 1, false);
            RecordStat(defenseT, pitcher.get(), pitching, 1, false);
        }
        static constexpr std::array<KeyStepType, 4> hitSteps{KeyStepType::Single, KeyStepType::Double,
                                                             KeyStepType::Triple, KeyStepType::HomeRun};
        CreateStep(hitSteps[static_cast<std::size_t>(outcome.numBases - 1)]);
        break;
    }
    default: break;
    }

    // The assist goes to the fielder before the last one in the chain. A single fielder, as on a
    // fly, made the out alone; the size test also keeps the unsigned n - 2 from wrapping round.
    if (IsOutOrDoublePlay(outcome.result) && n >= 2) {
        CreditFielder(fielders[n - 2], S::a);
        if (outcome.result == R::DoublePlay && n >= 3)
            CreditFielder(fielders[n - 3], S::a);
    }
    if (outcome.result == R::DoublePlay)
        for (Position pos : fielders)
            CreditFielder(pos, S::dp);

    RecordStat(offenseT, batter.get(), S::pa, 1, false);
    RecordStat(defenseT, pitcher.get(), S::bf, 1, false);
    // The batter of a home run never stands on a base, so he scores here, with 4 as his starting
    // base, and the numBases check further down keeps him out of bases.
    if (outcome.result == R::Hit && outcome.numBases == 4)
        DoScore(OccupiedBase{batter, false}, 4, pitcher.get(), batter.get());

    // The batter's out is counted before the runners move, because AdvanceRunners decides from
    // outs whether anyone may still advance or score. On a fielder's choice the batter is safe and
    // the out comes from the forced runner instead.
    if (outcome.result == R::FlyOut || outcome.result == R::ThrowOut || outcome.result == R::DoublePlay) {
        if (outcome.result == R::DoublePlay)
            RecordStat(offenseT, batter.get(), S::gdp, 1, false);
        LogOutSafe(outcome.result == R::DoublePlay ? LogoutReason::DoublePlay : LogoutReason::FlyOutOrThrowOut,
                   batter->Pid);
        step->SetOutsAfterStep(outs);
    }

    FieldingChain posDefense;
    for (Position pos : fielders)
        posDefense.push_back(static_cast<int>(pos));

    const bool error = outcome.result == R::Error;
    std::optional<int> erringPid;
    if (error) {
        if (PlayerPtr erring = Fielder(*outcome.pErrorIfNotHit)) {
            RecordStat(defenseT, erring.get(), S::e, 1, true);
            erringPid = erring->Pid;
        }
        // An error counts as the out it should have been, for this pitcher and for the team. Both
        // counts later decide whether a run is earned, and they must be raised before
        // AdvanceRunners scores anyone on this play.
        ++OutsWithoutErrors(pitcher->Pid);
        ++outsIfNoErrors;
    }
    Runners moved = AdvanceRunners(outcome, ball, stealing, batter, error);
    const bool batterOn = error || outcome.result == R::FieldersChoice || outcome.result == R::Hit;
    // Placed only after the runners have moved: AdvanceRunners rebuilds bases from its old
    // occupants and would otherwise treat the batter as a runner.
    if (batterOn && outcome.numBases < 4)
        bases[static_cast<std::size_t>(outcome.numBases - 1)] = OccupiedBase{batter, error};
    HitResultLog& record =
        logger.CreateHitResultLog(inning, outcome.result, batter->Pid, erringPid, std::move(posDefense), std::move(moved),
                                  static_cast<int>(offenseT), outcome.numBases, false, outs, BaseIds());
    record.ball = ball.LogType();
    record.distance = ball.distance;
}

Runners GameSim::AdvanceRunners(const GetBattedBallOutcomeResult& outcome, const DoBattedBallResult& ball,
                                            const std::array<bool, 3>& stealing, const PlayerPtr& batter, bool error) {
    auto runners = GetRunners();
    if (outs >= SimConstants::NUM_OUTS_PER_INNING)
        return FinalizeRunners(runners);
    const R result = outcome.result;
    // The forced runner will be the third out, so no run counts on the play. On a double play outs
    // already includes the batter, so this applies when the play began with one out.
    const bool noScore = outs == 2 && (result == R::FieldersChoice || result == R::DoublePlay);
    // No run is credited to the batter's account on a double play or an error.
    PlayerGameSim* rbi = result == R::DoublePlay || error ? nullptr : batter.get();
    const bool hitOrError = result == R::Hit || error;
    const bool airBall = ball.type == T::fly || ball.type == T::line;
    const Position hitTo = outcome.hitTo;
    PlayerPtr fielder = Fielder(hitTo);
    PlayerPtr pitcher = CurrentPitcher();
    std::array<bool, 5> taken{};  // bases 1..3 (index 0 and 4 unused)
    std::array<LogoutReason, 3> outReason{};
    bool runnerThrownOut = false;
    // The forced runner of a fielder's choice or double play is out in any case, so a runner trying
    // for the next base is thrown out only while the inning has an out to spare: the third out ends
    // the play.
    const bool forcedOut = (result == R::FieldersChoice || result == R::DoublePlay) &&
                           outcome.fieldersChoiceOrDoublePlayIndex.has_value();
    int outsLeft = SimConstants::NUM_OUTS_PER_INNING - outs - (forcedOut ? 1 : 0);

    // The lead runner goes first, so that taken already shows where those ahead stopped when the
    // next one decides. bases stays untouched until the loop ends, which keeps the force checks on
    // the starting positions.
    for (int i = 2; i >= 0; --i) {
        const auto u = static_cast<std::size_t>(i);
        if (!bases[u])
            continue;
        Runner& runner = *runners[u];
        const PlayerGameSim& player = *bases[u]->p;
        const bool forced = IsForceOut(i, bases);
        const bool st = stealing[u];
        const int from = i + 1;

        if (hitOrError) {
            if (i == 2) {
                // The runner on third holds only when all the conditions before the draw fail and
                // the draw is below 0.5; the draw is not made otherwise.
                bool home = outcome.numBases >= 2 || forced || st || ball.type != T::ground ||
                            static_cast<int>(hitTo) > 6 || rnd.NextDouble() >= 0.5;
                runner.To = home ? 4 : 3;
            } else if (i == 1) {
                if (outcome.numBases >= 2)
                    runner.To = 4;
                else if (taken[3])
                    runner.To = 2;
                else if (static_cast<int>(hitTo) <= 6)
                    runner.To = st ? 3 : (!forced && rnd.NextDouble() < 0.5 ? 2 : 3);
                else
                    runner.To = st ? 4 : (rnd.NextDouble() < 0.2 ? 3 : 4);
            } else {
                // A runner on first matches the batter's bases, reaching second on a single and
                // third on a double. If the base beyond is free he tries for one more, 10% of the
                // time or 50% if he was stealing. From third that base is home, whose entry in
                // taken is never set.
                runner.To = std::min(4, 1 + outcome.numBases);
                if (runner.To != 4 && !taken[static_cast<std::size_t>(runner.To + 1)] &&
                    rnd.NextDouble() < (st ? 0.5 : 0.1))
                    ++runner.To;
            }
        } else if ((result == R::FieldersChoice || result == R::DoublePlay) &&
                   outcome.fieldersChoiceOrDoublePlayIndex == i) {
            runner.To = from + 1;
            runner.Out = true;
            outReason[u] = LogoutReason::RunnerOutSinceDoublePlay;
        } else if (!taken[static_cast<std::size_t>(from + 1)]) {
            float p = 0;
            if (airBall)
                p = fielder ? ProbSuccessTagUp(ball, player, from, hitTo, *fielder, st) : 0;
            else if (i >= 1)
                p = fielder ? ProbSuccessGroundOut(ball, player, from, hitTo, *fielder, st, forced) : 0;
            else  // from first on the ground; on a fielder's choice the batter takes first, so he must go
                p = result == R::DoublePlay ? 0.0f : 1.0f;
            // p is used twice, to go and then to arrive safely. At 0.7 the runner holds 30% of the
            // time, is safe 49% and is thrown out 21%; at 1 he cannot be thrown out. At most one
            // runner a play is lost this way.
            if (rnd.NextDouble() < p) {
                runner.To = from + 1;
                if (!runnerThrownOut && rnd.NextDouble() > p && outsLeft > 0) {
                    runner.Out = true;
                    runnerThrownOut = true;
                    --outsLeft;
                    outReason[u] = LogoutReason::RunnerOutSinceFail;
                }
            }
            if (runner.To == 4 && !runner.Out && !noScore && airBall)
                RecordStat(offenseT, batter.get(), S::sf, 1, false);
        }

        if (runner.To == 4 && !runner.Out && !noScore) {
            runner.scored = true;
            DoScore(*bases[u], from, pitcher.get(), rbi);
        }
        if (runner.To >= 1 && runner.To <= 3)
            taken[static_cast<std::size_t>(runner.To)] = true;
        if (runner.Out) {
            if (fielder)
                RecordStat(defenseT, fielder.get(), S::a, 1, true);
            Position at = runner.To == 4 ? P::C : runner.To == 3 ? P::_3B : runner.To == 1 ? P::_1B
                          : rnd.NextDouble() < 0.5 ? P::_2B : P::SS;
            CreditFielder(at, S::po);
            LogOutSafe(outReason[u], player.Pid);
        }
    }

    // Built in a fresh array because targets overlap old places: with runners moving from first
    // and second, writing in place would overwrite the one on second before he reached third.
    // Runners who scored or are out drop away.
    std::array<std::optional<OccupiedBase>, 3> rebuilt;
    for (std::size_t i = 0; i < 3; ++i)
        if (runners[i] && !runners[i]->Out && runners[i]->To >= 1 && runners[i]->To <= 3)
            rebuilt[static_cast<std::size_t>(runners[i]->To - 1)] = bases[i];
    bases = rebuilt;
    return FinalizeRunners(runners);
}

float GameSim::ProbSuccessTagUp(const DoBattedBallResult& ball, const PlayerGameSim& runner, int startingBase,
                                Position hitTo, const PlayerGameSim& fielder, bool stealing) const {
    if (!IsOutfield(hitTo) || (stealing && ball.type == T::line))
        return 0;
    float lo = 0;
    float hi = 0;
    if (ball.type == T::fly) {
        // Bounds of the chance by distance class, from no advance in class 1 to a certain one in
        // class 5.
        static constexpr std::array<std::pair<float, float>, 5> ranges{{{0, 0}, {0, 0.5f}, {0.5f, 1}, {0.9f, 1}, {1, 1}}};
        int distance = ball.DistanceClass();
        if (distance >= 1)
            std::tie(lo, hi) = ranges[static_cast<std::size_t>(distance - 1)];
    } else if (ball.type == T::line && ball.speed != V::None) {
        hi = ball.speed == V::soft ? 0.5f : ball.speed == V::normal ? 0.75f : 1.0f;
    } else {
        BaseDebug::LogError(std::string(SimTexts::BadTagUpBall));
    }
    // Places the chance between lo and hi by speed against arm. Speed 0.6 against arm 0.4 gives
    // 0.6; from second on a ball to RF that becomes 0.48, and in distance class 3 the chance is
    // 0.5 + 0.48 * 0.5, or 0.74. From first it would be 0.56.
    float b = (runner.Composite(K::Speed) + 1 - fielder.Composite(K::Arm)) * 0.5f;
    if (startingBase == 1)
        b *= 0.2f;
    else if (startingBase == 2)
        b *= hitTo == P::CF ? 0.6f : hitTo == P::LF ? 0.4f : 0.8f;
    if (stealing)
        b *= 0.5f;
    return lo + b * (hi - lo);
}

float GameSim::ProbSuccessGroundOut(const DoBattedBallResult& ball, const PlayerGameSim& runner, int startingBase,
                                    Position hitTo, const PlayerGameSim& fielder, bool stealing, bool forced) const {
    // A forced runner has to leave his base, so he goes without a draw against the fielder's arm.
    if (forced || IsOutfield(hitTo))
        return 1;
    if (stealing && ball.type == T::line)
        return 0;
    float lo = 0;
    float hi = 0;
    if (ball.type == T::ground && ball.speed != V::None) {
        lo = ball.speed == V::soft ? 0.5f : ball.speed == V::normal ? 0.25f : 0.0f;
        hi = ball.speed == V::soft ? 1.0f : ball.speed == V::normal ? 0.75f : 0.5f;
    } else {
        BaseDebug::LogError(std::string(SimTexts::BadGroundOutBall));
    }
    float a = (runner.Composite(K::Speed) + 1 - fielder.Composite(K::Arm)) * 0.5f;
    // A runner on second is held far more than one on third, most of all when the ball is near his
    // path. With speed 0.6 and arm 0.4, a normal grounder to SS gives him about 0.27, while a
    // runner on third has about 0.45 on one to first.
    if (startingBase == 2) {
        a *= 0.2f;
        if (hitTo == P::C || hitTo == P::P)
            a *= 0.67f;
        else if (hitTo == P::SS || hitTo == P::_3B)
            a *= 0.33f;
    } else if (startingBase == 3) {
        if (hitTo == P::C || hitTo == P::P)
            a *= 0.33f;
        else if (hitTo == P::_1B || hitTo == P::_3B)
            a *= 0.67f;
    }
    // May push a above 1 and the result past hi; the caller only compares it with a draw, so such
    // a runner simply goes.
    if (stealing)
        a *= 1.5f;
    return lo + a * (hi - lo);
}

void GameSim::DoScore(const OccupiedBase& runner, int fromBase, PlayerGameSim* responsiblePitcher, PlayerGameSim* rbi) {
    RecordStat(defenseT, responsiblePitcher, S::rPit, 1, false);
    // A run is unearned if its runner reached on an error, or if this pitcher would have had three
    // outs without errors. The pitcher is dereferenced here, so unlike rbi he must not be null.
    if (!runner.reachedOnError && OutsWithoutErrors(responsiblePitcher->Pid) < 3)
        RecordStat(defenseT, responsiblePitcher, S::er, 1, false);
    RecordStat(offenseT, runner.p.get(), S::r, 1, false);
    CreateStep(KeyStepType::Runs).SetScoredRunner(runner.p, fromBase);
    if (rbi != nullptr)
        RecordStat(offenseT, rbi, S::rbi, 1, false);
    Team& defense = Defense();
    // Read after the run is recorded. Runs arrive one at a time, so testing for a level score
    // catches the moment a lead is lost: at 3-2 the tying run makes it 3-3 and charges S::bs, and
    // clearing saveSituation stops a second charge.
    if (Pts(defenseT) == Pts(offenseT) && defense.saveSituation != SaveEnum::None) {
        RecordStat(defenseT, responsiblePitcher, S::bs, 1, false);
        defense.saveSituation = SaveEnum::None;
    }
}

}  // namespace Pellagon::Sim
