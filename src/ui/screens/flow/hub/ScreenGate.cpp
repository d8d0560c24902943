/*
 * Asks UIController whether a screen can open, both to enable its button and again at the press,
 * since the answer may have changed in between.
 */
#include "ui/screens/flow/hub/ScreenGate.h"

#include "ui/shell/UIController.h"

namespace Pellagon {

void ScreenGate::Refresh(Platform::UI::Button& button, const std::string& screenId) {
    button.interactable = UIController::CanOpen(screenId);
}

bool ScreenGate::Open(const std::string& screenId, std::shared_ptr<UIFramework::IScreenProperties> properties) {
    if (!UIController::CanOpen(screenId))
        return false;
    UIController& ui = UIController::Instance();
    if (ui.uiFrame != nullptr && ui.uiFrame->IsPanelOpen(screenId))
        return false;  // a second tap before the screen covers the hub
    // The caller's properties are handed over only once both checks have passed.
    return ui.OpenPanel(screenId, std::move(properties));
}

}  // namespace Pellagon
