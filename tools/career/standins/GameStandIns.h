#pragma once

#include "standins/ChainStandIns.h"
#include "standins/ContractUI.h"
#include "standins/MainUI.h"
#include "ui/shell/UIController.h"

namespace Pellagon::Testing {

// Every stand-in of a screen the game shows but that is not built yet: the chain's, the hub's and
// the contract's.
inline void RegisterGameStandIns() {
    RegisterChainStandIns();
    RegisterHubStandIns();
    UIController::RegisterScreenType<ContractUI>();
}

}  // namespace Pellagon::Testing
