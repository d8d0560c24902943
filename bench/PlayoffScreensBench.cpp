// The playoff screens at 720x1440 headless with the shipped templates: the MiPB bracket on a
// round's last day (every phase animating), the CLB bracket on the final's last day (the final's
// pulse, the champion, the cup's shake, both layers scrolled) and the playoff teams' grid of 16
// clubs unfolding, and the MPB bracket on round 1's last day (both halves animating, the scroll
// between them).
// Opening one should take under one 60 Hz frame, and each frame while it animates under 4 ms.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

#include "app/Wiring.h"
#include "career/popups/PopProperties.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfDivision.h"
#include "foundation/config/records/ConfTeam.h"
#include "foundation/startup/LoadManager.h"
#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform/ui/UISystem.h"
#include "ui/screens/ScreenTypes.h"
#include "ui/shell/UIController.h"
#include "ui/shell/dialogs/PopPanelProperties.h"
#include "ui/shell/frame/UIFrame.h"
#include "ui/shell/frame/UISettings.h"

namespace {

using namespace Pellagon;

// Round 1 ended with its visitors through, round 2 just built from them.
std::shared_ptr<const PopProperties> RoundsLastDay() {
    const ConfRows<ConfTeam> clubs = ConfigManger::Instance().GetMiPBTeams();
    DTOs::MiPBPlayoffSpiderUIDto::Cells first, second;
    for (std::size_t i = 0; i < 8; ++i) {
        auto& cell = first.emplace_back();
        cell.SetData(i == 0, static_cast<ConfTeamEnum>(clubs[i]->Id), i % 2 == 0 ? 3 : 1, i % 2 == 0, true);
        cell.SetAnim(false, true, true);
        if (i % 2 == 0) {
            auto& next = second.emplace_back();
            next.SetData(i == 0, static_cast<ConfTeamEnum>(clubs[i]->Id), std::nullopt, std::nullopt, false);
            next.SetAnim(true, false, false);
        }
    }
    DTOs::MiPBPlayoffSpiderUIDto dto;
    dto.SetAnim(true, true, true);
    dto.Init("2030", std::move(first), std::move(second), std::nullopt);
    return std::make_shared<MiPBPlayoffSpiderUIProperties>(std::move(dto));
}

// The final ended 4-2 for its away club.
std::shared_ptr<const PopProperties> FinalsLastDay() {
    const ConfRows<ConfTeam> clubs = ConfigManger::Instance().GetCLBTeams();
    DTOs::CLBPlayoffSpiderUIDto::Cells final(2);
    final[0].SetData(true, static_cast<ConfTeamEnum>(clubs[0]->Id), 4, true, true);
    final[0].SetAnim(false, false, true);
    final[1].SetData(false, static_cast<ConfTeamEnum>(clubs[1]->Id), 2, false, true);
    final[1].SetAnim(false, true, true);
    DTOs::CLBPlayoffSpiderUIDto dto;
    dto.SetAnim(false, true, true);
    dto.Init("2030", std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::move(final));
    return std::make_shared<CLBPlayoffSpiderUIProperties>(std::move(dto));
}

// Round 1 ended for the visitors of both halves; the role's club, in the NL, comes into round 2.
std::shared_ptr<const PopProperties> TopRoundOnesLastDay() {
    const ConfRows<ConfTeam> clubs = ConfigManger::Instance().GetMPBTeams();
    auto half = [&](std::size_t from, bool mine) {
        DTOs::MPBPlayoffSpiderUIDto::Groups first(2), second(2);
        for (std::size_t j = 0; j < 2; ++j) {
            const auto away = static_cast<ConfTeamEnum>(clubs[from + 2 * j]->Id);
            first[j].leftData.SetData(mine && j == 0, away, 3 + j, 2, true, true);
            first[j].rightData.SetData(false, static_cast<ConfTeamEnum>(clubs[from + 2 * j + 1]->Id), 6 - j, 0, false, true);
            first[j].rightData.SetAnim(false, true);
            first[j].SetScoreChangeAnim(true);
            second[j].leftData.SetData(false, static_cast<ConfTeamEnum>(clubs[from + 4 + j]->Id), 1 + j, std::nullopt,
                                       std::nullopt, false);
            second[j].rightData.SetData(mine && j == 0, away, 3 + j, std::nullopt, std::nullopt, false);
            second[j].rightData.SetAnim(true, false);
        }
        return std::pair{first, second};
    };
    auto [l1, l2] = half(0, false);
    auto [r1, r2] = half(6, true);
    DTOs::MPBPlayoffSpiderUIDto dto;
    dto.SetAnim(true, true, true);
    dto.Init("2030", l1, l2, std::nullopt, r1, r2, std::nullopt, std::nullopt);
    return std::make_shared<MPBPlayoffSpiderUIProperties>(std::move(dto));
}

class ScreenStage {
public:
    // The record is made once the configuration is there.
    ScreenStage(std::string screen, std::function<std::shared_ptr<const PopProperties>()> record)
        : screen_(std::move(screen)) {
        Platform::EngineLog::SetStderrEnabled(false);
        Wiring::FillPorts();
        RegisterScreenTypes();
        ConfigManger::Instance().LoadTable<ConfTeam>(ConfTableName<ConfTeam>());
        ConfigManger::Instance().LoadTable<ConfDivision>(ConfTableName<ConfDivision>());
        engine_.ActiveScene().CreateObject("start").AddComponent<LoadManager>().SetEnabled(false);
        engine_.ActiveScene().CreateObject("ui").AddComponent<UIController>().defaultUISettings =
            UIFramework::UISettings::Load();
        engine_.Frame();
        if (record)
            record_ = record();
    }
    // Shown and drawn once; false when it did not open.
    bool Open() {
        UIController::Instance().OpenPanel(screen_, PopPanelProperties::Wrap(record_));
        Frame();
        UIFramework::UIFrame* frame = UIController::Instance().uiFrame;
        return frame != nullptr && frame->IsPanelOpen(screen_);
    }
    // A frame with its layout and drawing.
    void Frame() {
        engine_.Frame();
        ui_.Frame();
    }

private:
    Platform::Engine engine_{Platform::Engine::Options{.headless = true, .fixedFrameTime = 1.0 / 60}};
    Platform::UI::UISystem ui_{engine_, Platform::UI::UISystem::Options{}};
    std::string screen_;
    std::shared_ptr<const PopProperties> record_;
};

// Opening the screen, its first frame drawn.
void Open(benchmark::State& state, ScreenStage stage) {
    if (!stage.Open()) {  // the templates load once
        state.SkipWithError("the screen does not open");
        return;
    }
    for (auto _ : state)
        stage.Open();
}

// Frames while it animates, shown again every 320 frames, when the brackets' animations have
// ended (the teams' opening lasts longer).
void Animate(benchmark::State& state, ScreenStage stage) {
    if (!stage.Open()) {
        state.SkipWithError("the screen does not open");
        return;
    }
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 320 == 0) {
            state.PauseTiming();
            stage.Open();
            state.ResumeTiming();
        }
        stage.Frame();
    }
}

void BM_MiPBBracketOpen(benchmark::State& state) { Open(state, ScreenStage("MiPBPlayoffSpiderUI", RoundsLastDay)); }
void BM_MiPBBracketAnimatingFrame(benchmark::State& state) {
    Animate(state, ScreenStage("MiPBPlayoffSpiderUI", RoundsLastDay));
}
void BM_CLBBracketOpen(benchmark::State& state) { Open(state, ScreenStage("CLBPlayoffSpiderUI", FinalsLastDay)); }
void BM_CLBBracketAnimatingFrame(benchmark::State& state) {
    Animate(state, ScreenStage("CLBPlayoffSpiderUI", FinalsLastDay));
}
void BM_MPBBracketOpen(benchmark::State& state) { Open(state, ScreenStage("MPBPlayoffSpiderUI", TopRoundOnesLastDay)); }
void BM_MPBBracketAnimatingFrame(benchmark::State& state) {
    Animate(state, ScreenStage("MPBPlayoffSpiderUI", TopRoundOnesLastDay));
}
// Without a record: the lowest league's grid.
void BM_PlayoffTeamsOpen(benchmark::State& state) { Open(state, ScreenStage("PlayoffPlayerUI", nullptr)); }
void BM_PlayoffTeamsAnimatingFrame(benchmark::State& state) { Animate(state, ScreenStage("PlayoffPlayerUI", nullptr)); }

BENCHMARK(BM_MiPBBracketOpen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_MiPBBracketAnimatingFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_CLBBracketOpen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_CLBBracketAnimatingFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_MPBBracketOpen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_MPBBracketAnimatingFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PlayoffTeamsOpen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PlayoffTeamsAnimatingFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
