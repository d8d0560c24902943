#pragma once

#include <string_view>

// Fixed texts of the All-Star screens and the home-run derby: buttons of the breadcrumbs, sounds,
// music, figure animations, localisation keys and log texts.
namespace Pellagon::AllStarTexts {

inline constexpr std::string_view NextBtn = "fullScreenNextBtn";
inline constexpr std::string_view CloseBtn = "closeButton";

inline constexpr std::string_view SelectionMusic = "allstar_selection";
inline constexpr std::string_view ResultMusic = "event_result";
inline constexpr std::string_view TickSound = "tick";
inline constexpr std::string_view HitSound = "hit";
inline constexpr std::string_view ScoreSound = "score";
inline constexpr std::string_view BatSound = "bat";
inline constexpr std::string_view RoundEndSound = "round_end";

inline constexpr std::string_view BadgeAL = "Icons/League/AL";
inline constexpr std::string_view BadgeNL = "Icons/League/NL";

inline constexpr std::string_view IdleAnimation = "idle";
inline constexpr std::string_view CheerAnimation = "cheer";
inline constexpr std::string_view FightAnimation = "fight";

inline constexpr std::string_view KeyAge = "allstar_age";
inline constexpr std::string_view KeyOffense = "allstar_offense";
inline constexpr std::string_view KeyDefense = "allstar_defense";
inline constexpr std::string_view KeyHomeRuns = "homerun_hr";
inline constexpr std::string_view KeyRoundTitle = "homerun_round_title";
inline constexpr std::string_view KeyWinner = "homerun_winner";

// The score both headers start from, and the bubble's text before it types.
inline constexpr std::string_view InitialScore = "0";
inline constexpr std::string_view BubbleStart = "";

inline constexpr std::string_view LogMoreRowsThanWidgets = "{}: the {} page has {} {} for {} rows; the rest are not shown";
inline constexpr std::string_view Hitters = "hitters";
inline constexpr std::string_view Pitchers = "pitchers";
inline constexpr std::string_view Pairings = "pairings";
inline constexpr std::string_view Entrants = "entrants";
inline constexpr std::string_view RankingPage = "ranking";

}  // namespace Pellagon::AllStarTexts
