/*
 * Holds the log names, localisation keys and error formats of the recovery and season cool-down
 * screens as compile-time constants. The recovery screen passes its keys through UIUtil::Local
 * before showing them and its names to the button log. The error texts are fmt formats, so their
 * placeholders must keep the number and order of the arguments given where they are logged.
 */
#pragma once

#include <string_view>

// Fixed texts of the recovery and season cool-down screens.
namespace Pellagon::RecoverScreenTexts {

// The recovery screen.
inline constexpr std::string_view RecoverUIName = "RecoverUI";
inline constexpr std::string_view CloseBtnName = "closeBtn";
inline constexpr std::string_view CostBtnName = "costBtn";
inline constexpr std::string_view AdBtnName = "adBtn";
inline constexpr std::string_view KeyEnergyTitle = "recover_energy_title";
// The localised text is formatted with one argument, the energy missing from the maximum.
inline constexpr std::string_view KeyEnergyDesc = "recover_energy_desc";
inline constexpr std::string_view KeyStatusTitle = "recover_status_title";
inline constexpr std::string_view KeyStatusBadDesc = "recover_status_bad_desc";
inline constexpr std::string_view KeyStatusNormalDesc = "recover_status_normal_desc";
inline constexpr std::string_view KeyStatusGoodDesc = "recover_status_good_desc";
inline constexpr std::string_view KeyInjuryTitle = "recover_injury_title";
inline constexpr std::string_view KeyInjuryDesc = "recover_injury_desc";
inline constexpr std::string_view KeyFatigueTitle = "recover_fatigue_title";
inline constexpr std::string_view KeyFatigueDesc = "recover_fatigue_desc";
inline constexpr std::string_view KeyDiamondShort = "tip_diamond_not_enough";
inline constexpr std::string_view KeyNothingToBuy = "tip_recover_nothing_to_buy";
// The first placeholder takes the step that met the page and the second its number: a cost click
// without properties logs "RecoverUI: OnClickCostBtn: the page 0 is none of ...".
inline constexpr std::string_view UnknownPage =
    "RecoverUI: {}: the page {} is none of Energy, Status, Injury and Fatigue; nothing is done";
// Takes the band as a number first, then the raw status it was worked out from.
inline constexpr std::string_view UnknownBand = "RecoverUI: the status band {} of status {} is none of the three; the page is left part-filled";

// The season cool-down screen and its table.
inline constexpr std::string_view MatchCdUIName = "MatchCdUI";
inline constexpr std::string_view MatchCdListUIName = "MatchCdListUI";
inline constexpr std::string_view DiamondBtnName = "diamondBtn";
inline constexpr std::string_view CdListBtnName = "cdListBtn";
inline constexpr std::string_view KeyCdDesc = "match_cd_desc";
inline constexpr std::string_view KeyCdPrice = "match_cd_price";
inline constexpr std::string_view KeyCdOver = "tip_match_cd_over";
inline constexpr std::string_view KeyCdCleared = "tip_match_cd_cleared";
// The one placeholder is the age whose row was looked for.
inline constexpr std::string_view CdWithoutRow = "MatchCdUI: ConfMatchCD has no row for age {}; the screen is not filled";
inline constexpr std::string_view CdWithoutEnd = "MatchCdUI: no cool-down end is stored for age {}; the screen is not filled";
inline constexpr std::string_view CdVideoUnfilled =
    "MatchCdUI: a video was watched with no cool-down row or end time for age {}; nothing is cleared";

}  // namespace Pellagon::RecoverScreenTexts
