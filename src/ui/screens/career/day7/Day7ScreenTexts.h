/*
 * Keeps the names, localisation keys and log line of the seven-day track in one place for its
 * screen and rows.
 */
#pragma once

#include <string_view>

// Fixed texts of the seven-day track.
namespace Pellagon::Day7ScreenTexts {

inline constexpr std::string_view Day7PrivilegeUIName = "Day7PrivilegeUI";
inline constexpr std::string_view FreeButton = "freeButton";
inline constexpr std::string_view CountPrefix = "x";
// Its localised text is formatted with the day number.
inline constexpr std::string_view KeyDay = "day7_day";
inline constexpr std::string_view KeyNotOpen = "tip_day7_not_open";
inline constexpr std::string_view KeyClaimed = "tip_day7_claimed";
// The one placeholder takes the day.
inline constexpr std::string_view DayWithoutReward = "Day7PrivilegeUI: the Conf7Days row {} has no reward entry; its claim is refused";

}  // namespace Pellagon::Day7ScreenTexts
