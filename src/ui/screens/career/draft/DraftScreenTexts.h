/*
 * Collects the strings the draft screens share, as inline constants that can be included from many
 * sources without duplicate definitions. They fall into names, localisation keys and log formats;
 * the keys are looked up by their exact spelling, so changing one here needs the same change in
 * the localisation data.
 */
#pragma once

#include <string_view>

// Fixed texts of the draft screens: breadcrumb names, localisation keys, sounds and log lines.
namespace Pellagon::DraftScreenTexts {

inline constexpr std::string_view DraftSignUIName = "DraftSignUI";
inline constexpr std::string_view DraftTeamSelectUIName = "DraftTeamSelectUI";
inline constexpr std::string_view DraftUIName = "DraftUI";
inline constexpr std::string_view SignButtonName = "signBtn";
inline constexpr std::string_view SkipButtonName = "skipBtn";
// Spelled differently from BoardCloseButtonName, "closeBtn" against "closeButton", so the two are
// not interchangeable.
inline constexpr std::string_view CloseButtonName = "closeBtn";
inline constexpr std::string_view EnterButtonName = "enterBtn";
inline constexpr std::string_view BoardCloseButtonName = "closeButton";
inline constexpr std::string_view SelectSound = "toggle";
inline constexpr std::string_view DraftMusic = "draft";
inline constexpr std::string_view IdleAnimation = "idle";
inline constexpr std::string_view CheerAnimation = "cheer";

// The sign-up's answers.
inline constexpr std::string_view KeySignedUp = "draft_sign_success";
inline constexpr std::string_view KeyTooYoung = "draft_sign_too_young";
inline constexpr std::string_view KeyAlreadySignedUp = "draft_sign_already";
inline constexpr std::string_view KeyNotInPeriod = "draft_sign_not_period";
inline constexpr std::string_view KeyOnlyCLB = "draft_sign_only_clb";
inline constexpr std::string_view KeySignFailed = "draft_sign_failed";

// The board's speech bubble.
inline constexpr std::string_view KeyBubbleNotSignedUp = "draft_bubble_not_signed";
inline constexpr std::string_view KeyBubbleNotPicked = "draft_bubble_not_picked";
inline constexpr std::string_view KeyBubblePicked = "draft_bubble_picked";

// Two placeholders, filled in order: the clubs offered, then the rows. With 2 clubs and 3 rows it
// reads "2 clubs offered for 3 rows"; swapped arguments would still format but mislead.
inline constexpr std::string_view TooFewClubs =
    "DraftTeamSelectUI: {} clubs offered for {} rows; the rows without a club are hidden";
inline constexpr std::string_view NoClubToPromote = "DraftTeamSelectUI: no club was offered; the role stays where it is";
// Takes one argument, the club, unlike the line above, which has no placeholder.
inline constexpr std::string_view ClubWithoutRow = "DraftTeamSelectItem: the club {} has no ConfTeam row; the row keeps its texts";

}  // namespace Pellagon::DraftScreenTexts
