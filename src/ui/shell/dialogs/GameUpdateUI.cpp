/*
 * Lets the update type choose the buttons: a soft update offers confirm and cancel, a forced one a
 * single confirm. Both confirm buttons lead to OpenStore, which leaves the window open, so the
 * notice is still there when the player returns from the store.
 */
#include "ui/shell/dialogs/GameUpdateUI.h"

#include "foundation/core/BaseDebug.h"
#include "platform/Device.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"

#include <fmt/format.h>

namespace Pellagon {

void GameUpdateUI::DeclareFields(Platform::FieldList& fields) {
    AWindowController::DeclareFields(fields);
    fields.Bind("Panel/desText", &GameUpdateUI::desText)
        .Bind("Panel/cancelBtn", &GameUpdateUI::cancelBtn)
        .Bind("Panel/confirmBtn", &GameUpdateUI::confirmBtn)
        .Bind("Panel/confirmBtnSingle", &GameUpdateUI::confirmBtnSingle);
}

void GameUpdateUI::OnPropertiesSet() {
    AudioManager::Instance().PlayEffect(ShellTexts::NoticeSound, 1);
    desText->SetText(properties->content);
    const bool soft = properties->updateType == GameUpdateType::SoftUpdate;
    confirmBtn->Object().SetActive(soft);
    cancelBtn->Object().SetActive(soft);
    // Type 1 shows the pair and hides the single button, type 2 does the reverse, and None hides
    // all three.
    confirmBtnSingle->Object().SetActive(properties->updateType == GameUpdateType::ForceUpdate);
}

void GameUpdateUI::AddListeners() {
    confirmClick_ = confirmBtn->onClick.Add([this] { OpenStore(); });
    singleClick_ = confirmBtnSingle->onClick.Add([this] { OpenStore(); });
    // Captures nothing, because the window to close is named by its type. This is the one handler
    // here that closes the notice.
    cancelClick_ = cancelBtn->onClick.Add([] {
        AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
        UIController::Instance().CloseWindow<GameUpdateUI>();
    });
}

void GameUpdateUI::RemoveListeners() {
    confirmBtn->onClick.Remove(confirmClick_);
    confirmBtnSingle->onClick.Remove(singleClick_);
    cancelBtn->onClick.Remove(cancelClick_);
}

// The link comes from the server: only a secure web address is handed to the system.
void GameUpdateUI::OpenStore() {
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    const std::string& url = properties->appUrl;
    // The prefix must match exactly, in lower case. An empty link or a plain http one ends here
    // with a warning, and the window stays as it was.
    if (!url.starts_with("https://")) {
        BaseDebug::LogWarning(fmt::format(ShellTexts::StoreLinkRefused, url));
        return;
    }
    Platform::Device::OpenURL(url);
}

}  // namespace Pellagon
