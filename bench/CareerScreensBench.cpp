// The contract and draft screens headless at 720x1440 on the game's frame, the whole
// configuration loaded: opening one (its showing and the frame that draws it) and a steady frame
// once its entry has played.
#include "ScreenBench.h"
#include "career/popups/PopProperties.h"
#include "career/results/DraftResult.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfContract.h"
#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform/ui/UISystem.h"
#include "state/ContractData.h"
#include "support/ShippedConfiguration.h"
#include "ui/screens/ScreenTypes.h"
#include "ui/screens/career/contract/ContractSignUIProperties.h"
#include "ui/screens/career/contract/ContractUIProperties.h"
#include "ui/shell/UIController.h"
#include "ui/shell/dialogs/PopPanelProperties.h"
#include "ui/shell/frame/UISettings.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Pellagon;
using Properties = Bench::ScreenRecord;

// Makes a contract that differs between callers only in its state. It takes the first row of the
// contract table, so the configuration must be loaded and that table must not be empty by the time
// this is called.
std::shared_ptr<Data::ContractData> Contract(Data::ContractState state) {
    auto contract = std::make_shared<Data::ContractData>();
    OrderedMap<int, int> goals{{1, 0}, {10, 0}, {12, 0}};
    contract->NewContract(ConfigManger::Instance().GetTable<ConfContract>()->GetList().front()->Id, 1,
                          Data::ContractTypeEnum::InvitingContract, state, Date(2030, 6, 1), 365, std::move(goals), 1000, 30);
    return contract;
}

// Builds a board of 40 draftees in which every fifth one has been picked: indices 0, 5, 10 up to
// 35 get the orders 1 to 8, as 35 / 5 + 1 = 8. The other 32 are left without a call to
// SetDraftOrder, so the screen has both kinds of row to draw.
Properties Board() {
    std::vector<Data::DraftPlayer> board(40);
    for (std::size_t i = 0; i < board.size(); ++i) {
        board[i].InitData("Draftee " + std::to_string(i), ConfTeamEnum::BOS, 21, false, 1);
        if (i % 5 == 0)
            board[i].SetDraftOrder(int(i / 5) + 1);
    }
    auto result = std::make_shared<DraftResult>(ConfigManger::Instance().GetEventById(1));
    result->SetDraftPlayers(std::move(board));
    return PopPanelProperties::Wrap(std::make_shared<DraftUIProperties>(result));
}

// Each case holds a function that makes the record, not the record itself. Building the list thus
// needs no configuration; Contract and Board read it only when their case is run. The list is made
// on first use, and its order gives the benchmark arguments.
const std::vector<Bench::ScreenCase>& Cases() {
    static const std::vector<Bench::ScreenCase> cases = {
        {"ContractSignUI", [] { return std::make_shared<ContractSignUIProperties>(Contract(Data::ContractState::Pending)); }, 3},
        {"ContractUI", [] { return std::make_shared<ContractUIProperties>(Contract(Data::ContractState::RUNNING), false); }, 3},
        {"DraftSignUI", [] { return PopPanelProperties::Wrap(std::make_shared<DraftSignUIProperties>()); }, 1},
        {"DraftTeamSelectUI", [] {
             return PopPanelProperties::Wrap(std::make_shared<DraftTeamSelectUIProperties>(
                 std::vector<ConfTeamEnum>{ConfTeamEnum::NYY, ConfTeamEnum::BOS, ConfTeamEnum::TOR}));
         }, 3.5},
        {"DraftUI", Board, 30},
    };
    return cases;
}

// The argument picks the case without a bounds check, so the DenseRange(0, 4) of both benchmarks
// must match the five entries of Cases().
void BM_OpenCareerScreen(benchmark::State& state) { Bench::TimeOpening(state, Cases()[std::size_t(state.range(0))]); }
BENCHMARK(BM_OpenCareerScreen)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// Takes the same argument as the opening benchmark, so equal numbers in the two reports mean the
// same screen.
void BM_CareerScreenSteadyFrame(benchmark::State& state) {
    Bench::TimeSteadyFrame(state, Cases()[std::size_t(state.range(0))]);
}
BENCHMARK(BM_CareerScreenSteadyFrame)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace
