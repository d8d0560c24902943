#pragma once

#include <string_view>

// Fixed texts of the development, career and economy screens and their shared widgets.
namespace Pellagon::CareerScreenTexts {

inline constexpr std::string_view RewardItemName = "RewardItem";
inline constexpr std::string_view RewardItemBtn = "rewardItem";
inline constexpr std::string_view CountFormat = "{}";
inline constexpr std::string_view ItemWithoutRow = "RewardItem: {} has no row {}; the placeholder icon is shown";
inline constexpr std::string_view GraphValueCount = "PropertyGraph: {} values for {} axes; every corner drawn at the minimum";
inline constexpr std::string_view PosItemUnknown = "PosItem: {} is no position; the placeholder is shown";

}  // namespace Pellagon::CareerScreenTexts
