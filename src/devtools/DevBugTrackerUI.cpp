/*
 * Binds the bug tracker panel's list view to its scene object, after the base panel's fields.
 */
#include "devtools/DevBugTrackerUI.h"

namespace Pellagon {

void DevBugTrackerUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Bind("bugListView", &DevBugTrackerUI::bugListView);
}

}  // namespace Pellagon
