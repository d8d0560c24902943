/*
 * Runs the bat panel around one selected kind, batterSelectedBatType. Setting the properties
 * clears leftover level pulses, refills the rows and selects the speed bat; a selection stores its
 * kind, and the own panel, cost panel and upgrade button then follow from that kind's level. An
 * upgrade click goes through DoUpgrade, which asks the equipment manager for the change and, on
 * success, refreshes the panels and pulses the row's level text. Levels are read again through
 * EquipScreenRules when needed, so the panel keeps no copy that could go stale.
 */
#include "ui/screens/career/equip/BatUpgradeUI.h"

#include <algorithm>

#include "career/GameLogic.h"
#include "foundation/core/CrashLogManager.h"
#include "foundation/rules/EquipUtil.h"
#include "platform/tween/TweenShortcuts.h"
#include "ui/screens/career/equip/EquipScreenRules.h"
#include "ui/screens/career/equip/EquipScreenTexts.h"
#include "ui/screens/career/equip/EquipTweens.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"

namespace Pellagon {
namespace {

namespace T = EquipScreenTexts;

}  // namespace

void BatUpgradeUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Bind("panel/ownPanel", &BatUpgradeUI::ownPanel)
        .Bind("panel/closeButton", &BatUpgradeUI::closeButton)
        .Bind("panel/costPanel", &BatUpgradeUI::costPanel)
        .Bind("panel/upgradeBtn", &BatUpgradeUI::upgradeBtn)
        .Bind("panel/batDetailText", &BatUpgradeUI::batDetailText)
        .Bind("panel/maxLevelText", &BatUpgradeUI::maxLevelText);
}

void BatUpgradeUI::Awake() {
    APanelController::Awake();
    // The rows are collected once and their pointers kept, so a row added under the panel later
    // takes no part in selection or pulses.
    batTypeItems = Object().GetComponentsInChildren<UsedBatTypeItem>(true);
}

void BatUpgradeUI::OnPropertiesSet() {
    ClearAllUpgradeAnim();
    SetIDoBatPanel();
}

void BatUpgradeUI::AddListeners() {
    close_ = closeButton->onClick.Add([this] { OnClickCloseButton(); });
    upgrade_ = upgradeBtn->onClick.Add([this] { OnClickUpgradeButton(); });
}

void BatUpgradeUI::RemoveListeners() {
    closeButton->onClick.Remove(close_);
    upgradeBtn->onClick.Remove(upgrade_);
}

// A pulse cut short can leave a level text anywhere between scale 1 and PulseScale. The tween is
// killed before the scale is reset, since a running one would overwrite the 1.
void BatUpgradeUI::ClearAllUpgradeAnim() {
    for (UsedBatTypeItem* row : batTypeItems) {
        // PlayUpgradeAnim registers its sequence under this same RectTransform, which is what lets
        // Kill find it.
        Platform::TweenEngine::Current().Kill(Platform::UI::RectOf(row->batLevelTxt->Object()));
        EquipTweens::SetScale(row->batLevelTxt->Object(), 1);
    }
}

void BatUpgradeUI::SetIDoBatPanel() {
    for (UsedBatTypeItem* row : batTypeItems) {
        row->InitData();
        row->SetClickHandler([this](ConfArmorEnum kind) { SelectBatType(kind); });
        // A selection tween from an earlier showing may have stopped halfway, so the mark returns
        // to full size and opacity before a row is chosen.
        EquipTweens::Stop(*row->selectedImg);
        EquipTweens::SetScale(row->selectedImg->Object(), 1);
        EquipTweens::SetAlpha(*row->selectedImg, 1);
    }
    // This goes through the same path as a tap, so the first selection also plays the click sound
    // and fills the cost panels.
    SelectBatType(ConfArmorEnum::BAT_SPEED);
}

// Updates the selected state of each row but animates the chosen one alone. Its mark starts at
// scale 1.1 and alpha 0, then shrinks to 1 while fading in over 0.2 seconds.
void BatUpgradeUI::SelectBatType(ConfArmorEnum kind) {
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    for (UsedBatTypeItem* row : batTypeItems) {
        row->SetSelected(row->BatType() == kind);
        if (row->BatType() != kind)
            continue;
        Platform::UI::Image& mark = *row->selectedImg;
        EquipTweens::Stop(mark);
        EquipTweens::SetScale(mark.Object(), SelectScale);
        EquipTweens::SetAlpha(mark, 0);
        auto& rect = Platform::UI::RectOf(mark.Object());
        // The sequence takes the mark as its target because EquipTweens::Stop kills by graphic as
        // well as by transform; a quick second tap can then stop it before starting another.
        Platform::TweenEngine::Current()
            .NewSequence()
            .Append(Platform::TweenShortcuts::Scale(rect, 1.0f, SelectSeconds))
            .Join(Platform::TweenShortcuts::Fade(mark, 1, SelectSeconds))
            .SetTarget(mark);
    }
    batDetailText->SetText(EquipScreenRules::ArmorDesc(T::BatUpgradeUIName, kind));
    // Stored before the refresh, which reads the kind from this field and takes no argument.
    batterSelectedBatType = kind;
    RefreshOwnAndCost();
}

// At the maximum level the text replaces the own panel, cost panel and button. Below it, the cost
// for the current level fills both panels.
void BatUpgradeUI::RefreshOwnAndCost() {
    const int level = EquipScreenRules::Level(batterSelectedBatType);
    const bool atMax = EquipUtil::IsBatEquipMaxLevel(level);
    maxLevelText->Object().SetActive(atMax);
    ownPanel->Object().SetActive(!atMax);
    costPanel->Object().SetActive(!atMax);
    upgradeBtn->Object().SetActive(!atMax);
    // Cleared ahead of the early return so that a missing cost row of one bat does not carry over
    // to another bat that is at its maximum.
    costMissing_ = false;
    if (atMax)
        return;
    std::optional<std::vector<ItemData>> cost = EquipScreenRules::UpgradeCost(T::BatUpgradeUIName, batterSelectedBatType, level);
    costMissing_ = !cost;
    // An empty own panel would fall back to money and diamonds: it hides instead.
    ownPanel->Object().SetActive(!costMissing_);
    // A missing row gives both panels an empty list, which replaces the materials of the bat
    // selected before.
    ownPanel->SetData(cost.value_or(std::vector<ItemData>{}));
    costPanel->SetData(cost.value_or(std::vector<ItemData>{}));
}

void BatUpgradeUI::OnClickUpgradeButton() {
    CrashLogManager::Instance().LogButtonTrig(T::BatUpgradeUIName, T::UpgradeButtonName);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    DoUpgrade();
}

// Checks run from local to remote: a missing cost row, then the materials shown, then the
// manager's own answer. Each failure returns before the sound, refresh and pulse.
void BatUpgradeUI::DoUpgrade() {
    const ConfArmorEnum kind = batterSelectedBatType;
    if (costMissing_) {
        // The result is dropped on purpose: the repeated lookup logs the missing row again, so
        // each refused click leaves its error.
        EquipScreenRules::UpgradeCost(T::BatUpgradeUIName, kind, EquipScreenRules::Level(kind));
        return;
    }
    if (!costPanel->IsEnough()) {
        EquipScreenRules::ShowMaterialShort();
        return;
    }
    // The manager can still refuse after the panel's check has passed, so its answer decides
    // whether anything is shown as upgraded.
    const UpdateEquipError answer = GameLogic::EquipMgr().UpdateEquip(kind);
    if (answer != UpdateEquipError::Success) {
        EquipScreenRules::ShowRefusal(answer);
        return;
    }
    AudioManager::Instance().PlayEffect(T::UpgradeSound, 1);
    RefreshOwnAndCost();
    PlayUpgradeAnim(kind);
}

// Refreshes the row's level and pulses it from its scale up to 1.3 and back to 1, 0.1 seconds each
// way. If no row has this kind, the upgrade stands and just the pulse is skipped.
void BatUpgradeUI::PlayUpgradeAnim(ConfArmorEnum kind) {
    auto row = std::find_if(batTypeItems.begin(), batTypeItems.end(),
                            [kind](const UsedBatTypeItem* item) { return item->BatType() == kind; });
    if (row == batTypeItems.end())
        return;
    Platform::UI::Text& levelText = *(*row)->batLevelTxt;
    auto& rect = Platform::UI::RectOf(levelText.Object());
    // Ends a pulse still running from a previous upgrade, so two sequences never drive the same
    // scale.
    Platform::TweenEngine::Current().Kill(rect);
    (*row)->RefreshLevel();
    Platform::TweenEngine::Current()
        .NewSequence()
        .Append(Platform::TweenShortcuts::Scale(rect, PulseScale, PulseHalfSeconds))
        .Append(Platform::TweenShortcuts::Scale(rect, 1.0f, PulseHalfSeconds))
        .SetTarget(rect);
}

void BatUpgradeUI::OnClickCloseButton() {
    CrashLogManager::Instance().LogButtonTrig(T::BatUpgradeUIName, T::CloseButtonName);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    UIController::Instance().HidePanel<BatUpgradeUI>();
}

}  // namespace Pellagon
