/*
 * Puts a question with a confirm and a cancel answer and runs the action the caller stored for the
 * one chosen. OnPropertiesSet copies the record's texts into the widgets, and the button handlers
 * all end in Answer, which fixes the order of action, close and next pop-up. Closing therefore
 * never happens before the caller's action has returned.
 */
#include "ui/screens/flow/windows/SecondaryConfirmUI.h"

#include "foundation/core/CrashLogManager.h"
#include "state/FastLink.h"
#include "ui/screens/flow/FlowTexts.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"

namespace Pellagon {

void SecondaryConfirmUI::DeclareFields(Platform::FieldList& fields) {
    AWindowController::DeclareFields(fields);
    fields.Bind("Panel/titleText", &SecondaryConfirmUI::titleText)
        .Bind("Panel/contentText", &SecondaryConfirmUI::contentText)
        .Bind("Panel/confirmBtn", &SecondaryConfirmUI::confirmBtn)
        .Bind("Panel/confirmBtn/Label", &SecondaryConfirmUI::confirmText)
        .Bind("Panel/cancelBtn", &SecondaryConfirmUI::cancelBtn)
        .Bind("Panel/cancelBtn/Label", &SecondaryConfirmUI::cancelText)
        .Bind("Panel/closeBtn", &SecondaryConfirmUI::closeBtn)
        .Bind("allResourceItem", &SecondaryConfirmUI::allResourceItem);
}

void SecondaryConfirmUI::OnPropertiesSet() {
    titleText->SetText(properties->title);
    contentText->SetText(properties->content);
    confirmText->SetText(properties->confirmText);
    cancelText->SetText(properties->cancelText);
    ShowResourceBar();
}

// The bar reads the owned counts, which only a loaded role has; it writes them as it is shown.
void SecondaryConfirmUI::ShowResourceBar() {
    const bool roleLoaded = FastLink::RoleMiniData() && FastLink::RoleData() && FastLink::GameData();
    // Set on every showing, false included, so a reused window does not keep the bar of an earlier
    // question. With a loaded role, needing diamonds alone is enough to show it.
    allResourceItem->SetActive(roleLoaded && (properties->needMoney || properties->needDiamond));
}

void SecondaryConfirmUI::AddListeners() {
    confirmClick_ = confirmBtn->onClick.Add([this] { OnClickConfirmBtn(); });
    cancelClick_ = cancelBtn->onClick.Add([this] { OnClickCancelBtn(); });
    // Shares the cancel handler, so it is logged under the cancel button's name too; it still
    // needs its own handle, being a separate event.
    closeClick_ = closeBtn->onClick.Add([this] { OnClickCancelBtn(); });
}

void SecondaryConfirmUI::RemoveListeners() {
    confirmBtn->onClick.Remove(confirmClick_);
    cancelBtn->onClick.Remove(cancelClick_);
    closeBtn->onClick.Remove(closeClick_);
}

void SecondaryConfirmUI::OnClickConfirmBtn() { Answer(FlowTexts::ConfirmBtn, properties->confirmAction); }

void SecondaryConfirmUI::OnClickCancelBtn() { Answer(FlowTexts::CancelBtn, properties->cancelAction); }

void SecondaryConfirmUI::OnClose() { UIController::Instance().CloseWindow<SecondaryConfirmUI>(); }

// The record is held here: the action may open another confirmation, which replaces it.
void SecondaryConfirmUI::Answer(std::string_view buttonName, const SecondaryConfirmUIProperties::Action& action) {
    // action is a reference into this record, so the extra owner also keeps the function alive
    // while it runs.
    const std::shared_ptr<SecondaryConfirmUIProperties> record = properties;
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    CrashLogManager::Instance().LogButtonTrig(ShellTexts::SecondaryConfirmUIId, buttonName);
    // Calling an empty std::function would throw; a record without an action simply closes the
    // window.
    if (action)
        action();
    OnClose();
    // Read from the held record, because properties may by now belong to another question. It
    // comes after the close, so the chain moves on only once this window has been told to go.
    if (record->NeedCheckNextPop)
        CheckNextPop();
}

}  // namespace Pellagon
