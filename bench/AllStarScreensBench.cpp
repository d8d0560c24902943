// The All-Star screens and the derby headless at 720x1440: opening one (the show built and its
// first frame drawn) should take under one frame at 60 Hz, and a drawn frame of the running show,
// balls in flight on the game, under 4 ms.
#include "BenchPorts.h"
#include "career/popups/PopProperties.h"
#include "foundation/config/AutoLoadConf.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/i18n/i18nManager.h"
#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform/ui/UISystem.h"
#include "ui/screens/ScreenTypes.h"
#include "ui/screens/events/allstar/AllStarPlayerUI.h"
#include "ui/screens/events/allstar/AllStarUI.h"
#include "ui/screens/events/allstar/HomeRunUI.h"
#include "ui/shell/UIController.h"
#include "ui/shell/dialogs/PopPanelProperties.h"
#include "ui/shell/frame/UISettings.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Pellagon;

// The shipped configuration and the screens on a headless engine, made once.
struct Stage {
    // The engine is declared before the UI system because the UI system is built on it; members
    // are destroyed in reverse order, so the UI system also goes first. The fixed step of 1/60 s
    // makes show time depend on the number of frames run, not on the wall clock.
    Platform::Engine engine{Platform::Engine::Options{.headless = true, .fixedFrameTime = 1.0 / 60}};
    Platform::UI::UISystem ui{engine, Platform::UI::UISystem::Options{}};
    UIController* controller = nullptr;

    Stage() {
        Platform::EngineLog::SetStderrEnabled(false);
        Bench::FillPortsOnce();
        RegisterScreenTypes();
        // Loading is a routine, so it advances as frames run. The loop below steps the engine
        // until no routine is left and gives up after 1000 frames, so a routine that never ends
        // cannot hang the binary.
        AutoLoadConf& conf = engine.ActiveScene().CreateObject("config").AddComponent<AutoLoadConf>();
        conf.StartRoutine(conf.LoadConf());
        for (int frame = 0; frame < 1000 && engine.Routines().Count() > 0; ++frame)
            engine.Frame();
        i18nManager::Instance().Initial();
        i18nManager::Instance().LoadTxtByLanguage();
        // The pointer does not own the controller: the component belongs to the scene object, and
        // the engine held by this same struct keeps both.
        controller = &engine.ActiveScene().CreateObject("ui").AddComponent<UIController>();
        controller->defaultUISettings = UIFramework::UISettings::Load();
        engine.Frame();
        // Closing comes after a frame has run, so a panel that opened during that frame is closed
        // too.
        controller->CloseAll();
    }
    // The static is built on the first call. Both benchmarks call this ahead of their timing
    // loops, so loading the configuration is never measured.
    static Stage& Get() {
        static Stage stage;
        return stage;
    }
    // This is the work timed by the opening benchmark: the panel request, one engine frame, and
    // the UI frame that draws it. The record is taken by value, so a caller can pass the same one
    // again after it is moved on here.
    void Open(const std::string& screen, std::shared_ptr<const PopProperties> record) {
        controller->OpenPanel(screen, PopPanelProperties::Wrap(std::move(record)));
        engine.Frame();
        ui.Frame();
    }
};

// The first count ids of the player table, which starts at 100000.
std::vector<int> PlayerIds(std::size_t count) {
    std::vector<int> ids;
    // Ids without a configured player are skipped, and the search stops after ten ids per player
    // wanted: a count of 30 tries 100000 to 100299. A sparse table can therefore give fewer ids
    // than asked for.
    for (int id = 100000; ids.size() < count && id < 100000 + 10 * static_cast<int>(count); ++id)
        if (ConfigManger::Instance().GetConfPlayerById(id))
            ids.push_back(id);
    return ids;
}

// Two rosters of 15 configured players each.
std::shared_ptr<AllStarResult> Rosters(std::pair<int, int> score) {
    std::vector<int> al = PlayerIds(30);
    // The second roster is copied out before the first is cut: indices 15 to 29 go to nl, 0 to 14
    // stay in al. The split relies on all 30 ids having been found.
    std::vector<int> nl(al.begin() + 15, al.end());
    al.resize(15);
    auto result = std::make_shared<AllStarResult>(ConfigManger::Instance().GetEventById(1));
    result->SetPlayerList(al, nl, score);
    result->SetMvpPlayerId(al.front());
    return result;
}

std::shared_ptr<const PopProperties> Record(const std::string& screen) {
    if (screen == "AllStarPlayerUI")
        return std::make_shared<AllStarPlayerUIProperties>(Rosters({3, 1}));
    if (screen == "AllStarUI")
        return std::make_shared<AllStarUIProperties>(Rosters({6, 5}));
    // Any name other than the two above ends up here, so a screen added to Screens needs its own
    // branch.
    auto derby = std::make_shared<HomeRunResult>(ConfigManger::Instance().GetEventById(1));
    std::vector<std::shared_ptr<HomeRunPlayer>> players;
    for (int id : PlayerIds(8))
        players.push_back(std::make_shared<HomeRunPlayer>(id, static_cast<int>(players.size()) + 1));
    std::vector<HomeRunVs> first;
    // Neighbours are paired: eight players give (0,1), (2,3), (4,5) and (6,7). Testing i + 1
    // leaves out an unpaired last player and also holds for an empty list.
    for (std::size_t i = 0; i + 1 < players.size(); i += 2)
        first.emplace_back(1, players[i], players[i + 1]);
    derby->SetHomeRunBatterList({first});
    return std::make_shared<HomeRunUIProperties>(derby);
}

// The benchmarks' argument is an index into this list, so DenseRange(0, 2) below has to follow its
// length.
const std::vector<std::string> Screens{"AllStarPlayerUI", "AllStarUI", "HomeRunUI"};

void BM_OpenAllStarScreen(benchmark::State& state) {
    Stage& stage = Stage::Get();
    const std::string& screen = Screens[static_cast<std::size_t>(state.range(0))];
    // Built once ahead of the loop, so making the rosters is not part of the opening time; each
    // iteration shows the same record.
    const auto record = Record(screen);
    for (auto _ : state) {
        state.PauseTiming();
        // Every iteration starts from closed panels, including whatever the previous iteration or
        // benchmark left open. The closing and its frame stay outside the timing.
        stage.controller->CloseAll();
        stage.engine.Frame();
        state.ResumeTiming();
        stage.Open(screen, record);
    }
    state.SetLabel(screen);
}
BENCHMARK(BM_OpenAllStarScreen)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// Drawn frames from 6 s into the show: on the game that is while its first runs are flying.
void BM_AllStarShowFrame(benchmark::State& state) {
    Stage& stage = Stage::Get();
    const std::string& screen = Screens[static_cast<std::size_t>(state.range(0))];
    stage.controller->CloseAll();
    stage.Open(screen, Record(screen));
    // 360 frames at 1/60 s make the 6 s. Only the engine runs here; the UI frame is left out
    // because these frames are not measured.
    for (int frame = 0; frame < 360; ++frame)
        stage.engine.Frame();
    std::size_t balls = 0;
    for (auto _ : state) {
        stage.engine.Frame();
        stage.ui.Frame();
        // Keeps the highest number of pool items out at once over the timed frames. For the other
        // two screens the counter stays 0.
        if (auto* game = stage.controller->GetPanel<AllStarUI>(); game != nullptr && screen == "AllStarUI")
            balls = std::max(balls, game->ballItemPool.GetOutComponentSet().size());
    }
    state.SetLabel(screen);
    state.counters["balls"] = static_cast<double>(balls);
}
// The fixed count pins the measured stretch: 120 frames are 2 s, so the timing covers seconds 6 to
// 8 of the show rather than however long the library would choose to run.
BENCHMARK(BM_AllStarShowFrame)->DenseRange(0, 2)->Iterations(120)->Unit(benchmark::kMillisecond);

}  // namespace
