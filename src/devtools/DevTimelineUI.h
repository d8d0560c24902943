#pragma once

#include "devtools/rows/DevTimelineListView.h"
#include "platform/Event.h"
#include "platform/ui/Selectable.h"
#include "ui/shell/frame/APanelController.h"

namespace Pellagon {

// Every configured timeline entry, each able to show its event's screen or move the role's date
// to just before it.
class DevTimelineUI : public UIFramework::APanelController<> {
public:
    Platform::UI::Button* closeBtn = nullptr;
    DevTimelineListView* timelineListView = nullptr;

    static void DeclareFields(Platform::FieldList& fields);

protected:
    void OnPropertiesSet() override;
    void AddListeners() override;
    void RemoveListeners() override;
};

}  // namespace Pellagon
