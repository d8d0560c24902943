/*
 * Registers the developer tools' types in one call: the screens with UIController by type alone,
 * and the row and list components with ComponentRegistry by type and text name. It holds no state
 * of its own.
 */
#include "devtools/DevToolsScreens.h"

#include "devtools/DevBugTrackerUI.h"
#include "devtools/DevItemsUI.h"
#include "devtools/DevMatchCommentaryUI.h"
#include "devtools/DevPlayoffCheckUI.h"
#include "devtools/DevSeasonCheckUI.h"
#include "devtools/DevTimelineUI.h"
#include "devtools/DevUI.h"
#include "platform/ComponentRegistry.h"
#include "ui/shell/UIController.h"

namespace Pellagon {

void RegisterDevToolsScreenTypes() {
    // The developer panel.
    UIController::RegisterScreenType<DevUI>();
    // The season and playoff checkers, the play-by-play viewer, and the timeline, item and
    // bug-tracker tools.
    UIController::RegisterScreenType<DevSeasonCheckUI>();
    UIController::RegisterScreenType<DevPlayoffCheckUI>();
    UIController::RegisterScreenType<DevMatchCommentaryUI>();
    // This screen relies on two components as well, registered below as DevTimelineItem and
    // DevTimelineListView.
    UIController::RegisterScreenType<DevTimelineUI>();
    UIController::RegisterScreenType<DevItemsUI>();
    UIController::RegisterScreenType<DevBugTrackerUI>();
    // From here on a text name goes with each type. The compiler does not compare the two, so when
    // a class is renamed its string needs the same change, along with whatever looks the component
    // up by that string.
    Platform::ComponentRegistry::Register<DevScheduleItem>("DevScheduleItem");
    Platform::ComponentRegistry::Register<DevScheduleListView>("DevScheduleListView");
    Platform::ComponentRegistry::Register<DevSchedulePlayoffItem>("DevSchedulePlayoffItem");
    Platform::ComponentRegistry::Register<DevSchedulePlayoffListView>("DevSchedulePlayoffListView");
    Platform::ComponentRegistry::Register<DevPlayoffTeamItem>("DevPlayoffTeamItem");
    Platform::ComponentRegistry::Register<DevTimelineItem>("DevTimelineItem");
    Platform::ComponentRegistry::Register<DevTimelineListView>("DevTimelineListView");
    Platform::ComponentRegistry::Register<DevBugTrackerItem>("DevBugTrackerItem");
    Platform::ComponentRegistry::Register<DevBugTrackerListView>("DevBugTrackerListView");
}

}  // namespace Pellagon
