/*
 * Times UI screens for the benchmarks that include it. A caller describes a screen as a ScreenCase
 * and passes it to TimeOpening or TimeSteadyFrame, which both work on the single stage from
 * ScreenStage::Shared. Because that stage lives for the whole process, both functions hide their
 * screen and run one more frame, so that the next case starts without it.
 */
#pragma once

#include "BenchPorts.h"
#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform/ui/UISystem.h"
#include "support/ShippedConfiguration.h"
#include "ui/screens/ScreenTypes.h"
#include "ui/shell/UIController.h"
#include "ui/shell/frame/UISettings.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

// Screens headless at 720x1440 on the game's frame with the whole configuration loaded: the
// opening of one (its showing and the frame that draws it) and a steady frame once it settled.
namespace Pellagon::Bench {

using ScreenRecord = std::shared_ptr<UIFramework::IScreenProperties>;

struct ScreenCase {
    const char* screen;
    std::function<ScreenRecord()> record;
    double settle;  // seconds until its entry has played
};

struct ScreenStage {
    // Must stay declared before ui, which is constructed from it.
    Platform::Engine engine{Platform::Engine::Options{.headless = true, .fixedFrameTime = 1.0 / 60}};
    Platform::UI::UISystem ui{engine, Platform::UI::UISystem::Options{.width = 720, .height = 1440}};
    UIController* controller = nullptr;

    ScreenStage() {
        Platform::EngineLog::SetStderrEnabled(false);
        FillPortsOnce();
        RegisterScreenTypes();
        Testing::LoadShippedConfiguration(engine);
        controller = &engine.ActiveScene().CreateObject("ui").AddComponent<UIController>();
        controller->defaultUISettings = UIFramework::UISettings::Load();
        engine.Frame();
        controller->CloseAll();
    }

    static ScreenStage& Shared() {
        static ScreenStage stage;
        return stage;
    }
};

inline void TimeOpening(benchmark::State& state, const ScreenCase& shown) {
    ScreenStage& stage = ScreenStage::Shared();
    for (auto _ : state) {
        // Building the record is left out of the time, as are the hiding and its frame below, so
        // the clock covers a screen going from hidden to drawn.
        state.PauseTiming();
        ScreenRecord record = shown.record();
        state.ResumeTiming();
        stage.controller->OpenPanel(shown.screen, std::move(record));
        stage.engine.Frame();
        stage.ui.Frame();  // headless frames draw only when read
        state.PauseTiming();
        stage.controller->HidePanel(shown.screen);
        stage.engine.Frame();
        state.ResumeTiming();
    }
    state.SetLabel(shown.screen);
}

inline void TimeSteadyFrame(benchmark::State& state, const ScreenCase& shown) {
    ScreenStage& stage = ScreenStage::Shared();
    stage.controller->OpenPanel(shown.screen, shown.record());
    // Frames advance by a fixed 1/60 s, so a settle of 1.5 runs 90 untimed frames.
    for (int frame = 0; frame < int(shown.settle * 60); ++frame)
        stage.engine.Frame();
    for (auto _ : state) {
        stage.engine.Frame();
        stage.ui.Frame();
    }
    // Read before the panel is hidden, so it counts what the shown screen draws.
    state.counters["drawn"] = double(stage.ui.CollectDrawList().size());
    stage.controller->HidePanel(shown.screen);
    stage.engine.Frame();
    state.SetLabel(shown.screen);
}

}  // namespace Pellagon::Bench
