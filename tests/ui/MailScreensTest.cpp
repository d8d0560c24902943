// The mailbox and its mail panel over a logged-in role, pressed by widget path, with the mail
// channel's double answering at once.
#include "CareerScreenFixture.h"
#include "career/GameLogic.h"
#include "foundation/core/ActionManager.h"
#include "standins/ShownTips.h"
#include "career/IItemManager.h"
#include "state/StatePorts.h"
#include "ui/screens/career/mail/EmailOpenUI.h"
#include "ui/screens/career/mail/EmailUI.h"
#include "ui/shell/UIUtil.h"

namespace Pellagon::Testing {
namespace {

using namespace std::chrono;

// Sets mails on the services double, opens the mailbox, presses rows and buttons, then reads back
// icons, sent claims, tips and money. Opening a row replaces the mailbox with the mail panel;
// leaving that panel sends the claim if the mail is unread and brings the mailbox back. Rows can
// therefore be read only before OpenRow or after the mail has been closed. The double's mails must
// be set before OpenMailbox, because the panel takes its list while opening.
class MailScreensTest : public CareerScreenTest {
protected:
    // State 0 is unread and 1 is read. A higher id is sent an hour earlier, so Mail(1) is dated
    // 11:00 and Mail(2) 10:00 on the same day; each expires exactly 7 days after it was sent.
    static EmailData Mail(int id, int state, std::vector<ItemData> rewards = {}) {
        EmailData mail;
        mail.id = id;
        mail.title = "title " + std::to_string(id);
        mail.content = "text " + std::to_string(id);
        mail.state = state;
        mail.itemDatas = std::move(rewards);
        mail.sendDate = sys_days{year{2030} / 6 / 1} + hours(12) - hours(id);
        mail.expirationDate = mail.sendDate + days(7);
        return mail;
    }
    void OpenMailbox() {
        controller_->OpenPanel("EmailUI", std::make_shared<EmailUIProperties>(true));
        driver_.Advance(1);
    }
    EmailItem& Row(int index) {
        auto* box = controller_->GetPanel<EmailUI>();
        return *static_cast<EmailItemViewsHolder*>(box->listView->VisibleHolder(index))->emailItem;
    }
    // The row's one shown icon.
    std::string Icon(int index) {
        EmailItem& row = Row(index);
        // The names of all active icons are joined, so two icons shown at once would give
        // "giftIcontextIcon" and match no expected name, and none shown gives an empty string.
        std::string shown;
        for (auto* icon : {row.giftIcon, row.giftOpenIcon, row.textIcon, row.textOpenIcon})
            if (icon->ActiveSelf())
                shown += icon->Name();
        return shown;
    }
    void OpenRow(int index) {
        Row(index).itemBtn->Press();
        driver_.Advance(1);
    }
    std::int64_t Money() { return GameLogic::ItemMgr().GetCount(ConfResourceEnum::MONEY); }
    // Being open is not enough: needSendRequest must also be false, which tells a return from a
    // mail apart from an opening that asks for the list again.
    bool MailboxReopenedAtOnce() {
        auto* box = controller_->GetPanel<EmailUI>();
        return IsOpen("EmailUI") && !box->properties->needSendRequest;
    }

    // Points the state layer's item port at the same stock that Money() reads, for as long as the
    // fixture lives, so rewards credited through the port show up in the counts.
    ScopedGetter<IItemStock> items_{StatePorts::ItemMgr, +[]() -> IItemStock& { return GameLogic::ItemMgr(); }};
};

TEST_F(MailScreensTest, AnUnreadMailWithRewardsClosedIsClaimedOnceAndShowsReadAtOnce) {
    services_->mails = {Mail(1, 0, {ItemData(ConfResourceEnum::MONEY, 300)}), Mail(2, 1)};
    services_->readRewards = {ItemData(ConfResourceEnum::MONEY, 300)};
    OpenMailbox();
    EXPECT_EQ(Icon(0), "giftIcon");
    EXPECT_EQ(Icon(1), "textOpenIcon");
    const std::int64_t before = Money();
    OpenRow(0);
    EXPECT_FALSE(IsOpen("EmailUI"));
    EXPECT_TRUE(Shown("EmailOpenUI/Panel/receiveBtn"));
    EXPECT_FALSE(Shown("EmailOpenUI/Panel/receivedBtn"));
    // The text area is 410 high when the reward list needs room below it, and 661 when there are
    // no rewards.
    EXPECT_FLOAT_EQ(controller_->GetPanel<EmailOpenUI>()->textScrollRect->SizeDelta().y, 410);
    auto* mail = controller_->GetPanel<EmailOpenUI>();
    mail->closeBtn->Press();
    mail->receiveBtn->Press();  // the same frame: no second claim
    driver_.Advance(1);
    EXPECT_EQ(services_->readMails, std::vector<int>{1});
    EXPECT_TRUE(MailboxReopenedAtOnce());
    EXPECT_EQ(Icon(0), "giftOpenIcon");
    // The exact difference matters: a claim credited twice would give 600.
    EXPECT_EQ(Money() - before, 300);
    EXPECT_TRUE(IsOpen("ObtainItemsUI")) << "the rewards are shown";
    EXPECT_EQ(NewErrors(), 0u);
}

TEST_F(MailScreensTest, AnUnreadMailWithoutRewardsHasNoButtonsAndClosingStillClaimsIt) {
    services_->mails = {Mail(4, 0)};
    OpenMailbox();
    EXPECT_EQ(Icon(0), "textIcon");
    OpenRow(0);
    EXPECT_FALSE(Shown("EmailOpenUI/Panel/receiveBtn"));
    EXPECT_FALSE(Shown("EmailOpenUI/Panel/receivedBtn"));
    EXPECT_FALSE(Shown("EmailOpenUI/Panel/rewardListView"));
    EXPECT_FLOAT_EQ(controller_->GetPanel<EmailOpenUI>()->textScrollRect->SizeDelta().y, 661);
    // "text 4" has 6 characters, so finding it at size - 6 means the shown text ends with the
    // mail's content, whatever stands before it.
    EXPECT_EQ(controller_->GetPanel<EmailOpenUI>()->contentText->GetText().find("text 4"),
              controller_->GetPanel<EmailOpenUI>()->contentText->GetText().size() - 6);
    Click("EmailOpenUI/Panel/closeBtn");
    EXPECT_EQ(services_->readMails, std::vector<int>{4});
    EXPECT_EQ(Icon(0), "textOpenIcon");
}

TEST_F(MailScreensTest, AReadMailShowsItsClaimedRewardsAndItsReceivedButtonOnlyTips) {
    services_->mails = {Mail(5, 1, {ItemData(ConfResourceEnum::MONEY, 10), ItemData(ConfResourceEnum::DIAMOND, 2)})};
    OpenMailbox();
    OpenRow(0);
    EXPECT_TRUE(Shown("EmailOpenUI/Panel/receivedBtn"));
    EXPECT_FALSE(Shown("EmailOpenUI/Panel/receiveBtn"));
    const auto& rows = controller_->GetPanel<EmailOpenUI>()->rewardListView->VisibleHolders();
    // Stops here on a wrong count, since the loop below would pass without checking anything if
    // there were no rows.
    ASSERT_EQ(rows.size(), 2u);
    for (const auto& row : rows)
        EXPECT_TRUE(static_cast<EmailRewardViewsHolder&>(*row).rewardItemEmail->getImage->Object().ActiveSelf());
    Click("EmailOpenUI/Panel/receivedBtn");
    EXPECT_TRUE(services_->readMails.empty());
    EXPECT_EQ(ShownTips(driver_), std::vector<std::string>{UIUtil::Local("tip_mail_received")});
    EXPECT_TRUE(MailboxReopenedAtOnce());
}

TEST_F(MailScreensTest, TheExpiryLabelCountsTheWholeDaysFromSendingToExpiryRoundedUp) {
    const sys_days first = year{2030} / 6 / 1;
    struct Case {
        sys_seconds sent, expires;
        int days;
    };
    // 7 days and 1 hour round up to 8, exactly 7 days stay 7, and both no time at all and an
    // expiry before the sending give 0, not a negative number.
    for (const Case& c : {Case{first + hours(12), first + days(7) + hours(13), 8}, Case{first, first + days(7), 7},
                          Case{first, first, 0}, Case{first + days(1), first, 0}}) {
        EmailData mail = Mail(1, 0);
        mail.sendDate = c.sent;
        mail.expirationDate = c.expires;
        EXPECT_EQ(EmailItem::ValidDays(mail), c.days);
    }
    services_->mails = {Mail(1, 0)};
    services_->mails[0].sendDate = first + hours(12);
    services_->mails[0].expirationDate = first + days(7) + hours(13);
    OpenMailbox();
    EXPECT_NE(Row(0).expirationDate->GetText().find('8'), std::string::npos) << Row(0).expirationDate->GetText();
}

TEST_F(MailScreensTest, ClosingTheMailboxTellsTheHubWhetherUnreadMailIsKept) {
    for (const int state : {0, 1}) {
        services_->mails = {Mail(1, state)};
        // An empty optional equals neither true nor false, so the check below also fails if the
        // hub is never told.
        std::optional<bool> told;
        auto handle = ActionManager::Common::RefreshEmail.Add([&](bool unread) { told = unread; });
        OpenMailbox();
        Click("EmailUI/Panel/closeBtn");
        // The handler refers to this pass's local variable, so it has to be removed before the
        // pass ends.
        ActionManager::Common::RefreshEmail.Remove(handle);
        EXPECT_EQ(told, state == 0);
        EXPECT_FALSE(IsOpen("EmailUI"));
    }
}

TEST_F(MailScreensTest, AFailedOrEmptyListShowsTheEmptyTipAndNoRows) {
    services_->mails = {Mail(1, 0)};
    OpenMailbox();
    EXPECT_TRUE(Shown("EmailUI/Panel/listView"));
    controller_->HidePanel("EmailUI");
    services_->mails.clear();
    OpenMailbox();
    EXPECT_TRUE(Shown("EmailUI/Panel/emptyTip"));
    EXPECT_FALSE(Shown("EmailUI/Panel/listView"));
    EXPECT_FALSE(Shown("EmailUI/Panel/loadingAnim"));
    // Checked before the failure is switched on: an empty mailbox is a normal state and logs no
    // error, while a failed fetch shows the same tip but is logged.
    EXPECT_EQ(NewErrors(), 0u);
    controller_->HidePanel("EmailUI");
    services_->mailFails = true;
    OpenMailbox();
    EXPECT_TRUE(Shown("EmailUI/Panel/emptyTip"));
    EXPECT_FALSE(Shown("EmailUI/Panel/listView"));
    EXPECT_FALSE(Shown("EmailUI/Panel/loadingAnim"));
    EXPECT_TRUE(Logged({"mail list could not be fetched"}));
}

TEST_F(MailScreensTest, AFailedClaimLeavesTheMailUnreadAndSaysSo) {
    services_->mails = {Mail(3, 0, {ItemData(ConfResourceEnum::MONEY, 300)})};
    OpenMailbox();
    OpenRow(0);
    // Set only after the mailbox has opened, because the same flag also makes the list fetch fail.
    services_->mailFails = true;
    const std::int64_t before = Money();
    Click("EmailOpenUI/Panel/receiveBtn");
    // The double records the attempt even when it fails, so this shows that the claim was sent and
    // the unchanged money shows that nothing was credited.
    EXPECT_EQ(services_->readMails, std::vector<int>{3});
    EXPECT_EQ(Money(), before);
    EXPECT_EQ(services_->mails[0].state, 0);
    EXPECT_EQ(Icon(0), "giftIcon");
    EXPECT_EQ(ShownTips(driver_), std::vector<std::string>{UIUtil::Local("tip_mail_claim_failed")});
    EXPECT_TRUE(Logged({"mail 3 could not be claimed"}));
}

}  // namespace
}  // namespace Pellagon::Testing
