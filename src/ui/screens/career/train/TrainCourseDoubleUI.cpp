/*
 * Shows the outcome of a course's second grant and moves the popup chain on when the player
 * dismisses it. OnPropertiesSet fills the texts from the properties and resets closed_, the flag
 * that lets one showing advance the chain a single time. Both buttons lead to OnClickCloseBtn,
 * which hides the panel before asking for the next popup.
 */
#include "ui/screens/career/train/TrainCourseDoubleUI.h"

#include "foundation/core/ActionManager.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/core/CrashLogManager.h"
#include "ui/screens/career/train/TrainCourseResult.h"
#include "ui/screens/career/train/TrainScreenTexts.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"

#include <fmt/format.h>

namespace Pellagon {

namespace T = TrainScreenTexts;

void TrainCourseDoubleUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Bind("panel/closeBtn", &TrainCourseDoubleUI::closeBtn)
        .Bind("panel/abilityName", &TrainCourseDoubleUI::abilityName)
        .Bind("panel/abilityExp", &TrainCourseDoubleUI::abilityExp)
        .Bind("panel/addLevelBg", &TrainCourseDoubleUI::addLevelBg)
        .Bind("panel/addLevelBg/abilityName2", &TrainCourseDoubleUI::abilityName2)
        .Bind("panel/addLevelBg/lastLevel", &TrainCourseDoubleUI::lastLevel)
        .Bind("panel/addLevelBg/addLevelArrow", &TrainCourseDoubleUI::addLevelArrow)
        .Bind("panel/addLevelBg/nowLevel", &TrainCourseDoubleUI::nowLevel)
        .Bind("panel/confirmBtn", &TrainCourseDoubleUI::confirmBtn);
}

void TrainCourseDoubleUI::OnPropertiesSet() {
    // Reset ahead of the properties check, so a panel shown again without properties can still be
    // closed.
    closed_ = false;
    if (!properties)
        return;
    if (std::optional<TrainCourseResult::Course> course = TrainCourseResult::Find(properties->skillId)) {
        abilityName->SetText(course->AbilityName());
        abilityName2->SetText(course->AbilityName());
    } else {
        // Only the two names depend on the course; the experience and levels below come from the
        // properties and are filled regardless.
        BaseDebug::LogError(fmt::format(T::DoubleWithoutRow, properties->skillId));
    }
    abilityExp->SetText(TrainCourseResult::ExpText(properties->totalExp));
    TrainCourseResult::ShowLevels({*addLevelBg, *addLevelArrow, *lastLevel, *nowLevel}, properties->lastLevel,
                                   properties->nowLevel);
}

void TrainCourseDoubleUI::AddListeners() {
    close_ = closeBtn->onClick.Add([this] { OnClickCloseBtn(); });
    // Confirm does the same as close, so its taps are logged as "closeBtn" too.
    confirm_ = confirmBtn->onClick.Add([this] { OnClickCloseBtn(); });
}

void TrainCourseDoubleUI::RemoveListeners() {
    closeBtn->onClick.Remove(close_);
    confirmBtn->onClick.Remove(confirm_);
}

void TrainCourseDoubleUI::OnClickCloseBtn() {
    CrashLogManager::Instance().LogButtonTrig(T::TrainCourseDoubleUIName, "closeBtn");
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    // A repeated tap still logs and clicks but stops here, or CheckNextPop would run twice for one
    // showing.
    if (closed_)
        return;
    closed_ = true;
    UIController::Instance().HidePanel<TrainCourseDoubleUI>();
    CheckNextPop();
    ActionManager::Common::RefreshRedDot.Raise();
}

}  // namespace Pellagon
