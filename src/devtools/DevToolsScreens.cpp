#include "devtools/DevToolsScreens.h"

#include "devtools/DevUI.h"
#include "ui/shell/UIController.h"

namespace Pellagon {

void RegisterDevToolsScreenTypes() {
    // The developer panel.
    UIController::RegisterScreenType<DevUI>();
}

}  // namespace Pellagon
