// The player's way to the developer panel in a headless career: the settings screen's tap
// pattern, the game server's permission over the verified channel, the hub's developer button,
// the panel's half-season jump, and the season played on to its end through the hub.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <fmt/format.h>
#include <thread>

#include "DriverFixture.h"
#include "devtools/DevJumps.h"
#include "devtools/DevToolsTexts.h"
#include "devtools/DevUI.h"
#include "fakes/services/FakeGameServer.h"
#include "fakes/services/TestCertificate.h"
#include "foundation/config/AppSettings.h"
#include "platform/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UIDriver.h"
#include "platform/ui/UISystem.h"
#include "services/ServicesTexts.h"
#include "services/http/ServicesTransport.h"
#include "services/server/ServerValidator.h"
#include "standins/ShownTips.h"
#include "state/FastLink.h"
#include "state/MatchBase.h"
#include "state/MatchData.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"
#include "support/TempDir.h"
#include "ui/screens/flow/FlowTexts.h"
#include "ui/shell/UIController.h"
#include "ui/shell/UIUtil.h"

namespace Pellagon::CareerRun {
namespace {

using Pellagon::Testing::FakeGameServer;
using Pellagon::Testing::TestCertificate;

// The fake servers and the linked settings share this key, so a refusal in these tests never comes
// from a key that differs.
constexpr std::string_view kKey = "route-sign-k16";
constexpr int kPermissionCheck = 2;
constexpr const char* kDevButton = "MainUI/debugPanel/debugBtn";

// The career's folder of links gets a settings file naming the server; the shipped settings come
// back for the next career of the process.
class DevRouteTest : public Testing::DriverTest {
protected:
    void SetUp() override {
        CareerDriver::PrepareGame();  // makes the folder of links
        // Three of the four servers would grant the permission and only denied_ answers 0. A
        // refusal at plain_ or stranger_ therefore has to come from the channel, not from the
        // answer.
        trusted_.SetData(kPermissionCheck, {{std::string(ServicesTexts::ReplyKey::Permission), 1}});
        denied_.SetData(kPermissionCheck, {{std::string(ServicesTexts::ReplyKey::Permission), 0}});
        plain_.SetData(kPermissionCheck, {{std::string(ServicesTexts::ReplyKey::Permission), 1}});
        stranger_.SetData(kPermissionCheck, {{std::string(ServicesTexts::ReplyKey::Permission), 1}});
    }
    void TearDown() override {
        // The settings go back before the validator is destroyed, so that a validator created
        // later starts from the shipped values.
        RestoreLinkedSettings();
        ServerValidator::Destroy();
        Testing::DriverTest::TearDown();
    }

    // The channel starts afresh towards the server, trusting the test certificate.
    void PointAt(const FakeGameServer& server) {
        PointLinkedSettings({{"gameServerEndpoint", server.Url()},
                             {"gameServerKey", std::string(kKey)},
                             {"httpCaFile", certificate_.PemFile().string()}});
        // A validator that already exists may hold the previous server's settings or grant;
        // destroying it makes the next check start from the ones just linked.
        ServerValidator::Destroy();
    }

    Platform::UI::UIDriver Driver() const { return {Platform::Engine::Current(), Platform::UI::UISystem::Current()}; }
    // A path that finds no node counts as hidden, just like an inactive one. The checks that the
    // developer button is hidden gain their weight from the later one that finds the same path
    // shown.
    static bool Shown(const Platform::UI::UIDriver& driver, const std::string& path) {
        const Platform::GameObject* node = driver.Find(path);
        return node != nullptr && node->ActiveInHierarchy();
    }
    // ASSERT_TRUE leaves only this helper, so after a failed click the caller goes on to its next
    // step. The list of open screens in the message tells which screen stood in the way.
    void Click(Platform::UI::UIDriver& driver, const std::string& path) {
        const auto click = driver.ClickOn(path);
        std::string open;
        for (const std::string& id : driver.ActiveScreenIds())
            open += " " + id;
        ASSERT_TRUE(click.done) << path << ": " << click.message << "; open:" << open;
        driver.Advance(0.1);
    }
    // Scrolls the panel's list so that the control shows, as a finger would.
    static void ScrollTo(Platform::UI::UIDriver& driver, const std::string& path) {
        using Platform::UI::RectOf;
        auto* list = driver.Find("DevUI/list")->GetComponent<Platform::UI::ScrollRect>();
        const float height = RectOf(*driver.Find("DevUI/list/Viewport/Content")).SizeDelta().y;
        const float viewport = RectOf(*driver.Find("DevUI/list/Viewport")).WorldBounds().height;
        // Anchored positions run negative downwards, so the sign is turned to get the control's
        // distance from the top of the content.
        const float top = -RectOf(*driver.Find(path)).AnchoredPosition().y;
        // Position 1 is the top of the list and 0 the bottom. With content 2000 high, a viewport
        // of 800 and a control 300 down, the result is 1 - 300 / 1200 = 0.75; a control 1500 down
        // gives -0.25, clamped to 0. The max keeps the divisor positive when the content fits the
        // viewport.
        list->SetVerticalNormalizedPosition(std::clamp(1.0f - top / std::max(1.0f, height - viewport), 0.0f, 1.0f));
        driver.Advance(0.1);
    }
    // Frames until the transfers are answered and their answers have run.
    static void Settle(Platform::UI::UIDriver& driver) {
        // The limit is in real time, because the answers come from a server outside the game's
        // frames. Reaching it ends the wait, and the Pending check below then reports the
        // transfers still open.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (ServicesTransport::Get().Pending() > 0 && std::chrono::steady_clock::now() < end) {
            Platform::Engine::Current().Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_EQ(ServicesTransport::Get().Pending(), 0u);
        driver.Advance(0.2);
    }

    // From the hub to the settings by the personal tab's top bar, the tap pattern of the settings
    // on its switches, and back to the hub's tab.
    void Unlock(Platform::UI::UIDriver& driver) {
        Click(driver, "NavigationUI/bar/personalBtn/selBtn");
        Click(driver, "PersonalUI/safeArea/topBar/settingButton");
        ASSERT_TRUE(Shown(driver, "SettingUI"));
        const std::string code = AppSettings::Text(FlowTexts::DeveloperCodeMember).value_or("");
        // An unset code and an empty one both end up here. Without the check no switch would be
        // tapped and the failure would show only later, as settings that stayed open.
        ASSERT_FALSE(code.empty());
        for (const char mark : code)
            Click(driver, mark == FlowTexts::MusicTapMark.front() ? "SettingUI/Panel/musicRow/musicBtn"
                                                                 : "SettingUI/Panel/soundRow/soundBtn");
        EXPECT_FALSE(Shown(driver, "SettingUI")) << "the pattern closes the settings";
        // The answer has to be in before the hub is shown again, since the callers read the
        // server's count and the button as soon as Unlock returns.
        Settle(driver);
        Click(driver, "NavigationUI/bar/mainBtn/selBtn");
    }

    // Refusals first, each leaving the button hidden, then the grant; the panel's half jump.
    void TakeTheRoute() {
        // The hook calls this before each round, so it passes over the rounds until the regular
        // season has its matches, and then acts only once.
        if (routeTaken_ || !DevJumps::HasInitMatch(FastLink::RoleMiniData()->matchId, MatchStage::REGULAR))
            return;
        // Set before the first assertion, so a route that fails partway is not tried again next
        // round, and the test can tell a failed route from a season that never began.
        routeTaken_ = true;
        Platform::UI::UIDriver driver = Driver();
        ASSERT_TRUE(Shown(driver, "MainUI"));
        EXPECT_FALSE(Shown(driver, kDevButton)) << "before any grant";
        // Only the denied case reaches its server, which sees one check and answers no. With plain
        // HTTP or an unknown certificate the count must stay 0, so the request is stopped before
        // it arrives.
        const struct {
            const char* why;
            FakeGameServer& server;
            std::size_t arrivals;  // the permission checks the server sees
        } refusals[] = {{"denied", denied_, 1}, {"plain HTTP", plain_, 0}, {"unknown certificate", stranger_, 0}};
        for (const auto& refusal : refusals) {
            PointAt(refusal.server);
            Unlock(driver);
            EXPECT_EQ(refusal.server.Count(), refusal.arrivals) << refusal.why;
            EXPECT_FALSE(Shown(driver, kDevButton)) << refusal.why;
        }

        PointAt(trusted_);
        Unlock(driver);
        ASSERT_EQ(trusted_.Count(), 1u);
        EXPECT_EQ(trusted_.Arrivals().front().problem, "");
        ASSERT_TRUE(Shown(driver, kDevButton)) << "after the grant";
        EXPECT_EQ(Pellagon::Testing::ShownTips(driver).back(), UIUtil::Local(FlowTexts::KeyDeveloperOpened));

        Click(driver, kDevButton);
        ASSERT_TRUE(Shown(driver, "DevUI"));
        const auto matches = FastLink::RoleData()->matchData().GetMatchesByMatchStage(FastLink::RoleMiniData()->matchId,
                                                                                       static_cast<int>(MatchStage::REGULAR));
        ScrollTo(driver, "DevUI/" + std::string(DevUI::ListPath) + "jumpHalfBtn");
        Click(driver, "DevUI/" + std::string(DevUI::ListPath) + "jumpHalfBtn");
        // The jump runs over many frames, so frames are played until the panel hides itself; the
        // limit of 4000 turns a jump that never ends into a failed check instead of a hang.
        for (int frame = 0; frame < 4000 && Shown(driver, "DevUI"); ++frame)
            Platform::Engine::Current().Frame();
        EXPECT_FALSE(Shown(driver, "DevUI")) << "the jump hides the panel when done";
        for (const auto& match : matches) {
            // The jump plays up to, but not including, this index. With 10 schedules the stop is
            // 10 / 2 - 1 = 4: index 3 must have ended and index 4 must not.
            const int stop = match->ScheduleCount() / 2 - 1;
            EXPECT_NE(match->ScheduleAt(stop)->state, MatchScheduleState::END);
            EXPECT_EQ(match->ScheduleAt(stop - 1)->state, MatchScheduleState::END);
            // Kept for the end of the test, where these schedules show whether normal rounds
            // carried on from the point where the jump left off.
            stops_.push_back(match->ScheduleAt(stop));
        }
        const auto& last = matches.back();
        // Index count / 2 - 2 is the last schedule the jump played, one before the stop, and the
        // calendar must rest on its start date.
        EXPECT_EQ(FastLink::Today(), last->ScheduleAt(last->ScheduleCount() / 2 - 2)->startDate);
        EXPECT_EQ(Pellagon::Testing::ShownTips(driver).back(),
                  fmt::format(fmt::runtime(DevToolsTexts::TipHalfDone), FastLink::Today().ToShortString()));
    }

    // Members are built in this order and destroyed in reverse: the folder must exist before the
    // certificates placed in it, and the certificates before the servers that take them.
    Pellagon::Testing::TempDir folder_;
    TestCertificate certificate_{folder_.Path() / "server.pem"};
    TestCertificate strangerCertificate_{folder_.Path() / "stranger.pem"};
    FakeGameServer trusted_{std::string(kKey), certificate_};
    FakeGameServer denied_{std::string(kKey), certificate_};
    FakeGameServer plain_{std::string(kKey)};
    // Its certificate is not the one PointAt names in httpCaFile, which makes it unknown to the
    // channel although key and answer match those of trusted_.
    FakeGameServer stranger_{std::string(kKey), strangerCertificate_};
    bool routeTaken_ = false;
    std::vector<std::shared_ptr<MatchSchedule>> stops_;
};

TEST_F(DevRouteTest, AGrantedDeviceOpensThePanelFromTheHubAndTheSeasonPlaysOnFromTheHalfJumpToItsEnd) {
    DriverSettings settings = Settings(6, PlayerDuty::BATTER, ConfMatchEnum::CLB);
    settings.seasons = 1;
    settings.reloads = false;
    // The route runs inside Play, between rounds of the live career, so its clicks act on the same
    // hub and role that the driver plays on with afterwards.
    settings.beforeRound = [this] { TakeTheRoute(); };
    const CareerReport report = CareerDriver(settings).Play();
    // Checked first, because without the route stops_ stays empty and the season would say nothing
    // about the jump.
    ASSERT_TRUE(routeTaken_) << "no regular season began";
    EXPECT_FALSE(report.fault.has_value()) << FaultText(report);
    ASSERT_EQ(report.seasons.size(), 1u);
    EXPECT_EQ(report.seasons.front().league, ConfMatchEnum::CLB);
    ASSERT_FALSE(stops_.empty());
    for (const auto& stop : stops_)
        EXPECT_EQ(stop->state, MatchScheduleState::END) << "the rounds after the jump play its stop";
}

}  // namespace
}  // namespace Pellagon::CareerRun
