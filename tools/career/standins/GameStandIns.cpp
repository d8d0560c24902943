#include "standins/GameStandIns.h"

#include "standins/ChainStandIns.h"
#include "standins/RoundStandIns.h"
#include "ui/shell/UIController.h"

namespace Pellagon::Testing {

void RegisterGameStandIns() {
    RegisterChainStandIns();
    RegisterRoundStandIns();
}

}  // namespace Pellagon::Testing
