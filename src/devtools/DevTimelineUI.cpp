/*
 * Lists every timeline entry the configuration returns as one row of id, event name and formatted
 * date, keeping the configuration's order. The rows are built afresh in OnPropertiesSet, and the
 * close button hides the panel.
 */
#include "devtools/DevTimelineUI.h"

#include <fmt/format.h>

#include "devtools/DevToolsTexts.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfEvent.h"
#include "foundation/config/records/ConfTimeline.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/util/TimeUtils.h"
#include "ui/shell/UIController.h"

namespace Pellagon {

void DevTimelineUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Bind("panel/closeBtn", &DevTimelineUI::closeBtn).Bind("panel/timelineListView", &DevTimelineUI::timelineListView);
}

// An entry whose event is missing is listed without a name.
void DevTimelineUI::OnPropertiesSet() {
    ConfigManger& config = ConfigManger::Instance();
    std::vector<DevTimelineItemData> rows;
    for (const auto& entry : config.GetAllTimeline()) {
        const auto event = config.GetEventById(entry->EventId);
        // Only logs: the row is still added below, where the ternary keeps the null event from
        // being read.
        if (!event)
            BaseDebug::LogError(fmt::format(DevToolsTexts::TimelineWithoutEvent, entry->Id, entry->EventId));
        rows.emplace_back(entry->Id, event ? event->Name : std::string(),
                          TimeUtils::FormatMMDDForUI(entry->Month, entry->Day));
    }
    // The vector is moved away, so rows must not be read after this call.
    timelineListView->SetRows(std::move(rows));
}

void DevTimelineUI::AddListeners() {
    closeBtn->onClick.Add([] { UIController::Instance().HidePanel<DevTimelineUI>(); });
}

// AddListeners keeps no handle, so the click event is emptied as a whole.
void DevTimelineUI::RemoveListeners() { closeBtn->onClick.Clear(); }

}  // namespace Pellagon
