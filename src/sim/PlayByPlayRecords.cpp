/*
 * Words each log record as a line of play-by-play. The free LogText at the end visits the variant
 * and calls the record's own LogText, which switches on the record's type and joins fixed phrases
 * with names, bases and directions from LoggerUtil. Records that move runners append the runners'
 * phrases after the play itself. Most absent optional values are replaced by a default while the
 * text is made, and a type value outside the enum throws. Wording a record does not change it.
 */
#include "sim/PlayByPlayRecords.h"

#include <stdexcept>

#include <fmt/format.h>

#include "foundation/core/BaseDebug.h"
#include "sim/LoggerUtil.h"
#include "sim/PosIndex2Position.h"
#include "sim/SimConstants.h"
#include "sim/SimTexts.h"

namespace Pellagon::Sim {
namespace {

namespace L = SimTexts::Log;
using U = LoggerUtil;

// Being noreturn lets the callers end on it after a switch without a return value. The message
// carries the enum's number, or the base count for a hit.
[[noreturn]] void NotImplemented(int value) {
    throw std::logic_error(fmt::format(L::NotImplemented, value));
}

std::string Name(std::optional<int> pid) { return U::GetPlayerName(pid); }

// The runners' text follows the play with one separator, and nothing follows when it is empty.
std::string Joined(std::string line, const std::string& runnersText) {
    if (!runnersText.empty())
        line += std::string(L::LineSeparator) + runnersText;
    return line;
}

// The side is never treated as retired here, so runners who move or are out are all told;
// ignoreStationary decides about those who hold.
std::string WithRunners(std::string line, const Runners& runners, bool ignoreStationary) {
    return Joined(std::move(line), U::FormatRunnersText(runners, ignoreStationary, false));
}

// The chain holds position indexes that are mapped to positions before naming. An empty chain uses
// index 0, so the first element is never read from an empty list.
std::string FirstFielder(const FieldingChain& posDefense) {
    return U::GetFielderName(PosIndex2Position{}[posDefense.empty() ? 0 : posDefense[0]]);
}

// The first entry of FlyDistances marks a pop-up and the last a long fly, so the order of that
// table matters to the wording.
bool IsPopUp(std::string_view distance) { return distance == SimTexts::FlyDistances.front(); }

bool IsOutfielder(std::optional<int> fielder) {
    return fielder && IsOutfield(static_cast<Position>(*fielder));
}

// A caught ball: the phrase of its type, or a neutral one for a ball without an out text.
std::string_view CaughtOutText(PALogType ball, std::string_view distance) {
    switch (ball) {
    case PALogType::Fly: return IsPopUp(distance) ? L::PopOut : L::FlyOut;
    case PALogType::Line: return L::LineOut;
    case PALogType::PlateAppearance:
    case PALogType::Bunt:
    case PALogType::Ground: break;
    }
    // A caught ball of one of these types still gets a line, with a warning instead of an
    // exception.
    BaseDebug::LogWarning(fmt::format(L::NoOutTextForBall, EnumTryName(ball).value_or("?")));
    return L::CaughtOut;
}

}  // namespace

std::string SideLog::LogText() const {
    switch (type) {
    case SideLogType::SideOver: return std::string(L::SideOver);
    case SideLogType::SideStart:
        // Team 0 is worded as the home side and any other value as the away side.
        return fmt::format("{}{}{}", t == 0 ? L::SideStartHome : L::SideStartAway, L::SideStartSeparator,
                           U::GetOrdinal(inning));
    }
    NotImplemented(static_cast<int>(type));
}

std::string SubLog::LogText() const {
    switch (reason) {
    case SubLogReason::ReliefPitcher:
        // Relief names the incoming pitcher first, while an injury names the player going off
        // first.
        return fmt::format("{}{}{}{}{}", L::ReliefLead, Name(pidOn), L::ReliefMiddle, Name(pidOff), L::ReliefClose);
    case SubLogReason::Injury:
        return fmt::format("{}{}{}{}", Name(pidOff), L::InjuryMiddle, Name(pidOn), L::InjuryClose);
    }
    NotImplemented(static_cast<int>(reason));
}

std::string PitchResultLog::LogText() const {
    int b = balls.value_or(0);
    int s = strikes.value_or(0);
    switch (type) {
    // The count texts are format strings looked up at run time, so the compiler does not check
    // their placeholders. They receive balls first and strikes second; a text that asks for more
    // arguments than that makes fmt throw.
    case PitchResultLogType::FoulBall: return fmt::format(fmt::runtime(L::FoulCount), b, s);
    case PitchResultLogType::Ball: return fmt::format(fmt::runtime(L::BallCount), b, s);
    case PitchResultLogType::Strike:
        // A strike not marked as swinging, including one where that is unknown, is told as called.
        return std::string(swinging.value_or(false) ? L::SwingingStrike : L::CalledStrike) +
               fmt::format(fmt::runtime(L::StrikeCount), b, s);
    }
    NotImplemented(static_cast<int>(type));
}

std::string StrikeOutLog::LogText() const {
    return std::string(swinging.value_or(false) ? L::StrikeOutSwinging : L::StrikeOutLooking);
}

std::string PALog::LogText() const {
    std::string name = Name(playerId);
    switch (type) {
    case PALogType::PlateAppearance: return name + std::string(L::PlateAppearance);
    case PALogType::Bunt:
    case PALogType::Ground:
    case PALogType::Line: {
        // Bunts, grounders and line drives share one sentence; the type changes only the verb
        // phrase and the noun.
        std::string_view lead = type == PALogType::Line ? L::LinesA : L::HitsA;
        std::string_view kind = type == PALogType::Bunt ? L::BuntType
                                : type == PALogType::Ground ? L::GroundType
                                                            : L::LineType;
        std::string_view speedName = U::GetSpeedName(speed);
        // A line drive an outfielder takes is told as it reaches the outfield.
        std::string where = type == PALogType::Line && IsOutfielder(fielder)
                                ? U::GetDirectionOutfield(direction, fielder)
                                : U::GetDirectionInfield(direction);
        // The space belongs to the speed word and is dropped with it, otherwise two blanks would
        // meet.
        return fmt::format("{}{}{}{}{}{}{}", name, lead, speedName, speedName.empty() ? "" : " ", kind, where,
                           L::BattedBallClose);
    }
    case PALogType::Fly: {
        // Pop-ups are handled first because they use infield directions. The longest flies then
        // get a phrase of their own, and the remaining distances are put into the sentence as a
        // word.
        if (IsPopUp(distance))
            return fmt::format("{}{}{}{}", name, L::PopsUp, U::GetDirectionPopUp(direction), L::BattedBallClose);
        std::string where = U::GetDirectionOutfield(direction, fielder);
        if (distance == SimTexts::FlyDistances.back())
            return fmt::format("{}{}{}{}", name, L::LongFly, where, L::BattedBallClose);
        std::string_view distanceName = U::GetDistanceName(distance);
        return fmt::format("{}{}{}{}{}{}{}", name, L::HitsA, distanceName, distanceName.empty() ? "" : " ",
                           L::FlyType, where, L::BattedBallClose);
    }
    }
    NotImplemented(static_cast<int>(type));
}

std::string OnBaseLog::LogText() const {
    switch (type) {
    // Runners who hold are left out. After a walk with a runner on second and first base empty,
    // only the batter is mentioned; a runner forced from first to second is told.
    case OnBaseLogType::HitByPitch: return WithRunners(Name(batterId) + std::string(L::HitByPitch), runners, true);
    case OnBaseLogType::Walk:
        return WithRunners(fmt::format("{}{}{}{}", intentional.value_or(false) ? L::IntentionalWalk : L::Walk,
                                       L::WalkTo, Name(batterId), L::WalkClose),
                           runners, true);
    }
    NotImplemented(static_cast<int>(type));
}

std::string PitcherErrorLog::LogText() const {
    std::string_view lead;
    switch (type) {
    case PitcherErrorLogType::Balk: lead = L::Balk; break;
    case PitcherErrorLogType::WildPitch: lead = L::WildPitch; break;
    case PitcherErrorLogType::PassedBall: lead = L::PassedBall; break;
    // Without this default an unexpected type would give a line with no lead.
    default: NotImplemented(static_cast<int>(type));
    }
    // Runners who hold are told as well, unlike after a walk.
    return WithRunners(std::string(lead), runners, false);
}

std::string StealLog::LogText() const {
    std::string name = Name(playerId);
    // Worked out before the switch for all types. StealStartAll names nobody and uses neither the
    // name nor the base.
    std::string base = U::GetBaseName(to.value_or(0));
    switch (type) {
    case StealLogType::StealStartAll: return std::string(L::StealStartAll);
    case StealLogType::StealStart: return fmt::format("{}{}{}{}", name, L::StealStartLead, base, L::StealStartClose);
    case StealLogType::StealEnd:
        // Being out is checked before the throw, so a runner caught on a throw is told as caught.
        if (isOut.value_or(false))
            return fmt::format("{}{}{}{}", name, L::StealCaught, base, L::StealThrowClose);
        if (isThrow.value_or(false))
            return fmt::format("{}{}{}{}", name, L::StealSafeOnThrow, base, L::StealThrowClose);
        return fmt::format("{}{}{}{}", name, L::StealLead, base, L::StealClose);
    }
    NotImplemented(static_cast<int>(type));
}

std::string ShootoutLog::LogText() const {
    switch (type) {
    case ShootoutLogType::ShootoutStart: return fmt::format(fmt::runtime(L::ShootoutStart), rounds.value_or(0));
    case ShootoutLogType::ShootoutTeam: return Name(hitterId) + std::string(L::ShootoutTeam);
    case ShootoutLogType::ShootoutShot: {
        // The flavor picks the text, so unlike the other optional fields it has no default.
        if (!flavor)
            throw std::invalid_argument(std::string(L::ShotWithoutFlavor));
        // The remainder of a negative number is negative in C++, so it is shifted into 0 to 3
        // before it becomes an index: 6 gives 2, and -1 gives 3.
        auto index = static_cast<std::size_t>(((*flavor % 4) + 4) % 4);
        std::string_view text = made.value_or(false) ? L::ShootoutMade[index] : L::ShootoutMissed[index];
        // The last text of each four names nobody.
        if (index == 3)
            return fmt::format(fmt::runtime(text), att.value_or(0));
        return fmt::format(fmt::runtime(text), att.value_or(0), Name(hitterId));
    }
    case ShootoutLogType::ShootoutTie: return std::string(L::ShootoutTie);
    }
    NotImplemented(static_cast<int>(type));
}

// Statistics have no line of their own and return the shared default text.
std::string EventStat::LogText() const { return std::string(L::Default); }

// Works in three steps: the phrase for the result, an addition when the batter is out at the next
// base, and then the runners.
std::string HitResultLog::LogText() const {
    // Compares the record's out count with a full inning's; this shortens the text of a fielder's
    // choice and of the runners.
    bool sideRetired = outs == SimConstants::NUM_OUTS_PER_INNING;
    int bases = numBases.value_or(0);
    std::string phrase;
    switch (result) {
    case Result::Unknown: phrase = L::ResultUnknown; break;
    case Result::FlyOut:
        phrase = fmt::format(fmt::runtime(CaughtOutText(ball, distance)), FirstFielder(posDefense));
        break;
    case Result::ThrowOut:
        // The emptiness test must come first, as the chain's first element is read right after it.
        phrase = fmt::format(fmt::runtime(!posDefense.empty() && posDefense[0] == 3 ? L::ThrowOutAtSecond : L::ThrowOut),
                             FirstFielder(posDefense));
        break;
    case Result::FieldersChoice:
        phrase = sideRetired ? std::string(L::FieldersChoiceRetired)
                             : fmt::format("{}{}{}", L::FieldersChoiceLead, U::GetBaseName(bases), L::FieldersChoiceTail);
        break;
    case Result::DoublePlay: phrase = L::DoublePlay; break;
    case Result::Hit:
        // One to three bases are settled first, so a triple with three runners on stays a triple.
        // The grand slam has to be tested before the home run, which would otherwise claim it.
        if (bases == 1)
            phrase = L::Single;
        else if (bases == 2)
            phrase = L::Double;
        else if (bases == 3)
            phrase = L::Triple;
        else if (runners.size() == 3)
            phrase = L::GrandSlam;
        else if (bases == 4)
            phrase = L::HomeRun;
        else
            NotImplemented(bases);
        break;
    case Result::Error:
        phrase = fmt::format("{}{}{}{}{}", L::ErrorLead, U::GetBaseName(bases), L::ErrorMiddle, Name(pidError),
                             L::ErrorClose);
        break;
    default: NotImplemented(static_cast<int>(result));
    }
    // The next base is one past the hit: a batter out after a single is out at second, and after a
    // triple at base 4, home plate.
    if (outAtNextBase.value_or(false))
        phrase += std::string(L::OutAtNextBase) + U::GetBaseName(bases + 1);

    bool anyOut = false;
    for (const Runner& runner : runners)
        anyOut = anyOut || runner.Out;
    // The batter made the last out himself and no runner was out, so the line ends with the play.
    if (sideRetired && !anyOut && outAtNextBase.value_or(false))
        return Joined(std::move(phrase), std::string(L::Default));
    return Joined(std::move(phrase), U::FormatRunnersText(runners, false, sideRetired));
}

std::string LogText(const LogBase& record) {
    // The lambda is instantiated for every alternative of the variant, so a new record type
    // without a const LogText does not compile.
    return std::visit([](const auto& r) { return r.LogText(); }, record);
}

}  // namespace Pellagon::Sim
