/*
 * Binds the panel's list and close button, and hides the panel when the button is tapped.
 * AddListeners and RemoveListeners work as a pair through the handle in close_.
 */
#include "ui/screens/career/equip/PitchBallUI.h"

#include "foundation/core/CrashLogManager.h"
#include "ui/screens/career/equip/EquipScreenTexts.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"

namespace Pellagon {

void PitchBallUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Bind("panel/techListView", &PitchBallUI::techListView).Bind("panel/closeButton", &PitchBallUI::closeButton);
}

void PitchBallUI::AddListeners() { close_ = closeButton->onClick.Add([this] { OnClickCloseButton(); }); }

// Relies on AddListeners having run, since close_ holds no subscription before that.
void PitchBallUI::RemoveListeners() { closeButton->onClick.Remove(close_); }

void PitchBallUI::OnClickCloseButton() {
    // The tap is logged and sounded before the panel is asked to hide.
    CrashLogManager::Instance().LogButtonTrig(EquipScreenTexts::PitchBallUIName, EquipScreenTexts::CloseButtonName);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    UIController::Instance().HidePanel<PitchBallUI>();
}

}  // namespace Pellagon
