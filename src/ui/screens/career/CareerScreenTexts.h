/*
 * Keeps the names, formats, localisation keys and log lines of the career widgets in one place,
 * all as constexpr views with no code to run. The values take three forms: fixed names, keys that
 * stand for a text in the player's language, and patterns whose braces are filled before use.
 * Where a pattern has several marks, the order of the arguments is part of its contract, since
 * swapped arguments would still format.
 */
#pragma once

#include <string_view>

// Fixed texts of the development, career and economy screens and their shared widgets.
namespace Pellagon::CareerScreenTexts {

inline constexpr std::string_view RewardItemName = "RewardItem";
// Differs from RewardItemName only in the case of its first letter, so the two must not be
// swapped.
inline constexpr std::string_view RewardItemBtn = "rewardItem";
inline constexpr std::string_view ItemWithoutRow = "RewardItem: {} has no row {}; the placeholder icon is shown";
// The first mark takes the number of values, the second that of the axes: 5 and 6 give "5 values
// for 6 axes".
inline constexpr std::string_view GraphValueCount = "PropertyGraph: {} values for {} axes; every corner drawn at the minimum";
inline constexpr std::string_view PosItemUnknown = "PosItem: {} is no position; the placeholder is shown";


// The goods panels and their cells.
inline constexpr std::string_view CostPanelGoodsItemName = "CostPanelGoodsItem";
inline constexpr std::string_view CostPanelGoodsItem2Name = "CostPanelGoodsItem2";
inline constexpr std::string_view OwnPanelGoodsItemName = "OwnPanelGoodsItem";
inline constexpr std::string_view RewardPanelGoodsItemName = "RewardPanelGoodsItem";
inline constexpr std::string_view CostCellBtn = "costPanelGoodsItem";
inline constexpr std::string_view RewardCellBtn = "rewardPanelGoodsItem";
// Numbered marks fix which argument goes where: 3 owned of 5 needed reads "3/5".
inline constexpr std::string_view OwnedOfNeededFormat = "{0}/{1}";
inline constexpr std::string_view AddMarkFormat = "+{0}";
inline constexpr std::string_view PanelWithoutCellTemplate = "goods panel {}: no cell template; no cell is made";
inline constexpr std::string_view CellTemplateWithoutCell = "goods panel: the cell template {} holds no cell; no cell is made";

// The top bar.
inline constexpr std::string_view TopBarName = "DateDiamondPanel";
// The constant says money while the name it holds says coin; a search of the breadcrumbs has to
// use the latter.
inline constexpr std::string_view TopBarMoneyBtn = "coinAddButton";
inline constexpr std::string_view TopBarDiamondBtn = "diamondAddButton";
inline constexpr std::string_view TopBarSettingBtn = "settingButton";
inline constexpr std::string_view TopBarUnreadableAmount =
    "DateDiamondPanel: the shown amount is not a whole number: \"{}\"; the roll starts from 0";

// The personal tab and its goal rows.
inline constexpr std::string_view PersonalUIName = "PersonalUI";
inline constexpr std::string_view ClaimButtonName = "claimButton";
inline constexpr std::string_view ContractButtonName = "contractButton";
inline constexpr std::string_view TalkButtonName = "talkButton";
inline constexpr std::string_view ChangeClubButtonName = "changeClubButton";
// Holds the sentence itself, unlike the Key constants below, which hold a key to look up.
inline constexpr std::string_view TalkTip = "Keep working hard. Every game counts!";
inline constexpr std::string_view PrestigeSeparator = "/";
inline constexpr std::string_view GoalTargetPlaceholder = "{0}";
inline constexpr std::string_view KeyGoalProgress = "personal_goal_progress";
inline constexpr std::string_view KeyGoalClaimRefused = "tip_goal_claim_refused";
inline constexpr std::string_view KeyChangeClubLocked = "tip_change_club_locked";
inline constexpr std::string_view PersonalWithoutRole = "PersonalUI: shown with no role loaded; nothing is drawn";
inline constexpr std::string_view PersonalWithoutContract =
    "PersonalUI: role {} has no running contract; no weekly income and no goals are shown";
inline constexpr std::string_view GoalWithoutRow = "PersonalUI: the goal {} has no row in ConfPersonalGoal; its row is left out";
// The type is printed in quotes so that an empty one still shows in the log, as "".
inline constexpr std::string_view GoalTypeUnknown =
    "PersonalUI: the goal {} names the type \"{}\", which is none; it is shown as an ordinary goal";
inline constexpr std::string_view NoKeyGoalRow = "PersonalUI: ConfPersonalGoal has no G_FINISH_ALL row; no key goal is shown";
inline constexpr std::string_view KeyGoalUnreadable = "PersonalUI: the key goal cannot be found: {}; it is not shown";
inline constexpr std::string_view KeyGoalWithoutContractRow =
    "PersonalUI: the running contract's CfgId {} has no row in ConfContract; the key goal pays nothing";

// The main screen's equipment buttons.
inline constexpr std::string_view EquipButtonName = "btn";
// These three ids spell the classes that RegisterTrainingScreenTypes registers, but nothing checks
// the strings against them at compile time.
inline constexpr std::string_view BatUpgradeUIId = "BatUpgradeUI";
inline constexpr std::string_view PitchBallUpgradeUIId = "PitchBallUpgradeUI";
inline constexpr std::string_view EquipUpgradeUIId = "EquipUpgradeUI";
inline constexpr std::string_view KeyUpgradeInHigherLeague = "tip_upgrade_higher_league";

}  // namespace Pellagon::CareerScreenTexts
