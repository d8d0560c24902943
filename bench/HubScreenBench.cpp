// The hub's main screen at 720x1440 headless, over a new role with a full message list: opening it
// should take less than a frame at 60 Hz (16.7 ms), and its steady frame, with the news ticker
// running, under 4 ms; so should its frame under the round's cover, the calendar page's opening
// and a language change with the hub open.
#include "app/Wiring.h"
#include "career/GameLogic.h"
#include "career/IRoleManager.h"
#include "career/MessageFactory.h"
#include "foundation/config/AutoLoadConf.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfTeam.h"
#include "foundation/i18n/i18nManager.h"
#include "foundation/startup/LoadManager.h"
#include "foundation/util/TimeUtils.h"
#include "platform/AppPaths.h"
#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform/ui/UISystem.h"
#include "state/DataManager.h"
#include "ui/screens/ScreenTypes.h"
#include "ui/screens/flow/hub/MainUI.h"
#include "ui/screens/events/season/CalendarUI.h"
#include "ui/screens/flow/hub/NavigationUI.h"
#include "ui/screens/flow/hub/RoundInputBlocker.h"
#include "ui/screens/flow/hub/SettingUI.h"
#include "ui/shell/frame/UIFrame.h"
#include "state/FastLink.h"
#include "ui/shell/UIController.h"
#include "ui/shell/UIUtil.h"
#include "ui/shell/frame/UISettings.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

using namespace Pellagon;

constexpr int MessageCount = 40;

// One engine with the game's configuration and a logged-in batter whose list is full, the hub
// shown on its main tab.
struct HubStage {
    std::filesystem::path data = std::filesystem::temp_directory_path() / "pellagon-hub-bench";
    Platform::Engine engine{Platform::Engine::Options{.headless = true, .fixedFrameTime = 1.0 / 60}};
    Platform::UI::UISystem ui{engine, Platform::UI::UISystem::Options{.width = 720, .height = 1440}};
    UIController* controller = nullptr;

    HubStage() {
        Platform::EngineLog::SetStderrEnabled(false);
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        Platform::AppPaths::SetDataDir(data);
        Wiring::FillPorts();
        RegisterScreenTypes();
        AutoLoadConf& loader = engine.ActiveScene().CreateObject("config").AddComponent<AutoLoadConf>();
        loader.StartRoutine(loader.LoadConf());
        for (int frame = 0; frame < 2000 && engine.Routines().Count() > 0; ++frame)
            engine.Frame();
        i18nManager::Instance().Initial();
        i18nManager::Instance().LoadTxtByLanguage();
        engine.ActiveScene().CreateObject("start").AddComponent<LoadManager>().SetEnabled(false);
        TimeUtils::Startup();
        Data::DataManager::Instance().LoadAllData();
        const auto club = ConfigManger::Instance().GetCLBTeams().front();
        const int role = GameLogic::RoleMgr().CreateRole("Bench", 1, Sim::Position::SS, ConfCountryEnum::US,
                                                         static_cast<ConfTeamEnum>(club->Id), PlayerDuty::BATTER);
        GameLogic::RoleMgr().LoginRole(role);
        for (int i = 0; i < MessageCount; ++i)
            MessageFactory::CreateTextMessage(UIUtil::Local("main_ticker"));
        controller = &engine.ActiveScene().CreateObject("ui").AddComponent<UIController>();
        controller->defaultUISettings = UIFramework::UISettings::Load();
        engine.Frame();
        controller->CloseAll();
        controller->ShowPanel<NavigationUI>(std::make_shared<NavigationUIProperties>());
        for (int frame = 0; frame < 120; ++frame)
            engine.Frame();
    }
    ~HubStage() {
        std::error_code ignored;
        std::filesystem::remove_all(data, ignored);
    }
};

HubStage& Stage() {
    static HubStage stage;
    return stage;
}

// The hub on screen with every message in its list; else why not.
bool Ready(HubStage& stage, benchmark::State& state) {
    MainUI* hub = stage.controller->GetPanel<MainUI>();
    if (hub != nullptr && stage.controller->IsPanelShow<MainUI>() && int(hub->msgListView->Datas()->size()) >= MessageCount)
        return true;
    state.SkipWithError("the hub's main screen does not show its messages");
    return false;
}

// A showing of the main screen and the frame that draws it (headless, drawing is asked for).
void BM_HubMainScreenOpens(benchmark::State& state) {
    HubStage& stage = Stage();
    if (!Ready(stage, state))
        return;
    for (auto _ : state) {
        stage.controller->HidePanel<MainUI>();
        stage.controller->ShowPanel<MainUI>();
        stage.engine.Frame();
        benchmark::DoNotOptimize(stage.ui.Frame());
    }
}
BENCHMARK(BM_HubMainScreenOpens)->Unit(benchmark::kMillisecond);

void BM_HubSteadyFrame(benchmark::State& state) {
    HubStage& stage = Stage();
    stage.controller->ShowPanel<MainUI>();
    for (int frame = 0; frame < 60; ++frame)
        stage.engine.Frame();  // the unfold over, the ticker scrolling
    if (!Ready(stage, state))
        return;
    for (auto _ : state) {
        stage.engine.Frame();
        benchmark::DoNotOptimize(stage.ui.Frame());
    }
}
BENCHMARK(BM_HubSteadyFrame)->Unit(benchmark::kMillisecond);

// A frame of the hub with the round's cover over it, as from a press to the hand-off.
void BM_HubFrameUnderTheRoundCover(benchmark::State& state) {
    HubStage& stage = Stage();
    stage.controller->ShowPanel<MainUI>();
    for (int frame = 0; frame < 60; ++frame)
        stage.engine.Frame();  // the unfold over, as in the steady frame
    if (!Ready(stage, state))
        return;
    RoundInputBlocker::Cover(stage.controller->uiFrame->Object());
    for (auto _ : state) {
        stage.engine.Frame();
        benchmark::DoNotOptimize(stage.ui.Frame());
    }
    RoundInputBlocker::Uncover(stage.controller->uiFrame->Object());
}
BENCHMARK(BM_HubFrameUnderTheRoundCover)->Unit(benchmark::kMillisecond);

// The calendar page of a week opened over the hub, and the frame that draws it.
void BM_CalendarPageOpens(benchmark::State& state) {
    HubStage& stage = Stage();
    const Date today = FastLink::Today();
    for (auto _ : state) {
        stage.controller->HidePanel<CalendarUI>();
        stage.controller->ShowPanel<CalendarUI>(std::make_shared<CalendarUIProperties>(today.AddDays(-7), today, nullptr));
        stage.engine.Frame();
        benchmark::DoNotOptimize(stage.ui.Frame());
    }
    stage.controller->HidePanel<CalendarUI>();
}
BENCHMARK(BM_CalendarPageOpens)->Unit(benchmark::kMillisecond);

// A language change with the hub and the settings open: every label relabelled, then drawn.
void BM_LanguageChangeWithTheHubOpen(benchmark::State& state) {
    HubStage& stage = Stage();
    stage.controller->ShowPanel<MainUI>();
    stage.controller->ShowPanel<SettingUI>();
    stage.engine.Frame();
    if (!Ready(stage, state))
        return;
    bool english = true;
    for (auto _ : state) {
        english = !english;
        i18nManager::Instance().SetLanguageType(english ? "en" : "zh-TW");
        stage.engine.Frame();
        benchmark::DoNotOptimize(stage.ui.Frame());
    }
    i18nManager::Instance().SetLanguageType("en");
    stage.controller->HidePanel<SettingUI>();
}
BENCHMARK(BM_LanguageChangeWithTheHubOpen)->Unit(benchmark::kMillisecond);

}  // namespace
