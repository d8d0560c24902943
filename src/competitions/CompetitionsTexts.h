/*
 * Keeps the wording of the competitions' log lines and errors as fmt format strings in
 * compile-time constants, so that the reporting code picks a text by name and supplies only the
 * values. A text and its call form a pair: plain placeholders take the arguments in the order
 * given, so a change in their number or order here has to be made at the call too. Some texts go
 * straight to the log; others become the message of an exception, which the playoff code can catch
 * and log as the reason for abandoning a playoff.
 */
#pragma once

#include <string_view>

// The fixed texts of the competitions and the match day: log lines and error messages.
namespace Pellagon::CompetitionsTexts {

inline constexpr std::string_view NoKindForKey = "MatchKinds: union key {} is no competition kind";

// The match-day record.
inline constexpr std::string_view LogInningsWithoutLine =
    "BattleData: club {} has no line in schedule {} of competition {}; its inning scores are dropped";
inline constexpr std::string_view LogClutchWithoutLines =
    "BattleData: the clutch duel of {} at {} needs both clubs' lines in schedule {}; nothing recorded";
inline constexpr std::string_view LogAllTeams = "BattleData: {} lines in schedule {}:{}";
// The last value is printed with three decimals, 0.5 as 0.500, and has to be a floating-point
// number.
inline constexpr std::string_view LogTeamLine = " {} {} ({:.3f})";

// The battle result.
inline constexpr std::string_view ScheduleWithoutRow = "BattleResult: schedule {} has no ConfSchedule row";
inline constexpr std::string_view BattleResultLine = "battle of schedule {} on day {}";

// The match day.
inline constexpr std::string_view LogLineWithoutCompetition =
    "BattleManager.UpdateBattleTeams: club {} of division {} has no competition of {} among the role's; its line "
    "stays in the day's record only";
// The indexes let the sentence name the schedule before the competition although the arguments
// come the other way round. fmt does not allow numbered and automatic placeholders in one text, so
// both carry an index.
inline constexpr std::string_view LogNoPairings =
    "BattleManager.DoBattle: schedule {1} of competition {0} has no pairings; nothing is played";
inline constexpr std::string_view LogPairingWithoutClubRow =
    "BattleManager.DoBattle: competition {} schedule {}: club {} has no ConfTeam row; its pairing is left out";
inline constexpr std::string_view LogSwitchNotMet =
    "BattleManager: the developer switch {} was not met in {} runs; the last run stands";

// A competition's match day and after-battle step.
inline constexpr std::string_view LogMatchDayPlayed = "Competition {} stage {} division {} played schedule {}: {}";
inline constexpr std::string_view NoResult = "no result";
// Rate and roll are printed with different precision: 0.0312 reads 0.0312 as a rate but 0.03 as a
// roll, so a close pair cannot be compared from the log alone.
inline constexpr std::string_view LogInjuryRoll = "Injury roll: age {}, rate {:.4f}, roll {:.2f}, always injured {}";

// The national tournaments.
inline constexpr std::string_view LogCountryWithoutTeam =
    "NationalManager.JoinNationalMatch: country {} has no national team; the role is not called up";
inline constexpr std::string_view LogJoinNoTournament =
    "NationalManager.JoinNationalMatch: competition {} is no national tournament";
inline constexpr std::string_view LogWbcCodeNoTeam = "NationalManager: ConfTeam row {} has code '{}', which is no team";
// The champion is read before the tournament is ended and can be NONE when no final was decided.
inline constexpr std::string_view LogOverdueTournament =
    "NationalManager: {} is past its last game day {} and still the role's competition; it ends now, champion {}";
inline constexpr std::string_view LogTooFewWbcTeams =
    "WBCMatch.Grouping: ConfTeam has {} WBC teams, {} are needed; the tournament is not started";
inline constexpr std::string_view LogWbcTeamsLeft = "WBCMatch.Grouping: {} teams left to draw";
inline constexpr std::string_view LogRoundOutOfRange = "{}.{}: round {} is not a round of the tournament";
inline constexpr std::string_view LogPairingNotFound = "{}: {} at {} is no pairing of round {}; the result is dropped";
inline constexpr std::string_view LogWrongWinnerCount =
    "WBCMatch: {} winners for round {}, {} are needed; the stage is not made";
inline constexpr std::string_view GroupNotOfFive = "WBCGroup.SetTeams: a group has 5 teams, not {}";
inline constexpr std::string_view SavedGroupNotOfFive = "key 15 (groupList): group {} has {} teams, not 5";
inline constexpr std::string_view SavedTeamWithoutRow = "key {} ({}): team {} has no ConfTeam row";

// The playoffs.
inline constexpr std::string_view LogPlayoffAbandoned =
    "PlayoffMatch: the playoff of {} cannot go on and ends without a champion: {}";
// The second value is the list of configured rounds joined by commas, for example [1, 2, 4] for a
// bracket that plays rounds 1 to 4.
inline constexpr std::string_view PlayoffRoundNotConfigured =
    "ConfSchedule: competition {} stage 2 has rounds [{}], the bracket plays rounds 1 to {}";
inline constexpr std::string_view PlayoffScheduleWithoutRow = "ConfSchedule: schedule {} of competition {} has no row";
// Round 0 in this text means that the schedule has no ConfSchedule row, so its round could not be
// read.
inline constexpr std::string_view PlayoffRoundNotPlayable =
    "round {} (schedule {}) is due and has no complete pairing list";
inline constexpr std::string_view LogPlayoffPairingWithoutLines =
    "PlayoffMatch.UpdatePlayoffBattleResult: {} at {} in round {} of {}: a club has no line; the game is not counted";
inline constexpr std::string_view LogPlayoffClutch = "PlayoffMatch.UpdateAfterClutch: round {}: {} {} at {} {}";
inline constexpr std::string_view LogPlayoffClutchAfterSeries =
    "PlayoffMatch.UpdateAfterClutch: the series of {} at {} in round {} of {} is decided; the duel changes nothing";
// When this is logged the duel's win and loss are already on the clubs' lines; what is skipped is
// ending the series and the round.
inline constexpr std::string_view LogPlayoffClutchWithoutSchedule =
    "PlayoffMatch.UpdateAfterClutch: {} has no schedule of round {}; the duel decides nothing";
inline constexpr std::string_view LogPlayoffNoFinalWinner =
    "PlayoffMatch: the final of {} (round {}) has no winner; there is no champion";
inline constexpr std::string_view LogPlayoffNextOpponent = "PlayoffMatch: {} starts with the role's opponent {}";
// The first round is the one to be built, the second the one before it, whose winners were
// counted: round 4 needs 2 winners, round 3 has 1.
inline constexpr std::string_view PlayoffTooFewWinners = "PlayoffMatch: round {} of {} needs {} winners, round {} has {}";
inline constexpr std::string_view PlayoffDivisionTooFewWinners =
    "PlayoffMatch: round {} of {} needs 2 winners of division {}, it has {}";
inline constexpr std::string_view PlayoffByeWithoutOpponent =
    "PlayoffMatch: round 2 of {}: seed {} of division {} has no round-1 winner to meet";
inline constexpr std::string_view PlayoffLoserGroupSize =
    "PlayoffMatch: round {} of {} needs 2 clubs in its loser group, it has {}";
inline constexpr std::string_view PlayoffFinalistMissing = "PlayoffMatch: round 6 of {} lacks the {}";
// Worded, like the next text, to fill the last placeholder of PlayoffFinalistMissing.
inline constexpr std::string_view WinnersFinalWinner = "winners' final winner";
inline constexpr std::string_view SecondLoserGroupWinner = "second loser group's winner";
// Thrown by the base class's version of the method, so it appears for a playoff kind that does not
// override it.
inline constexpr std::string_view NextRoundNotImplemented =
    "PlayoffMatch.UpdateVsListForNextRound: {} builds no rounds";

}  // namespace Pellagon::CompetitionsTexts
