/*
 * Shows a fixed, localised notice with a sound and turns both buttons into a way out of the game.
 * Neither handler closes the window, since quitting is the single outcome.
 */
#include "ui/shell/dialogs/ForbidAccountUI.h"

#include "foundation/core/CrashLogManager.h"
#include "foundation/util/Utility.h"
#include "platform/Engine.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIUtil.h"

namespace Pellagon {

void ForbidAccountUI::DeclareFields(Platform::FieldList& fields) {
    // This static hides the base's function of the same name, so the base's own fields are added
    // by this explicit call.
    AWindowController::DeclareFields(fields);
    fields.Bind("Panel/txtTip", &ForbidAccountUI::txtTip)
        .Bind("Panel/closeBtn", &ForbidAccountUI::closeBtn)
        .Bind("Panel/confirmBtn", &ForbidAccountUI::confirmBtn);
}

void ForbidAccountUI::OnPropertiesSet() {
    AudioManager::Instance().PlayEffect(ShellTexts::NoticeSound, 1);
    // The argument is itself a localised text, looked up by its own key and then placed into the
    // localised sentence.
    txtTip->SetText(Utility::SafeFormat(UIUtil::Local(ShellTexts::KeyRegionNotice),
                                        UIUtil::Local(ShellTexts::KeyRegionNoticeArgument)));
}

void ForbidAccountUI::AddListeners() {
    closeClick_ = closeBtn->onClick.Add([this] { Quit(ShellTexts::CloseButtonName); });
    confirmClick_ = confirmBtn->onClick.Add([this] { Quit(ShellTexts::ConfirmButtonName); });
}

void ForbidAccountUI::RemoveListeners() {
    closeBtn->onClick.Remove(closeClick_);
    confirmBtn->onClick.Remove(confirmClick_);
}

void ForbidAccountUI::Quit(std::string_view buttonName) {
    // Logged before the quit request, so the record of which button was pressed doesn't depend on
    // what still runs after it.
    CrashLogManager::Instance().LogButtonTrig(ShellTexts::ForbidAccountUIName, buttonName);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    Platform::Engine::Current().Quit();
}

}  // namespace Pellagon
