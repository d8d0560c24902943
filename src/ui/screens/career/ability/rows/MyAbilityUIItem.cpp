/*
 * Shows one ability in the read-only list. SetData copies the ability, writes its texts at once
 * and lets InitFillAmount grow the bar from empty. The row subscribes to its buttons while
 * enabled, and a tap on any of them ends in OnClickHelpBtn, which uses the stored copy.
 */
#include "ui/screens/career/ability/rows/MyAbilityUIItem.h"

#include "foundation/core/CrashLogManager.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"
#include "ui/screens/career/ability/AbilityRows.h"
#include "ui/screens/career/train/TrainScreenTexts.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"

namespace Pellagon {

namespace T = TrainScreenTexts;

void MyAbilityUIItem::DeclareFields(Platform::FieldList& fields) {
    fields.Bind("lightButton", &MyAbilityUIItem::lightButton)
        .Bind("darkButton", &MyAbilityUIItem::darkButton)
        .Bind("abilityName", &MyAbilityUIItem::abilityName)
        .Bind("abilityHelpBtn", &MyAbilityUIItem::abilityHelpBtn)
        .Bind("abilityLevel", &MyAbilityUIItem::abilityLevel)
        .Bind("bar/expBar", &MyAbilityUIItem::expBar);
}

void MyAbilityUIItem::SetData(int index, const UserAbility& userAbility) {
    ability = userAbility;
    lightButton->Object().SetActive(index % 2 == 1);
    darkButton->Object().SetActive(index % 2 == 0);
    abilityName->SetText(AbilityRows::ShortName(userAbility));
    abilityLevel->SetText(std::string(T::LevelPrefix) + std::to_string(userAbility.Level));
    InitFillAmount(userAbility);
}

void MyAbilityUIItem::InitFillAmount(const UserAbility& userAbility) {
    fillSeq_.Kill();
    // Older tweens must stop before the bar is emptied, or they could write their own fill over
    // the zero.
    Platform::TweenEngine::Current().Kill(*expBar);
    expBar->SetFillAmount(0);
    fillSeq_ = Platform::TweenEngine::Current().NewSequence();
    fillSeq_.AppendInterval(FillDelay)
        .Append(Platform::TweenShortcuts::Fill(*expBar, userAbility.FillAmount(), FillSeconds))
        .SetTarget(*expBar);
}

void MyAbilityUIItem::OnClickHelpBtn() {
    CrashLogManager::Instance().LogButtonTrig(T::MyAbilityUIName, T::AbilityRowName);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    // Before SetData has run there is no ability, and a tap makes the sound but opens no help.
    if (ability)
        AbilityRows::ShowHelp(*ability);
}

// Both backgrounds are subscribed because the index given to SetData decides which one is shown.
// The handles are kept so that OnDisable can remove exactly these handlers; otherwise enabling the
// row again would add them twice.
void MyAbilityUIItem::OnEnable() {
    light_ = lightButton->onClick.Add([this] { OnClickHelpBtn(); });
    dark_ = darkButton->onClick.Add([this] { OnClickHelpBtn(); });
    help_ = abilityHelpBtn->onClick.Add([this] { OnClickHelpBtn(); });
}

void MyAbilityUIItem::OnDisable() {
    lightButton->onClick.Remove(light_);
    darkButton->onClick.Remove(dark_);
    abilityHelpBtn->onClick.Remove(help_);
    fillSeq_.Kill();
}

}  // namespace Pellagon
