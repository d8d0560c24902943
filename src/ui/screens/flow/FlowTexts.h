/*
 * Holds the strings that the flow screens share as compile-time constants, grouped by the screens
 * that use them. Each view points at a literal, which lives as long as the program, so it can be
 * kept without copying. Texts with braces are format strings: their slots are filled by position,
 * so the order of the arguments at the call has to follow the order of the words here. Changing a
 * slot means changing each call that fills it.
 */
#pragma once

#include <cstddef>
#include <string_view>

// Fixed texts of the start-up, hub and season-flow screens: button names of the breadcrumbs,
// sounds, sprite suffixes, localisation keys and log texts.
namespace Pellagon::FlowTexts {

// Buttons named in breadcrumbs.
inline constexpr std::string_view ConfirmBtn = "confirmBtn";
inline constexpr std::string_view CancelBtn = "cancelBtn";
inline constexpr std::string_view CloseBtn = "closeBtn";
// Not interchangeable with NextButtonName and PlayoffNextBtn further down: those two hold
// "nextBtn", this one "fullScreenNextBtn".
inline constexpr std::string_view NextBtn = "fullScreenNextBtn";
inline constexpr std::string_view CloseArea = "closeArea";

// Sounds and music.
inline constexpr std::string_view TipSound = "tip";
inline constexpr std::string_view RewardSound = "reward";
inline constexpr std::string_view BannerSound = "banner";
inline constexpr std::string_view OpeningDayMusic = "opening_day";

// Start-banner sprites: the competition's ShortName followed by one of these.
inline constexpr std::string_view BannerBgSuffix = "_bg";
inline constexpr std::string_view BannerLogoSuffix = "_logo";
inline constexpr std::string_view BannerRegularTitleSuffix = "_title_regular";
inline constexpr std::string_view BannerPlayoffTitleSuffix = "_title_playoff";
// The title without a kind: a ShortName of "ABC" gives "ABC_title" here, against
// "ABC_title_regular" and "ABC_title_playoff" from the two suffixes above.
inline constexpr std::string_view BannerOtherTitleSuffix = "_title";

// Localisation keys.
inline constexpr std::string_view KeyCanClearByDiamond = "match_cd_clear_diamond";
// Keys are looked up in the localisation before they are shown; a key printed directly would put
// its own name on the screen.
inline constexpr std::string_view KeyCanClearByVideo = "match_cd_clear_video";
inline constexpr std::string_view KeyOwnClubSpeech = "opening_day_speech_own";
inline constexpr std::string_view KeyGenericSpeech = "opening_day_speech_generic";
inline constexpr std::string_view KeyUnknownClub = "club_unknown";
inline constexpr std::string_view SpeechSeparator = "|";

// Formats.
inline constexpr std::string_view YearFormat = "{}";
inline constexpr std::string_view WaitingDot = ".";

// Log texts.
inline constexpr std::string_view PopRecordMissing = "{}: shown without a record of type {}; hidden, the chain goes on";
// Covers a record that is there but has the wrong type, where PopRecordMissing covers none at all.
// Both take the screen first and the expected type second.
inline constexpr std::string_view PopRecordOfOtherType =
    "{}: shown with a record of another type than {}; hidden, the chain goes on";
inline constexpr std::string_view BannerWithoutMatch =
    "MatchStartBannerUI: ConfMatch has no row {}; no banner, the chain goes on";
// The screen's name is a slot here, so several screens can use the text. TeamRowMissing says the
// same with MainUI written in and takes the row number alone.
inline constexpr std::string_view ClubWithoutRow = "{}: ConfTeam has no row {}; a placeholder name is shown";
inline constexpr std::string_view RewardTextUnreadable =
    "OpeningDayRewardUI: ConfMiscReward {} has a reward text that does not parse ({}); nothing is granted";
inline constexpr std::string_view EmptyTip = "TipsUI: an empty tip; no row shown";
inline constexpr std::string_view RewardCloseTwice = "ObtainItemsUI: the close button was pressed again while closing; ignored";

// The hub: its screens, the screens it opens, breadcrumbs, sounds, keys and log texts.
inline constexpr std::string_view MainUIId = "MainUI";
// These ids are plain strings, so the compiler cannot notice one that names no screen; a misspelt
// id shows only at run time.
inline constexpr std::string_view RecoverUIId = "RecoverUI";
inline constexpr std::string_view CalendarUIId = "CalendarUI";
inline constexpr std::string_view MatchCdUIId = "MatchCdUI";
inline constexpr std::string_view MyAbilityUIId = "MyAbilityUI";
inline constexpr std::string_view SponsorUIId = "SponsorUI";
inline constexpr std::string_view LuckyBallUIId = "LuckyBallUI";
inline constexpr std::string_view LuckyBallWorkingUIId = "LuckyBallWorkingUI";
inline constexpr std::string_view AchvUIId = "AchvUI";
inline constexpr std::string_view ShopUIId = "ShopUI";
inline constexpr std::string_view Day7PrivilegeUIId = "Day7PrivilegeUI";
inline constexpr std::string_view EmailUIId = "EmailUI";
inline constexpr std::string_view DevUIId = "DevUI";
inline constexpr std::string_view DraftSignUIId = "DraftSignUI";
inline constexpr std::string_view RandomChooseUIId = "RandomChooseUI";
inline constexpr std::string_view NextButtonName = "nextBtn";
inline constexpr std::string_view MailSecondCrumb = "mailBtn_open";
inline constexpr std::string_view ProcessButtonName = "processButton";
// Differs from ProcessButtonName by two letters only; mixing them up still compiles and names the
// wrong button.
inline constexpr std::string_view ProcessedButtonName = "processedButton";
inline constexpr std::string_view TabSound = "tab";
inline constexpr std::string_view NextSound = "next";
inline constexpr std::string_view FatigueFormat = "{}%";
inline constexpr std::string_view KeyWholePercent = "main_whole_percent";
inline constexpr std::string_view KeyHand = "main_hand";
inline constexpr std::string_view KeyInjuryDays = "main_injury_days";
inline constexpr std::string_view KeyFatigueTooLow = "tip_fatigue_too_low";
inline constexpr std::string_view KeyEnergyShort = "tip_energy_short";
inline constexpr std::string_view KeyMessageHandled = "tip_message_handled";
inline constexpr std::string_view MainNoRole = "MainUI: shown with no role loaded; nothing of a role is drawn";
inline constexpr std::string_view HexagonRowsMissing = "MainUI: the table ConfHexagon has no row for duty {}; the radar shows no names";
inline constexpr std::string_view TeamRowMissing = "MainUI: the table ConfTeam has no row {}; a placeholder name is shown";
inline constexpr std::string_view MessageTypeMissing =
    "MainMessageItem: the table ConfMainMsgType has no row {}; the message is a plain one";
inline constexpr std::string_view UnexpectedRoundEnd = "MainUI: a round ended in {}; nothing follows";
inline constexpr std::string_view NoSuchTab = "NavigationUI: {} is no tab; nothing is shown or hidden";

// The round's results and standings, the regular season's end and the playoff round's results.
inline constexpr std::string_view PlayoffNextBtn = "nextBtn";
inline constexpr std::string_view KeyRoundResultTitle = "round_result_title";
inline constexpr std::string_view KeyRoundRankTitle = "round_rank_title";
inline constexpr std::string_view KeyRoundRankTitleRow = "round_rank_title_row";
inline constexpr std::string_view KeyRegularEndTitle = "regular_end_title";
inline constexpr std::string_view KeyRegularEndFirstTitle = "regular_end_first_title";
inline constexpr std::string_view KeyRegularEndSecondTitle = "regular_end_second_title";
inline constexpr std::string_view KeyRegularEndPlace = "regular_end_place";
inline constexpr std::string_view KeyRegularEndRecord = "regular_end_record";
// Three decimals with the leading zero kept: 2 wins in 3 games give "0.667", and one half gives
// "0.500". The argument has to be a floating-point value, as the f format does not accept an
// integer.
inline constexpr std::string_view RateFormat = "{0:.3f}";
// Games behind are half the sum of the differences in wins and losses, so they move in steps of
// 0.5 and one decimal loses nothing. A club at 8-7 behind a leader at 10-5 is (2 + 2) / 2 behind,
// "2.0".
inline constexpr std::string_view GamesBehindFormat = "{0:.1f}";
// A text of its own because the number format above would turn a gap of zero into "0.0".
inline constexpr std::string_view GamesBehindLeader = "-";
inline constexpr std::string_view ClubRowTitle = "";
// Two of the four slots are counts and easy to swap: the order is screen, divisions listed,
// league, tabs. Five divisions for six tabs leave the sixth tab hidden.
inline constexpr std::string_view TabsDoNotFit =
    "{}: ConfDivision lists {} divisions of {} for {} tabs; the tabs past them are hidden";
inline constexpr std::string_view TabMissing = "{}: no tab holds division {}; the first tab opens";
// The second slot names the source that lacks the club, so one text serves for different sources.
inline constexpr std::string_view StandingsClubLeftOut = "{}: {} has no row for club {}; its row is left out";
// Takes three values, screen, club and group, since the league is written into the text.
inline constexpr std::string_view StandingsClubOutsideGroups =
    "{}: ConfTeam {} of MPB has group {}, outside ConfMPBGroup; its row is left out";
// Takes a fourth value that the group text above does not have: the league comes last, after
// screen, club and division.
inline constexpr std::string_view StandingsClubOutsideLeague =
    "{}: ConfTeam {} has division {}, outside ConfDivision of {}; its row is left out";
// The last slot is for the reason, which the next two texts word; the reason is therefore
// formatted first and then put in here.
inline constexpr std::string_view WinnerMissing = "LRegularEndMiPBUI: division {} has no {} qualifiers to show: {}";
// The number found comes before the number wanted: "1 of 2 qualifiers".
inline constexpr std::string_view WinnerTooFew = "{} of {} qualifiers";
inline constexpr std::string_view WinnerNotRanked = "qualifier {} is not in the standings";

// The settings screen: its buttons, settings members, tap marks, formats and log lines.
inline constexpr std::string_view SettingUIName = "SettingUI";
inline constexpr std::string_view SettingBackBtn = "backBtn";
// Holds the same text as CloseBtn at the top, yet changing one leaves the other as it is.
inline constexpr std::string_view SettingCloseBtn = "closeBtn";
inline constexpr std::string_view SettingSoundBtn = "soundBtn";
inline constexpr std::string_view SettingMusicBtn = "musicBtn";
inline constexpr std::string_view SettingRedeemBtn = "redeemBtn";
inline constexpr std::string_view SettingChangeRoleBtn = "changeRoleBtn";
inline constexpr std::string_view SettingFeedbackBtn = "feedbackBtn";
inline constexpr std::string_view SettingIdBtn = "versionAndIDTextButton";
inline constexpr std::string_view SettingEmailBg = "emailBg";
// Members of resources/settings.json: the support address, the feedback page's address format
// (user id, app version, platform) and the developer access code.
inline constexpr std::string_view SupportEmailMember = "supportEmail";
// The values are read by these member names, so a name changed here has to change in the settings
// file as well.
inline constexpr std::string_view FeedbackUrlMember = "feedbackUrl";
inline constexpr std::string_view DeveloperCodeMember = "developerAccessCode";
inline constexpr std::string_view MusicTapMark = "M";
inline constexpr std::string_view SoundTapMark = "S";
// A mail link is joined in this order: scheme, address, subject marker, subject, body marker,
// body. The question mark opens the query and the ampersand continues it, so the subject has to
// come before the body. Both texts need escaping first, or an ampersand inside the subject would
// end it early.
inline constexpr std::string_view MailScheme = "mailto:";
inline constexpr std::string_view MailSubjectMarker = "?subject=";
inline constexpr std::string_view MailBodyMarker = "&body=";
inline constexpr std::string_view MailAbout = "Pellagon";
// Escaping writes a space as '+', which mail programs show as it stands.
inline constexpr std::string_view EscapedSpace = "+";
// The replacement belongs after the escaping. By then a real plus has become "%2B", so each "+"
// left is a space: "a b+c" becomes "a+b%2Bc" and then "a%20b%2Bc". Done before, the percent sign
// would itself be escaped to "%25".
inline constexpr std::string_view EscapedSpaceInMail = "%20";
inline constexpr std::size_t RedeemLogLength = 64;
inline constexpr std::string_view KeyVersionAndId = "setting_version_id";
inline constexpr std::string_view KeyIdCopied = "tip_setting_id_copied";
inline constexpr std::string_view KeyDeveloperOpened = "tip_setting_developer_opened";
inline constexpr std::string_view KeyMailSubject = "setting_mail_subject";
inline constexpr std::string_view KeyMailBody = "setting_mail_body";
inline constexpr std::string_view LogRedeemCode = "SettingUI: code entered: {}";
inline constexpr std::string_view LogChangeRole = "SettingUI: change role";
inline constexpr std::string_view LogFeedback = "SettingUI: feedback page";
inline constexpr std::string_view LogCopyId = "SettingUI: user id copied";
inline constexpr std::string_view LogMail = "SettingUI: mail link";
inline constexpr std::string_view LogLanguage = "SettingUI: language {}";
inline constexpr std::string_view LogDeveloperAsked = "SettingUI: developer tools asked for";

}  // namespace Pellagon::FlowTexts
