#include "standins/GameStandIns.h"

#include "standins/ChainStandIns.h"
#include "standins/ContractUI.h"
#include "standins/RoundStandIns.h"
#include "ui/shell/UIController.h"

namespace Pellagon::Testing {

void RegisterGameStandIns() {
    RegisterChainStandIns();
    RegisterRoundStandIns();
    UIController::RegisterScreenType<ContractUI>();
}

}  // namespace Pellagon::Testing
