#include "ui/screens/ScreenTypes.h"

#include "platform/ComponentRegistry.h"
#include "ui/screens/career/create/CreateUI.h"
#include "ui/screens/flow/hub/RetireUI.h"
#include "ui/screens/flow/hub/ReviewRateUI.h"
#include "ui/screens/flow/startup/LoadingUI.h"
#include "ui/screens/flow/startup/SelectPosForBatterUI.h"
#include "ui/screens/flow/startup/SelectRoleItem.h"
#include "ui/screens/flow/startup/SelectRoleUI.h"
#include "ui/screens/flow/startup/TeamSelectUI.h"
#include "ui/screens/flow/startup/WelcomeUI.h"
#include "ui/shell/UIController.h"
#include "ui/shell/dialogs/ConfirmUI.h"
#include "ui/shell/dialogs/ForbidAccountUI.h"
#include "ui/shell/dialogs/GameUpdateUI.h"
#include "ui/shell/dialogs/GoodsTipsUI.h"
#include "ui/shell/dialogs/HelpTipsUI.h"
#include "ui/shell/dialogs/NpcSay.h"

namespace Pellagon {

void RegisterScreenTypes() {
    UIController::RegisterScreenType<LoadingUI>();
    UIController::RegisterScreenType<CreateUI>();
    UIController::RegisterScreenType<SelectRoleUI>();
    UIController::RegisterScreenType<TeamSelectUI>();
    UIController::RegisterScreenType<SelectPosForBatterUI>();
    UIController::RegisterScreenType<WelcomeUI>();
    UIController::RegisterScreenType<RetireUI>();
    UIController::RegisterScreenType<ReviewRateUI>();
    UIController::RegisterScreenType<ConfirmUI>();
    UIController::RegisterScreenType<GoodsTipsUI>();
    UIController::RegisterScreenType<HelpTipsUI>();
    UIController::RegisterScreenType<GameUpdateUI>();
    UIController::RegisterScreenType<ForbidAccountUI>();
    UIController::RegisterScreenType<NpcSay>();

    using Platform::ComponentRegistry;
    ComponentRegistry::Register<SelectCountryItem>("SelectCountryItem");
    ComponentRegistry::Register<SelectPlayerItem>("SelectPlayerItem");
    ComponentRegistry::Register<SelectPlayerDutyItem>("SelectPlayerDutyItem");
    ComponentRegistry::Register<TeamSelectItem>("TeamSelectItem");
    ComponentRegistry::Register<SelectPosForBatterItem>("SelectPosForBatterItem");
    ComponentRegistry::Register<SelectRoleItem>("SelectRoleItem");
    ComponentRegistry::Register<SelectRoleListView>("SelectRoleListView");
}

}  // namespace Pellagon
