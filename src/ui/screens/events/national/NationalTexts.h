/*
 * Keeps the string constants of these screens in one place, so that a name, key or log format is
 * spelled once and used by reference. Being inline constexpr, they can be included from several
 * source files without a separate definition. The localisation keys are looked up through
 * UIUtil::Local before display, while the log lines are fmt formats whose placeholders must match
 * the arguments at the call.
 */
#pragma once

#include <string_view>

// Fixed texts of the invitation and national-tournament screens: breadcrumb names, sounds,
// animation names, localisation keys and log lines.
namespace Pellagon::NationalTexts {

// Screens and buttons named in breadcrumbs.
inline constexpr std::string_view MPBInviteUIName = "MPBInviteUI";
inline constexpr std::string_view NationalInviteUIName = "NationalInviteUI";
inline constexpr std::string_view WBCResultUIName = "WBCResultUI";
inline constexpr std::string_view CBCResultUIName = "CBCResultUI";
// Button names are the second argument of LogButtonTrig, after the name of their screen.
inline constexpr std::string_view InviteAcceptBtn = "inviteAcceptBtn";
inline constexpr std::string_view OpenLetterBtn = "openLetterBtn";
inline constexpr std::string_view AcceptBtn = "acceptBtn";
inline constexpr std::string_view NextBtn = "nextBtn";
inline constexpr std::string_view FullScreenNextBtn = "fullScreenNextBtn";

// Sounds and the letter's animation.
inline constexpr std::string_view LetterOpenSound = "letter_open";
// WBCResultUI plays this while the final has no score yet, and FinalScoreSound once it has one.
inline constexpr std::string_view ScoreSound = "score_change";
inline constexpr std::string_view FinalScoreSound = "final_score";
inline constexpr std::string_view LetterOpenAnim = "open";

// Localisation keys.
inline constexpr std::string_view KeyWBCTitle = "national_invite_wbc_title";
// The text behind this key, like the CBC content, is formatted with the country name as both of
// its arguments.
inline constexpr std::string_view KeyWBCContent = "national_invite_wbc_content";
inline constexpr std::string_view KeyCBCTitle = "national_invite_cbc_title";
inline constexpr std::string_view KeyCBCContent = "national_invite_cbc_content";
inline constexpr std::string_view KeyWBCAccepted = "national_invite_wbc_accepted";
inline constexpr std::string_view KeyCBCAccepted = "national_invite_cbc_accepted";
inline constexpr std::string_view KeyJoinFailed = "national_invite_join_failed";
inline constexpr std::string_view KeyGroupTitle = "wbc_group_title";
inline constexpr std::string_view KeyWinLose = "wbc_win_lose";
// The text behind this key is a format that receives a points-table row's net figure.
inline constexpr std::string_view KeyNetRuns = "cbc_net_runs";
// Fills both number cells of the CBC final until both teams are known.
inline constexpr std::string_view KeyNoScore = "cbc_no_score";

// Log lines.
inline constexpr std::string_view NoMPBParent = "MPBInviteUI: club {} has no MPB parent; no promotion";
// Filled through EnumValue, whereas the line above gets EnumToString, so the same club reads
// differently in the two messages.
inline constexpr std::string_view AcceptWithoutClub = "MPBInviteUI: accept without an MPB club for club {}";
inline constexpr std::string_view NoHubLogo = "MPBInviteUI: no hub logo answers; the icon stays where it is";
inline constexpr std::string_view NotANationalMatch = "NationalInviteUI: {} is no national tournament";

}  // namespace Pellagon::NationalTexts
