#pragma once

#include <memory>
#include <string>

#include "platform/ui/Selectable.h"
#include "ui/shell/frame/ScreenProperties.h"

namespace Pellagon {

// The hub's way to the screens it opens, some of which the game may not have yet: a button to one
// is enabled exactly when it can open (asked at each showing), and a press opens it once.
class ScreenGate {
public:
    // The toolkit's disabled look while the screen cannot open.
    static void Refresh(Platform::UI::Button& button, const std::string& screenId);
    // Opens the screen unless it cannot open or already shows; false then, with nothing logged.
    static bool Open(const std::string& screenId, std::shared_ptr<UIFramework::IScreenProperties> properties = nullptr);
};

}  // namespace Pellagon
