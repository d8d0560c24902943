#include "ui/screens/ScreenTypes.h"

#include "platform/ComponentRegistry.h"
#include "ui/screens/flow/hub/MainUI.h"
#include "ui/screens/flow/hub/MoreScheduleUI.h"
#include "ui/screens/flow/hub/NavigationUI.h"
#include "ui/screens/flow/hub/RetireUI.h"
#include "ui/screens/flow/hub/ReviewRateUI.h"
#include "ui/screens/flow/hub/SettingUI.h"
#include "ui/screens/flow/hub/rows/MainMessageItem.h"
#include "ui/screens/flow/hub/rows/MainMessageListView.h"
#include "ui/screens/flow/hub/rows/MoreScheduleItem.h"
#include "ui/screens/flow/hub/rows/MoreScheduleListView.h"
#include "ui/screens/flow/hub/rows/SettingSubTitleItem.h"
#include "ui/screens/flow/hub/rows/SwitchItem.h"
#include "ui/screens/flow/startup/LoadingUI.h"
#include "ui/screens/flow/startup/SelectPosForBatterUI.h"
#include "ui/screens/flow/startup/SelectRoleItem.h"
#include "ui/screens/flow/startup/SelectRoleUI.h"
#include "ui/screens/flow/startup/TeamSelectUI.h"
#include "ui/screens/flow/startup/WelcomeUI.h"
#include "ui/screens/flow/windows/ObtainItemsUI.h"
#include "ui/screens/flow/windows/SecondaryConfirmUI.h"
#include "ui/screens/flow/windows/TipsUI.h"
#include "ui/screens/flow/windows/WaitingUI.h"
#include "ui/screens/flow/windows/rows/MatchCdItem.h"
#include "ui/shell/UIController.h"
#include "ui/shell/list/SelectRoleListView.h"

namespace Pellagon {

// The start, the hub and its tabs, and the windows over any screen.
void RegisterFlowScreenTypes() {
    using Platform::ComponentRegistry;
    // The start: the loading, the role, its team and position, the welcome; the retirement and the review.
    UIController::RegisterScreenType<LoadingUI>();
    UIController::RegisterScreenType<SelectRoleUI>();
    UIController::RegisterScreenType<TeamSelectUI>();
    UIController::RegisterScreenType<SelectPosForBatterUI>();
    UIController::RegisterScreenType<WelcomeUI>();
    ComponentRegistry::Register<TeamSelectItem>("TeamSelectItem");
    ComponentRegistry::Register<SelectPosForBatterItem>("SelectPosForBatterItem");
    ComponentRegistry::Register<SelectRoleItem>("SelectRoleItem");
    ComponentRegistry::Register<SelectRoleListView>("SelectRoleListView");
    UIController::RegisterScreenType<RetireUI>();
    UIController::RegisterScreenType<ReviewRateUI>();
    // The windows over any screen.
    UIController::RegisterScreenType<TipsUI>();
    UIController::RegisterScreenType<SecondaryConfirmUI>();
    UIController::RegisterScreenType<ObtainItemsUI>();
    UIController::RegisterScreenType<WaitingUI>();
    ComponentRegistry::Register<MatchCdItem>("MatchCdItem");
    // The settings with their switch and section title.
    UIController::RegisterScreenType<SettingUI>();
    ComponentRegistry::Register<SwitchItem>("SwitchItem");
    ComponentRegistry::Register<SettingSubTitleItem>("SettingSubTitleItem");
    // The schedule list of the club tab, with its row and list.
    UIController::RegisterScreenType<MoreScheduleUI>();
    ComponentRegistry::Register<MoreScheduleItem>("MoreScheduleItem");
    ComponentRegistry::Register<MoreScheduleListView>("MoreScheduleListView");
    // The hub: its bar, its main tab and the message rows.
    UIController::RegisterScreenType<NavigationUI>();
    UIController::RegisterScreenType<MainUI>();
    ComponentRegistry::Register<MainMessageItem>("MainMessageItem");
    ComponentRegistry::Register<MainMessageListView>("MainMessageListView");
}

}  // namespace Pellagon
