/*
 * Fills the dialog from its record and sends both buttons through one handler. Confirm and close
 * differ only in the name that is logged, so the opener gets no answer from this window.
 */
#include "ui/shell/dialogs/ConfirmUI.h"

#include "foundation/core/CrashLogManager.h"
#include "state/FastLink.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"

namespace Pellagon {

void ConfirmUI::DeclareFields(Platform::FieldList& fields) {
    AWindowController::DeclareFields(fields);
    fields.Bind("Panel/titleText", &ConfirmUI::titleText)
        .Bind("Panel/contentText", &ConfirmUI::contentText)
        .Bind("Panel/confirmBtn", &ConfirmUI::confirmBtn)
        .Bind("Panel/closeBtn", &ConfirmUI::closeBtn)
        .Bind("Panel/allResourceItem", &ConfirmUI::allResourceItem);
}

void ConfirmUI::OnPropertiesSet() {
    contentText->SetText(properties->content);
    // The resource bar needs all three sets of role data loaded and at least one of the two flags;
    // either flag shows the whole bar.
    const bool roleLoaded = FastLink::RoleMiniData() && FastLink::RoleData() && FastLink::GameData();
    allResourceItem->SetActive(roleLoaded && (properties->needMoney || properties->needDiamond));
}

void ConfirmUI::AddListeners() {
    confirmClick_ = confirmBtn->onClick.Add([this] { OnButton(ShellTexts::ConfirmButtonName); });
    closeClick_ = closeBtn->onClick.Add([this] { OnButton(ShellTexts::CloseButtonName); });
}

void ConfirmUI::RemoveListeners() {
    confirmBtn->onClick.Remove(confirmClick_);
    closeBtn->onClick.Remove(closeClick_);
}

void ConfirmUI::OnButton(std::string_view buttonName) {
    CrashLogManager::Instance().LogButtonTrig(ShellTexts::ConfirmUIName, buttonName);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    // Copied before the window closes, so the choice below doesn't depend on the record after
    // that. The chain moves on only once the close has been requested.
    const bool continueChain = properties->NeedCheckNextPop;
    UIController::Instance().CloseWindow<ConfirmUI>();
    if (continueChain)
        popUIChecker()->CheckNextPop();
}

}  // namespace Pellagon
