/*
 * Shows one mail and claims it on the way out. OnPropertiesSet lays out the text, rewards and
 * buttons by the mail's state; all three buttons pass through TakeTap and end in Close. Close
 * hides the panel, sends the claim for an unread mail and brings the mailbox back without waiting
 * for the answer. The answers arrive in static methods that work without this panel: success
 * grants the items, failure puts the mail back to unread.
 */
#include "ui/screens/career/mail/EmailOpenUI.h"

#include "foundation/core/BaseDebug.h"
#include "foundation/core/CrashLogManager.h"
#include "state/ItemChangeReason.h"
#include "ui/UIPorts.h"
#include "ui/screens/career/mail/EmailUI.h"
#include "ui/screens/career/mail/MailScreenTexts.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"
#include "ui/shell/UIUtil.h"

#include <fmt/format.h>

namespace Pellagon {

void EmailOpenUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Bind("Panel/titleText", &EmailOpenUI::titleText)
        .Bind("Panel/textScrollRect/Viewport/contentText", &EmailOpenUI::contentText)
        .Bind("Panel/closeBtn", &EmailOpenUI::closeBtn)
        .Bind("Panel/rewardListView", &EmailOpenUI::rewardListView)
        .Bind("Panel/receiveBtn", &EmailOpenUI::receiveBtn)
        .Bind("Panel/receivedBtn", &EmailOpenUI::receivedBtn)
        .Bind("Panel/textScrollRect", &EmailOpenUI::textScrollRect)
        .Add("NO_REWARD_CONTENT_HEIGHT", &EmailOpenUI::NO_REWARD_CONTENT_HEIGHT)
        .Add("REWARD_CONTENT_HEIGHT", &EmailOpenUI::REWARD_CONTENT_HEIGHT);
}

void EmailOpenUI::OnPropertiesSet() {
    // Set anew for each showing; left true from the last one, it would make every button ignore
    // its taps.
    tapped_ = false;
    rewardListView->SetData(properties->itemDatas, properties->state);
    titleText->SetText(properties->title);
    contentText->SetText(properties->content);
    const bool rewards = !properties->itemDatas.empty();
    const auto size = textScrollRect->SizeDelta();
    // Only the height changes: by default 410 with rewards, to leave room for their list, and 661
    // without.
    textScrollRect->SetSizeDelta({size.x, float(rewards ? REWARD_CONTENT_HEIGHT : NO_REWARD_CONTENT_HEIGHT)});
    rewardListView->Object().SetActive(rewards);
    // At most one of these two buttons shows. A mail without rewards has neither and is left
    // through the close button.
    receiveBtn->Object().SetActive(rewards && properties->state == 0);
    receivedBtn->Object().SetActive(rewards && properties->state == 1);
}

void EmailOpenUI::AddListeners() {
    close_ = closeBtn->onClick.Add([this] { OnClose(); });
    receive_ = receiveBtn->onClick.Add([this] { OnRecive(); });
    received_ = receivedBtn->onClick.Add([this] { OnRecived(); });
}

void EmailOpenUI::RemoveListeners() {
    closeBtn->onClick.Remove(close_);
    receiveBtn->onClick.Remove(receive_);
    receivedBtn->onClick.Remove(received_);
}

// One flag serves all three buttons, so two quick taps on different ones cannot run Close twice.
bool EmailOpenUI::TakeTap(std::string_view button) {
    if (tapped_)
        return false;
    tapped_ = true;
    CrashLogManager::Instance().LogButtonTrig(MailScreenTexts::EmailOpenUIName, button);
    return true;
}

void EmailOpenUI::OnClose() {
    if (TakeTap(MailScreenTexts::CloseBtn))
        Close();
}

void EmailOpenUI::OnRecive() {
    if (!TakeTap(MailScreenTexts::ReceiveBtn))
        return;
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    Close();
}

void EmailOpenUI::OnRecived() {
    if (!TakeTap(MailScreenTexts::ReceivedBtn))
        return;
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    UIUtil::ShowTip(UIUtil::Local(MailScreenTexts::ReceivedTipKey));
    Close();
}

// The kept mail is marked read before the claim goes out, so the mailbox shows it read at once and
// an answer that comes at once still has the last word.
void EmailOpenUI::Close() {
    UIController::Instance().HidePanel<EmailOpenUI>();
    // A mail that was already read goes straight back to the mailbox, with no second claim.
    if (properties->state == 0) {
        // Copied out so that the failure callback carries the id itself and needs neither the
        // panel nor its properties.
        const int mailId = properties->id;
        IScreenServices& mail = *UIPorts::ScreenServices.Get();
        mail.ChangeEmailState(mailId, 1);
        mail.ReadEmail(mailId, &EmailOpenUI::AfterReceiveEmailRewardSuccess,
                       [mailId] { AfterReceiveEmailRewardFail(mailId); });
    }
    // False means no fetch: the mailbox draws the kept mails, which already hold the state changed
    // above.
    UIController::Instance().ShowPanel<EmailUI>(std::make_shared<EmailUIProperties>(false));
}

void EmailOpenUI::AfterReceiveEmailRewardSuccess(const std::vector<ItemData>& items) {
    // An unread mail without rewards is sent too, so an empty answer is normal and shows no reward
    // window.
    if (items.empty())
        return;
    ItemDataExtensions::AddOwnCount(items, ItemChangeReason::Email, true);
    UIUtil::ShowRewards(items);
}

// The claim did not go through: the mail is offered again rather than shown as claimed.
void EmailOpenUI::AfterReceiveEmailRewardFail(int mailId) {
    BaseDebug::LogError(fmt::format(MailScreenTexts::ReadFailed, mailId));
    // Undoes the early change to 1 made in Close, so opening the mail again offers the claim
    // again.
    UIPorts::ScreenServices.Get()->ChangeEmailState(mailId, 0);
    UIUtil::ShowTip(UIUtil::Local(MailScreenTexts::ClaimFailedTipKey));
    // Only a visible mailbox has to be redrawn. If the failure comes before Close shows it, the
    // mailbox reads the restored state when it opens.
    if (auto* box = UIController::Instance().GetPanel<EmailUI>(); box != nullptr && box->Object().ActiveSelf())
        box->ShowKeptMails();
}

}  // namespace Pellagon
