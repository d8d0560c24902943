// The season MVP, the Honor tab and the league summary headless at 720x1440 on the game's frame,
// the whole configuration loaded and an MPB role logged in: opening one (its showing and the frame
// that draws it) should take less than a frame at 60 Hz, a steady frame once its show has played
// under 4 ms.
#include "ScreenBench.h"
#include "career/GameLogic.h"
#include "career/popups/PopProperties.h"
#include "fakes/ManagerFakes.h"
#include "state/DataManager.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"
#include "ui/shell/dialogs/PopPanelProperties.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Pellagon;

constexpr auto Club = ConfTeamEnum::NYY;

// The role the screens read, logged in once for every case.
void LoginOnce() {
    static const bool done = [] {
        auto summary = std::make_shared<Data::RoleMiniData>();
        summary->roleId = 1;
        summary->clubId = EnumValue(Club);
        summary->matchId = ConfMatchEnum::MPB;
        summary->name = "Bench Role";
        Data::DataManager::Instance().AddRoleData(summary, std::make_shared<Data::RoleData>());
        GameLogic::Substitute<IHonorManager>(std::make_shared<Testing::FakeHonorManager>());
        return true;
    }();
    (void)done;
}

std::vector<AwardPlayer> Ballot(std::size_t entries) {
    std::vector<AwardPlayer> ballot;
    for (std::size_t i = 0; i < entries; ++i) {
        AwardPlayer& entry = ballot.emplace_back(i == 4, AwardTypeEnum::MVP);
        entry.Name = "Candidate " + std::to_string(i);
        entry.teamCode = Club;
        entry.Position = EnumValue(Sim::Position::SS);
        entry.divisionName = "AL";
        entry.ConfCountryEnum = ConfCountryEnum::US;
    }
    ballot.back().SetWinner();
    return ballot;
}

const std::vector<Bench::ScreenCase>& Cases() {
    static const std::vector<Bench::ScreenCase> cases = {
        {"MvpUI", [] { return PopPanelProperties::Wrap(std::make_shared<MvpUIProperties>(ConfMatchEnum::MPB, Ballot(15))); }, 13},
        {"HonorUI", [] { return Bench::ScreenRecord(); }, 1.5},
        {"SeasonEndTeamUI", [] {
             auto champion = std::make_shared<TeamData>(EnumValue(Club));
             return PopPanelProperties::Wrap(std::make_shared<SeasonEndTeamUIProperties>(ConfMatchEnum::MPB, "2030", champion, Ballot(6)));
         }, 0.5},
    };
    return cases;
}

void BM_OpenSeasonEndScreen(benchmark::State& state) {
    Bench::ScreenStage::Shared();
    LoginOnce();
    Bench::TimeOpening(state, Cases()[std::size_t(state.range(0))]);
}
BENCHMARK(BM_OpenSeasonEndScreen)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_SeasonEndScreenSteadyFrame(benchmark::State& state) {
    Bench::ScreenStage::Shared();
    LoginOnce();
    Bench::TimeSteadyFrame(state, Cases()[std::size_t(state.range(0))]);
}
BENCHMARK(BM_SeasonEndScreenSteadyFrame)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
