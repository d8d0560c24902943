/*
 * Fills a bug-tracker row by showing one of its two panels, chosen by whether the row has a
 * description.
 */
#include "devtools/rows/DevBugTrackerItem.h"

namespace Pellagon {

void DevBugTrackerItem::DeclareFields(Platform::FieldList& fields) {
    fields.Add("headerPanel", &DevBugTrackerItem::headerPanel)
        .Add("contentPanel", &DevBugTrackerItem::contentPanel)
        .Add("descText", &DevBugTrackerItem::descText);
}

void DevBugTrackerItem::SetData(int /*index*/, const DevBugTrackerItemData& row) {
    headerPanel->SetActive(row.IsTitle());
    contentPanel->SetActive(!row.IsTitle());
    // Also set for titles, so a reused row drops its former description.
    descText->SetText(row.desc);
}

}  // namespace Pellagon
