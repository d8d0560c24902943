#pragma once

#include "devtools/DevToolsScreens.h"
#include "ui/screens/ScreenTypes.h"

namespace Pellagon::Testing {

// The executable's whole registration of screens: the game's and the developer tools'.
inline void RegisterGameScreenTypes() {
    RegisterScreenTypes();
    RegisterDevToolsScreenTypes();
}

}  // namespace Pellagon::Testing
