#include "ui/screens/ScreenTypes.h"

#include "ui/screens/flow/LoadingUI.h"
#include "ui/shell/UIController.h"

namespace Pellagon {

void RegisterScreenTypes() { UIController::RegisterScreenType<LoadingUI>(); }

}  // namespace Pellagon
