/*
 * Shows one bat type with its name and level, and passes a tap to the action its holder has set.
 * InitData fills both texts, while RefreshLevel redoes the level alone. Enabling only attaches the
 * tap, so the texts depend on those calls.
 */
#include "ui/screens/career/equip/UsedBatTypeItem.h"

#include <string>

#include "foundation/core/CrashLogManager.h"
#include "ui/screens/career/equip/EquipScreenRules.h"
#include "ui/screens/career/equip/EquipScreenTexts.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIUtil.h"

namespace Pellagon {

namespace T = EquipScreenTexts;

void UsedBatTypeItem::DeclareFields(Platform::FieldList& fields) {
    fields.Add("batType", &UsedBatTypeItem::batType)
        .Add("batTypeTxt", &UsedBatTypeItem::batTypeTxt)
        .Add("batLevelTxt", &UsedBatTypeItem::batLevelTxt)
        .Add("selectedImg", &UsedBatTypeItem::selectedImg)
        .Add("arrowImage", &UsedBatTypeItem::arrowImage)
        .Add("clickBtn", &UsedBatTypeItem::clickBtn);
}

// Both texts are looked up by the bat type, so that has to be set before this call.
void UsedBatTypeItem::InitData() {
    batTypeTxt->SetText(EquipScreenRules::ArmorName(T::UsedBatTypeItemName, BatType()));
    RefreshLevel();
}

void UsedBatTypeItem::RefreshLevel() {
    batLevelTxt->SetText(UIUtil::Local(T::KeyBatLevelPrefix) + std::to_string(EquipScreenRules::Level(BatType())));
}

void UsedBatTypeItem::SetSelected(bool selected) {
    selectedImg->Object().SetActive(selected);
    // The arrow is optional; the selection image is not.
    if (arrowImage != nullptr)
        arrowImage->Object().SetActive(selected);
}

// The row owns its button's listeners: enabling adds its one, disabling removes every one.
void UsedBatTypeItem::OnEnable() {
    // Clearing first keeps repeated enabling from running the action twice for one tap.
    clickBtn->onClick.Clear();
    clickBtn->onClick.Add([this] { OnClick(); });
}

void UsedBatTypeItem::OnDisable() { clickBtn->onClick.Clear(); }

void UsedBatTypeItem::OnClick() {
    CrashLogManager::Instance().LogButtonTrig(T::UsedBatTypeItemName, T::ClickButtonName);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    // A row without an action still logs the tap and plays the sound.
    if (action)
        action(BatType());
}

}  // namespace Pellagon
