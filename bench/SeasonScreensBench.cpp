// The round's results and standings of a four-division league (CLB, 60 clubs) at 720x1440
// headless: opening each screen with its first frame should take less than a frame at 60 Hz
// (16.7 ms); a steady frame and a division tab switch with its frame under 4 ms. Every timed
// frame is drawn, as a shown frame would be.
#include "BenchPorts.h"
#include "career/GameLogic.h"
#include "career/popups/LRegularRoundRankUIProperties.h"
#include "career/popups/LRegularRoundResultUIProperties.h"
#include "fakes/ManagerFakes.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfDivision.h"
#include "foundation/config/records/ConfMPBGroup.h"
#include "foundation/config/records/ConfMatch.h"
#include "foundation/config/records/ConfTeam.h"
#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform/ui/UISystem.h"
#include "state/DataManager.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"
#include "ui/screens/ScreenTypes.h"
#include "ui/screens/flow/season/LRegularRoundRankUI.h"
#include "ui/screens/flow/season/LRegularRoundResultUI.h"
#include "ui/shell/UIController.h"
#include "ui/shell/dialogs/PopPanelProperties.h"
#include "ui/shell/frame/UISettings.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace Pellagon;

constexpr int FirstClub = 101;  // the CLB clubs are 101 to 160, fifteen a division
constexpr int Clubs = 60;

// A headless game frame over the shipped templates, with the CLB role of club 101 logged in.
class SeasonStage {
public:
    // The members below are initialised before this body runs, so the controller already exists
    // here. The role and the club manager are set up anew for each stage, because the destructor
    // takes them away again.
    SeasonStage() {
        Platform::EngineLog::SetStderrEnabled(false);
        Bench::FillPortsOnce();
        // The static loads the tables once per process, and later stages reuse them from the
        // ConfigManger instance.
        static const bool loaded = LoadTables();
        (void)loaded;
        auto summary = std::make_shared<Data::RoleMiniData>();
        summary->roleId = 1;
        summary->clubId = FirstClub;
        Data::DataManager::Instance().AddRoleData(summary, std::make_shared<Data::RoleData>());
        GameLogic::Substitute<IClubManager>(std::make_shared<Testing::FakeClubManager>());
        RegisterScreenTypes();
        controller.defaultUISettings = UIFramework::UISettings::Load();
        engine.Frame();
    }
    // Undoes the process-wide part of the setup, so the next stage can log in its role from an
    // empty data manager. Stages therefore must not overlap: destroying one would take the data
    // from the other.
    ~SeasonStage() {
        GameLogic::Substitute<IClubManager>(nullptr);
        Data::DataManager::Destroy();
    }

    // Includes the first drawn frame, so timing this call covers both the showing and the drawing.
    void Open(const std::string& screen, std::shared_ptr<const PopProperties> record) {
        controller.OpenPanel(screen, PopPanelProperties::Wrap(std::move(record)));
        DrawnFrame();
    }
    void DrawnFrame() {
        engine.Frame();
        ui.Render();
    }

    static bool LoadTables() {
        auto& config = ConfigManger::Instance();
        config.LoadTable<ConfTeam>("ConfTeam");
        config.LoadTable<ConfDivision>("ConfDivision");
        config.LoadTable<ConfMPBGroup>("ConfMPBGroup");
        config.LoadTable<ConfMatch>("ConfMatch");
        return true;
    }

    // Must stay the first of the three members, as ui and controller are both built from it. The
    // controller is a reference to a component in the engine's scene.
    Platform::Engine engine{Platform::Engine::Options{.headless = true, .fixedFrameTime = 1.0 / 60}};
    Platform::UI::UISystem ui{engine, Platform::UI::UISystem::Options{.width = 720, .height = 1440}};
    UIController& controller = engine.ActiveScene().CreateObject("ui").AddComponent<UIController>();
};

// Pairs neighbouring ids, 101 with 102 up to 159 with 160, which makes 30 games.
std::shared_ptr<LRegularRoundResultUIProperties> Results() {
    std::vector<DTOs::ClubScheduleItemDto> games;
    for (int id = FirstClub; id + 1 < FirstClub + Clubs; id += 2) {
        DTOs::ClubScheduleItemDto& game = games.emplace_back(1);
        game.SetScheduleDataNotPlay(false, Date(2030, 6, 1), static_cast<ConfTeamEnum>(id), static_cast<ConfTeamEnum>(id + 1));
        // Scores come from the id, so they are the same in each run: club 101 gives 3 to 1.
        game.SetScore(id % 7, id % 5);
        // Integer division groups fifteen ids at a time, and a game takes the division of its
        // first club. Game 115 against 116 gives 14 / 15 = 0 and lands in 100101, while 117 gives
        // 16 / 15 = 1 and lands in 100102.
        game.SetDivision(static_cast<ConfDivisionEnum>(100101 + (id - FirstClub) / 15));
    }
    return std::make_shared<LRegularRoundResultUIProperties>(Date(2030, 6, 1), ConfMatchEnum::CLB, games, 100101);
}

// One entry for each of the 60 clubs, in id order and not by rank. The two numbers come from the
// id: 101 gets 9 and 16.
std::shared_ptr<LRegularRoundRankUIProperties> Standings() {
    std::vector<TeamRankData> clubs;
    for (int id = FirstClub; id < FirstClub + Clubs; ++id)
        clubs.emplace_back(static_cast<ConfTeamEnum>(id), id % 23, id % 17);
    return std::make_shared<LRegularRoundRankUIProperties>(Date(2030, 6, 1), ConfMatchEnum::CLB, clubs, 100101);
}

// A first showing: the screen's template and rows are loaded and built, then drawn.
void BM_SeasonScreenOpens(benchmark::State& state) {
    // Argument 1 picks the standings and 0 the results, matching the two Arg calls below.
    const bool standings = state.range(0) == 1;
    for (auto _ : state) {
        state.PauseTiming();
        // A new stage for each iteration keeps the opening a first one, as a reused controller
        // could already hold the screen. The record is built within the timed call.
        auto stage = std::make_unique<SeasonStage>();
        state.ResumeTiming();
        if (standings)
            stage->Open("LRegularRoundRankUI", Standings());
        else
            stage->Open("LRegularRoundResultUI", Results());
        state.PauseTiming();
        // Destroyed here by hand so that the teardown falls in the paused part, and before the
        // next iteration's stage sets up the same global state.
        stage.reset();
        state.ResumeTiming();
    }
    state.SetLabel(standings ? "standings" : "results");
}
BENCHMARK(BM_SeasonScreenOpens)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_StandingsSteadyFrame(benchmark::State& state) {
    SeasonStage stage;
    stage.Open("LRegularRoundRankUI", Standings());
    // One more untimed frame, so work left over from the opening does not count as steady.
    stage.engine.Frame();
    for (auto _ : state)
        stage.DrawnFrame();
}
BENCHMARK(BM_StandingsSteadyFrame)->Unit(benchmark::kMillisecond);

void BM_StandingsTabSwitch(benchmark::State& state) {
    SeasonStage stage;
    stage.Open("LRegularRoundRankUI", Standings());
    auto* screen = stage.controller.GetPanel<LRegularRoundRankUI>();
    int tab = 0;
    for (auto _ : state) {
        // Goes 1, 2, 3, 0 and round again, so an iteration turns on a different toggle from the
        // one before. Setting the same tab twice would not measure a switch.
        tab = (tab + 1) % 4;
        screen->toggleList4[std::size_t(tab)]->SetIsOn(true);
        stage.DrawnFrame();
    }
}
BENCHMARK(BM_StandingsTabSwitch)->Unit(benchmark::kMillisecond);

}  // namespace
