// Every state of the gallery's registry over its seeded careers, headless at 720x1440: the
// state's screen should open within one frame at 60 Hz (16.7 ms) and then draw its steady frame in
// under 4 ms. The opening shown again is the screen's own work: its record and the careers are
// those the state left.
#include "GalleryBench.h"
#include "GalleryStates.h"
#include "ui/shell/UIController.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using Pellagon::UIController;
using Pellagon::Gallery::GalleryStage;
using Pellagon::Gallery::GalleryState;

GalleryStage& Stage() { return Pellagon::Bench::SharedGalleryStage(); }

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
        Pellagon::Bench::DrawnFrame(stage);
    }
}

void TimeSteadyFrame(benchmark::State& timer, const GalleryState& shown) {
    GalleryStage& stage = Shown(shown);
    for (auto _ : timer)
        Pellagon::Bench::DrawnFrame(stage);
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
