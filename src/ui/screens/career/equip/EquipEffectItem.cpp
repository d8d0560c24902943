/*
 * Shows one equipment effect from a DTO and answers taps on it. SetData keeps a copy of the DTO
 * and switches between the locked, normal and maximum looks; OnClick later reads that copy to
 * choose its tip. The click listeners follow the component's enabled state, independently of when
 * data arrives.
 */
#include "ui/screens/career/equip/EquipEffectItem.h"

#include "foundation/core/CrashLogManager.h"
#include "foundation/util/Utility.h"
#include "ui/screens/career/equip/EquipScreenTexts.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIUtil.h"

namespace Pellagon {

namespace T = EquipScreenTexts;

void EquipEffectItem::DeclareFields(Platform::FieldList& fields) {
    fields.Add("unlockPanel", &EquipEffectItem::unlockPanel)
        .Add("lockPanel", &EquipEffectItem::lockPanel)
        .Add("nameText", &EquipEffectItem::nameText)
        .Add("normalPanel", &EquipEffectItem::normalPanel)
        .Add("currentText", &EquipEffectItem::currentText)
        .Add("nextText", &EquipEffectItem::nextText)
        .Add("addText", &EquipEffectItem::addText)
        .Add("maxPanel", &EquipEffectItem::maxPanel)
        .Add("maxCurrentText", &EquipEffectItem::maxCurrentText);
}

// Locked data stops after the two panel switches, so the texts keep whatever they showed before.
// At the maximum level just the current number is written, since there is no next level to compare
// with.
void EquipEffectItem::SetData(const DTOs::EquipEffectItemDto& dto) {
    equipEffectItemDto = dto;
    unlockPanel->Object().SetActive(!dto.IsLock);
    lockPanel->Object().SetActive(dto.IsLock);
    if (dto.IsLock)
        return;
    nameText->SetText(dto.Name);
    normalPanel->SetActive(!dto.IsMaxLevel);
    maxPanel->SetActive(dto.IsMaxLevel);
    if (dto.IsMaxLevel) {
        maxCurrentText->SetText(Utility::SafeFormat(T::EffectNumberFormat, dto.NowNum));
        return;
    }
    currentText->SetText(Utility::SafeFormat(T::EffectNumberFormat, dto.NowNum));
    nextText->SetText(Utility::SafeFormat(T::EffectNumberFormat, dto.NextLevelNum));
    // With 2.5 now and 4 at the next level, the three texts read 2.5, 4 and +1.5.
    addText->SetText(Utility::SafeFormat(T::EffectDifferenceFormat, dto.NextLevelNum - dto.NowNum));
}

void EquipEffectItem::OnEnable() {
    // The flag keeps a repeated enable from adding a second pair of listeners and overwriting the
    // handles needed to remove the first.
    if (listening_)
        return;
    listening_ = true;
    unlocked_ = unlockPanel->onClick.Add([this] { OnClick(T::UnlockPanelName); });
    locked_ = lockPanel->onClick.Add([this] { OnClick(T::LockPanelName); });
}

void EquipEffectItem::OnDisable() {
    if (!listening_)
        return;
    listening_ = false;
    unlockPanel->onClick.Remove(unlocked_);
    lockPanel->onClick.Remove(locked_);
}

// Both buttons end here. The name passed in serves the log alone; the stored DTO decides between
// the unlock-level tip and the help tip with the effect's name and description.
void EquipEffectItem::OnClick(std::string_view button) {
    CrashLogManager::Instance().LogButtonTrig(T::EquipEffectItemName, button);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    if (equipEffectItemDto.IsLock)
        UIUtil::ShowTip(Utility::SafeFormat(UIUtil::Local(T::KeyEffectUnlockLevel), equipEffectItemDto.UnlockLevel));
    else
        UIUtil::ShowHelpTip(equipEffectItemDto.Name, equipEffectItemDto.Desc);
}

}  // namespace Pellagon
