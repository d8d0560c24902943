// The shop, the sponsors, the lucky ball and its working level, the achievements and the seven-day
// track over a seeded career, headless at 720x1440: each should open within one frame at 60 Hz
// (16.7 ms) and then draw its steady frame in under 4 ms.
#include "GalleryBench.h"
#include "career/GameLogic.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/GameConst.h"
#include "foundation/config/records/ConfAchv.h"
#include "foundation/config/records/ConfExchange.h"
#include "foundation/util/TimeUtils.h"
#include "state/FastLink.h"
#include "state/GameData.h"
#include "career/IAchvManager.h"
#include "career/IItemManager.h"
#include "state/ItemChangeReason.h"
#include "state/ItemData.h"
#include "ui/screens/career/shop/LuckyBallUI.h"
#include "ui/shell/UIController.h"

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
    std::function<void()> prepare;  // what the screen shows, on the logged-in role
    std::function<std::shared_ptr<UIFramework::IScreenProperties>()> record;
};

void Nothing() {}
std::shared_ptr<UIFramework::IScreenProperties> NoRecord() { return nullptr; }

// A level-1 buff running, so that the working screen shows its next level.
void RunBuff() {
    auto level = ConfigManger::Instance().GetConfExchangeById(GameConst::LUCKYBALL_EXCHANGE_IDS[0]);
    GameLogic::ItemMgr().AddItem(ItemData::Parse(level->Reward).front(), ItemChangeReason::BuyExpBuf, false);
}

// The first achievement met and its day 1 open: the list's red dot and a claim to show.
void MeetFirstAchievement() {
    auto first = ConfigManger::Instance().GetConfAchvById(1);
    GameLogic::AchvMgr().UpdateProgress(static_cast<ConfAchvTriggerEnum>(first->TrigId), first->TrigValue, true);
}

void OpenDayOne() { FastLink::GameData()->day7RewardOpenTime = TimeUtils::GetNowUtcSeconds(); }

const Screen& ScreenAt(int index) {
    static const std::vector<Screen> screens = {
        {"ShopUI", Nothing, NoRecord},
        {"SponsorUI", Nothing, NoRecord},
        {"LuckyBallUI", Nothing, [] { return std::make_shared<LckyBallUIProperties>(false, nullptr); }},
        {"LuckyBallWorkingUI", RunBuff, NoRecord},
        {"AchvUI", MeetFirstAchievement, NoRecord},
        {"Day7PrivilegeUI", OpenDayOne, NoRecord},
    };
    return screens[std::size_t(index)];
}

// An MPB pitcher, with what the screen shows, and no screen shown.
void Prepare(GalleryStage& stage, benchmark::State& state) {
    stage.Reopen();
    stage.LoginRole(ConfMatchEnum::MPB, PlayerDuty::PITCHER);
    ScreenAt(int(state.range(0))).prepare();
    stage.Engine().Frame();
    state.SetLabel(ScreenAt(int(state.range(0))).id);
}

void BM_EconomyScreenOpen(benchmark::State& state) {
    GalleryStage& stage = Stage();
    Prepare(stage, state);
    const Screen& screen = ScreenAt(int(state.range(0)));
    Bench::TimeOpening(stage, state, screen.id, screen.record);
}
BENCHMARK(BM_EconomyScreenOpen)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_EconomyScreenFrame(benchmark::State& state) {
    GalleryStage& stage = Stage();
    Prepare(stage, state);
    const Screen& screen = ScreenAt(int(state.range(0)));
    Bench::TimeSteadyFrame(stage, state, screen.id, screen.record);
}
BENCHMARK(BM_EconomyScreenFrame)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
