// The invitation, letter and national results headless at 720x1440 on the game's frame, the whole
// configuration loaded: opening one and a steady frame once its animations have played.
#include "BenchPorts.h"
#include "career/popups/PopProperties.h"
#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform/ui/UISystem.h"
#include "state/MatchSchedule.h"
#include "support/ShippedConfiguration.h"
#include "ui/screens/ScreenTypes.h"
#include "ui/shell/UIController.h"
#include "ui/shell/dialogs/PopPanelProperties.h"
#include "ui/shell/frame/UISettings.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using namespace Pellagon;
using Properties = std::shared_ptr<UIFramework::IScreenProperties>;

struct NationalStage {
    Platform::Engine engine{Platform::Engine::Options{.headless = true, .fixedFrameTime = 1.0 / 60}};
    Platform::UI::UISystem ui{engine, Platform::UI::UISystem::Options{.width = 720, .height = 1440}};
    UIController* controller = nullptr;

    NationalStage() {
        Platform::EngineLog::SetStderrEnabled(false);
        Bench::FillPortsOnce();
        RegisterScreenTypes();
        Testing::LoadShippedConfiguration(engine);
        controller = &engine.ActiveScene().CreateObject("ui").AddComponent<UIController>();
        controller->defaultUISettings = UIFramework::UISettings::Load();
        engine.Frame();
        controller->CloseAll();
    }
};

NationalStage& TheStage() {
    static NationalStage stage;
    return stage;
}

// Every group full and every stage drawn, so that every row of the screen is filled.
Properties FullWBC() {
    WBCMatch match(ConfMatchEnum::WBC, 1, 0);
    int team = EnumValue(ConfTeamEnum::W_JPN);
    for (int g = 1; g <= WBCMatch::GroupCount; ++g) {
        WBCGroup group;
        std::vector<ConfTeamEnum> teams(WBCGroup::Size);
        for (ConfTeamEnum& side : teams)
            side = static_cast<ConfTeamEnum>(team++);
        group.SetTeams(teams);
        group.Group = g;
        match.groupList.push_back(group);
    }
    const WBCVs pairing{ConfTeamEnum::W_JPN, ConfTeamEnum::W_USA, 1, 0};
    match.singleKnockouts = {{pairing, pairing}, {pairing, pairing}};
    match.semiFinalVsList = {pairing, pairing};
    match.finalVsList = {pairing};
    return PopPanelProperties::Wrap(std::make_shared<WBCResultUIProperties>(nullptr, match));
}

Properties RoundOneCBC() {
    using enum ConfTeamEnum;
    CBCMatch match(ConfMatchEnum::CBC, 1, 0);
    match.groupStageVsList.Set(1, {CBCVS{Z_AMERICA, Z_ASIA}, CBCVS{Z_EUROPE, Z_OTHERREGION}});
    match.roundScoreDict.Set(1, {CBCVS{Z_AMERICA, Z_ASIA, 4, 1}, CBCVS{Z_EUROPE, Z_OTHERREGION, 2, 2}});
    for (int round = 1; round <= 4; ++round)
        match._schedules.push_back(std::make_shared<MatchSchedule>(
            MatchSchedule().Init(2001100 + round, Date(2030, 3, round), Date(2030, 3, round), MatchScheduleState::INIT)));
    return PopPanelProperties::Wrap(std::make_shared<CBCResultUIProperties>(nullptr, match, 2030, Z_AMERICA));
}

struct Case {
    const char* screen;
    std::function<Properties()> record;
};

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"MPBInviteUI", [] { return PopPanelProperties::Wrap(std::make_shared<MPBInviteUIProperties>()); }},
        {"NationalInviteUI",
         [] { return PopPanelProperties::Wrap(std::make_shared<NationalInviteUIProperties>(ConfMatchEnum::WBC)); }},
        {"WBCResultUI", FullWBC},
        {"CBCResultUI", RoundOneCBC},
    };
    return cases;
}

void BM_OpenNationalScreen(benchmark::State& state) {
    NationalStage& stage = TheStage();
    const Case& shown = Cases()[std::size_t(state.range(0))];
    for (auto _ : state) {
        state.PauseTiming();
        Properties record = shown.record();
        state.ResumeTiming();
        stage.controller->OpenPanel(shown.screen, std::move(record));
        stage.engine.Frame();
        state.PauseTiming();
        stage.controller->HidePanel(shown.screen);
        stage.engine.Frame();
        state.ResumeTiming();
    }
    state.SetLabel(shown.screen);
}
BENCHMARK(BM_OpenNationalScreen)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_NationalScreenSteadyFrame(benchmark::State& state) {
    NationalStage& stage = TheStage();
    const Case& shown = Cases()[std::size_t(state.range(0))];
    stage.controller->OpenPanel(shown.screen, shown.record());
    for (int frame = 0; frame < 3 * 60; ++frame)
        stage.engine.Frame();
    for (auto _ : state)
        stage.engine.Frame();
    state.counters["drawn"] = double(stage.ui.CollectDrawList().size());
    stage.controller->HidePanel(shown.screen);
    stage.engine.Frame();
    state.SetLabel(shown.screen);
}
BENCHMARK(BM_NationalScreenSteadyFrame)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
