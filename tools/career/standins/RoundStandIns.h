#pragma once

#include "platform/Event.h"
#include "platform/ui/Selectable.h"
#include "ui/screens/flow/hub/HubTargets.h"
#include "ui/shell/frame/APanelController.h"

namespace Pellagon::Testing {

// The calendar page: its button hides it and runs the callback.
class CalendarUI : public UIFramework::APanelController<CalendarUIProperties> {
public:
    Platform::UI::Button* nextBtn = nullptr;
    static void DeclareFields(Platform::FieldList& fields);

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    Event<>::Handle click_{};
};

// The screen a round hands over to: the calendar page.
void RegisterRoundStandIns();

}  // namespace Pellagon::Testing
