#pragma once

#include "devtools/rows/DevBugTrackerItem.h"
#include "platform/ui/Selectable.h"
#include "ui/shell/frame/APanelController.h"

namespace Pellagon {

// An empty screen for bug reports; nothing fills its list yet.
class DevBugTrackerUI : public UIFramework::APanelController<> {
public:
    DevBugTrackerListView* bugListView = nullptr;

    static void DeclareFields(Platform::FieldList& fields);

protected:
    void OnPropertiesSet() override {}
    void AddListeners() override {}
    void RemoveListeners() override {}
    void AfterActive() override {}
};

}  // namespace Pellagon
