#include "standins/GameStandIns.h"

#include "standins/ChainStandIns.h"
#include "ui/shell/UIController.h"

namespace Pellagon::Testing {

void RegisterGameStandIns() {
    RegisterChainStandIns();
}

}  // namespace Pellagon::Testing
