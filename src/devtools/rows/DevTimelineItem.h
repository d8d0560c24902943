#pragma once

#include "devtools/rows/DevTimelineItemData.h"
#include "state/Date.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "ui/shell/list/MyListViewItemBase.h"

namespace Pellagon {

// A timeline entry: its event's name and date, a button that shows the event's screen and one
// that moves the role's date to the day before the entry.
class DevTimelineItem : public MyListViewItemBase<DevTimelineItemData> {
public:
    Platform::UI::Text* nameText = nullptr;
    Platform::UI::Text* timeText = nullptr;
    Platform::UI::Button* showBtn = nullptr;
    Platform::UI::Button* jumpBtn = nullptr;
    int entryId = 0;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(int index, const DevTimelineItemData& row) override;
    // The day before the entry's next date after today: this year while it lies ahead, else next year.
    static Date JumpTarget(const Date& today, int month, int day);
    static void Show(int entryId);
    void OnClickJumpBtn();
};

}  // namespace Pellagon
