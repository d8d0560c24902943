// The mailbox over the real command channel and its fake game server on 127.0.0.1: the claim goes
// out once, the mail shows read at once, and only the grantable rewards of the answer arrive.
#include "career/GameLogic.h"
#include "fakes/ScopedFill.h"
#include "fakes/UIFakes.h"
#include "foundation/i18n/i18nManager.h"
#include "platform/ui/UIDriver.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UITemplates.h"
#include "services/server/GameServerFixture.h"
#include "career/IItemManager.h"
#include "state/StatePorts.h"
#include "support/ScreenResources.h"
#include "ui/UIPorts.h"
#include "ui/screens/ScreenTypes.h"
#include "ui/screens/career/mail/EmailOpenUI.h"
#include "ui/screens/career/mail/EmailUI.h"
#include "ui/shell/UIController.h"
#include "ui/shell/frame/UISettings.h"

namespace Pellagon::Testing {
namespace {

// The screens' mail calls go to the channel as the game's wiring sends them.
class ChannelMail : public FakeScreenServices {
public:
    // The two requests go to ServerValidator, while the three calls about mail already held go to
    // EmailManager; everything else keeps the behaviour of FakeScreenServices.
    void GetEmailList(std::function<void(std::vector<EmailData>)> onList, std::function<void()> onFail) override {
        ServerValidator::Instance().GetEmailList(std::move(onList), std::move(onFail));
    }
    void ReadEmail(int mailId, std::function<void(std::vector<ItemData>)> onRead, std::function<void()> onFail) override {
        ServerValidator::Instance().ReadEmail(mailId, std::move(onRead), std::move(onFail));
    }
    std::vector<EmailData> GetEmailDatas() override { return EmailManager::Instance().GetEmailDatas(); }
    bool HasEmailUnread() override { return EmailManager::Instance().HasEmailUnread(); }
    void ChangeEmailState(int mailId, int state) override { EmailManager::Instance().ChangeEmailState(mailId, state); }
};

// Puts the mail screens on top of the fake server's fixture, so that a press on a button ends in a
// request the server records.
class MailboxServerTest : public GameServerFixture {
protected:
    static constexpr int kMailList = 102, kMailRead = 103;

    MailboxServerTest() {
        LinkScreenResources(resources_.Path());
        // Templates cached by an earlier test would otherwise be used in place of those from the
        // resources just linked.
        Platform::UI::UITemplates::ClearCache();
        // Text keys are left unhandled here; the handler that was set before is kept, for the
        // destructor to put back.
        textKeys_ = Platform::UI::UITemplates::SetTextKeyHandler([](Platform::GameObject&, const std::string&) {});
        RegisterScreenTypes();
        i18nManager::Instance().Initial();
        i18nManager::Instance().LoadTxtByLanguage();
        ui_.emplace(loop_->engine, Platform::UI::UISystem::Options{});
        driver_.emplace(loop_->engine, *ui_);
        controller_ = &loop_->engine.ActiveScene().CreateObject("ui").AddComponent<UIController>();
        controller_->defaultUISettings = UIFramework::UISettings::Load();
        loop_->engine.Frame();
    }
    // The handler and the cache are static and outlive the fixture, so both are reset for the
    // tests that follow.
    ~MailboxServerTest() override {
        Platform::UI::UITemplates::SetTextKeyHandler(textKeys_);
        Platform::UI::UITemplates::ClearCache();
    }

    // Needs EmailUI open and the row visible, since the cast is unchecked. The tests fetch the row
    // anew for each use, because the list may rebuild its holders when it refreshes.
    EmailItem& Row(int index) {
        auto* box = controller_->GetPanel<EmailUI>();
        return *static_cast<EmailItemViewsHolder*>(box->listView->VisibleHolder(index))->emailItem;
    }
    // Counts the claims that reached https_ only; a server made inside a test keeps its own
    // record.
    std::size_t Reads() const {
        std::size_t reads = 0;
        for (const auto& arrival : https_.Arrivals())
            reads += arrival.command == kMailRead;
        return reads;
    }
    // The tests compare two readings, so the balance a role starts with does not matter.
    std::int64_t Money() { return GameLogic::ItemMgr().GetCount(ConfResourceEnum::MONEY); }

    ScopedFill<ChannelMail> mail_{UIPorts::ScreenServices};
    ScopedGetter<IItemStock> items_{StatePorts::ItemMgr, +[]() -> IItemStock& { return GameLogic::ItemMgr(); }};
    std::optional<Platform::UI::UISystem> ui_;
    // Declared after ui_, on which it is built, so it is destroyed first.
    std::optional<Platform::UI::UIDriver> driver_;
    UIController* controller_ = nullptr;
    Platform::UI::UITemplates::TextKeyHandler textKeys_;
};

TEST_F(MailboxServerTest, AClosedUnreadMailIsClaimedOnceShowsReadAtOnceAndGrantsOnlyWhatCanBeGranted) {
    const long long now = 24LL * 3600 * 20000;
    // A hostile reward text: an unknown type, a negative count and an entry of two parts around
    // the one grantable entry.
    https_.AddMail(Mail(1, 0, now - 60, "9:1:5|1:1:300|1:1:-50|1:2"));
    controller_->OpenPanel("EmailUI", std::make_shared<EmailUIProperties>(true));
    Settle();
    ASSERT_TRUE(Row(0).giftIcon->ActiveSelf());
    Row(0).itemBtn->Press();
    loop_->engine.Frame();
    // Read while the mail is open and still unclaimed, because closing it is what sends the claim.
    const std::int64_t before = Money();
    auto* mail = controller_->GetPanel<EmailOpenUI>();
    mail->closeBtn->Press();
    mail->receiveBtn->Press();  // a second tap sends nothing more
    loop_->engine.Frame();
    // Checked before Settle(), so the row must have changed on the press and not on the server's
    // reply.
    EXPECT_TRUE(Row(0).giftOpenIcon->ActiveSelf()) << "read before the answer";
    EXPECT_FALSE(controller_->GetPanel<EmailUI>()->properties->needSendRequest);
    Settle();
    // Counted after Settle(), when a second claim from the receive button would have arrived too.
    EXPECT_EQ(Reads(), 1u);
    // Applying the negative entry as well would give 250.
    EXPECT_EQ(Money() - before, 300);
}

TEST_F(MailboxServerTest, AFailedListShowsTheEmptyTipAndAFailedClaimLeavesTheMailToClaimAgain) {
    const long long now = 24LL * 3600 * 20000;
    https_.AddMail(Mail(1, 0, now - 60, "1:1:300"));
    // The list request itself fails with status 500 and no body, so the screen has to leave its
    // loading state through the failure callback.
    https_.Script(kMailList, {.status = 500, .body = std::nullopt, .delay = {}});
    controller_->OpenPanel("EmailUI", std::make_shared<EmailUIProperties>(true));
    Settle();
    auto* box = controller_->GetPanel<EmailUI>();
    EXPECT_TRUE(box->emptyTip->ActiveSelf());
    EXPECT_FALSE(box->listView->Object().ActiveSelf());
    EXPECT_FALSE(box->loadingAnim->ActiveSelf());

    // A server whose lists go through and whose claim answers a non-zero code.
    controller_->HidePanel("EmailUI");
    // Takes the same key and certificate as the fixture's server, so the client can talk to it
    // once UseServer() has switched the address. Its mailbox starts out separate, which is why the
    // mail is added again.
    FakeGameServer plain{std::string(kKey), certificate_};
    plain.AddMail(Mail(1, 0, now - 60, "1:1:300"));
    // The status is 200, so the failure shows only in the code inside the body: a client that
    // looked at the status alone would grant the 300.
    plain.Script(kMailRead, {.status = 200, .body = R"({"data":{"code":7}})", .delay = {}});
    UseServer(plain.Url());
    controller_->OpenPanel("EmailUI", std::make_shared<EmailUIProperties>(true));
    Settle();
    Row(0).itemBtn->Press();
    loop_->engine.Frame();
    const std::int64_t before = Money();
    controller_->GetPanel<EmailOpenUI>()->receiveBtn->Press();
    Settle();
    // The rewards may arrive only with a successful answer, so the balance is compared after the
    // reply has been handled.
    EXPECT_EQ(Money(), before);
    EXPECT_TRUE(Row(0).giftIcon->ActiveSelf()) << "offered again";
    // The stored mail must be unread again as well, not just its icon, or it could not be claimed
    // later.
    EXPECT_TRUE(EmailManager::Instance().HasEmailUnread());
}

}  // namespace
}  // namespace Pellagon::Testing
