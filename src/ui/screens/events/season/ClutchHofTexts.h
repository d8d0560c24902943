/*
 * Holds the string constants that the duel and induction screens pass to logging, audio, animation
 * and localisation calls. They are compile-time views of literals, so they own no memory and can
 * be used at any time, even during static initialisation. Nothing checks them against the assets
 * or tables they refer to, so a changed key or animation name must be changed there too.
 */
#pragma once

#include <string_view>

// Fixed texts of the clutch duel and the Hall-of-Fame induction: breadcrumb names, sounds,
// figures' animations, localisation keys and log texts.
namespace Pellagon::ClutchHofTexts {

inline constexpr std::string_view ClutchScreen = "ClutchBallUI";
inline constexpr std::string_view HelpBtn = "helpButton";
inline constexpr std::string_view CoachDoBtn = "coachDoBtn";
inline constexpr std::string_view IDoBtn = "IDoBtn";
inline constexpr std::string_view DoPitchedBtn = "doPitchedBtn";
inline constexpr std::string_view DoBattedBtn = "doBattedBtn";
inline constexpr std::string_view ResultNextBtn = "resultNextBtn";

inline constexpr std::string_view OpenSound = "clutch_open";
inline constexpr std::string_view PitchSound = "clutch_pitch";
inline constexpr std::string_view HitWinSound = "clutch_hit_win";
inline constexpr std::string_view HitLoseSound = "clutch_hit_lose";
// Shared by both screens: HOFUI loops it at the start and returns to it when the cheer has ended.
inline constexpr std::string_view IdleAnimation = "idle";
inline constexpr std::string_view PitchAnimation = "pitch";
inline constexpr std::string_view SwingAnimation = "swing";
inline constexpr std::string_view PlainNumber = "{}";
inline constexpr std::string_view GradePlaceholder = "-";

inline constexpr std::string_view KeyGames = "clutch_games";
inline constexpr std::string_view KeyHelpTitle = "clutch_help_title";
inline constexpr std::string_view KeyHelpText = "clutch_help_text";

inline constexpr std::string_view LogNoGame =
    "ClutchBallUI: the game of schedule {} has no simulation, no day's record or no pairing; nothing is played";
// Takes two arguments in this order, the kind of duel and then the schedule; swapping them would
// still format, but read wrongly.
inline constexpr std::string_view LogNoOutcome =
    "ClutchBallUI: the {} duel of schedule {} gave no outcome; nothing is taken and the screen closes";
inline constexpr std::string_view LogNoBallLevel = "ClutchBallUI: ConfPitchBallLevel has no row of level {}";

inline constexpr std::string_view HofScreen = "HOFUI";
inline constexpr std::string_view CloseBtn = "closeButton";
inline constexpr std::string_view HofMusic = "hof";
inline constexpr std::string_view CheerAnimation = "cheer";
// The numbered places let the order of the parts change here without touching the call in HOFUI.
// With 2030 and the word "Hall" it gives "2030 Hall".
inline constexpr std::string_view HofTitleFormat = "{0} {1}";  // the year, the localised word
inline constexpr std::string_view KeyHofWord = "hof_title_word";

}  // namespace Pellagon::ClutchHofTexts
