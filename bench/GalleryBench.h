#pragma once

#include "GalleryStage.h"
#include "platform/EngineLog.h"

#include <filesystem>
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

}  // namespace Pellagon::Bench
