#pragma once

#include "fakes/screens/ChainStandIns.h"
#include "fakes/screens/ContractUI.h"
#include "fakes/screens/DialogStandIns.h"
#include "fakes/screens/MainUI.h"
#include "ui/shell/UIController.h"

namespace Pellagon::Testing {

// Every stand-in of a screen the game shows but that is not built yet: the chain's, the hub's, the
// shared windows' and the contract's.
inline void RegisterGameStandIns() {
    RegisterChainStandIns();
    RegisterHubStandIns();
    RegisterDialogStandIns();
    UIController::RegisterScreenType<ContractUI>();
}

}  // namespace Pellagon::Testing
