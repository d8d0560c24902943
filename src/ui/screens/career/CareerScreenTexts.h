#pragma once

#include <string_view>

// Fixed texts of the development, career and economy screens and their shared widgets.
namespace Pellagon::CareerScreenTexts {

inline constexpr std::string_view RewardItemName = "RewardItem";
inline constexpr std::string_view RewardItemBtn = "rewardItem";
inline constexpr std::string_view ItemWithoutRow = "RewardItem: {} has no row {}; the placeholder icon is shown";
inline constexpr std::string_view GraphValueCount = "PropertyGraph: {} values for {} axes; every corner drawn at the minimum";
inline constexpr std::string_view PosItemUnknown = "PosItem: {} is no position; the placeholder is shown";


// The goods panels and their cells.
inline constexpr std::string_view CostPanelGoodsItemName = "CostPanelGoodsItem";
inline constexpr std::string_view CostPanelGoodsItem2Name = "CostPanelGoodsItem2";
inline constexpr std::string_view OwnPanelGoodsItemName = "OwnPanelGoodsItem";
inline constexpr std::string_view RewardPanelGoodsItemName = "RewardPanelGoodsItem";
inline constexpr std::string_view CostCellBtn = "costPanelGoodsItem";
inline constexpr std::string_view RewardCellBtn = "rewardPanelGoodsItem";
inline constexpr std::string_view OwnedOfNeededFormat = "{0}/{1}";
inline constexpr std::string_view AddMarkFormat = "+{0}";
inline constexpr std::string_view PanelWithoutCellTemplate = "goods panel {}: no cell template; no cell is made";
inline constexpr std::string_view CellTemplateWithoutCell = "goods panel: the cell template {} holds no cell; no cell is made";

// The top bar.
inline constexpr std::string_view TopBarName = "DateDiamondPanel";
inline constexpr std::string_view TopBarMoneyBtn = "coinAddButton";
inline constexpr std::string_view TopBarDiamondBtn = "diamondAddButton";
inline constexpr std::string_view TopBarSettingBtn = "settingButton";
inline constexpr std::string_view TopBarUnreadableAmount =
    "DateDiamondPanel: the shown amount is not a whole number: \"{}\"; the roll starts from 0";

}  // namespace Pellagon::CareerScreenTexts
