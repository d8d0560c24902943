#pragma once

#include <string_view>

// Fixed texts of the season-end summaries and the season MVP screen: breadcrumb buttons, music,
// icon names, localisation keys and log texts.
namespace Pellagon::SeasonEndTexts {

inline constexpr std::string_view NextBtn = "fullScreenNextBtn";
inline constexpr std::string_view CloseBtn = "closeButton";

inline constexpr std::string_view MvpMusic = "mvp_opening";

// The champion's cup of each league, from the honour icons.
inline constexpr std::string_view CupCLB = "cup_clb";
inline constexpr std::string_view CupMiPB = "cup_mipb";
inline constexpr std::string_view CupMPB = "cup_mpb";

inline constexpr std::string_view KeyTitleFormat = "season_end_title_format";  // {0} year, {1} title
inline constexpr std::string_view KeyTitle = "season_end_title";
inline constexpr std::string_view KeyEraFormat = "season_end_era_format";
inline constexpr std::string_view KeyWhipFormat = "season_end_whip_format";
inline constexpr std::string_view KeyRateFormat = "season_end_rate_format";  // average and on-base
inline constexpr std::string_view KeyRecordFormat = "season_end_record_format";  // {0} wins, {1} losses
inline constexpr std::string_view KeyLevelFormat = "season_end_level_format";
inline constexpr std::string_view KeyChampionCLB = "season_end_champion_clb";
inline constexpr std::string_view KeyChampionMiPB = "season_end_champion_mipb";
inline constexpr std::string_view KeyChampionMPB = "season_end_champion_mpb";
inline constexpr std::string_view KeyChampionOther = "season_end_champion_default";
inline constexpr std::string_view KeyMvpTitleFormat = "mvp_title_format";  // {0} year, {1} honour
inline constexpr std::string_view Placeholder = "-";

inline constexpr std::string_view LogNoChampion = "{}: no champion to show; its widgets are hidden";
inline constexpr std::string_view LogMissingRow = "{}: {} has no row for {}; a placeholder is shown";

}  // namespace Pellagon::SeasonEndTexts
