#pragma once

#include <string_view>

// Fixed texts of the start-up, hub and season-flow screens: button names of the breadcrumbs,
// sounds, sprite suffixes, localisation keys and log texts.
namespace Pellagon::FlowTexts {

// Buttons named in breadcrumbs.
inline constexpr std::string_view ConfirmBtn = "confirmBtn";
inline constexpr std::string_view CancelBtn = "cancelBtn";
inline constexpr std::string_view CloseBtn = "closeBtn";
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
inline constexpr std::string_view BannerOtherTitleSuffix = "_title";

// Localisation keys.
inline constexpr std::string_view KeyCanClearByDiamond = "match_cd_clear_diamond";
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
inline constexpr std::string_view PopRecordOfOtherType =
    "{}: shown with a record of another type than {}; hidden, the chain goes on";
inline constexpr std::string_view BannerWithoutMatch =
    "MatchStartBannerUI: ConfMatch has no row {}; no banner, the chain goes on";
inline constexpr std::string_view ClubWithoutRow = "{}: ConfTeam has no row {}; a placeholder name is shown";
inline constexpr std::string_view RewardTextUnreadable =
    "OpeningDayRewardUI: ConfMiscReward {} has a reward text that does not parse ({}); nothing is granted";
inline constexpr std::string_view EmptyTip = "TipsUI: an empty tip; no row shown";
inline constexpr std::string_view RewardCloseTwice = "ObtainItemsUI: the close button was pressed again while closing; ignored";

}  // namespace Pellagon::FlowTexts
