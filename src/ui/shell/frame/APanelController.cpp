/*
 * Scales the inset by design width over screen width: 90 on a 1080-wide screen becomes 60.
 */
#include "ui/shell/frame/APanelController.h"

#include "platform/ui/Canvas.h"

namespace UIFramework {

float DesignTopOffset() {
    auto& engine = Pellagon::Platform::Engine::Current();
    return engine.SafeArea().y / static_cast<float>(engine.Screen().width) * Pellagon::Platform::UI::Canvas::kReferenceWidth;
}

}  // namespace UIFramework
