// The box score of a game with full line-ups at 720x1440 headless: opening it should take less
// than one frame at 60 Hz (16.7 ms) and its steady frame under 4 ms.
#include "BenchPorts.h"
#include "career/popups/LRegularResultUIProperties.h"
#include "foundation/config/ConfTableLoads.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfPlayer.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/i18n/i18nManager.h"
#include "foundation/startup/LoadManager.h"
#include "platform/AppPaths.h"
#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform/Routine.h"
#include "platform/ui/UISystem.h"
#include "state/DataManager.h"
#include "state/GameData.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"
#include "support/BoxScoreGame.h"
#include "ui/screens/ScreenTypes.h"
#include "ui/screens/flow/boxscore/LRegularResultUI.h"
#include "ui/shell/UIController.h"
#include "ui/shell/dialogs/PopPanelProperties.h"
#include "ui/shell/frame/UISettings.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace Pellagon {
namespace {

// Shared by the role, its summary and the first line of his club's side, which is what ties that
// line in the box score to the career.
constexpr int RoleId = 1;

// Nine batters and four pitchers of the club's configured players.
Testing::GameSide FullSide(ConfTeamEnum team, bool withRole) {
    Testing::GameSide side{team, {0, 1, 0, 2, 0, 0, 1, 0, 0}, 0, {}};
    const auto& players = ConfigManger::Instance().GetConfPlayerListByTeam(team);
    for (std::size_t i = 0; i < 13 && i < players.size(); ++i)
        side.lines.push_back({withRole && i == 0 ? RoleId : players[i]->Id, i < 4 ? 1 : 2,
                              i < 4 ? Sim::Position::P : Sim::Position::CF, i == 0 || i >= 4});
    return side;
}

// The game's configuration, texts, screens and an MPB pitcher of NYY; the record of his game.
std::shared_ptr<LRegular::LRegularResultUIProperties> SetUpOnce() {
    BaseDebug::Enable = false;
    Platform::EngineLog::SetStderrEnabled(false);
    // Points the data folder at a temporary directory before any career data is created below.
    Platform::AppPaths::SetDataDir(std::filesystem::temp_directory_path() / "pellagon-boxscore-bench");
    Bench::FillPortsOnce();
    const Platform::FrameTime next{.frame = Platform::Routine::CurrentFrame() + 1};
    // Each table's routine is stepped on the spot until Step returns true, since no engine exists
    // yet to run it. The same frame time serves every step, and a table that never finished would
    // keep the loop here.
    for (const ConfTableLoad& table : ConfTableLoads())
        for (Platform::Routine load = table.load(std::string(table.tableName)); !load.Step(next);) {
        }
    i18nManager::Instance().Initial();
    i18nManager::Instance().LoadTxtByLanguage();
    RegisterScreenTypes();
    auto& data = Data::DataManager::Instance();
    auto summary = std::make_shared<Data::RoleMiniData>();
    auto role = std::make_shared<Data::RoleData>();
    // The chained assignment gives the role and its summary the same id.
    summary->roleId = role->RoleId = RoleId;
    summary->name = "Bench Pitcher";
    summary->duty = 1;
    summary->clubId = EnumValue(ConfTeamEnum::NYY);
    summary->leagueLevel = summary->matchId = ConfMatchEnum::MPB;
    role->today = Date(2031, 6, 1);
    data.AddRoleData(summary, role);
    data.GameData = std::make_shared<GameData>();
    // The role's club is passed both as the first side and as the club of interest, and the game
    // is dated on the role's current day, 1 June 2031.
    return std::make_shared<LRegular::LRegularResultUIProperties>(Testing::MadeUpGame(
        FullSide(ConfTeamEnum::NYY, true), FullSide(ConfTeamEnum::BOS, false), ConfTeamEnum::NYY, role->today));
}

// A headless frame of the game's own shell with its loading screen hidden.
struct Stage {
    Platform::Engine engine{Platform::Engine::Options{.headless = true, .fixedFrameTime = 1.0 / 60}};
    Platform::UI::UISystem ui{engine, Platform::UI::UISystem::Options{}};
    Stage() {
        // The load manager is added but disabled, as the tables and texts were already loaded by
        // SetUpOnce. That is why both benchmarks fetch their record before they make a Stage.
        engine.ActiveScene().CreateObject("start").AddComponent<LoadManager>().SetEnabled(false);
        engine.ActiveScene().CreateObject("ui").AddComponent<UIController>().defaultUISettings =
            UIFramework::UISettings::Load();
        // A frame runs before the loading screen is hidden, so the hide also reaches a panel that
        // came up during that frame.
        engine.Frame();
        UIController::Instance().HidePanel("LoadingUI");
    }
};

void BM_BoxScoreOpen(benchmark::State& state) {
    // The static keeps one record for all repetitions of this benchmark; the steady-frame
    // benchmark holds its own. It has to stand before the stage, because it loads the
    // configuration and registers the screens.
    static const auto record = SetUpOnce();
    Stage stage;
    for (auto _ : state) {
        UIController::Instance().OpenPanel("LRegularResultUI", PopPanelProperties::Wrap(record));
        stage.engine.Frame();
        stage.ui.Frame();  // headless frames draw only when read
        state.PauseTiming();
        // Hiding the panel and running one more frame happen with the timer paused, so the next
        // iteration opens it again from the hidden state and only the opening is counted.
        UIController::Instance().HidePanel("LRegularResultUI");
        stage.engine.Frame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BoxScoreOpen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_BoxScoreSteadyFrame(benchmark::State& state) {
    static const auto record = SetUpOnce();
    Stage stage;
    UIController::Instance().OpenPanel("LRegularResultUI", PopPanelProperties::Wrap(record));
    // 180 frames at the fixed step are 3 s, run without drawing, so that the opening is over
    // before timing starts.
    for (int frame = 0; frame < 180; ++frame)
        stage.engine.Frame();
    // After SkipWithError the loop below runs no iteration, so frames without the box score are
    // reported as an error and not as a fast result.
    if (!UIController::Instance().IsPanelShow<LRegular::LRegularResultUI>())
        state.SkipWithError("the box score did not open");
    for (auto _ : state) {
        stage.engine.Frame();
        stage.ui.Frame();
    }
}
BENCHMARK(BM_BoxScoreSteadyFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace Pellagon
