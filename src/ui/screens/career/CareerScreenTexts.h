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

// The main screen's equipment buttons.
inline constexpr std::string_view EquipButtonName = "btn";
inline constexpr std::string_view BatUpgradeUIId = "BatUpgradeUI";
inline constexpr std::string_view PitchBallUpgradeUIId = "PitchBallUpgradeUI";
inline constexpr std::string_view EquipUpgradeUIId = "EquipUpgradeUI";
inline constexpr std::string_view KeyUpgradeInHigherLeague = "tip_upgrade_higher_league";

}  // namespace Pellagon::CareerScreenTexts
