/*
 * Holds the match simulation's fixed texts as compile-time string views, so they need no set-up at
 * run time. Some are whole messages, some are {fmt} patterns filled in argument order, and some
 * are pieces to be joined, which carry their own spaces and punctuation. Where a pattern is named
 * directly in a fmt::format call, one that asks for more arguments than it gets fails to compile,
 * but swapped or dropped placeholders can pass unnoticed. The nested namespaces Log and Step keep
 * their short names apart; both have a Default.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "sim/Position.h"

// Fixed texts of the match simulation: position codes, factor keys, log messages and the texts of
// the play-by-play lines and key steps.
namespace Pellagon::Sim::SimTexts {

// Ends in a space because Str2Pos appends the rejected text as it was given.
inline constexpr std::string_view UnknownPositionCode = "Sim: unknown position code: ";

// Short display names, C to RP, and the text for any other value.
inline constexpr std::array<std::string_view, 12> PositionShortNames{
    "C", "1B", "2B", "SS", "3B", "LF", "CF", "RF", "P", "DH", "SP", "RP"};
inline constexpr std::string_view PositionShortDefault = "-";

// Random sources.
inline constexpr std::string_view ChoiceEmpty = "SimHelper.choice: empty list";
// The element count comes first, then the weight count. Two empty lists also end here and are
// reported as 0 elements with 0 weights.
inline constexpr std::string_view ChoiceWeightsMismatch =
    "SimHelper.choice: {} elements with {} weights; nothing picked";

// Ratings.
inline constexpr std::string_view BadSingleAttribute = "PlayerRating: no raw attribute {}";
inline constexpr std::string_view NoCompositeWeight = "CompositeWeights: no weights for {}";
inline constexpr std::string_view NoOvrAtPosition = "PlayerRating: no OVR at position {}";
// Has no placeholder, unlike the patterns above: the missing name is appended after the closing
// space.
inline constexpr std::string_view InfoDefenseMissing = "InfoDefense: no weight for ";
// The role's own height (feet, apostrophe, inches).
inline constexpr std::string_view RoleHeight = "6'1";

// Tuning factor keys.
inline constexpr std::string_view dh = "dh";
// These are keys, not display texts. Renaming a constant is harmless, but changing a letter of its
// text makes a different key, and the compiler cannot notice.
inline constexpr std::string_view foulFactor = "foulFactor";
inline constexpr std::string_view groundFactor = "groundFactor";
inline constexpr std::string_view lineFactor = "lineFactor";
inline constexpr std::string_view flyFactor = "flyFactor";
inline constexpr std::string_view powerFactor = "powerFactor";
inline constexpr std::string_view stealFactor = "stealFactor";
inline constexpr std::string_view throwOutFactor = "throwOutFactor";
inline constexpr std::string_view strikeFactor = "strikeFactor";
inline constexpr std::string_view balkFactor = "balkFactor";
inline constexpr std::string_view wildPitchFactor = "wildPitchFactor";
inline constexpr std::string_view passedBallFactor = "passedBallFactor";
inline constexpr std::string_view hitByPitchFactor = "hitByPitchFactor";
inline constexpr std::string_view swingFactor = "swingFactor";
inline constexpr std::string_view contactFactor = "contactFactor";
inline constexpr std::string_view hitFactor = "hitFactor";

// Fielding factor keys of InfoDefense.
inline constexpr std::string_view KeyPowerPitching = "powerPitching";
// The Key prefix belongs to the constant alone; the key itself is "finessePitching".
inline constexpr std::string_view KeyFinessePitching = "finessePitching";
inline constexpr std::string_view KeyWorkhorsePitching = "workhorsePitching";
inline constexpr std::string_view KeyCatcherDefense = "catcherDefense";
inline constexpr std::string_view KeyFirstBaseDefense = "firstBaseDefense";
inline constexpr std::string_view KeyInfieldRange = "infieldRange";
inline constexpr std::string_view KeyOutfieldRange = "outfieldRange";
inline constexpr std::string_view KeyGroundBallDefense = "groundBallDefense";
inline constexpr std::string_view KeyFlyBallDefense = "flyBallDefense";
inline constexpr std::string_view KeyArm = "arm";

}  // namespace Pellagon::Sim::SimTexts

namespace Pellagon::Sim::SimTexts {

// Counters.
inline constexpr std::string_view TooManyInnings = "SimStat.NewQtr: already {} innings recorded";
// The recorded count comes first, then the index asked for. Indexes count from 0, so with 9
// innings recorded index 9 is already outside.
inline constexpr std::string_view PtsAtOutOfRange = "SimStat.PtsAt: {} innings recorded, asked for {}";
// The last value is the runs that AddPtsAt leaves out when it returns early.
inline constexpr std::string_view AddPtsAtOutOfRange = "SimStat.AddPtsAt: {} innings recorded, asked for {} ({} runs)";

}  // namespace Pellagon::Sim::SimTexts

namespace Pellagon::Sim::SimTexts {

// Fly-ball distance classes 1 to 5, short to long, and the distance of any other ball.
inline constexpr std::array<std::string_view, 5> FlyDistances{"popup", "shallow", "normal", "deep", "homerun"};
// Class n of the array above sits at index n - 1: class 1, "popup", is element 0 and class 5,
// "homerun", is element 4. Any other value must get this text instead of indexing the array.
inline constexpr std::string_view DefaultDistance = "none";

}  // namespace Pellagon::Sim::SimTexts

// Texts of the play-by-play display lines.
namespace Pellagon::Sim::SimTexts::Log {

inline constexpr std::string_view Default = "";
// The ending for 4th to 10th; by English usage 11, 12 and 13 take it too, although they end in 1,
// 2 and 3.
inline constexpr std::string_view SuffixGeneral = "th";
inline constexpr std::string_view SuffixFirst = "st";
inline constexpr std::string_view SuffixSecond = "nd";
inline constexpr std::string_view SuffixThird = "rd";
inline constexpr std::string_view HomePlate = "home";
inline constexpr std::string_view NoPlayer = "nobody";
// Has its article, so it can take the place of a name at the start of a line: "a player steps up
// to the plate."
inline constexpr std::string_view UnknownPlayer = "a player";

// Direction phrases: the left/right group names the side, the others have one phrase each. A ball
// to the left or right that the center fielder takes goes to the gap.
inline constexpr std::string_view InfieldSideLead = "to the ";
// Lead and tail enclose the side and bring the spaces: "to the " + "left" + " side".
inline constexpr std::string_view InfieldSideTail = " side";
// A whole phrase without outer spaces, so the piece in front must end in one, as "ground ball "
// does.
inline constexpr std::string_view InfieldMiddle = "up the middle";
inline constexpr std::string_view InfieldFarLeft = "down the third-base line";
inline constexpr std::string_view InfieldFarRight = "down the first-base line";
inline constexpr std::string_view PopUpMiddle = "to the middle";
inline constexpr std::string_view PopUpFarLeft = "near the third-base line";
inline constexpr std::string_view PopUpFarRight = "near the first-base line";
inline constexpr std::string_view OutfieldSideLead = "to ";
inline constexpr std::string_view OutfieldSideTail = " field";
// The hyphen joins the side directly: "to " + "left" + "-center" gives "to left-center", where
// OutfieldSideTail gives "to left field".
inline constexpr std::string_view OutfieldGapTail = "-center";
inline constexpr std::string_view OutfieldMiddle = "to center field";
inline constexpr std::string_view OutfieldFarLeft = "down the left-field line";
inline constexpr std::string_view OutfieldFarRight = "down the right-field line";
inline constexpr std::string_view DirectionFallback = "into play";
inline constexpr std::string_view BadInfieldDirectionLead = "LoggerUtil: no infield direction '";
// Closes the quote opened by the lead above, so the two go together around the rejected direction.
inline constexpr std::string_view BadInfieldDirectionTail = "'";
inline constexpr std::string_view BadOutfieldDirection = "LoggerUtil: unknown outfield direction";

// Runner phrases.
inline constexpr std::string_view RunnerOut = " is out at ";
// Has a space on both sides: the runner goes before it and the base after it, and RunnerClose ends
// the sentence.
inline constexpr std::string_view RunnerStays = " stays at ";
inline constexpr std::string_view RunnerAdvances = " advances to ";
inline constexpr std::string_view RunnerClose = ".";
inline constexpr std::string_view RunnerScores = " scores.";
// The plural of RunnerScores, for two or more names; it differs only in the verb.
inline constexpr std::string_view RunnersScore = " score.";
inline constexpr std::string_view ListSeparator = ", ";
// Stands before the last name, with ListSeparator between the earlier ones: "A, B and C score."
inline constexpr std::string_view Conjunction = " and ";
inline constexpr std::string_view LineSeparator = " ";
inline constexpr std::string_view AllRunnersHold = "The runners hold.";

inline constexpr std::string_view SideOver = "The side is retired.";
inline constexpr std::string_view SideStartHome = "Bottom of the";
inline constexpr std::string_view SideStartAway = "Top of the";
// Needed because neither half-inning lead ends in a space: "Top of the" + " " + "3rd".
inline constexpr std::string_view SideStartSeparator = " ";

inline constexpr std::string_view ReliefLead = "Pitching change: ";
// The incoming pitcher goes before this piece and the outgoing one after it; swapping them would
// reverse the meaning.
inline constexpr std::string_view ReliefMiddle = " comes in for ";
inline constexpr std::string_view ReliefClose = ".";
inline constexpr std::string_view InjuryMiddle = " is hurt; ";
// Here the order is the other way round from the relief line: the player who leaves is named
// first, as in "A is hurt; B takes his place."
inline constexpr std::string_view InjuryClose = " takes his place.";

// Baseball writes balls before strikes, so one ball and two strikes read (1-2). Both values are
// numbers, so swapped arguments would still compile.
inline constexpr std::string_view FoulCount = "Foul ball ({}-{}).";
inline constexpr std::string_view BallCount = "Ball ({}-{}).";
// Begins with a space because it completes SwingingStrike or CalledStrike: "Called strike (0-1)."
inline constexpr std::string_view StrikeCount = " ({}-{}).";
inline constexpr std::string_view SwingingStrike = "Swinging strike";
inline constexpr std::string_view CalledStrike = "Called strike";

inline constexpr std::string_view StrikeOutSwinging = "Strikes out swinging.";
inline constexpr std::string_view StrikeOutLooking = "Strikes out looking.";

// A batted ball: the verb and the ball said once each, then where it goes.
inline constexpr std::string_view PlateAppearance = " steps up to the plate.";
inline constexpr std::string_view HitsA = " hits a ";
inline constexpr std::string_view LinesA = " lines a ";
// The ball types end in a space so that a direction can follow: " hits a " + "ground ball " + "up
// the middle" + "."
inline constexpr std::string_view BuntType = "bunt ";
inline constexpr std::string_view GroundType = "ground ball ";
// Just the noun, to go with LinesA: " lines a " + "drive " + "to center field" + "."
inline constexpr std::string_view LineType = "drive ";
// Verb and ball in one piece, as is LongFly, so the direction follows at once without a ball type:
// " pops up " + "to the middle" + "."
inline constexpr std::string_view PopsUp = " pops up ";
inline constexpr std::string_view LongFly = " drives a long fly ball ";
inline constexpr std::string_view FlyType = "fly ball ";
inline constexpr std::string_view BattedBallClose = ".";

inline constexpr std::string_view HitByPitch = " is hit by the pitch.";
inline constexpr std::string_view IntentionalWalk = "Intentional walk";
inline constexpr std::string_view Walk = "Walk";
// Fits after either walk text, with the name and WalkClose behind it: "Intentional walk to a
// player."
inline constexpr std::string_view WalkTo = " to ";
inline constexpr std::string_view WalkClose = ".";

inline constexpr std::string_view Balk = "Balk.";
inline constexpr std::string_view WildPitch = "Wild pitch.";
inline constexpr std::string_view PassedBall = "Passed ball.";

inline constexpr std::string_view StealStartAll = "The runners are going!";
inline constexpr std::string_view StealStartLead = " takes off for ";
inline constexpr std::string_view StealStartClose = ".";
// The base follows directly, without a preposition: " is caught stealing " + "home" + "."
inline constexpr std::string_view StealCaught = " is caught stealing ";
inline constexpr std::string_view StealSafeOnThrow = " beats the throw to ";
inline constexpr std::string_view StealThrowClose = ".";
inline constexpr std::string_view StealLead = " steals ";
inline constexpr std::string_view StealClose = ".";

// The (s) lets one pattern serve a single round and several.
inline constexpr std::string_view ShootoutStart = "Shoot-out: {} round(s).";
inline constexpr std::string_view ShootoutTeam = " steps in for the shoot-out.";
// Three variants take the attempt number and a name, the last just the number. {fmt} ignores
// surplus arguments, so one call passing number and name in that order fits all four. A variant
// chosen at run time needs fmt::runtime, as its placeholders cannot be checked when compiled.
inline constexpr std::array<std::string_view, 4> ShootoutMade{
    "Attempt {}: {} scores!", "Attempt {}: {} drives it home!", "Attempt {}: {} comes through!",
    "Attempt {}: a score!"};
// Has as many variants as ShootoutMade and takes its arguments in the same order, so one index
// range and one argument list fit both.
inline constexpr std::array<std::string_view, 4> ShootoutMissed{
    "Attempt {}: {} is stopped.", "Attempt {}: {} falls short.", "Attempt {}: {} cannot score.",
    "Attempt {}: no score."};
inline constexpr std::string_view ShootoutTie = "The shoot-out is level.";

inline constexpr std::string_view ResultUnknown = "Unknown play.";
// The out phrase follows the ball that made the out.
inline constexpr std::string_view FlyOut = "Flies out to {}.";
inline constexpr std::string_view LineOut = "Lines out to {}.";
inline constexpr std::string_view PopOut = "Pops out to {}.";
// Names no kind of ball, so it stays true whatever was hit.
inline constexpr std::string_view CaughtOut = "Is put out by {}.";
inline constexpr std::string_view ThrowOutAtSecond = "Grounds out to {}.";
inline constexpr std::string_view ThrowOut = "Grounds out, fielded by {}.";
inline constexpr std::string_view FieldersChoiceRetired = "Grounds into a fielder's choice.";
inline constexpr std::string_view FieldersChoiceLead = "Reaches ";
// The base stands between lead and tail: "Reaches " + "1B" + " on a fielder's choice."
inline constexpr std::string_view FieldersChoiceTail = " on a fielder's choice.";
inline constexpr std::string_view DoublePlay = "Grounds into a double play.";
inline constexpr std::string_view Single = "Single!";
inline constexpr std::string_view Double = "Double!";
inline constexpr std::string_view Triple = "Triple!";
inline constexpr std::string_view GrandSlam = "Grand slam!";
inline constexpr std::string_view HomeRun = "Home run!";
inline constexpr std::string_view ErrorLead = "Reaches ";
// Two values surround this piece, the base before it and the fielder after it: "Reaches 1B on an
// error by a fielder."
inline constexpr std::string_view ErrorMiddle = " on an error by ";
inline constexpr std::string_view ErrorClose = ".";
// Begins with a space because it follows a finished hit text, as in "Single! Out trying for ", and
// ends in one for the base.
inline constexpr std::string_view OutAtNextBase = " Out trying for ";

inline constexpr std::string_view NotImplemented = "Play-by-play: no line for value {}";
inline constexpr std::string_view NoOutTextForBall = "Play-by-play: no out text for ball type {}; a neutral one stands";
// Has its article so that it fits the placeholder of the out texts: "Flies out to a fielder."
inline constexpr std::string_view UnknownFielder = "a fielder";
inline constexpr std::string_view NoFielderName = "Play-by-play: position {} has no display name; '{}' stands";
inline constexpr std::string_view ShotWithoutFlavor = "Play-by-play: a shoot-out shot needs its flavor";
inline constexpr std::string_view BadPosIndex = "PosIndex2Position: no position numbered ";

}  // namespace Pellagon::Sim::SimTexts::Log

namespace Pellagon::Sim::SimTexts {

// Players and sides.
inline constexpr std::string_view PlaceholderName = "(empty)";
inline constexpr std::string_view NoOvrForPlayer = "PlayerGameSim: {} has no OVR at {}";

}  // namespace Pellagon::Sim::SimTexts

namespace Pellagon::Sim::SimTexts {

// Depth charts.
inline constexpr std::string_view BadDepthChartType = "DepthChart: no chart type {}";
inline constexpr std::string_view MissingDepthChartList = "DepthChart: chart type {} is not set";
inline constexpr std::string_view DepthRanOut = "DepthGen: no player left for position {}";
inline constexpr std::string_view DepthDuplicates = "DepthGen: players chosen twice: ";
// Goes between ids, not after the last one: "players chosen twice: 12, 40".
inline constexpr std::string_view IdSeparator = ", ";
// The values are the chart, the player, the index and the size, in that order. Several can be
// plain integers, so a swap would compile and log a misleading line.
inline constexpr std::string_view LineupMissingEntry = "DepthGen: chart {} has no player {} at index {} (of {})";
inline constexpr std::string_view LineupPlaceholder = "DepthGen: placeholder {} fills position {} at index {}";

}  // namespace Pellagon::Sim::SimTexts

namespace Pellagon::Sim::SimTexts {

// Line-up rules.
inline constexpr std::string_view MissingBattingOrders = "{}: no batter at batting orders {}";
// CheckBattingOrder puts it before a number once the list has one, so the list neither starts nor
// ends with it.
inline constexpr std::string_view OrderSeparator = ", ";
// CheckDuplicatePosition names the player at whom the clash was noticed first, then the earlier
// holder of the position, both as name and Pid.
inline constexpr std::string_view DuplicatePosition = "{}: position {} taken by {} ({}) and by {} ({})";
// CheckUnique passes this and the batters' pattern through fmt::runtime, so their placeholders are
// not checked when compiled; a bad one throws fmt::format_error in place of the intended message.
// Both take the name, then the Pid.
inline constexpr std::string_view DuplicatePitcher = "Pitchers list {} ({}) twice";
inline constexpr std::string_view DuplicateBatter = "Batters list {} ({}) twice";

}  // namespace Pellagon::Sim::SimTexts

namespace Pellagon::Sim::SimTexts {

// Sides.
inline constexpr std::string_view ClubWithoutPlayers = "Team: no configured players for club ";
inline constexpr std::string_view NoStartingPitcher = "Team: no pitcher can start for club ";
inline constexpr std::string_view NoHealthyPitcher = "Team: no healthy pitcher to start";
inline constexpr std::string_view PlayerTwiceInGame = "{}: {} ({}) is already in the game";
inline constexpr std::string_view LineupEntryMissing = "{}: line-up has no player at index {}";
inline constexpr std::string_view RoleTakesPlace = "Team: the role {} takes the line-up place at {}";
inline constexpr std::string_view LineupPitcherAsBatter = "{}: line-up puts {} at P";
inline constexpr std::string_view LineupBadPosition = "{}: line-up puts {} at {}, which is no field position";
inline constexpr std::string_view NoBattingOrder = "Team: {} ({}) plays without a batting order";
inline constexpr std::string_view EmptyBattingSlot = "{}: no batter in batting slot {}";
// This range counts from 1, while SimStat's inning indexes count from 0; mixing the two is off by
// one.
inline constexpr std::string_view InningOutOfRange = "Team.GetInningPts: inning {} is outside 1..9";

}  // namespace Pellagon::Sim::SimTexts

// Key steps: the placeholders of the play-step descriptions and the stealers list.
namespace Pellagon::Sim::SimTexts::Step {

// The braces are part of the marker, which is to be replaced as plain text. {fmt} would take it
// for a named argument, so a description holding such markers is no pattern for a plain
// fmt::format call.
inline constexpr std::string_view PitcherPlaceholder = "{pitcher}";
inline constexpr std::string_view BatterPlaceholder = "{batter}";
inline constexpr std::string_view OutsPlaceholder = "{outs}";
inline constexpr std::string_view RunnerPlaceholder = "{runner}";
inline constexpr std::string_view FromBasePlaceholder = "{base}";
// A description must contain the marker's text, which can differ from the constant's name: here
// "{offPitcher}", and "{newPitcher}" for OnPlaceholder.
inline constexpr std::string_view OffPlaceholder = "{offPitcher}";
inline constexpr std::string_view OnPlaceholder = "{newPitcher}";
inline constexpr std::string_view DoublePlayer1Placeholder = "{dp1}";
inline constexpr std::string_view DoublePlayer2Placeholder = "{dp2}";
inline constexpr std::string_view StealersPlaceholder = "{stealers}";
inline constexpr std::string_view FallbackName = "someone";
// Bases count from 1 in Runner, so base n is element n - 1 and home, 4, is element 3.
inline constexpr std::array<std::string_view, 4> BaseSymbols{"1B", "2B", "3B", "HOME"};
inline constexpr std::string_view Default = "";
inline constexpr std::string_view StealerReached = " -> ";
// Has no space, unlike the other separators: two entries read "A -> 2B,B -> 3B".
inline constexpr std::string_view StealerSeparator = ",";

}  // namespace Pellagon::Sim::SimTexts::Step

namespace Pellagon::Sim::SimTexts {

// The game.
inline constexpr std::string_view RoleClubNotPlaying = "GameSim: the role's club {} plays in neither side ({} at {})";
// The role's club comes first, then the two sides; "at" puts the visitors before the home side.
inline constexpr std::string_view RunAfterGameOver = "GameSim.Run: the game is already over";
// Kept apart from the text for Run so that the message tells which call came too late.
inline constexpr std::string_view StepAfterGameOver = "GameSim.RunStep: the game is already over";
inline constexpr std::string_view NoCurrentPitcher = "GameSim: {} has nobody pitching";
inline constexpr std::string_view NoCurrentBatter = "GameSim: {} has nobody at bat";
inline constexpr std::string_view NoCatcher = "GameSim: {} has nobody catching";
inline constexpr std::string_view NoReliefPitcher = "GameSim: {} has no relief pitcher left; the first pitcher of its chart comes in";
inline constexpr std::string_view BullpenPull = "GameSim: the bullpen takes over from {}";
inline constexpr std::string_view BadDirection = "GameSim: no fielder for direction {}";
inline constexpr std::string_view BadTagUpBall = "GameSim: no tag-up range for this ball";
inline constexpr std::string_view BadGroundOutBall = "GameSim: no ground-out range for this ball";
inline constexpr std::string_view ClutchPlayerMissing = "GameSim: player {} took no part in this game";
inline constexpr std::string_view CareerEffectsTwice = "GameSim: the career effects of this game were applied already";
// Together with the text above it bounds the career effects: they may be applied after the game's
// end, and once.
inline constexpr std::string_view CareerEffectsBeforeEnd = "GameSim: the game has not been run to its end";

}  // namespace Pellagon::Sim::SimTexts

namespace Pellagon::Sim::SimTexts {

// Takes no argument, so it reads the same whichever side lacks a player.
inline constexpr std::string_view NoDuelPlayer = "GameSim: a side has nobody for the duel";

}  // namespace Pellagon::Sim::SimTexts
