/*
 * Holds the wording of the headless career in one place: what the command line answers, the names
 * of the invariants and the patterns of the printed summary. Texts with {} are fmt patterns,
 * filled in order by the code that prints them, so a placeholder added, dropped or moved here
 * needs the same change there. Where a caller wraps a pattern in fmt::runtime, a mismatch is not
 * found when compiling but throws a format_error when the text is printed.
 */
#pragma once

#include <string_view>

// The fixed texts of the headless career: usage, faults and the printed summary.
namespace Pellagon::CareerRun::DriverTexts {

inline constexpr std::string_view Usage =
    "usage: pellagon_career [--seed N] [--duty pitcher|batter] [--league CLB|MiPB|MPB] [--seeds K] "
    "[--data-dir DIR]";
// Filled with the word as it was typed, its '=' part included, while MissingValue below gets the
// flag alone.
inline constexpr std::string_view UnknownOption = "unknown option '{}'";
inline constexpr std::string_view MissingValue = "{} needs a value";
// The upper number is the largest 32-bit unsigned value, the bound CareerOptions::Parse reads
// with. The ranges in these texts are written by hand and must follow the bounds in the parser.
inline constexpr std::string_view BadSeed = "--seed '{}': a whole number from 0 to 4294967295";
inline constexpr std::string_view BadSeeds = "--seeds '{}': a whole number from 1 to 100000";
inline constexpr std::string_view BadDuty = "--duty '{}': pitcher or batter";
// The names must stay those that EnumToString gives for the three leagues, as the parser compares
// with them.
inline constexpr std::string_view BadLeague = "--league '{}': CLB, MiPB or MPB";
inline constexpr std::string_view BadDataDir = "--data-dir: a folder name, not an empty text";

// Invariants, named as a fault report prints them.
inline constexpr std::string_view RoundOutcome = "the round publishes an outcome other than ERROR";
inline constexpr std::string_view DateBack = "the date never moves back";
inline constexpr std::string_view DateStill = "a COMMON round moves the date on";
inline constexpr std::string_view MoneyNegative = "money never below 0";
inline constexpr std::string_view DiamondNegative = "diamonds never below 0";
inline constexpr std::string_view EnergyRange = "energy never below 0";
inline constexpr std::string_view FatigueRange = "fatigue within 0..10";
inline constexpr std::string_view FileDecodes = "every save file decodes";
inline constexpr std::string_view RewrittenEqual = "records written again after a reload equal their files";
inline constexpr std::string_view NoEngineError = "no error in the engine log";
inline constexpr std::string_view SeasonLedger = "the season reached what its league holds";
inline constexpr std::string_view CompetitionsEnd = "every season and playoff started ends";
inline constexpr std::string_view BackToLeague = "the role plays in its league again after a tournament";
inline constexpr std::string_view RoundBound = "the career ends within its bound of rounds";
inline constexpr std::string_view AgeBound = "the role retires by the configured age";
inline constexpr std::string_view RoundTimeBound = "a round ends within its bound of wall time";
inline constexpr std::string_view TimeBound = "the career ends within its bound of wall time";
inline constexpr std::string_view NotRetired = "the career ends in retirement";
inline constexpr std::string_view BetweenRounds = "the screens' calls between rounds succeed";
// From level 4 a press may leave 4 or reach 5, if 5 is within the piece's maximum. Reaching 6 or
// dropping to 3 breaks it.
inline constexpr std::string_view EquipmentLevel =
    "an upgrade press raises its piece one level at most, never past the maximum";
// Named both when the screens run out of frames and when a press within the chain fails, so the
// fault's detail is what tells the two apart.
inline constexpr std::string_view ChainStalled = "chain stalled: the screens after a round reach the hub";
inline constexpr std::string_view RandomEventSettled = "a random event's choice settles its message";
// Kept by calendar year: a second claim in the year of an earlier one breaks it.
inline constexpr std::string_view TargetPaidOnce = "a met club target is paid once a season";
inline constexpr std::string_view FreeExpAllotted = "the four allotments empty the free experience";
// Compared three ways: the number on the screen, the manager's sum and the points counted claim by
// claim.
inline constexpr std::string_view StarTotal = "the star total equals the points of the achievements claimed";
inline constexpr std::string_view TalentBound = "no bonus holds more than its maximum of talent points";
// A row listed twice, a player left out, or a row under the other team's header breaks it.
inline constexpr std::string_view BoxScoreLines =
    "the box score's two tabs list every player line once under its team, the role's exactly when it played";

// Takes seed, round, date and invariant, in this order.
inline constexpr std::string_view FaultLine = "seed {} broke an invariant at round {} on {}: {}";
inline constexpr std::string_view FaultDetail = "  {}";
inline constexpr std::string_view FaultDataDir = "  the data folder is kept: {}";
inline constexpr std::string_view CareerFolderTaken =
    "{} is not empty and was not made by this run; remove it or choose another --data-dir";
inline constexpr std::string_view Stopped = "pellagon_career stopped: {}";

// Shown only when the resident size grew more than the saved files, by more than the caches.
inline constexpr long MemoryCacheKb = 4096;
// The first figure is the resident growth and the second that of the files, both already divided
// into MB a season.
inline constexpr std::string_view MemoryGrowth =
    "memory: the resident size grew {:.2f} MB a season from the second season on, past the saved files' {:.2f} MB";

// A season's line: the club's league record and playoff, then the role's games by competition.
inline constexpr std::string_view ClubRecord = "{}-{}{} in {} games ({} league, {} playoff)";
// Begins with a space because it is set right behind the losses in ClubRecord. When no game is
// undecided an empty text goes there instead.
inline constexpr std::string_view ClubUndecided = " ({} undecided)";
inline constexpr std::string_view PlayoffMissed = "missed the playoffs";
inline constexpr std::string_view PlayoffOut = "out in playoff round {}";
inline constexpr std::string_view PlayoffFinal = "lost the final";
inline constexpr std::string_view PlayoffChampion = "league champion";
// Stands for a season whose playoff reach was left at Unknown.
inline constexpr std::string_view PlayoffUnknown = "playoff not kept";
inline constexpr std::string_view RoleGames = "role in {} games ({} league, {} playoff, {} national, {} All-Star)";
inline constexpr std::string_view NoRoleLine = "no statistics of the role for this year";

// Takes the year and then the age. The variant below has the same two places in the same order, as
// one call fills whichever is chosen.
inline constexpr std::string_view HallOfFame = "Hall of Fame: inducted in {}, at {}, after retiring";
inline constexpr std::string_view HallOfFamePlaying = "Hall of Fame: inducted while playing, in {}, at {}";
inline constexpr std::string_view HallOfFameNot = "Hall of Fame: not inducted";

// Serves as the invariant for each step of role creation; the detail says which step failed.
inline constexpr std::string_view CreatingRole = "the role is made through its screens";
inline constexpr std::string_view RoleName = "Driver {}";

// A season's national tournament: the team the role played it for, or that it took no part.
inline constexpr std::string_view NationalWithTeam = "{} with {}";
inline constexpr std::string_view NationalWithoutRole = "{}: on no national team";

}  // namespace Pellagon::CareerRun::DriverTexts
