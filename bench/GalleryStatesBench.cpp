// Every state of the gallery's registry over its seeded careers, headless at 720x1440: the
// state's screen should open within one frame at 60 Hz (16.7 ms) and then draw its steady frame in
// under 4 ms. The opening shown again is the screen's own work: its record and the careers are
// those the state left.
#include "GalleryStage.h"
#include "GalleryStates.h"
#include "platform/EngineLog.h"
#include "ui/shell/UIController.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using Pellagon::UIController;
using Pellagon::Gallery::GalleryStage;
using Pellagon::Gallery::GalleryState;

// One stage for the run, its careers made once in a data folder removed at exit.
struct BenchStage {
    std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("pellagon-bench-gallery-" + std::to_string(::getpid()));
    std::unique_ptr<GalleryStage> stage;
    BenchStage() {
        Pellagon::Platform::EngineLog::SetStderrEnabled(false);
        std::filesystem::remove_all(data);
        stage = std::make_unique<GalleryStage>(data);
    }
    ~BenchStage() {
        stage.reset();
        std::filesystem::remove_all(data);
    }
};

GalleryStage& Stage() {
    static BenchStage bench;
    return *bench.stage;
}

GalleryStage& Shown(const GalleryState& shown) {
    GalleryStage& stage = Stage();
    stage.Reopen();
    shown.show(stage);
    stage.Advance(GalleryStage::SettleSeconds);
    return stage;
}

void TimeOpening(benchmark::State& timer, const GalleryState& shown) {
    GalleryStage& stage = Shown(shown);
    UIController& ui = UIController::Instance();
    for (auto _ : timer) {
        timer.PauseTiming();
        ui.CloseWindow(shown.screen);
        stage.Advance(GalleryStage::SettleSeconds);
        timer.ResumeTiming();
        ui.OpenPanel(shown.screen);
        stage.Engine().Frame();
        stage.UI().Frame();  // headless frames draw only when read
    }
}

void TimeSteadyFrame(benchmark::State& timer, const GalleryState& shown) {
    GalleryStage& stage = Shown(shown);
    for (auto _ : timer) {
        stage.Engine().Frame();
        stage.UI().Frame();
    }
}

const bool registered = [] {
    for (const GalleryState& state : Pellagon::Gallery::GalleryStates()) {
        const std::string name = state.screen + "-" + state.name;
        benchmark::RegisterBenchmark(("BM_GalleryStateOpen/" + name).c_str(), TimeOpening, state)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(10);
        benchmark::RegisterBenchmark(("BM_GalleryStateFrame/" + name).c_str(), TimeSteadyFrame, state)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(60);
    }
    return true;
}();

}  // namespace
