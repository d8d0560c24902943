/*
 * Fills the course list with the configured skill courses whose type equals the role's duty, and
 * closes the panel from its close button. The list is built anew whenever properties are set, so
 * it follows the duty of that moment. The close listener goes on and off as a pair through one
 * stored handle.
 */
#include "ui/screens/career/train/TrainSpecialUI.h"

#include "foundation/config/ConfigManger.h"
#include "foundation/core/CrashLogManager.h"
#include "state/FastLink.h"
#include "state/RoleMiniData.h"
#include "ui/screens/career/train/TrainScreenTexts.h"
#include "ui/screens/career/train/TrainSpecialListView.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"

namespace Pellagon {

namespace T = TrainScreenTexts;

void TrainSpecialUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Bind("panel/trainSpecialListView", &TrainSpecialUI::trainSpecialListView)
        .Bind("panel/closeBtn", &TrainSpecialUI::closeBtn);
}

void TrainSpecialUI::OnPropertiesSet() {
    auto courses = std::make_shared<std::vector<TrainSpecialItemData>>();
    const auto summary = FastLink::RoleMiniData();
    // Without a role summary no row passes the test, so the view still gets a list, an empty one,
    // instead of keeping the courses of an earlier showing.
    for (const auto& row : ConfigManger::Instance().GetAllConfSkillTrain())
        if (summary && row->Type == summary->duty)
            courses->emplace_back(row);
    trainSpecialListView->SetData(courses);
}

void TrainSpecialUI::AddListeners() { close_ = closeBtn->onClick.Add([this] { OnClickCloseBtn(); }); }

void TrainSpecialUI::RemoveListeners() { closeBtn->onClick.Remove(close_); }

void TrainSpecialUI::OnClickCloseBtn() {
    CrashLogManager::Instance().LogButtonTrig(T::TrainSpecialUIName, "closeBtn");
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    UIController::Instance().HidePanel<TrainSpecialUI>();
}

}  // namespace Pellagon
