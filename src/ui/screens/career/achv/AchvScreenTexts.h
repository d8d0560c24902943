#pragma once

#include <string_view>

// Fixed texts of the achievements screen and its point-reward track.
namespace Pellagon::AchvScreenTexts {

inline constexpr std::string_view AchvUIName = "AchvUI";
inline constexpr std::string_view AchvItemName = "AchvItem";
inline constexpr std::string_view AchvPointRewardItemName = "AchvPointRewardItem";
inline constexpr std::string_view ReceiveButton = "receiveBtn";
inline constexpr std::string_view CountPrefix = "x";
// A group title: the name, then the finished and the total count.
inline constexpr std::string_view TitleOpen = "";
inline constexpr std::string_view TitleCountsOpen = "  (";
inline constexpr std::string_view TitleCountsSeparator = "/";
inline constexpr std::string_view TitleCountsClose = ")";
inline constexpr std::string_view TargetPlaceholder = "{0}";
inline constexpr std::string_view ProgressPlaceholder = "{1}";
inline constexpr std::string_view KeyGroupFallback = "achv_group_unknown";
inline constexpr std::string_view KeyNotFinished = "tip_achv_not_finished";
inline constexpr std::string_view KeyClaimFailed = "tip_achv_claim_failed";
inline constexpr std::string_view KeyRewardClaimed = "tip_achv_reward_claimed";
inline constexpr std::string_view KeyStarsShort = "tip_achv_stars_short";

}  // namespace Pellagon::AchvScreenTexts
