/*
 * Draws a piece of equipment's icon and routes taps on it. With isAutoUpData set and a role
 * present, enabling the item subscribes it to level changes and refreshes it; RefreshInfo then
 * chooses between the locked look and SetData. Another screen can also call SetData directly to
 * show a given kind and level.
 */
#include "ui/screens/career/equip/EquipItem.h"

#include <memory>

#include "foundation/core/ActionManager.h"
#include "foundation/core/CrashLogManager.h"
#include "foundation/util/Utility.h"
#include "state/FastLink.h"
#include "ui/screens/career/CareerScreenTexts.h"
#include "ui/screens/career/equip/BatUpgradeUI.h"
#include "ui/screens/career/equip/EquipScreenRules.h"
#include "ui/screens/career/equip/EquipScreenTexts.h"
#include "ui/screens/career/equip/EquipUpgradeUI.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"
#include "ui/shell/UIUtil.h"
#include "ui/shell/icons/IconUtil.h"

namespace Pellagon {

namespace T = EquipScreenTexts;

void EquipItem::DeclareFields(Platform::FieldList& fields) {
    fields.Add("normalPanel", &EquipItem::normalPanel)
        .Add("qualityImage", &EquipItem::qualityImage)
        .Add("iconImage", &EquipItem::iconImage)
        .Add("levelLabel", &EquipItem::levelLabel)
        .Add("lockBatPanel", &EquipItem::lockBatPanel)
        .Add("isAutoUpData", &EquipItem::isAutoUpData)
        .Add("armorId", &EquipItem::armorId);
}

bool EquipItem::IsBat() const { return EquipScreenRules::IsBat(ArmorId()); }

// Shows the unlocked look without checking the lock; RefreshInfo does that first. The level member
// is left alone, because shownLevel may be a preview, such as the next level on the upgrade
// screen.
void EquipItem::SetData(ConfArmorEnum kind, int shownLevel) {
    armorId = EnumValue(kind);
    normalPanel->Object().SetActive(true);
    lockBatPanel->Object().SetActive(false);
    // One quality picks both the frame and the icon. For a bat it does not depend on the level,
    // and the level label is hidden too.
    const int quality = EquipScreenRules::IconQuality(kind, shownLevel);
    qualityImage->SetSprite(IconUtil::GetQualityBg(quality).name);
    levelLabel->Object().SetActive(!IsBat());
    if (!IsBat())
        levelLabel->SetText(Utility::SafeFormat(UIUtil::Local(T::KeyEquipLevelFormat), shownLevel));
    iconImage->SetSprite(IconUtil::GetEquipIcon(kind, quality).name);
}

void EquipItem::RefreshInfo() {
    if (GetIsLock()) {
        SetLock();
        return;
    }
    level = EquipScreenRules::Level(ArmorId());
    SetData(ArmorId(), level);
}

// Pieces other than bats are never locked. A bat opens when both conditions hold: a two-way player
// in CLB still sees the lock, and the same player in MiPB does not.
bool EquipItem::GetIsLock() const {
    return IsBat() && !(EquipScreenRules::IsBatter() && EquipScreenRules::FromSecondLeague());
}

void EquipItem::SetLock() {
    normalPanel->Object().SetActive(false);
    lockBatPanel->Object().SetActive(true);
}

void EquipItem::OnEnable() {
    if (!listening_) {
        listening_ = true;
        normal_ = normalPanel->onClick.Add([this] { OnClickNormal(); });
        locked_ = lockBatPanel->onClick.Add([this] { OnClickLocked(); });
    }
    // Following level changes has its own flag because it also needs a role. If there is none yet,
    // the clicks still work and the next enable tries again.
    if (isAutoUpData && FastLink::RoleMiniData()) {  // without a role the icon waits
        if (!following_) {
            following_ = true;
            levelChange_ = ActionManager::Equip::OnEquipLevelChange.Add([this] { RefreshInfo(); });
        }
        // Runs on every such enable, not just the first, since levels may have changed while the
        // item was disabled and not subscribed.
        RefreshInfo();
    }
}

void EquipItem::OnDisable() {
    if (listening_) {
        listening_ = false;
        normalPanel->onClick.Remove(normal_);
        lockBatPanel->onClick.Remove(locked_);
    }
    // May be false while the click listeners were active, so the two subscriptions are undone
    // separately.
    if (following_) {
        following_ = false;
        ActionManager::Equip::OnEquipLevelChange.Remove(levelChange_);
    }
}

void EquipItem::OnClickNormal() {
    CrashLogManager::Instance().LogButtonTrig(T::EquipItemName, T::NormalPanelName);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    if (!IsBat()) {
        UIController::Instance().ShowPanel<EquipUpgradeUI>(std::make_shared<EquipUpgradeUIProperties>(ArmorId(), level));
        return;
    }
    // Checked again here because SetData can show a bat's normal panel without passing through
    // GetIsLock.
    if (EquipScreenRules::FromSecondLeague())
        UIController::Instance().ShowPanel<BatUpgradeUI>();
    else
        UIUtil::ShowTip(UIUtil::Local(CareerScreenTexts::KeyUpgradeInHigherLeague));
}

void EquipItem::OnClickLocked() {
    CrashLogManager::Instance().LogButtonTrig(T::EquipItemName, T::LockBatPanelName);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    // Duty is tested before league, so a pitcher in the first league learns that bats are for
    // batters, not that a higher league would help.
    if (!EquipScreenRules::IsBatter())
        UIUtil::ShowTip(UIUtil::Local(T::KeyBattersOnly));
    else if (EquipScreenRules::InFirstLeague())
        UIUtil::ShowTip(UIUtil::Local(CareerScreenTexts::KeyUpgradeInHigherLeague));
}

}  // namespace Pellagon
