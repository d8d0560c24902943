/*
 * Builds a headless game around one role and lets tests open its hub, click nodes by path and read
 * back the outcome. Member initialisers make the resource folder, engine, UI and port fills first;
 * set-up then loads tables and texts, registers component types and runs a first frame before a
 * screen is opened. Helpers that show or click run one engine frame, so the result can be checked
 * on the next line. State that outlives a test, such as the shown log and the text key handler, is
 * emptied or put back in tear-down.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "career/GameLogic.h"
#include "fakes/FoundationFakes.h"
#include "fakes/ManagerFakes.h"
#include "fakes/ScopedFill.h"
#include "fakes/SimFakes.h"
#include "fakes/UIFakes.h"
#include "foundation/FoundationPorts.h"
#include "foundation/i18n/LocalText.h"
#include "foundation/i18n/i18nManager.h"
#include "foundation/startup/LoadManager.h"
#include "platform/AppPaths.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform/ui/UIDriver.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UITemplates.h"
#include "standins/ShownTips.h"
#include "standins/StandInResources.h"
#include "state/FastLink.h"
#include "state/GameData.h"
#include "career/IItemManager.h"
#include "state/StatePorts.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"
#include "state/StatePorts.h"
#include "state/rules/RulesFixture.h"
#include "support/ShippedTables.h"
#include "ui/screens/ScreenTypes.h"
#include "ui/screens/career/mail/EmailUI.h"
#include "ui/screens/career/recover/RecoverUI.h"
#include "ui/screens/flow/hub/HubTargets.h"
#include "ui/screens/flow/hub/MainUI.h"
#include "ui/screens/flow/hub/NavigationUI.h"
#include "ui/shell/UIController.h"
#include "ui/shell/dialogs/PopPanelProperties.h"
#include "ui/shell/frame/APanelController.h"
#include "ui/shell/frame/UISettings.h"

namespace Pellagon::HubTests {

namespace fs = std::filesystem;
using Platform::UI::RectOf;

// One thing a test records as it happens: its name and the record it holds then.
struct Shown {
    std::string id;
    // Shared ownership keeps the record readable after the screen that held it has closed.
    std::shared_ptr<const UIFramework::IScreenProperties> record;
};
// One log for the whole program, since a static inside an inline function is shared by all files
// that include it. It outlives a test, so set-up and tear-down both clear it.
inline std::vector<Shown>& ShownLog() {
    static std::vector<Shown> log;
    return log;
}

// The game's hub in the shell's frame, headless at 720x1440, over the rules fixture's MPB role (a
// batter of NYY) with the shipped tables.
class HubTest : public Testing::RoleRulesTest {
protected:
    void SetUp() override {
        RoleRulesTest::SetUp();
        Platform::EngineLog::SetStderrEnabled(false);
        Testing::UseShippedTables();
        i18nManager::Instance().Initial();
        i18nManager::Instance().LoadTxtByLanguage();
        Platform::ComponentRegistry::Register<I18n::LocalText>("LocalText");  // as the game's wiring does
        // Labels with a text key get a LocalText component. The call hands back the previous
        // handler, which is kept for tear-down.
        textKeys_ = Platform::UI::UITemplates::SetTextKeyHandler(
            [](Platform::GameObject& label, const std::string& key) { label.AddComponent<I18n::LocalText>(key); });
        summary_->duty = EnumValue(PlayerDuty::BATTER);
        summary_->matchId = ConfMatchEnum::MPB;
        summary_->name = "Hub Test";
        summary_->position = EnumValue(Sim::Position::SS);
        role_->energy = 200;
        role_->status = 80;
        Manager().GameData->roleIds = {7};
        Platform::AppPaths::SetResourcesDir(resources_);
        // Cleared after the resource folder changes, so no template cached from another folder is
        // used.
        Platform::UI::UITemplates::ClearCache();
        RegisterScreenTypes();
        ShownLog().clear();
        engine_.ActiveScene().CreateObject("start").AddComponent<LoadManager>().SetEnabled(false);
        controller_.defaultUISettings = UIFramework::UISettings::Load();
        engine_.Frame();
        // Taken last, so errors logged during set-up do not count as the test's own.
        errors_ = Platform::EngineLog::ErrorCount();
    }
    void TearDown() override {
        Platform::UI::UITemplates::SetTextKeyHandler(std::move(textKeys_));
        ShownLog().clear();
        Platform::AppPaths::SetResourcesDir(std::nullopt);
        Platform::UI::UITemplates::ClearCache();
        // The folder goes after the path setting and the template cache have let go of it.
        // remove_all deletes symbolic links themselves, not what they point to.
        fs::remove_all(resources_);
        Platform::EngineLog::SetStderrEnabled(true);
        RoleRulesTest::TearDown();
    }

    // The hub as the game shows it on that tab.
    void ShowBar(int tab) {
        controller_.ShowPanel<NavigationUI>(std::make_shared<NavigationUIProperties>(tab));
        engine_.Frame();
    }
    // The main tab brings MainUI up with the bar, so the panel exists once ShowBar has run its
    // frame.
    MainUI& ShowHub() {
        ShowBar(NavigationUIProperties::MainTab);
        return *controller_.GetPanel<MainUI>();
    }
    NavigationUI& Bar() { return *controller_.GetPanel<NavigationUI>(); }
    // A closed screen may still be in the scene, so being found is not enough: it must also be
    // active along with its parents.
    bool IsOpen(const std::string& id) const {
        const Platform::GameObject* screen = driver_.Find(id);
        return screen != nullptr && screen->ActiveInHierarchy();
    }
    bool Active(const std::string& path) const {
        const Platform::GameObject* node = driver_.Find(path);
        return node != nullptr && node->ActiveInHierarchy();
    }
    // A failed ASSERT leaves only this helper, and the calling test goes on; the path and the
    // driver's message say which click failed.
    void Click(const std::string& path) {
        auto click = driver_.ClickOn(path);
        ASSERT_TRUE(click.done) << path << ": " << click.message;
        engine_.Frame();
    }
    std::vector<std::string> ShownIds() const {
        std::vector<std::string> ids;
        for (const Shown& shown : ShownLog())
            ids.push_back(shown.id);
        return ids;
    }
    template <class T>
    const T* LastRecord() const {
        return ShownLog().empty() ? nullptr : dynamic_cast<const T*>(ShownLog().back().record.get());
    }
    // The page the recovery screen shows; None while it is closed.
    RecoverUIType RecoverPage() const {
        const RecoverUI* screen = controller_.GetPanel<RecoverUI>();
        return screen != nullptr && IsOpen("RecoverUI") ? screen->Properties()->Type : RecoverUIType::None;
    }
    std::vector<std::string> Tips() const { return Testing::ShownTips(driver_); }
    std::uint64_t NewErrors() const { return Platform::EngineLog::ErrorCount() - errors_; }

    // The process id in the name keeps test processes that run at the same time out of each
    // other's folder.
    fs::path resources_ = Testing::LinkStandInResources(fs::temp_directory_path() /
                                                        ("pellagon-hub-" + std::to_string(::getpid())));
    // Declared before the UI, driver and controller that refer to it, and so destroyed after them.
    Platform::Engine engine_;
    Platform::UI::UISystem ui_{engine_, Platform::UI::UISystem::Options{.width = 720, .height = 1440}};
    Platform::UI::UIDriver driver_{engine_, ui_};
    UIController& controller_ = engine_.ActiveScene().CreateObject("ui").AddComponent<UIController>();
    Testing::ScopedFill<Testing::FakeIcons> icons_{FoundationPorts::Icons};
    // The club tab rates the club's players and the role's own abilities; the recovery screen shows
    // the diamonds held; the other real screens show the holdings through the item manager.
    Testing::ScopedRole simRole_;
    Testing::ScopedFill<Testing::FakeLoadedRole> loadedRole_{FoundationPorts::LoadedRole};
    // The port gets a function and not an object, so the real item manager is looked up when the
    // port is used. The plus sign turns the lambda into a plain function pointer.
    Testing::ScopedGetter<IItemStock> items_{StatePorts::ItemMgr, +[]() -> IItemStock& { return GameLogic::ItemMgr(); }};
    Testing::ScopedFill<Testing::FakeScreenServices> mail_{UIPorts::ScreenServices};
    std::uint64_t errors_ = 0;
    Platform::UI::UITemplates::TextKeyHandler textKeys_;  // the handler before the test's, put back after it
};

}  // namespace Pellagon::HubTests
