/*
 * Sets up a whole headless game around each test and takes it down afterwards. Members are built
 * in declaration order, so the ports are filled and the folders named before the constructor body
 * resets the process-wide data and reads the empty account. A test may then change the start-up
 * flag or a layout, call StartUI, and work the screens through Press, IsOpen and the driver. The
 * destructor undoes the global settings, since tests in one process share them.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <mutex>
#include <string>

#include "app/Wiring.h"
#include "fakes/ScopedFill.h"
#include "fakes/UIFakes.h"
#include "ui/screens/career/contract/ContractUI.h"
#include "support/ShippedConfiguration.h"
#include "standins/StandInResources.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfCountry.h"
#include "foundation/startup/LoadManager.h"
#include "platform/AppPaths.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform/ui/UIDriver.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UITemplates.h"
#include "state/DataManager.h"
#include "state/rules/GameUtil.h"
#include "ui/UIPorts.h"
#include "ui/screens/ScreenTypes.h"
#include "ui/shell/UIController.h"
#include "ui/shell/UIUtil.h"
#include "ui/shell/frame/UISettings.h"

namespace Pellagon::Testing {

// The road into the game headless: the game's screens and the hub's stand-ins in the shell's test
// frame, the shipped configuration and texts, an empty data folder of the test's own, the start-up
// flag the test's to set, and the screens' online calls counted.
class RoadTest : public ::testing::Test {
public:
    RoadTest() {
        Platform::EngineLog::SetStderrEnabled(false);
        // Tests in one process share this path, as the name holds just the process id, so
        // leftovers go before anything is read.
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        Platform::AppPaths::SetDataDir(dataDir);
        Platform::AppPaths::SetResourcesDir(resources);
        Platform::UI::UITemplates::ClearCache();
        RegisterScreenTypes();
        LoadConfigurationOnce();
        // Managers and data from before go first, so that LoadAllData builds a new instance from
        // the folder set above.
        GameUtil::ClearAllManager();
        Data::DataManager::Destroy();
        Data::DataManager::Instance().LoadAllData();  // the empty account, as the loading screen reads it
        Platform::Device::SetNetworkReachableForTest(true);
        // The scene owns the component. It is disabled before any frame runs, so the flag keeps
        // the value a test gives it.
        loader = &engine.ActiveScene().CreateObject("start").AddComponent<LoadManager>();
        loader->SetEnabled(false);
        loader->ConfigLoadFinish = true;
    }
    ~RoadTest() override {
        GameUtil::ClearAllManager();  // no role stays logged in for the next test
        Data::DataManager::Destroy();
        Platform::Device::SetNetworkReachableForTest(std::nullopt);
        Platform::AppPaths::SetResourcesDir(std::nullopt);
        Platform::UI::UITemplates::ClearCache();
        std::filesystem::remove_all(dataDir);
        // remove_all deletes symbolic links without following them.
        std::filesystem::remove_all(resources);
        Platform::EngineLog::SetStderrEnabled(true);
    }

    // The frame made as the scene starts, with the loading screen.
    void StartUI() {
        auto& controller = engine.ActiveScene().CreateObject("ui").AddComponent<UIController>();
        // Assigned before the frame below, in which the controller starts.
        controller.defaultUISettings = UIFramework::UISettings::Load();
        engine.Frame();
    }
    // A missing object counts as closed, and so does one under an inactive parent.
    bool IsOpen(const std::string& id) const {
        Platform::GameObject* screen = driver.Find(id);
        return screen != nullptr && screen->ActiveInHierarchy();
    }
    // The assertion leaves this helper alone: after a failed click the calling test goes on.
    void Press(const std::string& path) {
        auto click = driver.ClickOn(path);
        ASSERT_TRUE(click.done) << path << ": " << click.message;
        engine.Frame();
    }
    static bool TipShown(std::string_view key) {
        const std::string line = "tip: " + UIUtil::Local(key);
        for (const std::string& logged : Platform::EngineLog::RecentLines())
            if (logged.find(line) != std::string::npos)
                return true;
        return false;
    }

    // Must stay above services, which replaces a port that this fills.
    const bool wired = WireOnce();  // before the test's own fillers
    const std::filesystem::path dataDir =
        std::filesystem::temp_directory_path() / ("pellagon-road-" + std::to_string(::getpid()));
    const std::filesystem::path resources =
        LinkStandInResources(std::filesystem::temp_directory_path() / ("pellagon-road-ui-" + std::to_string(::getpid())));
    Platform::Engine engine{Platform::Engine::Options{.headless = true, .fixedFrameTime = 1.0 / 60}};
    Platform::UI::UISystem ui{engine, Platform::UI::UISystem::Options{}};
    Platform::UI::UIDriver driver{engine, ui};
    ScopedFill<FakeScreenServices> services{UIPorts::ScreenServices};
    LoadManager* loader = nullptr;

private:
    static bool WireOnce() {
        static std::once_flag once;
        std::call_once(once, [] { Wiring::FillPorts(); });
        return true;
    }
    void LoadConfigurationOnce() {
        // One table stands for the whole configuration, which outlives a single test.
        if (ConfigManger::Instance().GetTable<ConfCountry>() == nullptr)
            LoadShippedConfiguration(engine);
    }
};

}  // namespace Pellagon::Testing
