#pragma once

#include "platform/Event.h"
#include "platform/ui/Selectable.h"
#include "ui/shell/frame/APanelController.h"

namespace Pellagon {

class TrainCourseListView;

// The special-training courses of the role's duty, in table order; closes itself when one starts.
class TrainCourseUI : public UIFramework::APanelController<> {
public:
    TrainCourseListView* trainSpecialListView = nullptr;
    Platform::UI::Button* closeBtn = nullptr;

    static void DeclareFields(Platform::FieldList& fields);

    void OnClickCloseBtn();

protected:
    void OnPropertiesSet() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    Event<>::Handle close_{};
};

}  // namespace Pellagon
