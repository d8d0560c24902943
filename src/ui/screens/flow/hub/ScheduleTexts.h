/*
 * Holds the schedule list's texts as compile-time constants, so that names, keys and log formats
 * are written in one place.
 */
#pragma once

#include <string_view>

// Fixed texts of the schedule list: its breadcrumbs, localisation keys and log texts.
namespace Pellagon::ScheduleTexts {

inline constexpr std::string_view MoreScheduleUIName = "MoreScheduleUI";
inline constexpr std::string_view MoreScheduleItemName = "MoreScheduleItem";
inline constexpr std::string_view CloseButtonName = "closeButton";
inline constexpr std::string_view KeyDay = "schedule_day";
inline constexpr std::string_view KeyScore = "schedule_score";
inline constexpr std::string_view KeyScoreAwayMine = "schedule_score_away_mine";
inline constexpr std::string_view KeyScoreHomeMine = "schedule_score_home_mine";
// A format pattern: its caller has to supply two values, in the order of the braces.
inline constexpr std::string_view WithoutStart =
    "MoreScheduleUI: ConfTimeline has no start of the regular season of {} ({}); the empty panel shows";
// This one takes three values, the ConfSchedule one first and the division second.
inline constexpr std::string_view DayUnreadable =
    "MoreScheduleUI: ConfSchedule {} gives no pairings of division {} ({}); the day is left out";

}  // namespace Pellagon::ScheduleTexts
