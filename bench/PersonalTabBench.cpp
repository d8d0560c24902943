// The personal tab over a seeded career, headless at 720x1440: it should open within one frame at
// 60 Hz (16.7 ms) and then draw its steady frame in under 4 ms.
#include "GalleryStage.h"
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

const std::string TabId = "PersonalUI";

// One stage for the run, its careers made once in a data folder removed at exit.
struct BenchStage {
    std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("pellagon-bench-personal-" + std::to_string(::getpid()));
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
        stage.Engine().Frame();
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
        stage.Engine().Frame();
}
BENCHMARK(BM_PersonalTabFrame)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
