/*
 * Fills the strip's chips in a fixed order, shows the lock by role and league, and routes a tap to
 * the upgrade panel or to a tip. Enabling subscribes the tap and refreshes; disabling
 * unsubscribes. The lock is worked out again on each tap, not read from the lock panel.
 */
#include "ui/screens/career/equip/PitchBallItem.h"

#include "foundation/core/CrashLogManager.h"
#include "state/FastLink.h"
#include "ui/screens/career/CareerScreenTexts.h"
#include "ui/screens/career/equip/EquipScreenRules.h"
#include "ui/screens/career/equip/EquipScreenTexts.h"
#include "ui/screens/career/equip/PitchBallUpgradeUI.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"
#include "ui/shell/UIUtil.h"

namespace Pellagon {
namespace {

// Chips take their type by position: the first shows FOUR, the third SL.
constexpr ConfPitchBallEnum StripOrder[] = {ConfPitchBallEnum::FOUR, ConfPitchBallEnum::CH,  ConfPitchBallEnum::SL,
                                            ConfPitchBallEnum::CB,   ConfPitchBallEnum::SNK, ConfPitchBallEnum::CT};

}  // namespace

void PitchBallItem::DeclareFields(Platform::FieldList& fields) {
    fields.Add("pitchBallItem", &PitchBallItem::pitchBallItem)
        .Add("pitchBallTypeItemList", &PitchBallItem::pitchBallTypeItemList)
        .Add("lockPanel", &PitchBallItem::lockPanel);
}

void PitchBallItem::RefreshData() {
    // The shorter side decides: four chips show FOUR, CH, SL and CB, and a seventh would keep its
    // own type.
    std::size_t chip = 0;
    for (ConfPitchBallEnum type : StripOrder)
        if (chip < pitchBallTypeItemList.size())
            pitchBallTypeItemList[chip++]->SetData(type);
    lockPanel->SetActive(GetIsLock());
}

bool PitchBallItem::GetIsLock() const { return !EquipScreenRules::IsPitcher() || !EquipScreenRules::FromSecondLeague(); }

void PitchBallItem::OnEnable() {
    // A second listener would overwrite the handle in click_, and the first could no longer be
    // removed.
    if (!listening_) {
        listening_ = true;
        click_ = pitchBallItem->onClick.Add([this] { OnClick(); });
    }
    if (FastLink::RoleMiniData())  // without a role the strip waits for its next enabling
        RefreshData();
}

void PitchBallItem::OnDisable() {
    if (!listening_)
        return;
    listening_ = false;
    pitchBallItem->onClick.Remove(click_);
}

void PitchBallItem::OnClick() {
    CrashLogManager::Instance().LogButtonTrig(EquipScreenTexts::PitchBallItemName, EquipScreenTexts::StripButtonName);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    if (!GetIsLock()) {
        UIController::Instance().ShowPanel<PitchBallUpgradeUI>();
        return;
    }
    // The role is tested first, so a non-pitcher in the first league is told only about the role.
    if (!EquipScreenRules::IsPitcher())
        UIUtil::ShowTip(UIUtil::Local(EquipScreenTexts::KeyPitchersOnly));
    else if (EquipScreenRules::InFirstLeague())
        UIUtil::ShowTip(UIUtil::Local(CareerScreenTexts::KeyUpgradeInHigherLeague));
}

}  // namespace Pellagon
