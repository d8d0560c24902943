#pragma once

#include <benchmark/benchmark.h>

#include "GalleryStage.h"
#include "platform/EngineLog.h"
#include "ui/shell/UIController.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

// The benchmarks over the gallery's seeded careers share one stage for the run, its careers made
// once in a data folder removed at exit.
namespace Pellagon::Bench {

inline Gallery::GalleryStage& SharedGalleryStage() {
    struct Stage {
        std::filesystem::path data =
            std::filesystem::temp_directory_path() / ("pellagon-bench-gallery-" + std::to_string(::getpid()));
        std::unique_ptr<Gallery::GalleryStage> stage;
        Stage() {
            Platform::EngineLog::SetStderrEnabled(false);
            std::filesystem::remove_all(data);
            stage = std::make_unique<Gallery::GalleryStage>(data);
        }
        ~Stage() {
            stage.reset();
            std::filesystem::remove_all(data);
        }
    };
    static Stage shared;
    return *shared.stage;
}

// A frame with its drawing: headless frames draw only when read.
inline void DrawnFrame(Gallery::GalleryStage& stage) {
    stage.Engine().Frame();
    stage.UI().Frame();
}

// Times opening the screen to its first drawn frame; hiding it and letting the frame settle between
// openings is left out.
inline void TimeOpening(Gallery::GalleryStage& stage, benchmark::State& state, const std::string& id,
                        const std::function<std::shared_ptr<UIFramework::IScreenProperties>()>& record) {
    for (auto _ : state) {
        UIController::Instance().OpenPanel(id, record());
        DrawnFrame(stage);
        state.PauseTiming();
        UIController::Instance().HidePanel(id);
        stage.Advance(Gallery::GalleryStage::SettleSeconds);
        state.ResumeTiming();
    }
}

// Times the settled screen's steady frame.
inline void TimeSteadyFrame(Gallery::GalleryStage& stage, benchmark::State& state, const std::string& id,
                            const std::function<std::shared_ptr<UIFramework::IScreenProperties>()>& record) {
    UIController::Instance().OpenPanel(id, record());
    stage.Advance(Gallery::GalleryStage::SettleSeconds);
    for (auto _ : state)
        DrawnFrame(stage);
    UIController::Instance().HidePanel(id);
}

}  // namespace Pellagon::Bench
