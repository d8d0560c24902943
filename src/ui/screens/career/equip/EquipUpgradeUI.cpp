/*
 * Runs the upgrade panel for the kind given in the properties. Setting them writes the title,
 * fills the own panel once and calls RefreshUI, which derives buttons, icons, effects and cost
 * from the current level. The upgrade and break buttons share DoUpgrade, which asks the equipment
 * manager for the change and creates a message when the piece's quality rises. The level is
 * fetched again on each use, so each refresh follows the manager's state.
 */
#include "ui/screens/career/equip/EquipUpgradeUI.h"

#include <optional>

#include "career/DtoManager.h"
#include "career/GameLogic.h"
#include "career/MessageFactory.h"
#include "foundation/core/CrashLogManager.h"
#include "foundation/rules/EquipUtil.h"
#include "ui/screens/career/equip/EquipScreenRules.h"
#include "ui/screens/career/equip/EquipScreenTexts.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"

namespace Pellagon {
namespace {

namespace T = EquipScreenTexts;

}  // namespace

void EquipUpgradeUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Bind("panel/closeButton", &EquipUpgradeUI::closeButton)
        .Bind("panel/titleText", &EquipUpgradeUI::titleText)
        .Bind("panel/ownPanel", &EquipUpgradeUI::ownPanel)
        .Bind("panel/equipIconNormalPanel", &EquipUpgradeUI::equipIconNormalPanel)
        .Bind("panel/equipIconNormalPanel/lowEquip", &EquipUpgradeUI::lowEquip)
        .Bind("panel/equipIconNormalPanel/highEquip", &EquipUpgradeUI::highEquip)
        .Bind("panel/equipIconMaxPanel", &EquipUpgradeUI::equipIconMaxPanel)
        .Bind("panel/equipIconMaxPanel/maxEquip", &EquipUpgradeUI::maxEquip)
        .Bind("panel/costPanel", &EquipUpgradeUI::costPanel)
        .Bind("panel/upgradeBtn", &EquipUpgradeUI::upgradeBtn)
        .Bind("panel/breakBtn", &EquipUpgradeUI::breakBtn)
        .Bind("panel/maxLevelText", &EquipUpgradeUI::maxLevelText);
}

void EquipUpgradeUI::Awake() {
    APanelController::Awake();
    // The order of this list matters: RefreshEffects puts the first effect in the first item, and
    // so on.
    equipEffectItemList = Object().GetComponentsInChildren<EquipEffectItem>(true);
}

void EquipUpgradeUI::OnPropertiesSet() {
    titleText->SetText(EquipScreenRules::ArmorName(T::EquipUpgradeUIName, Kind()));
    // The own panel's materials are set before RefreshUI, whose cost step then decides whether
    // that panel is visible.
    SetOwn();
    RefreshUI();
}

void EquipUpgradeUI::AddListeners() {
    close_ = closeButton->onClick.Add([this] { OnClickCloseButton(); });
    upgrade_ = upgradeBtn->onClick.Add([this] { OnClickUpgradeBtn(); });
    break_ = breakBtn->onClick.Add([this] { OnClickBreakBtn(); });
}

void EquipUpgradeUI::RemoveListeners() {
    closeButton->onClick.Remove(close_);
    upgradeBtn->onClick.Remove(upgrade_);
    breakBtn->onClick.Remove(break_);
}

// Falls back to SHOES when the panel has no properties, so the other methods need no null check.
ConfArmorEnum EquipUpgradeUI::Kind() const { return properties ? properties->ArmorId : ConfArmorEnum::SHOES; }

int EquipUpgradeUI::CurrentLevel() const { return EquipScreenRules::Level(Kind()); }

// Lists the materials of the kind's first break-through rather than those of the next level. They
// depend on the kind alone, so RefreshUI does not repeat this.
void EquipUpgradeUI::SetOwn() {
    ownPanel->SetData(EquipScreenRules::FirstBreakCost(T::EquipUpgradeUIName, Kind()).value_or(std::vector<ItemData>{}));
}

void EquipUpgradeUI::RefreshUI() {
    RefreshButtons();
    RefreshEquips();
    RefreshEffects();
    RefreshCost();
}

// At most one of the two buttons is visible: break when the level calls for a break-through,
// otherwise upgrade, and neither at the maximum, where the text takes their place.
void EquipUpgradeUI::RefreshButtons() {
    const int level = CurrentLevel();
    const bool atMax = EquipUtil::IsNormalMaxLevel(level);
    const bool needBreak = EquipUtil::IsEquipNeedBreak(level);
    maxLevelText->Object().SetActive(atMax);
    costPanel->Object().SetActive(!atMax);
    upgradeBtn->Object().SetActive(!atMax && !needBreak);
    breakBtn->Object().SetActive(!atMax && needBreak);
}

void EquipUpgradeUI::RefreshEquips() {
    const int level = CurrentLevel();
    const bool atMax = EquipUtil::IsNormalMaxLevel(level);
    equipIconNormalPanel->SetActive(!atMax);
    equipIconMaxPanel->SetActive(atMax);
    // Returning here keeps the preview below from asking for a level beyond the maximum.
    if (atMax) {
        maxEquip->SetData(Kind(), level);
        return;
    }
    lowEquip->SetData(Kind(), level);
    // The pair shows the step on offer: at level 12, the icons show 12 and 13.
    highEquip->SetData(Kind(), level + 1);
}

void EquipUpgradeUI::RefreshEffects() {
    const std::vector<DTOs::EquipEffectItemDto> effects =
        DtoManager::Instance().GetEquipEffectItemDtoList(Kind(), CurrentLevel());
    // Items without an effect are hidden, and effects beyond the number of items are not shown.
    for (std::size_t i = 0; i < equipEffectItemList.size(); ++i) {
        const bool shown = i < effects.size();
        equipEffectItemList[i]->Object().SetActive(shown);
        if (shown)
            equipEffectItemList[i]->SetData(effects[i]);
    }
}

void EquipUpgradeUI::RefreshCost() {
    // Reset before the early return so that a failure at an earlier level or for another kind does
    // not linger.
    costMissing_ = false;
    const int level = CurrentLevel();
    if (EquipUtil::IsNormalMaxLevel(level))
        return;
    std::optional<std::vector<ItemData>> cost = EquipScreenRules::UpgradeCost(T::EquipUpgradeUIName, Kind(), level);
    // DoUpgrade reads this flag later, so RefreshCost must have run for the current kind and level
    // before a click.
    costMissing_ = !cost;
    // An empty own panel would fall back to money and diamonds: it hides instead.
    ownPanel->Object().SetActive(!costMissing_);
    costPanel->SetData(cost.value_or(std::vector<ItemData>{}));
}

void EquipUpgradeUI::OnClickUpgradeBtn() {
    CrashLogManager::Instance().LogButtonTrig(T::EquipUpgradeUIName, T::UpgradeButtonName);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    DoUpgrade();
}

// Differs from the upgrade click just in the name it logs. The manager receives the kind alone in
// both cases, so no flag tells it that this is a break-through.
void EquipUpgradeUI::OnClickBreakBtn() {
    CrashLogManager::Instance().LogButtonTrig(T::EquipUpgradeUIName, T::BreakButtonName);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    DoUpgrade();
}

// Stops at the first obstacle: a missing cost row, too few materials, then a refusal by the
// manager. The sound, refresh and message come after success.
void EquipUpgradeUI::DoUpgrade() {
    const ConfArmorEnum kind = Kind();
    const int level = CurrentLevel();
    if (costMissing_) {
        // Called for its error log alone; the returned cost is not used.
        EquipScreenRules::UpgradeCost(T::EquipUpgradeUIName, kind, level);
        return;
    }
    if (!costPanel->IsEnough()) {
        EquipScreenRules::ShowMaterialShort();
        return;
    }
    // Taken before UpdateEquip, because afterwards the old level can no longer be read from the
    // manager.
    const int oldQuality = EquipScreenRules::UpgradeQuality(kind, level);
    const UpdateEquipError answer = GameLogic::EquipMgr().UpdateEquip(kind);
    if (answer != UpdateEquipError::Success) {
        EquipScreenRules::ShowRefusal(answer);
        return;
    }
    AudioManager::Instance().PlayEffect(T::UpgradeSound, 1);
    AfterUpgrade();
    // CurrentLevel is read anew here; the local level still holds the value from before the
    // upgrade. Going from quality 2 to 3 creates a message, while a level gained within quality 2
    // does not.
    const int newQuality = EquipScreenRules::UpgradeQuality(kind, CurrentLevel());
    if (newQuality > oldQuality)
        MessageFactory::CreateEquipUpgradeMessage(kind, oldQuality, newQuality);
}

void EquipUpgradeUI::OnClickCloseButton() {
    CrashLogManager::Instance().LogButtonTrig(T::EquipUpgradeUIName, T::CloseButtonName);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    UIController::Instance().HidePanel<EquipUpgradeUI>();
}

}  // namespace Pellagon
