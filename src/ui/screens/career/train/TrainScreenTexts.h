/*
 * Keeps the names, keys, text pieces and log patterns of these screens in one place. Localisation
 * keys are looked up before display, as in UIUtil::Local(KeyDoubleFailed), whereas the prefixes go
 * on screen unchanged. Log lines with placeholders are fmt patterns, so a change to their number
 * or order must be matched by the arguments at the call. The constants are inline, so source files
 * that include the header share one definition of each.
 */
#pragma once

#include <string_view>

// Fixed texts of the training tab, the coach choice, the special-training screens and the
// ability screens.
namespace Pellagon::TrainScreenTexts {

// Breadcrumb screen and button names.
inline constexpr std::string_view TrainUIName = "TrainUI";
// Passed to LogButtonTrig as the screen, followed by the name of the button, such as "closeBtn".
inline constexpr std::string_view TrainPersonalUIName = "TrainPersonalUI";
inline constexpr std::string_view TalentRowName = "TalentAddPointItem";
inline constexpr std::string_view CoachSlotName = "PersonalTrainItem";
// Spelled like the class PersonlTrainSelectItem, so a search for one finds the other.
inline constexpr std::string_view CoachRowName = "PersonlTrainSelectItem";
inline constexpr std::string_view TrainCourseUIName = "TrainCourseUI";
inline constexpr std::string_view TrainCourseItemName = "TrainCourseItem";
inline constexpr std::string_view TrainCourseFinishUIName = "TrainCourseFinishUI";
inline constexpr std::string_view TrainCourseDoubleUIName = "TrainCourseDoubleUI";
// Not a panel name: the finish screen logs a tap on its video button under this name as well as
// under its own.
inline constexpr std::string_view VideoAdName = "VideoAd";
inline constexpr std::string_view MyAbilityUIName = "MyAbilityUI";
inline constexpr std::string_view AllotExpUIName = "AllotExpUI";
inline constexpr std::string_view AbilityRowName = "AbilityItem";

// Sounds.
inline constexpr std::string_view PointSound = "talent_point";
inline constexpr std::string_view AllotSound = "allot_exp";
inline constexpr float AllotSoundVolume = 0.3f;

// Localisation keys.
inline constexpr std::string_view KeySpeedUpTitle = "train_speedup_title";
inline constexpr std::string_view KeySpeedUpContent = "train_speedup_content";
inline constexpr std::string_view KeyNoTraining = "tip_train_no_training";
inline constexpr std::string_view KeyNoDiamond = "tip_train_no_diamond";
inline constexpr std::string_view KeyWeekCost = "train_coach_week_cost";
// TrainPersonalUI puts this title and the next into capitals after the lookup, so the translations
// need not be.
inline constexpr std::string_view KeySkillCoachTitle = "train_coach_skill_title";
inline constexpr std::string_view KeyEnergyCoachTitle = "train_coach_energy_title";
inline constexpr std::string_view KeyNoMoney = "tip_train_coach_no_money";
inline constexpr std::string_view KeyCoachHired = "tip_train_coach_hired";
inline constexpr std::string_view KeyNoFreePoint = "tip_train_no_free_point";
inline constexpr std::string_view KeyBonusFull = "tip_train_bonus_full";
inline constexpr std::string_view KeyNothingToTakeBack = "tip_train_no_user_point";
inline constexpr std::string_view KeyRequirement = "train_special_requirement";
inline constexpr std::string_view KeySkillDataNotExist = "tip_skill_no_record";
inline constexpr std::string_view KeyTrainOnlyOnce = "tip_skill_only_once";
inline constexpr std::string_view KeyTrainIsLearning = "tip_skill_is_learning";
inline constexpr std::string_view KeySkillCfgNotExist = "tip_skill_no_row";
inline constexpr std::string_view KeyTrainRequireNotMeet = "tip_skill_require_not_met";
// The player's side of a failed second grant; DoubleWithoutResult is the log's side.
inline constexpr std::string_view KeyDoubleFailed = "tip_skill_double_failed";
inline constexpr std::string_view KeyNoAllotmentLeft = "tip_allot_none_left";
inline constexpr std::string_view KeyMaxLevel = "tip_allot_max_level";
inline constexpr std::string_view KeyAllotmentsLeft = "tip_allot_left";

// Shown as they stand.
inline constexpr std::string_view BuffPrefix = "+";
inline constexpr std::string_view BuffSuffix = "%";
// The plus sign belongs to the prefix, so ExpText appends only the number: 250 reads "EXP +250".
inline constexpr std::string_view ExpPrefix = "EXP +";
inline constexpr std::string_view LevelPrefix = "Lv.";
inline constexpr char RequirementSeparator = ':';
// Also a format pattern, unlike its neighbours: filled with 3 it gives "course3".
inline constexpr std::string_view CourseRowName = "course{}";
inline constexpr char RequirementListSeparator = '|';

// Log lines.
inline constexpr std::string_view BonusWithoutRow = "TrainUI: the bonus {} has no row in ConfClubPlayerBonus; its row keeps its content";
inline constexpr std::string_view BonusBeyondRows =
    "TrainUI: ConfClubPlayerBonus row {} of the duty has no talent row; it and those after it are not shown";
inline constexpr std::string_view CoachWithoutRow = "PersonalTrainItem: the coach {} has no row in ConfPersonalTrian; the slot is left unfilled";
// Takes the course first, then the requirement text, which is quoted so that an empty one can
// still be seen.
inline constexpr std::string_view RequirementUnreadable =
    "TrainCourseItem: ConfSkillTrain {} has the requirement \"{}\", which names no ConfAbility row; no requirement is shown";
inline constexpr std::string_view FinishWithoutRecord =
    "TrainCourseFinishUI: shown without a VOTrainSpecialFinishData record ({}); the chain goes on";
// Names both causes because TrainCourseResult::Find returns nothing in either case and does not
// say which.
inline constexpr std::string_view FinishWithoutRow =
    "TrainCourseFinishUI: the course {} has no row in ConfSkillTrain or its ability is not the role's; the chain goes on";
// Also logged when the course is not found after the video, since no grant is attempted then.
inline constexpr std::string_view DoubleWithoutResult = "TrainCourseFinishUI: the double grant of course {} gave no result";
// Says nothing of the chain, because the double screen stays open with its experience and levels.
inline constexpr std::string_view DoubleWithoutRow =
    "TrainCourseDoubleUI: the course {} has no row in ConfSkillTrain or its ability is not the role's";
// The leading placeholder stands where other lines have a fixed screen name, so the caller
// supplies that before the ability.
inline constexpr std::string_view AbilityGone = "{}: the ability {} is not the role's; its row is not filled";
inline constexpr std::string_view NoRecordName = "none";

}  // namespace Pellagon::TrainScreenTexts
