// The pitch-type, bat and equipment upgrade screens headless at 720x1440 over an MiPB role in
// memory: opening one and a steady frame once its entry has played.
#include "ScreenBench.h"
#include "foundation/config/enums/ConfMatchEnum.h"
#include "foundation/config/enums/PlayerDuty.h"
#include "state/DataManager.h"
#include "state/GameData.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"
#include "ui/screens/career/equip/EquipUpgradeUIProperties.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace Pellagon;
using Properties = Bench::ScreenRecord;

// A two-way role of the second league, its pieces halfway up, loaded once.
void LoadRole() {
    // The lambda runs on the first call only; later calls find the static set and return at once,
    // so the role is never added twice.
    static const bool loaded = [] {
        auto summary = std::make_shared<Data::RoleMiniData>();
        // The same id is given to the role below, so the summary and the role belong together.
        summary->roleId = 1;
        summary->duty = EnumValue(PlayerDuty::TWO_WAY);
        summary->leagueLevel = ConfMatchEnum::MiPB;
        auto role = std::make_shared<Data::RoleData>();
        role->RoleId = 1;
        OrderedMap<int, int> levels;
        // All seven kinds get level 15, which covers the pieces of each of the three screens.
        for (ConfArmorEnum kind : {ConfArmorEnum::SHOES, ConfArmorEnum::GLOVE, ConfArmorEnum::GUARD, ConfArmorEnum::BALL,
                                   ConfArmorEnum::BAT_SPEED, ConfArmorEnum::BAT_HEAVY, ConfArmorEnum::BAT_CONTROL})
            levels.Set(EnumValue(kind), 15);
        role->InitEquipDict(std::move(levels));
        Data::DataManager::Instance().GameData = std::make_shared<GameData>();
        Data::DataManager::Instance().AddRoleData(summary, role);
        return true;
    }();
    (void)loaded;
}

// Returns no record but still loads the role. Each maker does this itself, so any case can be run
// alone or first.
Properties NoRecord() {
    LoadRole();
    return nullptr;
}

// The entries are functions, so listing the cases does not load the role; that waits until a maker
// is called.
const std::vector<Bench::ScreenCase>& Cases() {
    static const std::vector<Bench::ScreenCase> cases = {
        {"PitchBallUpgradeUI", NoRecord, 1},
        {"BatUpgradeUI", NoRecord, 1},
        {"EquipUpgradeUI", [] {
             LoadRole();
             // The glove and level 15 agree with what LoadRole gave the role. Change one and the
             // other has to follow.
             return std::make_shared<EquipUpgradeUIProperties>(ConfArmorEnum::GLOVE, 15);
         }, 1},
    };
    return cases;
}

// The argument indexes Cases() unchecked, so both ranges of 0 to 2 must grow with the list.
void BM_OpenEquipScreen(benchmark::State& state) { Bench::TimeOpening(state, Cases()[std::size_t(state.range(0))]); }
BENCHMARK(BM_OpenEquipScreen)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_EquipScreenSteadyFrame(benchmark::State& state) {
    Bench::TimeSteadyFrame(state, Cases()[std::size_t(state.range(0))]);
}
BENCHMARK(BM_EquipScreenSteadyFrame)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
