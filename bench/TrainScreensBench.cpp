// The training tab, the coach choice, the course screens and the ability screens over a seeded
// career, headless at 720x1440: each should open within one frame at 60 Hz (16.7 ms) and then
// draw its steady frame in under 4 ms.
#include "GalleryBench.h"
#include "career/popups/PopProperties.h"
#include "state/FastLink.h"
#include "state/RoleData.h"
#include "ui/screens/career/train/TrainPersonalUIProperties.h"
#include "ui/screens/career/train/TrainCourseDoubleUIProperties.h"
#include "ui/shell/UIController.h"
#include "ui/shell/dialogs/PopPanelProperties.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using namespace Pellagon;
using Gallery::GalleryStage;

GalleryStage& Stage() { return Bench::SharedGalleryStage(); }

struct Screen {
    std::string id;
    std::function<std::shared_ptr<UIFramework::IScreenProperties>()> record;
};

const Screen& ScreenAt(int index) {
    static const std::vector<Screen> screens = {
        {"TrainUI", [] { return nullptr; }},
        {"TrainPersonalUI", [] { return std::make_shared<TrainPersonalUIProperties>(Data::PersonalCoachType::SkillCoach); }},
        {"TrainCourseUI", [] { return nullptr; }},
        {"TrainCourseFinishUI", [] { return PopPanelProperties::Wrap(std::make_shared<VOTrainSpecialFinishData>(1, 90, 3, 4)); }},
        {"TrainCourseDoubleUI", [] { return std::make_shared<TrainCourseDoubleUIProperties>(1, 180, 4, 5); }},
        {"MyAbilityUI", [] { return nullptr; }},
        {"AllotExpUI", [] { return nullptr; }},
    };
    return screens[std::size_t(index)];
}

// An MPB pitcher with experience to share out, no screen shown.
void Prepare(GalleryStage& stage, benchmark::State& state) {
    stage.Reopen();
    stage.LoginRole(ConfMatchEnum::MPB, PlayerDuty::PITCHER);
    FastLink::RoleData()->FreeExp = 400;
    stage.Engine().Frame();
    state.SetLabel(ScreenAt(int(state.range(0))).id);
}

void BM_TrainScreenOpen(benchmark::State& state) {
    GalleryStage& stage = Stage();
    Prepare(stage, state);
    const Screen& screen = ScreenAt(int(state.range(0)));
    Bench::TimeOpening(stage, state, screen.id, screen.record);
}
BENCHMARK(BM_TrainScreenOpen)->DenseRange(0, 6)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_TrainScreenFrame(benchmark::State& state) {
    GalleryStage& stage = Stage();
    Prepare(stage, state);
    const Screen& screen = ScreenAt(int(state.range(0)));
    Bench::TimeSteadyFrame(stage, state, screen.id, screen.record);
}
BENCHMARK(BM_TrainScreenFrame)->DenseRange(0, 6)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
