/*
 * Shows the mailbox in one of three states: loading, a list of mails, or the empty tip.
 * OnPropertiesSet either draws the kept mails at once or asks for the list and waits, and both
 * ways end in ShowMails unless the request fails. Closing reports whether unread mail is left.
 */
#include "ui/screens/career/mail/EmailUI.h"

#include "foundation/core/ActionManager.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/core/CrashLogManager.h"
#include "ui/UIPorts.h"
#include "ui/screens/career/mail/MailScreenTexts.h"
#include "ui/shell/UIController.h"
#include "ui/shell/anim/WindowFX.h"

namespace Pellagon {

void EmailUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Bind("Panel/closeBtn", &EmailUI::closeBtn)
        .Bind("Panel/listView", &EmailUI::listView)
        .Bind("Panel/loadingAnim", &EmailUI::loadingAnim)
        .Bind("Panel/emptyTip", &EmailUI::emptyTip);
}

void EmailUI::OnPropertiesSet() {
    const bool fetch = properties->needSendRequest;
    if (auto* fx = Object().GetComponent<WindowFX>()) {
        // Both flags are true just when no fetch is needed, as when EmailOpenUI brings the mailbox
        // back.
        fx->isNeedJumpDarkFade = !fetch;
        fx->isNeedJumpWindowScale = !fetch;
    }
    // While a fetch runs, only the loading animation shows; the tip and the list wait for the
    // answer.
    loadingAnim->SetActive(fetch);
    emptyTip->SetActive(false);
    listView->Object().SetActive(!fetch);
    if (!fetch) {
        ShowKeptMails();
        return;
    }
    // A late answer still fills the hidden mailbox; one that comes after it is gone is dropped.
    std::weak_ptr<Platform::Component> alive = weak_from_this();
    UIPorts::ScreenServices.Get()->GetEmailList(
        [this, alive](std::vector<EmailData> mails) {
            if (!alive.expired())
                AfterGetEmailListSuccess(mails);
        },
        [this, alive] {
            if (!alive.expired())
                AfterGetEmailListFail();
        });
}

// Reads the list afresh on each call, so a state changed by EmailOpenUI shows up here.
void EmailUI::ShowKeptMails() { ShowMails(UIPorts::ScreenServices.Get()->GetEmailDatas()); }

void EmailUI::AfterGetEmailListSuccess(const std::vector<EmailData>& mails) { ShowMails(mails); }

// An empty list leaves the old rows behind the tip.
void EmailUI::ShowMails(const std::vector<EmailData>& mails) {
    if (!mails.empty())
        listView->SetData(mails);
    listView->Object().SetActive(!mails.empty());
    loadingAnim->SetActive(false);
    emptyTip->SetActive(mails.empty());
}

void EmailUI::AfterGetEmailListFail() {
    BaseDebug::LogError(MailScreenTexts::ListFailed);
    // A failed fetch shows the same tip as an empty mailbox; only the log tells them apart.
    emptyTip->SetActive(true);
    loadingAnim->SetActive(false);
    listView->Object().SetActive(false);
}

void EmailUI::AddListeners() { close_ = closeBtn->onClick.Add([this] { OnClose(); }); }

void EmailUI::RemoveListeners() { closeBtn->onClick.Remove(close_); }

void EmailUI::OnClose() {
    CrashLogManager::Instance().LogButtonTrig(MailScreenTexts::EmailUIName, MailScreenTexts::CloseBtn);
    UIController::Instance().HidePanel<EmailUI>();
    // Asked at closing time, so mails read while the mailbox was in use no longer count.
    ActionManager::Common::RefreshEmail.Raise(UIPorts::ScreenServices.Get()->HasEmailUnread());
}

}  // namespace Pellagon
