/*
 * Holds the fixed strings of these screens as compile-time constants: log names, localisation
 * keys, number formats and error texts. Keys pass through UIUtil::Local before they are shown,
 * while the formats and log texts are used as they stand. The order of placeholders in each format
 * must match the arguments at its call sites.
 */
#pragma once

#include <string_view>

// Fixed texts of the pitch-type, bat and equipment screens and their widgets.
namespace Pellagon::EquipScreenTexts {

// Screens and breadcrumb names.
inline constexpr std::string_view PitchBallUpgradeUIName = "PitchBallUpgradeUI";
inline constexpr std::string_view PitchBallUIName = "PitchBallUI";
// Serves both the click log and the screen argument of the EquipScreenRules lookups, so an error
// names the screen that asked.
inline constexpr std::string_view BatUpgradeUIName = "BatUpgradeUI";
inline constexpr std::string_view EquipUpgradeUIName = "EquipUpgradeUI";
inline constexpr std::string_view PitchBallItemName = "PitchBallItem";
inline constexpr std::string_view UsedBatTypeItemName = "UsedBatTypeItem";
inline constexpr std::string_view EquipItemName = "EquipItem";
inline constexpr std::string_view EquipEffectItemName = "EquipEffectItem";
inline constexpr std::string_view CloseButtonName = "closeButton";
inline constexpr std::string_view UpgradeButtonName = "upgradeBtn";
inline constexpr std::string_view BreakButtonName = "breakBtn";
// Differs from PitchBallItemName only in the case of its first letter, so the two are easy to mix
// up.
inline constexpr std::string_view StripButtonName = "pitchBallItem";
inline constexpr std::string_view ClickButtonName = "clickBtn";
inline constexpr std::string_view NormalPanelName = "normalPanel";
inline constexpr std::string_view LockBatPanelName = "lockBatPanel";
inline constexpr std::string_view UnlockPanelName = "unlockPanel";
inline constexpr std::string_view LockPanelName = "lockPanel";

// The bat and equipment panels play this after the manager reports success, on top of the click
// sound.
inline constexpr std::string_view UpgradeSound = "upgrade";

// Tips.
inline constexpr std::string_view KeyMaterialShort = "tip_equip_material_short";
// Shown when the manager itself refuses for lack of materials; KeyMaterialShort belongs to the
// panel's own check before the manager is asked.
inline constexpr std::string_view KeyMaterialRefused = "tip_equip_material_refused";
inline constexpr std::string_view KeyMaxLevel = "tip_equip_max_level";
inline constexpr std::string_view KeyPitchersOnly = "tip_pitch_ball_pitchers_only";
inline constexpr std::string_view KeyBattersOnly = "tip_bat_batters_only";
// The localised text is itself a format and receives the unlock level.
inline constexpr std::string_view KeyEffectUnlockLevel = "tip_equip_effect_unlock";

// Formats.
inline constexpr std::string_view KeyBatLevelPrefix = "bat_level_prefix";
inline constexpr std::string_view KeyEquipLevelFormat = "equip_level_format";
// Drops trailing zeros: 4.0 reads 4, and 2.5 stays 2.5.
inline constexpr std::string_view EffectNumberFormat = "{0:g}";
// Keeps one decimal, so a rise of 2 reads +2.0. The plus sign is literal text.
inline constexpr std::string_view EffectDifferenceFormat = "+{0:.1f}";
// The percent sign is literal and nothing is multiplied: the value must already be a percentage,
// 12.34 giving 12.3%.
inline constexpr std::string_view TechProgressFormat = "{0:.1f}%";

// Log texts.
inline constexpr std::string_view GradeOutsideChain =
    "{}: the ConfPitchBallLevel row of level {} names the grade \"{}\", which is outside the chain; grades and "
    "segments are left as they were";
inline constexpr std::string_view BallLevelRowMissing =
    "{}: ConfPitchBallLevel has no row for BALL level {}; the panels stay empty and the upgrade is refused";
// Filled with the screen, the kind's name and the level, in that order.
inline constexpr std::string_view ArmorLevelRowMissing =
    "{}: ConfArmorLevel has no row for {} level {}; the panels stay empty and the upgrade is refused";
inline constexpr std::string_view FirstBreakRowMissing =
    "{}: ConfArmorLevel has no first break-through row for {}; the own panel stays empty";
inline constexpr std::string_view GradeSpanUnknown =
    "PitchBallUpgradeUI: the grade \"{}\" spans {} levels, neither 5 nor 10; the segments are left as they were";
inline constexpr std::string_view PitchBallRowMissing = "{}: ConfPitchBall has no row {}; no name or description is shown";
// Takes the kind's numeric id, unlike the level and break-through texts, which take its name.
inline constexpr std::string_view ArmorRowMissing = "{}: ConfArmor has no row {}; no name or description is shown";
inline constexpr std::string_view ChipWithoutColours = "PitchBallTypeItem: {} has no colours; its background is left";

}  // namespace Pellagon::EquipScreenTexts
