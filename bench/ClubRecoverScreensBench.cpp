// The club tab, its standings, the recovery page and the season cool-down over a seeded career,
// headless at 720x1440: each should open within one frame at 60 Hz (16.7 ms) and then draw its
// steady frame in under 4 ms.
#include "GalleryBench.h"
#include "foundation/util/TimeUtils.h"
#include "state/FastLink.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"
#include "ui/screens/career/club/ClubRankUIProperties.h"
#include "ui/screens/career/recover/RecoverUIProperties.h"
#include "ui/shell/UIController.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace {

using namespace Pellagon;
using Pellagon::Gallery::GalleryStage;
using Record = std::function<std::shared_ptr<UIFramework::IScreenProperties>()>;

// One stage serves every benchmark that asks for it, so state carries over from one to the next;
// Prepare is what resets it.
GalleryStage& Stage() { return Bench::SharedGalleryStage(); }

// A batter of the top league with an hour of cool-down left, every screen hidden.
void Prepare(GalleryStage& stage) {
    // The order matters: the login has to come first because the cool-down is set on the logged-in
    // role and uses the age in its summary. The end time is taken from the clock at each call, so
    // a late benchmark in a long run still gets the full hour.
    stage.Reopen();
    stage.LoginRole(ConfMatchEnum::MPB, PlayerDuty::BATTER);
    FastLink::RoleData()->SetAgeCd(FastLink::RoleMiniData()->age, TimeUtils::UTCNowByStartup() + std::chrono::hours(1));
    stage.Engine().Frame();
}

// Unlike the shared helper in Bench, this one accepts an empty Record and opens the screen with a
// null record; calling an empty std::function would throw. Making the record is inside the timed
// part, while hiding and settling are not.
void TimeOpening(benchmark::State& state, const std::string& screen, const Record& record) {
    GalleryStage& stage = Stage();
    Prepare(stage);
    for (auto _ : state) {
        UIController::Instance().OpenPanel(screen, record ? record() : nullptr);
        Bench::DrawnFrame(stage);
        state.PauseTiming();
        UIController::Instance().HidePanel(screen);
        stage.Advance(GalleryStage::SettleSeconds);
        state.ResumeTiming();
    }
    state.SetLabel(screen);
}

void TimeSteadyFrame(benchmark::State& state, const std::string& screen, const Record& record) {
    GalleryStage& stage = Stage();
    Prepare(stage);
    UIController::Instance().OpenPanel(screen, record ? record() : nullptr);
    // Lets the entry finish before the first timed frame, so that the average holds no opening
    // work.
    stage.Advance(GalleryStage::SettleSeconds);
    for (auto _ : state)
        Bench::DrawnFrame(stage);
    // Leaves the shared stage without this screen for the next benchmark.
    UIController::Instance().HidePanel(screen);
    state.SetLabel(screen);
}

// Only the function is stored during static initialisation. FromRole runs at the opening, after
// Prepare has logged the role in.
const Record Standings = [] { return ClubRankUIProperties::FromRole(); };
const Record EnergyPage = [] { return std::make_shared<RecoverUIProperties>(RecoverUIType::Energy); };

// Makes and registers two benchmarks from one name: ClubTab gives BM_ClubTabOpen and
// BM_ClubTabFrame. Openings run a fixed 30 times because each is followed by an untimed settling;
// steady frames leave the count to the library and report aggregates of three repetitions.
#define PELLAGON_SCREEN_BENCH(Name, Screen, MakeRecord)                                                        \
    void BM_##Name##Open(benchmark::State& state) { TimeOpening(state, Screen, MakeRecord); }                 \
    BENCHMARK(BM_##Name##Open)->Unit(benchmark::kMillisecond)->Iterations(30);                                \
    void BM_##Name##Frame(benchmark::State& state) { TimeSteadyFrame(state, Screen, MakeRecord); }            \
    BENCHMARK(BM_##Name##Frame)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
// Record{} marks a screen opened without a record. Records that need code are named above, since a
// comma inside a lambda's braces would split the macro's arguments.
PELLAGON_SCREEN_BENCH(ClubTab, "ClubUI", Record{})
PELLAGON_SCREEN_BENCH(ClubRank, "ClubRankUI", Standings)
PELLAGON_SCREEN_BENCH(Recover, "RecoverUI", EnergyPage)
PELLAGON_SCREEN_BENCH(MatchCd, "MatchCdUI", Record{})
PELLAGON_SCREEN_BENCH(MatchCdList, "MatchCdListUI", Record{})
#undef PELLAGON_SCREEN_BENCH

}  // namespace
