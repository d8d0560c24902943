// The personal tab over a seeded career, headless at 720x1440: it should open within one frame at
// 60 Hz (16.7 ms) and then draw its steady frame in under 4 ms.
#include "GalleryBench.h"
#include "ui/shell/UIController.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using Pellagon::UIController;
using Pellagon::Gallery::GalleryStage;

const std::string TabId = "PersonalUI";

GalleryStage& Stage() { return Pellagon::Bench::SharedGalleryStage(); }

// A batter of the college league, the tab hidden.
void Prepare(GalleryStage& stage) {
    stage.Reopen();
    stage.LoginRole(Pellagon::ConfMatchEnum::CLB, Pellagon::PlayerDuty::BATTER);
    stage.Engine().Frame();
}

void BM_PersonalTabOpen(benchmark::State& state) {
    GalleryStage& stage = Stage();
    Prepare(stage);
    for (auto _ : state) {
        UIController::Instance().OpenPanel(TabId);
        Pellagon::Bench::DrawnFrame(stage);
        state.PauseTiming();
        UIController::Instance().HidePanel(TabId);
        stage.Advance(GalleryStage::SettleSeconds);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PersonalTabOpen)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_PersonalTabFrame(benchmark::State& state) {
    GalleryStage& stage = Stage();
    Prepare(stage);
    UIController::Instance().OpenPanel(TabId);
    stage.Advance(GalleryStage::SettleSeconds);
    for (auto _ : state)
        Pellagon::Bench::DrawnFrame(stage);
}
BENCHMARK(BM_PersonalTabFrame)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
