#pragma once

#include <array>
#include <string_view>

// Fixed texts of the game rules: grades, separators, the innings text and the log lines.
namespace Pellagon::RulesTexts {

// Pitch-type grades, first to final; they match the Grade column of ConfPitchBallLevel.
inline constexpr std::array<std::string_view, 4> PitchGrades{"C", "B", "A", "S"};
// Shown as the grade after the final one.
inline constexpr std::string_view PitchGradeAfterFinal = "MAX";
inline constexpr std::string_view UnknownPitchGrade = "EquipUtil: unknown pitch grade ";
inline constexpr std::string_view PitchGradeWithoutQuality = "EquipUtil: pitch grade without a quality: ";
inline constexpr std::string_view LogPitchLevelWithoutRow = "EquipUtil: ConfPitchBallLevel has no row of level {}";

// Innings pitched: whole innings, then the thirds ("6.1") or nothing more ("6.0").
inline constexpr std::string_view InningsThirdsFormat = ".{0}";
inline constexpr std::string_view InningsWholeSuffix = ".0";

inline constexpr std::string_view LogTeamWithoutRegion = "MatchUtil: club {0} has no national region";
inline constexpr std::string_view StatusOutOfRange = "GameUtil.Status2Value: status {} is no condition band";

// Matchup templates: "away:home", slots 1..15 of the division and 101..115 out of region.
inline constexpr std::string_view MatchupPairSeparator = ":";
inline constexpr std::string_view LogMatchupWithoutPair = "TeamUtil: matchup '{}' of competition {} is no pair";
inline constexpr std::string_view LogMatchupSlotOutOfRange =
    "TeamUtil: slot {} of matchup '{}' of competition {} is outside 1..15";
inline constexpr std::string_view MatchupSlotNotNumber = "TeamUtil: matchup '{}' of competition {} has a slot that is {}";
inline constexpr std::string_view MatchupSlotBeyondTeams =
    "TeamUtil: slot {} of matchup '{}' of competition {} division {} has no club ({} clubs)";
inline constexpr std::string_view PlayoffSeasonTooSmall =
    "TeamUtil.GetPlayoffClubs: the regular season of division {} of competition {} has {} clubs, the playoff takes {}";
inline constexpr std::string_view PlayoffGroupTooSmall =
    "TeamUtil.CreatePlayoffR1: division {} of competition {} has {} clubs, the playoff needs {}";
inline constexpr std::string_view DuplicateDivisionMatch =
    "TeamUtil: two competitions of division {} in one schedule list";
inline constexpr std::string_view HeightSeparator = "'";
inline constexpr std::string_view LogBadHeight = "TeamUtil: height '{}' is not feet'inches, or too large";
inline constexpr std::string_view DefaultGroupName = "-";
inline constexpr std::string_view LogGroupWithoutName = "TeamUtil: group {} has no name: {}";

}  // namespace Pellagon::RulesTexts
