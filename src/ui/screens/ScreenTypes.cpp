#include "ui/screens/ScreenTypes.h"

#include "platform/ComponentRegistry.h"
#include "ui/shell/UIController.h"
#include "ui/shell/dialogs/ConfirmUI.h"
#include "ui/shell/dialogs/ForbidAccountUI.h"
#include "ui/shell/dialogs/GameUpdateUI.h"
#include "ui/shell/dialogs/GoodsTipsUI.h"
#include "ui/shell/dialogs/HelpTipsUI.h"
#include "ui/shell/dialogs/NpcSay.h"
#include "ui/shell/widgets/RegularPolygonDraw.h"

namespace Pellagon {

// A new screen is registered in its folder's unit (flow/, career/ or events/ *ScreenTypes.cpp),
// the shell's own dialogs here.
void RegisterScreenTypes() {
    UIController::RegisterScreenType<ConfirmUI>();
    UIController::RegisterScreenType<GoodsTipsUI>();
    UIController::RegisterScreenType<HelpTipsUI>();
    UIController::RegisterScreenType<GameUpdateUI>();
    UIController::RegisterScreenType<ForbidAccountUI>();
    UIController::RegisterScreenType<NpcSay>();
    Platform::ComponentRegistry::Register<RegularPolygonDraw>("RegularPolygonDraw");
    RegisterFlowScreenTypes();
    RegisterSeasonFlowScreenTypes();
    RegisterCareerScreenTypes();
    RegisterTrainingScreenTypes();
    RegisterEventScreenTypes();
}

}  // namespace Pellagon
