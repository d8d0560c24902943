#pragma once

#include "devtools/rows/DevBugTrackerItemData.h"
#include "platform/ui/Text.h"
#include "ui/shell/list/MyListViewItemBase.h"
#include "ui/screens/flow/boxscore/rows/UnfoldingListView.h"

namespace Pellagon {

// A bug-tracker row: its header panel, or its content panel with the description.
class DevBugTrackerItem : public MyListViewItemBase<DevBugTrackerItemData> {
public:
    Platform::GameObject* headerPanel = nullptr;
    Platform::GameObject* contentPanel = nullptr;
    Platform::UI::Text* descText = nullptr;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(int index, const DevBugTrackerItemData& row) override;
};

class DevBugTrackerListView : public UnfoldingListView<DevBugTrackerItem, DevBugTrackerItemData> {};

}  // namespace Pellagon
