/*
 * Lists the courses whose type equals the role's duty and hides itself on the close button. The
 * list is rebuilt from the config table whenever the properties are set, so it follows the duty
 * the role has at that moment.
 */
#include "ui/screens/career/train/TrainCourseUI.h"

#include "foundation/config/ConfigManger.h"
#include "foundation/core/CrashLogManager.h"
#include "state/FastLink.h"
#include "state/RoleMiniData.h"
#include "ui/screens/career/train/TrainScreenTexts.h"
#include "ui/screens/career/train/TrainCourseListView.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"

namespace Pellagon {

namespace T = TrainScreenTexts;

void TrainCourseUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Bind("panel/trainSpecialListView", &TrainCourseUI::trainSpecialListView)
        .Bind("panel/closeBtn", &TrainCourseUI::closeBtn);
}

void TrainCourseUI::OnPropertiesSet() {
    auto courses = std::make_shared<std::vector<TrainCourseItemData>>();
    const auto summary = FastLink::RoleMiniData();
    // Rows keep their table order. Without role data no row passes, and the list view is given an
    // empty vector.
    for (const auto& row : ConfigManger::Instance().GetAllConfSkillTrain())
        if (summary && row->Type == summary->duty)
            courses->emplace_back(row);
    trainSpecialListView->SetData(courses);
}

// The handle is stored because RemoveListeners needs it to detach this callback.
void TrainCourseUI::AddListeners() { close_ = closeBtn->onClick.Add([this] { OnClickCloseBtn(); }); }

void TrainCourseUI::RemoveListeners() { closeBtn->onClick.Remove(close_); }

void TrainCourseUI::OnClickCloseBtn() {
    CrashLogManager::Instance().LogButtonTrig(T::TrainCourseUIName, "closeBtn");
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    UIController::Instance().HidePanel<TrainCourseUI>();
}

}  // namespace Pellagon
