// The game's executable: builds the start scene and runs the start-up headless. Once the
// configuration is in memory it reports the tables loaded and what was logged, plays a test game
// between two clubs (two top-league clubs unless their codes are given) and quits; the screens
// that would take over from there arrive with the UI.
//   pellagon [--headless] [--frames N] [--data-dir DIR] [AWAY HOME]
// Exits 0 after the game; 1 when the data folder cannot be claimed or the run fails; 2 for a
// wrong command line or club code.
#include "app/CommandLine.h"
#include "career/GameLogic.h"
#include "career/GameManager.h"
#include "competitions/MatchRegistration.h"
#include "foundation/config/ConfigManger.h"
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
#include "services/AdManager.h"
#include "services/AnalyticsManager.h"
#include "services/ReportLogManager.h"
#include "services/SocialSdkManager.h"
#include "sim/TestGame.h"
#include "state/RoleSnapshot.h"
#include "state/SavedRoleSource.h"
#include "ui/screens/flow/LoadingUI.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/UIUtil.h"

#include <fmt/format.h>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <span>
#include <string>

namespace {

using namespace Pellagon;

volatile std::sig_atomic_t g_stop = 0;

void OnSignal(int) { g_stop = 1; }

// What the start-up calls of the layers above foundation.
StartupServices MakeStartupServices() {
    StartupServices services;
    services.StartSendLog = [] { ReportLogManager::Instance().StartSendLog(); };
    services.GetUuid = [] { return GameLogic::GameMgr().GetUuid(); };
    services.InitAnalytics = [] { AnalyticsManager::Instance().InitAnalytics(); };
    services.InitSocialSdk = [] { SocialSdkManager::Instance().InitSocialSdk(); };
    services.InitAd = [] { AdManager::Instance().InitAd(); };
    services.StartLogOnlineTime = [] { ReportLogManager::Instance().StartLogOnlineTime(); };
    services.StopBgm = [] { AudioManager::Instance().StopBgm(); };
    services.StartBgm = [] { AudioManager::Instance().StartBgm(); };
    services.ShowTip = [](const std::string& text) { UIUtil::ShowTip(text); };
    return services;
}

// LoadManager, GameManager and UpdateManager live on one object that survives scene loads; the
// loading screen beside them.
LoadingUI& BuildStartScene(Platform::Engine& engine) {
    Platform::GameObject& root = engine.ActiveScene().CreateObject("Startup");
    root.AddComponent<LoadManager>().services = MakeStartupServices();
    SavedRoleSource::Install();
    RegisterMatchKinds();
    RoleSnapshot::Install(nullptr);  // no country from the IP address until the online services land
    root.AddComponent<GameManager>();
    root.AddComponent<UpdateManager>();
    GameLogic::GameManager::Instance().ReportRegistration = [] { ReportLogManager::Instance().LogReg(); };
    return engine.ActiveScene().CreateObject("LoadingUI").AddComponent<LoadingUI>();
}

void ReportConfigurationReady() {
    std::string report = fmt::format("configuration ready: {} tables loaded; {} errors and {} warnings logged",
                                     ConfigManger::Instance().Tables().size(), Platform::EngineLog::ErrorCount(),
                                     Platform::EngineLog::WarningCount());
    Platform::EngineLog::Info(report);
    std::cout << report << std::endl;
}

// A headless run is one command: the first exception a callback lets out ends it, where the
// engine alone would log it and spin on frames that never reach the end.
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

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    // Until the window lands with the screens, the game always runs headless.
    Engine engine(Engine::Options{.headless = true});
    std::optional<std::string> failure;
    EndRunOnException(engine, failure);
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
    if (failure) {
        std::cerr << "pellagon stopped: " << *failure << '\n';
        return EXIT_FAILURE;
    }
    if (!ready) {
        std::cerr << "the configuration was not ready after " << frames << " frames\n";
        return EXIT_FAILURE;
    }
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
