/*
 * Turns one armour value from the template into an icon and a tap target. TargetScreen makes the
 * one decision: RefreshGate uses it for the button's look, and OnClick asks it again, so the
 * league counts as it stands at the tap. Neither enabling nor a tap runs RefreshGate, so a caller
 * has to ask for the look to be brought up to date.
 */
#include "ui/screens/career/widgets/MainEquipItem.h"

#include <memory>

#include "career/GameLogic.h"
#include "foundation/core/CrashLogManager.h"
#include "career/IEquipManager.h"
#include "ui/screens/career/CareerScreenTexts.h"
#include "ui/screens/career/equip/EquipScreenRules.h"
#include "ui/screens/career/equip/EquipUpgradeUIProperties.h"
#include "ui/screens/flow/hub/ScreenGate.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIUtil.h"
#include "ui/shell/icons/IconUtil.h"

namespace Pellagon {

void MainEquipItem::DeclareFields(Platform::FieldList& fields) {
    fields.Add("armorType", &MainEquipItem::armorType).Add("iconImage", &MainEquipItem::iconImage).Add("btn", &MainEquipItem::btn);
}

// Before the second league a bat or BALL gives an empty string; from then on each has its own
// screen. Other values give the equipment upgrade screen whatever the league.
std::string MainEquipItem::TargetScreen() const {
    const ConfArmorEnum armor = ArmorType();
    if (EquipScreenRules::IsBat(armor))
        return EquipScreenRules::FromSecondLeague() ? std::string(CareerScreenTexts::BatUpgradeUIId) : std::string();
    if (armor == ConfArmorEnum::BALL)
        return EquipScreenRules::FromSecondLeague() ? std::string(CareerScreenTexts::PitchBallUpgradeUIId) : std::string();
    return std::string(CareerScreenTexts::EquipUpgradeUIId);
}

void MainEquipItem::RefreshGate() {
    const std::string target = TargetScreen();
    if (target.empty())
        btn->interactable = true;  // the tip needs no screen
    else
        ScreenGate::Refresh(*btn, target);
}

void MainEquipItem::OnEnable() {
    iconImage->SetSprite(IconUtil::GetMainArmorIcon(ArmorType()).name);
    // A second enable with no disable between them rewrites the icon but adds no second listener,
    // which would make one tap run OnClick twice.
    if (bound_)
        return;
    bound_ = true;
    click_ = btn->onClick.Add([this] { OnClick(); });
}

void MainEquipItem::OnDisable() {
    if (!bound_)
        return;
    bound_ = false;
    btn->onClick.Remove(click_);
}

void MainEquipItem::OnClick() {
    CrashLogManager::Instance().LogButtonTrig(Object().Name(), CareerScreenTexts::EquipButtonName);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    const std::string target = TargetScreen();
    if (target.empty()) {
        UIUtil::ShowTip(UIUtil::Local(CareerScreenTexts::KeyUpgradeInHigherLeague));
        return;
    }
    // Several pieces share this screen, so it is told which piece to show and at what level; the
    // bat and ball screens are opened without properties.
    if (target == CareerScreenTexts::EquipUpgradeUIId)
        ScreenGate::Open(target, std::make_shared<EquipUpgradeUIProperties>(
                                     ArmorType(), GameLogic::EquipMgr().GetEquipLevel(ArmorType())));
    else
        ScreenGate::Open(target);
}

}  // namespace Pellagon
