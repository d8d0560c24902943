// The game's executable: builds the start scene and runs the start-up, then the career through its
// screens: loading, role creation or selection, the club and position of a new role, the hub,
// saving as it goes. It opens a 450x900 window when a display is present, else runs headless;
// --frames quits after that many frames, --screenshot saves the last.
// With --test-game it instead reports the tables loaded once the configuration is in memory, plays
// one game between two clubs (two top-league clubs unless their codes are given) and quits.
//   pellagon [--headless] [--screenshot FILE] [--frames N] [--data-dir DIR] [--test-game [AWAY HOME]]
// Exits 0 after the test game or at the end of the run; 1 when a port is left empty, the data
// folder cannot be claimed, the clubs or players table loaded no row, the configuration was not
// ready within --frames, the screenshot cannot be written or the run fails; 2 for a wrong command
// line or club code.
#include "app/AppTexts.h"
#include "app/CommandLine.h"
#include "app/Wiring.h"
#include "devtools/DevToolsScreens.h"
#include "foundation/config/ConfLoadReport.h"
#include "foundation/config/ConfigTexts.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/startup/GameManager.h"
#include "foundation/startup/LoadManager.h"
#include "foundation/startup/UpdateManager.h"
#include "platform/AppPaths.h"
#include "platform/CrashReporter.h"
#include "platform/DataDirLock.h"
#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform/Settings.h"
#include "platform/ui/UISystem.h"
#include "services/http/ServicesTransport.h"
#include "sim/TestGame.h"
#include "ui/screens/ScreenTypes.h"
#include "ui/screens/flow/startup/LoadingUI.h"
#include "ui/shell/UIController.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace {

using namespace Pellagon;

volatile std::sig_atomic_t g_stop = 0;

void OnSignal(int) { g_stop = 1; }

// LoadManager, GameManager and UpdateManager live on one object that survives scene loads; the
// UI controller beside them makes the screen frame when the scene starts and shows the loading
// screen in it.
void BuildStartScene(Platform::Engine& engine) {
    Platform::GameObject& root = engine.ActiveScene().CreateObject("Startup");
    root.AddComponent<LoadManager>();
    root.AddComponent<GameManager>();
    root.AddComponent<UpdateManager>();
    RegisterScreenTypes();
    RegisterDevToolsScreenTypes();
    engine.ActiveScene().CreateObject("UIController").AddComponent<UIController>().defaultUISettings =
        UIFramework::UISettings::Load();
}

// A window when a display is present and the command was not told to stay headless.
bool Windowless(const CommandLine& options) {
    bool display = std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
    return options.headless || !display;
}

std::unique_ptr<Platform::UI::UISystem> StartUI(Platform::Engine& engine, bool windowless) {
    using namespace Platform::UI;
    auto ui = std::make_unique<UISystem>(engine, UISystem::Options{.headless = windowless,
                                                                   .width = windowless ? 720 : 450,
                                                                   .height = windowless ? 1440 : 900});
    Platform::EngineLog::Info(ui->Headless() ? "UI: headless, drawing into a 720x1440 frame" : "UI: in a window");
    return ui;
}

// Logs the ready line; the names of the tables the game cannot run without that loaded no row,
// or nothing.
std::optional<std::string> ReportConfigurationReady() {
    ConfLoadReport report = ConfLoadReport::Make();
    Platform::EngineLog::Info(fmt::format(AppTexts::ConfigurationReady, report.ReadyText(),
                                          Platform::EngineLog::ErrorCount(), Platform::EngineLog::WarningCount()));
    if (report.requiredWithoutRows.empty())
        return std::nullopt;
    return fmt::format(AppTexts::RequiredTablesMissing,
                       fmt::join(report.requiredWithoutRows, ConfigTexts::TableNameSeparator));
}

// A run is one command: the first exception a callback lets out ends it, where the engine alone
// would log it and spin on frames that never reach the end.
void EndRunOnException(Platform::Engine& engine, std::optional<std::string>& failure) {
    BaseDebug::InstallEngineReporter(engine, [&engine, &failure](const std::exception& exception) {
        if (!failure)
            failure = exception.what();
        engine.Quit();
    });
}

int Run(const CommandLine& options) {
    using namespace Pellagon::Platform;
    AppPaths::Configure(options.dataDir);
    DataDirLock dataDirLock(AppPaths::DataDir());
    EngineLog::OpenFile(AppPaths::DataDir() / "pellagon.log");
    CrashReporter::OpenFile(AppPaths::DataDir() / "crash-report.log");

    Wiring::FillPorts();
    if (!Wiring::CheckPorts(std::cerr))
        return EXIT_FAILURE;

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    // The test game runs on simulated time as it always did; the career runs in real time in a
    // window.
    const bool windowless = Windowless(options);
    Engine engine(Engine::Options{.headless = windowless || options.testGame});
    struct TransportStop {
        ~TransportStop() { ServicesTransport::Shutdown(); }
    } transportStop;
    auto ui = StartUI(engine, windowless);
    std::optional<std::string> failure;
    EndRunOnException(engine, failure);
    engine.AddPhaseHook(Engine::Phase::Input, [&engine] {
        if (g_stop)
            engine.Quit();
    });
    EngineLog::Info("pellagon " + std::string(PELLAGON_VERSION) + " started; data in " +
                    AppPaths::DataDir().string());

    BuildStartScene(engine);
    engine.Frame();  // the scene starts: the frame is made and the loading screen shown
    LoadingUI* loading = UIController::Instance().GetPanel<LoadingUI>();
    if (loading == nullptr) {
        std::cerr << "pellagon stopped: the loading screen did not open\n";
        return EXIT_FAILURE;
    }
    bool played = false;
    auto onLoaded = [&] {
        if (!options.testGame)
            return;
        engine.Quit();
        if (std::optional<std::string> missing = ReportConfigurationReady()) {
            failure = std::move(missing);
            return;
        }
        played = Sim::PlayTestGame(options.away, options.home, std::cout);
    };
    if (loading->Loaded())
        onLoaded();
    else
        loading->OnLoaded.Add(onLoaded);
    // The first frame counts against --frames too.
    std::optional<std::uint64_t> rest;
    if (options.frames)
        rest = *options.frames - 1;
    std::uint64_t frames = 1 + (rest == 0u || engine.QuitRequested() ? 0 : engine.Run(rest));
    bool ready = LoadManager::Instance().ConfigLoadFinish;
    Settings::Save();
    EngineLog::Info("pellagon stopped after " + std::to_string(frames) + " frames");
    if (failure) {
        std::cerr << "pellagon stopped: " << *failure << '\n';
        return EXIT_FAILURE;
    }
    if (options.screenshot && !ui->SaveScreenshot(*options.screenshot)) {
        std::cerr << "cannot write the screenshot " << options.screenshot->string() << "\n";
        return EXIT_FAILURE;
    }
    if (!ready) {
        std::cerr << "the configuration was not ready after " << frames << " frames\n";
        return EXIT_FAILURE;
    }
    if (!options.testGame)
        return EXIT_SUCCESS;
    return played ? EXIT_SUCCESS : 2;
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine options = CommandLine::Parse(std::span<char* const>(argv, static_cast<std::size_t>(argc)));
    try {
        return Run(options);
    } catch (const std::exception& e) {
        std::cerr << "pellagon: " << e.what() << '\n';
        return EXIT_FAILURE;
    }
}
