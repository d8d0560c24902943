// The game's executable: builds the start scene and runs the start-up headless. Once the
// configuration is in memory it reports the tables loaded and what was logged, plays a test game
// between two clubs (two top-league clubs unless their codes are given) and quits; the screens
// that would take over from there arrive with the UI. It opens a window when a display is present,
// else runs headless; --screenshot saves the last frame.
//   pellagon [--headless] [--screenshot FILE] [--frames N] [--data-dir DIR] [AWAY HOME]
#include "app/Wiring.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/startup/GameManager.h"
#include "foundation/startup/LoadManager.h"
#include "foundation/startup/UpdateManager.h"
#include "platform/AppPaths.h"
#include "platform/CrashReporter.h"
#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform/Settings.h"
#include "platform/ui/UISystem.h"
#include "sim/TestGame.h"
#include "ui/screens/flow/LoadingUI.h"

#include <fmt/format.h>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace Pellagon;

volatile std::sig_atomic_t g_stop = 0;

void OnSignal(int) { g_stop = 1; }

constexpr const char* kUsage =
    "usage: pellagon [--headless] [--screenshot FILE] [--frames N] [--data-dir DIR] [AWAY HOME]\n";

struct Options {
    std::optional<std::uint64_t> frames;
    bool headless = false;
    std::optional<std::string> screenshot;
    std::string away = "NYY";  // two top-league clubs
    std::string home = "LAD";
};

[[noreturn]] void Usage(std::string_view problem) {
    std::cerr << problem << "\n" << kUsage;
    std::exit(2);
}

Options Parse(std::span<char* const> args) {
    Options options;
    std::vector<std::string> clubs;
    for (std::size_t i = 1; i < args.size(); ++i) {
        std::string_view arg = args[i];
        if (arg == "--frames" && i + 1 < args.size()) {
            options.frames = std::strtoull(args[++i], nullptr, 10);
        } else if (arg == "--screenshot") {
            if (i + 1 >= args.size() || std::string_view(args[i + 1]).starts_with("--"))
                Usage("--screenshot needs the file to save the last frame in");
            options.screenshot = args[++i];
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--data-dir") {
            ++i;  // read by AppPaths
        } else if (arg.starts_with("--")) {
            if (!arg.starts_with("--data-dir="))
                Usage(fmt::format("unknown argument: {}", arg));
        } else {
            clubs.emplace_back(arg);
        }
    }
    if (clubs.size() == 2) {
        options.away = clubs[0];
        options.home = clubs[1];
    } else if (!clubs.empty()) {
        Usage("give the codes of two clubs, the away club first");
    }
    return options;
}

// LoadManager, GameManager and UpdateManager live on one object that survives scene loads; the
// loading screen beside them.
LoadingUI& BuildStartScene(Platform::Engine& engine) {
    Platform::GameObject& root = engine.ActiveScene().CreateObject("Startup");
    root.AddComponent<LoadManager>();
    root.AddComponent<GameManager>();
    root.AddComponent<UpdateManager>();
    return engine.ActiveScene().CreateObject("LoadingUI").AddComponent<LoadingUI>();
}

// The UI: a window when a display is present and the command was not told to stay headless,
// else a headless frame.
std::unique_ptr<Platform::UI::UISystem> StartUI(Platform::Engine& engine, bool headless) {
    using namespace Platform::UI;
    bool display = std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
    auto ui = std::make_unique<UISystem>(engine, UISystem::Options{.headless = headless || !display,
                                                                   .width = headless || !display ? 720 : 450,
                                                                   .height = headless || !display ? 1440 : 900});
    Platform::EngineLog::Info(ui->Headless() ? "UI: headless, drawing into a 720x1440 frame" : "UI: in a window");
    return ui;
}

void ReportConfigurationReady() {
    std::string report = fmt::format("configuration ready: {} tables loaded; {} errors and {} warnings logged",
                                     ConfigManger::Instance().Tables().size(), Platform::EngineLog::ErrorCount(),
                                     Platform::EngineLog::WarningCount());
    Platform::EngineLog::Info(report);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace Pellagon::Platform;
    std::span<char* const> args(argv, static_cast<std::size_t>(argc));
    Options options = Parse(args);
    AppPaths::Configure(args);
    EngineLog::OpenFile(AppPaths::DataDir() / "pellagon.log");
    CrashReporter::OpenFile(AppPaths::DataDir() / "crash-report.log");

    Pellagon::Wiring::FillPorts();
    if (!Pellagon::Wiring::CheckPorts(std::cerr))
        return EXIT_FAILURE;

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    Engine engine(Engine::Options{.headless = true});
    auto ui = StartUI(engine, options.headless);
    BaseDebug::InstallEngineReporter(engine);
    engine.AddPhaseHook(Engine::Phase::Input, [&engine] {
        if (g_stop)
            engine.Quit();
    });
    EngineLog::Info("pellagon " + std::string(PELLAGON_VERSION) + " started; data in " +
                    AppPaths::DataDir().string());

    LoadingUI& loading = BuildStartScene(engine);
    bool played = false;
    loading.OnLoaded.Add([&] {
        ReportConfigurationReady();
        played = Sim::PlayTestGame(options.away, options.home, std::cout);
        engine.Quit();
    });
    std::uint64_t frames = engine.Run(options.frames);
    bool ready = loading.Loaded();
    Settings::Save();
    EngineLog::Info("pellagon stopped after " + std::to_string(frames) + " frames");
    if (options.screenshot && !ui->SaveScreenshot(*options.screenshot)) {
        std::cerr << "cannot write the screenshot " << *options.screenshot << "\n";
        return EXIT_FAILURE;
    }
    if (!ready) {
        std::cerr << "the configuration was not ready after " << frames << " frames\n";
        return EXIT_FAILURE;
    }
    return played ? EXIT_SUCCESS : 2;
}
