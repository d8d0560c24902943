#include "standins/GameStandIns.h"

#include "standins/ChainStandIns.h"
#include "standins/MainUI.h"
#include "ui/shell/UIController.h"

namespace Pellagon::Testing {

void RegisterGameStandIns() {
    RegisterChainStandIns();
    RegisterHubStandIns();
}

}  // namespace Pellagon::Testing
