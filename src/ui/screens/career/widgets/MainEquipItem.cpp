#include "ui/screens/career/widgets/MainEquipItem.h"

#include <memory>

#include "career/GameLogic.h"
#include "foundation/core/CrashLogManager.h"
#include "state/FastLink.h"
#include "state/IEquipManager.h"
#include "state/RoleMiniData.h"
#include "ui/screens/career/CareerScreenTexts.h"
#include "ui/screens/flow/hub/HubTargets.h"
#include "ui/screens/flow/hub/ScreenGate.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIUtil.h"
#include "ui/shell/icons/IconUtil.h"

namespace Pellagon {
namespace {

bool IsBat(ConfArmorEnum armor) {
    return armor == ConfArmorEnum::BAT || armor == ConfArmorEnum::BAT_SPEED || armor == ConfArmorEnum::BAT_HEAVY ||
           armor == ConfArmorEnum::BAT_CONTROL;
}

bool FromSecondLeague() {
    const auto summary = FastLink::RoleMiniData();
    return summary != nullptr && static_cast<int>(summary->leagueLevel) >= static_cast<int>(ConfMatchEnum::MiPB);
}

}  // namespace

void MainEquipItem::DeclareFields(Platform::FieldList& fields) {
    fields.Add("armorType", &MainEquipItem::armorType).Add("iconImage", &MainEquipItem::iconImage).Add("btn", &MainEquipItem::btn);
}

std::string MainEquipItem::TargetScreen() const {
    const ConfArmorEnum armor = ArmorType();
    if (IsBat(armor))
        return FromSecondLeague() ? std::string(CareerScreenTexts::BatUpgradeUIId) : std::string();
    if (armor == ConfArmorEnum::BALL)
        return FromSecondLeague() ? std::string(CareerScreenTexts::PitchBallUpgradeUIId) : std::string();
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
    if (target == CareerScreenTexts::EquipUpgradeUIId)
        ScreenGate::Open(target, std::make_shared<EquipUpgradeUIProperties>(
                                     ArmorType(), GameLogic::EquipMgr().GetEquipLevel(ArmorType())));
    else
        ScreenGate::Open(target);
}

}  // namespace Pellagon
