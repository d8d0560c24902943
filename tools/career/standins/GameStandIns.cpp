#include "standins/GameStandIns.h"

#include "standins/ChainStandIns.h"
#include "standins/ContractUI.h"
#include "standins/MainUI.h"
#include "ui/shell/UIController.h"

namespace Pellagon::Testing {

void RegisterGameStandIns() {
    RegisterChainStandIns();
    RegisterHubStandIns();
    UIController::RegisterScreenType<ContractUI>();
}

}  // namespace Pellagon::Testing
