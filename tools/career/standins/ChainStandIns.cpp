#include "standins/ChainStandIns.h"

namespace Pellagon::Testing {

void RegisterChainStandIns() { UIController::RegisterScreenType<RandomChooseUI>(); }

}  // namespace Pellagon::Testing
