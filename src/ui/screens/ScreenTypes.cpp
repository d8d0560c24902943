#include "ui/screens/ScreenTypes.h"

#include "ui/screens/flow/LoadingUI.h"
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
    UIController::RegisterScreenType<ConfirmUI>();
    UIController::RegisterScreenType<GoodsTipsUI>();
    UIController::RegisterScreenType<HelpTipsUI>();
    UIController::RegisterScreenType<GameUpdateUI>();
    UIController::RegisterScreenType<ForbidAccountUI>();
    UIController::RegisterScreenType<NpcSay>();
}

}  // namespace Pellagon
