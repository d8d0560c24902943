/*
 * Displays the reward of a repeated grant, namely the ability, the experience and the level
 * change, and continues the popup chain once dismissed. The data arrives through the properties,
 * and only the ability's name needs a lookup by skill id. The closed_ flag links the methods:
 * OnPropertiesSet clears it for a new showing and OnClickCloseBtn sets it on the first tap.
 */
#include "ui/screens/career/train/TrainSpecialDoubleUI.h"

#include "foundation/core/ActionManager.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/core/CrashLogManager.h"
#include "ui/screens/career/train/SpecialTrainResult.h"
#include "ui/screens/career/train/TrainScreenTexts.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"

#include <fmt/format.h>

namespace Pellagon {

namespace T = TrainScreenTexts;

void TrainSpecialDoubleUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Bind("panel/closeBtn", &TrainSpecialDoubleUI::closeBtn)
        .Bind("panel/abilityName", &TrainSpecialDoubleUI::abilityName)
        .Bind("panel/abilityExp", &TrainSpecialDoubleUI::abilityExp)
        .Bind("panel/addLevelBg", &TrainSpecialDoubleUI::addLevelBg)
        .Bind("panel/addLevelBg/abilityName2", &TrainSpecialDoubleUI::abilityName2)
        .Bind("panel/addLevelBg/lastLevel", &TrainSpecialDoubleUI::lastLevel)
        .Bind("panel/addLevelBg/addLevelArrow", &TrainSpecialDoubleUI::addLevelArrow)
        .Bind("panel/addLevelBg/nowLevel", &TrainSpecialDoubleUI::nowLevel)
        .Bind("panel/confirmBtn", &TrainSpecialDoubleUI::confirmBtn);
}

void TrainSpecialDoubleUI::OnPropertiesSet() {
    // Must come before the early return, or a reused panel would still count as closed and ignore
    // its buttons.
    closed_ = false;
    if (!properties)
        return;
    if (std::optional<SpecialTrainResult::Course> course = SpecialTrainResult::Find(properties->skillId)) {
        abilityName->SetText(course->AbilityName());
        abilityName2->SetText(course->AbilityName());
    } else {
        // A failed lookup is logged but does not end the method, so the player still sees the
        // experience and levels.
        BaseDebug::LogError(fmt::format(T::DoubleWithoutRow, properties->skillId));
    }
    abilityExp->SetText(SpecialTrainResult::ExpText(properties->totalExp));
    SpecialTrainResult::ShowLevels({*addLevelBg, *addLevelArrow, *lastLevel, *nowLevel}, properties->lastLevel,
                                   properties->nowLevel);
}

void TrainSpecialDoubleUI::AddListeners() {
    close_ = closeBtn->onClick.Add([this] { OnClickCloseBtn(); });
    // Shares the close handler, so the log does not tell the two buttons apart.
    confirm_ = confirmBtn->onClick.Add([this] { OnClickCloseBtn(); });
}

void TrainSpecialDoubleUI::RemoveListeners() {
    closeBtn->onClick.Remove(close_);
    confirmBtn->onClick.Remove(confirm_);
}

void TrainSpecialDoubleUI::OnClickCloseBtn() {
    CrashLogManager::Instance().LogButtonTrig(T::TrainSpecialDoubleUIName, "closeBtn");
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    if (closed_)
        return;
    // Set before the calls below, so a tap arriving while they run is already turned away.
    closed_ = true;
    UIController::Instance().HidePanel<TrainSpecialDoubleUI>();
    // The finish screen did not advance the chain when it opened this panel, so without this call
    // the next popup would not come.
    CheckNextPop();
    ActionManager::Common::RefreshRedDot.Raise();
}

}  // namespace Pellagon
