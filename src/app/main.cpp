// The game's executable: starts the engine and runs its frames until the game quits.
//   pellagon [--headless] [--frames N] [--data-dir DIR]
#include "platform/AppPaths.h"
#include "platform/CrashReporter.h"
#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform/Settings.h"

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <span>
#include <string_view>

namespace {

volatile std::sig_atomic_t g_stop = 0;

void OnSignal(int) { g_stop = 1; }

struct Options {
    std::optional<std::uint64_t> frames;
};

Options Parse(std::span<char* const> args) {
    Options options;
    for (std::size_t i = 1; i < args.size(); ++i) {
        std::string_view arg = args[i];
        if (arg == "--frames" && i + 1 < args.size()) {
            options.frames = std::strtoull(args[++i], nullptr, 10);
        } else if (arg == "--data-dir") {
            ++i;  // read by AppPaths
        } else if (arg != "--headless" && !arg.starts_with("--data-dir=")) {
            std::cerr << "unknown argument: " << arg << "\n"
                      << "usage: pellagon [--headless] [--frames N] [--data-dir DIR]\n";
            std::exit(2);
        }
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace Pellagon::Platform;
    std::span<char* const> args(argv, static_cast<std::size_t>(argc));
    Options options = Parse(args);
    AppPaths::Configure(args);
    EngineLog::OpenFile(AppPaths::DataDir() / "pellagon.log");
    CrashReporter::OpenFile(AppPaths::DataDir() / "crash-report.log");

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    // Until the window lands with the screens, the game always runs headless.
    Engine engine(Engine::Options{.headless = true});
    engine.AddPhaseHook(Engine::Phase::Input, [&engine] {
        if (g_stop)
            engine.Quit();
    });
    EngineLog::Info("pellagon " + std::string(PELLAGON_VERSION) + " started; data in " +
                    AppPaths::DataDir().string());
    std::uint64_t frames = engine.Run(options.frames);
    Settings::Save();
    EngineLog::Info("pellagon stopped after " + std::to_string(frames) + " frames");
    return EXIT_SUCCESS;
}
