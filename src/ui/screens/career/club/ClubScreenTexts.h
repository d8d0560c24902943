/*
 * Holds the button names, format patterns, localization keys and log messages used by ClubUI and
 * ClubRankUI. Names starting with Key are looked up through UIUtil::Local before they are shown;
 * TeamDetailTip is passed to the tip as it is.
 */
#pragma once

#include <string_view>

// Fixed texts of the club tab and its standings.
namespace Pellagon::ClubScreenTexts {

// The club tab.
inline constexpr std::string_view ClubUIName = "ClubUI";
inline constexpr std::string_view LeagueRankButtonName = "leagueRankButton";
inline constexpr std::string_view TeamDetailButtonName = "teamDetailButton";
inline constexpr std::string_view MoreScheduleButtonName = "moreScheduleButton";
inline constexpr std::string_view TeamDetailTip = "Team details are coming soon.";
inline constexpr std::string_view DivisionGroupSeparator = " · ";
// One decimal is kept for whole numbers too: 3.5 gives "3.5" and 2 gives "2.0".
inline constexpr std::string_view GamesBehindFormat = "{0:.1f}";
inline constexpr std::string_view ScoreFormat = "{0} - {1}";
inline constexpr std::string_view KeyNoTarget = "club_no_target";
inline constexpr std::string_view KeyWinLose = "club_win_lose";
inline constexpr std::string_view ClubWithoutRow = "ClubUI: ConfTeam has no row {}; its line is left empty";
inline constexpr std::string_view CoachWithoutRow = "ClubUI: ConfTeamCoach has no row {}; no coach is shown";

// The standings.
inline constexpr std::string_view ClubRankUIName = "ClubRankUI";
inline constexpr std::string_view CloseButtonName = "closeButton";
inline constexpr std::string_view KeyRankTitle = "club_rank_title";
// The placeholders take, in this order, the league's name, its division count and the tab count.
inline constexpr std::string_view MoreDivisionsThanTabs =
    "ClubRankUI: league {} has {} divisions, more than its {} tabs; the first ones are shown";

}  // namespace Pellagon::ClubScreenTexts
