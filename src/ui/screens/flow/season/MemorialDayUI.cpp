/*
 * Closes the picture on a tap and asks for the next popup, with closed_ letting a showing be
 * closed once.
 */
#include "ui/screens/flow/season/MemorialDayUI.h"

#include "foundation/core/CrashLogManager.h"
#include "ui/screens/flow/FlowTexts.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"

namespace Pellagon {

void MemorialDayUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Bind("closeArea", &MemorialDayUI::closeArea);
}

void MemorialDayUI::AddListeners() { click_ = closeArea->onClick.Add([this] { OnClickClose(); }); }

void MemorialDayUI::RemoveListeners() { closeArea->onClick.Remove(click_); }

void MemorialDayUI::OnClickClose() {
    if (closed_)
        return;
    // Set before the work below, so a second tap cannot hide the panel or advance the chain twice.
    // OnPropertiesSet clears it for the next showing.
    closed_ = true;
    CrashLogManager::Instance().LogButtonTrig(UIController::ScreenIdOf<MemorialDayUI>(), FlowTexts::CloseArea);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    // Hidden before the chain moves on, so the next popup is requested after this one has been
    // told to close.
    UIController::Instance().HidePanel<MemorialDayUI>();
    CheckNextPop();
}

}  // namespace Pellagon
