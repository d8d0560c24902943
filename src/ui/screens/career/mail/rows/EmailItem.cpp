/*
 * Fills one mailbox row from a mail and, on a tap, swaps the mailbox for the panel of that mail.
 * SetData keeps its own copy of the mail and draws texts, colours and icons from it; the tap
 * handler later opens the panel from that copy, so a row has to be filled before a tap can open
 * anything. The click handler is attached while the row is enabled and taken off when it is
 * disabled.
 */
#include "ui/screens/career/mail/rows/EmailItem.h"

#include "foundation/core/CrashLogManager.h"
#include "foundation/util/Utility.h"
#include "ui/screens/career/mail/EmailOpenUI.h"
#include "ui/screens/career/mail/EmailUI.h"
#include "ui/screens/career/mail/MailScreenTexts.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"
#include "ui/shell/UIUtil.h"

#include <fmt/chrono.h>

#include <chrono>

namespace Pellagon {

void EmailItem::DeclareFields(Platform::FieldList& fields) {
    fields.Add("giftIcon", &EmailItem::giftIcon)
        .Add("giftOpenIcon", &EmailItem::giftOpenIcon)
        .Add("textIcon", &EmailItem::textIcon)
        .Add("textOpenIcon", &EmailItem::textOpenIcon)
        .Add("emailDate", &EmailItem::emailDate)
        .Add("emailDesc", &EmailItem::emailDesc)
        .Add("expirationDate", &EmailItem::expirationDate)
        .Add("itemBtn", &EmailItem::itemBtn)
        .Add("afterReadColor", &EmailItem::afterReadColor)
        .Add("beforeReadDateColor", &EmailItem::beforeReadDateColor)
        .Add("beforeReadDescColor", &EmailItem::beforeReadDescColor);
}

int EmailItem::ValidDays(const EmailData& mail) {
    using Days = std::chrono::duration<long long, std::ratio<86400>>;
    // Without this case an expiry before the sending could give a negative count.
    if (mail.expirationDate <= mail.sendDate)
        return 0;
    // A span of 49 hours is a little over 2 days and gives 3. The current time plays no part, so
    // the figure stays the same while the mail ages.
    return int(std::chrono::ceil<Days>(mail.expirationDate - mail.sendDate).count());
}

void EmailItem::SetData(const EmailData& mail) {
    emailData = mail;
    emailDate->SetText(fmt::format(fmt::runtime(MailScreenTexts::SendDateFormat),
                                   std::chrono::floor<std::chrono::seconds>(mail.sendDate)));
    emailDesc->SetText(mail.title);
    const bool read = mail.state != 0;
    emailDate->SetColor(read ? afterReadColor : beforeReadDateColor);
    emailDesc->SetColor(read ? afterReadColor : beforeReadDescColor);
    expirationDate->SetText(Utility::SafeFormat(UIUtil::Local(MailScreenTexts::ExpiryKey), ValidDays(mail)));
    const bool gifts = !mail.itemDatas.empty();
    // Read state and rewards split into four cases, so exactly one icon is on; an unread mail
    // without rewards shows textIcon.
    giftIcon->SetActive(!read && gifts);
    textIcon->SetActive(!read && !gifts);
    giftOpenIcon->SetActive(read && gifts);
    textOpenIcon->SetActive(read && !gifts);
}

void EmailItem::OnClickItemBtn() {
    CrashLogManager::Instance().LogButtonTrig(MailScreenTexts::EmailItemName, MailScreenTexts::ItemBtn);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    // A tap on an unfilled row is logged and heard but opens nothing.
    if (!emailData)
        return;
    UIController::Instance().ShowPanel<EmailOpenUI>(std::make_shared<EmailOpenUIProperties>(*emailData));
    UIController::Instance().HidePanel<EmailUI>();
}

void EmailItem::OnEnable() {
    if (itemBtn != nullptr)
        click_ = itemBtn->onClick.Add([this] { OnClickItemBtn(); });
}

void EmailItem::OnDisable() {
    if (itemBtn != nullptr)
        itemBtn->onClick.Remove(click_);
}

}  // namespace Pellagon
