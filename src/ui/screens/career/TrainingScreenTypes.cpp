/*
 * Makes the training, ability, equipment, club and recovery classes known to the same two
 * registries as the career unit, and is called right after it by RegisterScreenTypes. Screens go
 * to UIController by type; rows, lists and icons go to ComponentRegistry under a string. The
 * function takes and returns nothing: its whole effect is on the registries, so a class left out
 * here shows up only when something asks for it at run time.
 */
#include "ui/screens/ScreenTypes.h"

#include "platform/ComponentRegistry.h"
#include "ui/screens/career/ability/AllotExpUI.h"
#include "ui/screens/career/ability/MyAbilityUI.h"
#include "ui/screens/career/ability/rows/AddAbilityExpItem.h"
#include "ui/screens/career/ability/rows/MyAbilityUIItem.h"
#include "ui/screens/career/club/ClubRankListView.h"
#include "ui/screens/career/club/ClubRankUI.h"
#include "ui/screens/career/club/ClubUI.h"
#include "ui/screens/career/club/rows/ClubLineupItem.h"
#include "ui/screens/career/club/rows/ClubScheduleItem.h"
#include "ui/screens/career/equip/BatUpgradeUI.h"
#include "ui/screens/career/equip/EquipEffectItem.h"
#include "ui/screens/career/equip/EquipItem.h"
#include "ui/screens/career/equip/EquipUpgradeUI.h"
#include "ui/screens/career/equip/PitchBallBigTypeItem.h"
#include "ui/screens/career/equip/PitchBallItem.h"
#include "ui/screens/career/equip/PitchBallTypeItem.h"
#include "ui/screens/career/equip/PitchBallUI.h"
#include "ui/screens/career/equip/PitchBallUpgradeUI.h"
#include "ui/screens/career/equip/UsedBatTypeItem.h"
#include "ui/screens/career/equip/rows/PitchBallTechItem.h"
#include "ui/screens/career/equip/rows/PitchBallTechListView.h"
#include "ui/screens/career/recover/MatchCdListUI.h"
#include "ui/screens/career/recover/MatchCdListView.h"
#include "ui/screens/career/recover/MatchCdUI.h"
#include "ui/screens/career/recover/RecoverUI.h"
#include "ui/screens/career/train/TrainCourseDoubleUI.h"
#include "ui/screens/career/train/TrainCourseFinishUI.h"
#include "ui/screens/career/train/TrainCourseListView.h"
#include "ui/screens/career/train/TrainCourseUI.h"
#include "ui/screens/career/train/TrainPersonalUI.h"
#include "ui/screens/career/train/TrainUI.h"
#include "ui/screens/career/train/rows/ClubBonusItem.h"
#include "ui/screens/career/train/rows/PersonalTrainItem.h"
#include "ui/screens/career/train/rows/PersonlTrainSelectItem.h"
#include "ui/screens/career/train/rows/TalentAddPointItem.h"
#include "ui/shell/UIController.h"

namespace Pellagon {

// The club tab, recovery, training, the abilities and the equipment.
void RegisterTrainingScreenTypes() {
    using Platform::ComponentRegistry;
    // The pitch types, the bats and the other equipment, their tabs, rows and icons.
    UIController::RegisterScreenType<PitchBallUpgradeUI>();
    UIController::RegisterScreenType<PitchBallUI>();
    UIController::RegisterScreenType<BatUpgradeUI>();
    // This screen and the bat and pitch upgrades also have ids written out in CareerScreenTexts
    // for the main screen's equipment buttons; a renamed class has to be followed up there by
    // hand.
    UIController::RegisterScreenType<EquipUpgradeUI>();
    // This and the next two are different classes with nearly equal names. A mixed-up type and
    // string would still compile, so check both halves of each line.
    ComponentRegistry::Register<PitchBallBigTypeItem>("PitchBallBigTypeItem");
    ComponentRegistry::Register<PitchBallItem>("PitchBallItem");
    ComponentRegistry::Register<PitchBallTypeItem>("PitchBallTypeItem");
    ComponentRegistry::Register<PitchBallTechItem>("PitchBallTechItem");
    ComponentRegistry::Register<PitchBallTechListView>("PitchBallTechListView");
    ComponentRegistry::Register<UsedBatTypeItem>("UsedBatTypeItem");
    ComponentRegistry::Register<EquipItem>("EquipItem");
    ComponentRegistry::Register<EquipEffectItem>("EquipEffectItem");
    // The club tab and its standings; recovery, the season cool-down and its table.
    UIController::RegisterScreenType<ClubUI>();
    UIController::RegisterScreenType<ClubRankUI>();
    ComponentRegistry::Register<ClubRankListView>("ClubRankListView");
    ComponentRegistry::Register<ClubLineupItem>("ClubLineupItem");
    ComponentRegistry::Register<ClubScheduleItem>("ClubScheduleItem");
    UIController::RegisterScreenType<RecoverUI>();
    UIController::RegisterScreenType<MatchCdUI>();
    // The table's panel is a screen, while MatchCdListView below is a component with a key; the
    // two names differ only in their ending.
    UIController::RegisterScreenType<MatchCdListUI>();
    ComponentRegistry::Register<MatchCdListView>("MatchCdListView");
    // The training tab, the coach choice, special training, the abilities and the allotment.
    UIController::RegisterScreenType<TrainUI>();
    UIController::RegisterScreenType<TrainPersonalUI>();
    UIController::RegisterScreenType<TrainCourseUI>();
    UIController::RegisterScreenType<TrainCourseFinishUI>();
    UIController::RegisterScreenType<TrainCourseDoubleUI>();
    UIController::RegisterScreenType<MyAbilityUI>();
    UIController::RegisterScreenType<AllotExpUI>();
    ComponentRegistry::Register<TalentAddPointItem>("TalentAddPointItem");
    ComponentRegistry::Register<ClubBonusItem>("ClubBonusItem");
    // No header above bears this name; the class comes in through another include, as
    // TrainCourseItem does further down.
    ComponentRegistry::Register<ClubBonusPointItem>("ClubBonusPointItem");
    ComponentRegistry::Register<PersonalTrainItem>("PersonalTrainItem");
    // The class, its header and the key share this spelling. Changing it in the key alone would
    // leave a template that asks for the present name without a match.
    ComponentRegistry::Register<PersonlTrainSelectItem>("PersonlTrainSelectItem");
    ComponentRegistry::Register<TrainCourseItem>("TrainCourseItem");
    ComponentRegistry::Register<TrainCourseListView>("TrainCourseListView");
    // MyAbilityUI gathers these rows from under its list and binds them to abilities. The row's
    // name begins with the screen's, so keep the two apart.
    ComponentRegistry::Register<MyAbilityUIItem>("MyAbilityUIItem");
    // AllotExpUI gathers these rows in the same way, but passes two more arguments to their
    // SetData.
    ComponentRegistry::Register<AddAbilityExpItem>("AddAbilityExpItem");
}

}  // namespace Pellagon
