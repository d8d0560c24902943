// Speed of the round loop: a 7-day round of a new CLB role without saving, the club's game of the
// last day given a generated score. The managers that are not built yet stand in as doubles that
// move the date on; the whole-career run replaces them with the real ones.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "BenchPorts.h"
#include "BenchSeasons.h"
#include "career/GameLogic.h"
#include "career/RoundManager.h"
#include "career/RoundSteps.h"
#include "competitions/BattleData.h"
#include "competitions/BattleResult.h"
#include "competitions/CompetitionsPorts.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfDivision.h"
#include "foundation/config/records/ConfEvent.h"
#include "foundation/config/records/ConfEventType.h"
#include "foundation/config/records/ConfMatchCD.h"
#include "foundation/config/records/ConfTeam.h"
#include "foundation/config/records/ConfTimeline.h"
#include "foundation/core/BaseDebug.h"
#include "platform/AppPaths.h"
#include "state/DataManager.h"
#include "state/FastLink.h"

namespace {

using namespace Pellagon;

// The generated game's battle data, its two score entries and its schedule share this one id,
// which is what ties them to the same game.
constexpr int ScheduleId = 100001;

// Of these calls only AddGameDay has an effect. The rest do nothing or answer 0 or false, so the
// round finds no experience to hand out and no energy.
class BenchRoles : public IRoleManager {
public:
    void LoginRole(int) override {}
    void DeleteRole(int) override {}
    // The round's date moves through this call. CheckTodayBattle and the check at the end of each
    // timed round both depend on it, so an empty body here would leave the role on its start day.
    void AddGameDay(int days) override { FastLink::RoleData()->today = FastLink::RoleData()->today.AddDays(days); }
    void WeeklyRefresh() override {}
    void DailyRefresh() override {}
    int CreateRole(std::string, int, Sim::Position, ConfCountryEnum, ConfTeamEnum, PlayerDuty) override { return 0; }
    void SetBatterPosition(Sim::Position) override {}
    int AssignExp(int) override { return 0; }
    bool HasExpAssignTimes() override { return false; }
    void ForgoExpAssignTimes() override {}
    int GetFreeExp() override { return 0; }
    int GetEnergy() override { return 0; }
    void RecoverFullEnergy() override {}
    void AdRecoverEnergy() override {}
    void AdRecoverInjury() override {}
    void AdRecoverStatus() override {}
    void AdRecoverFatigue() override {}
    void ModifyStatusValue(int) override {}
    void RecoverStatus(RoleStatus) override {}
    void AddSingleMvp() override {}
    void TryDoPotentialData() override {}
};

// Reports no contracts, none pending and transfers disabled, so a round has no contract work to
// do. GetContractSalary hands back the salary it was given.
class BenchContracts : public IContractManager {
public:
    std::vector<ContractPtr> GetAllContracts() override { return {}; }
    void GenerateLeaveContract(ContractPtr&) override {}
    void PublishLeaveContract(ContractPtr) override {}
    bool IsTransferEnabled() override { return false; }
    ContractPtr CreateFirstContract(Date) override { return nullptr; }
    void UpdateRateScore(float) override {}
    void CheckContract() override {}
    int GetPendingContractsCount() override { return 0; }
    void RejectContract(ContractPtr) override {}
    void AcceptContract(ContractPtr) override {}
    void TrigNewContract4Debug() override {}
    ContractPtr GetContractById(int) override { return nullptr; }
    ContractPtr CreateDebugContract(Data::ContractTypeEnum, int, int) override { return nullptr; }
    void UpdateGoalProgress(ConfPersonalGoalTypeEnum, int) override {}
    std::vector<ItemData> ClaimGoalReward(int) override { return {}; }
    bool ClaimKpiGoalReward(int, int) override { return false; }
    void CreateClubInviteContract(int, int) override {}
    int GetContractSalary(Data::ContractTypeEnum, int salary) override { return salary; }
    void DestroyInstance() override {}
};

// The club plays its division rival on the round's seventh day, with a generated score.
class BenchSteps : public RoundSteps {
public:
    // Set by the benchmark after the setup and before the first round. CheckTodayBattle compares
    // the current day with it.
    Date gameDay;
    // Filled by SetUpNewClbRole with the first two clubs of the EAST division.
    ConfTeamEnum club = ConfTeamEnum::NONE, rival = ConfTeamEnum::NONE;
    // The fixed seed gives each run of the program the same sequence of scores. The generator is
    // not reseeded between rounds, so the scores still vary from one round to the next.
    std::mt19937 random{7};

    void ClearTodayBattleData() override {}
    // Returns at once on a day other than gameDay. On gameDay it builds the battle data, enters a
    // score for both clubs and adds the finished result to FastLink::Result().
    void CheckTodayBattle() override {
        if (FastLink::Today() != gameDay)
            return;
        auto day = Data::BattleData::CreateInLeagueRegular(EnumValue(ConfMatchEnum::CLB), 1, 0, ScheduleId,
                                                           {TeamVs(club, rival, 0, 0)});
        std::uniform_int_distribution<int> runs(0, 10);
        // The away side draws 0 to 10 and the home side 11 to 21, so the HomeWin passed below
        // holds for any draw. The closest case is draws of 10 and 0, which give 10 to 11.
        int away = runs(random), home = runs(random) + 11;
        // The club takes the away score and the rival the home score, so the club loses each
        // generated game. Both entries carry the same match result and differ in team, score and
        // the last flag.
        day->SetTeamScoreResult(EnumValue(club), 0, ScheduleId, away, Sim::MatchResult::HomeWin, true);
        day->SetTeamScoreResult(EnumValue(rival), 0, ScheduleId, home, Sim::MatchResult::HomeWin, false);
        auto schedule = std::make_shared<MatchSchedule>();
        schedule->Init(ScheduleId, gameDay, gameDay, MatchScheduleState::PLAYING);
        FastLink::Result()->SafeAdd(std::make_shared<BattleResult>(ConfDivisionEnum::EAST, schedule, day, BattleExp{}, 0));
    }
    void TrigEvent(const ConfRow<ConfEvent>&) override {}
    void RemoveExpiredMessages() override {}
    void CheckUserChoose() override {}
    void CheckTrain(const Date&, int) override {}
};

// Prepares the process-wide state a round reads: tables first, then the role with its data, then
// the doubles. The returned steps are the same object the round manager uses, so a gameDay set by
// the caller takes effect in the rounds.
std::shared_ptr<BenchSteps> SetUpNewClbRole() {
    BaseDebug::Enable = false;
    // Keeps the benchmark's files in a temporary directory of their own. It is set before the
    // configuration and the data manager are touched.
    Platform::AppPaths::SetDataDir(std::filesystem::temp_directory_path() / "pellagon-round-bench");
    ConfigManger& config = ConfigManger::Instance();
    config.LoadTable<ConfTimeline>("ConfTimeline");
    config.LoadTable<ConfEvent>("ConfEvent");
    config.LoadTable<ConfEventType>("ConfEventType");
    config.LoadTable<ConfMatchCD>("ConfMatchCD");
    config.LoadTable<ConfTeam>("ConfTeam");
    config.LoadTable<ConfDivision>("ConfDivision");
    Bench::FillPortsOnce();

    auto& data = Data::DataManager::Instance();
    auto summary = std::make_shared<Data::RoleMiniData>();
    auto role = std::make_shared<Data::RoleData>();
    auto steps = std::make_shared<BenchSteps>();
    // Needs the ConfTeam and ConfDivision tables loaded above, and at least two clubs in the
    // division for the two lookups that follow.
    auto clubs = config.GetTeamsByDivision(ConfMatchEnum::CLB, EnumValue(ConfDivisionEnum::EAST));
    steps->club = static_cast<ConfTeamEnum>(clubs.at(0)->Id);
    steps->rival = static_cast<ConfTeamEnum>(clubs.at(1)->Id);
    summary->roleId = 1;
    summary->age = 18;
    summary->leagueLevel = ConfMatchEnum::CLB;
    summary->matchId = ConfMatchEnum::CLB;
    summary->clubId = EnumValue(steps->club);
    role->birthDate = Date(2030, 3, 1);
    data.AddRoleData(summary, role);
    data.GameData = std::make_shared<GameData>();
    data.DayEventResult = std::make_shared<Data::DayEventResults>();
    role->matchData().CreateRegularMatchs(ConfMatchEnum::CLB);

    // The doubles are in place before the benchmark asks for the round manager, so its first round
    // already runs against them.
    GameLogic::Substitute<IRoleManager>(std::make_shared<BenchRoles>());
    GameLogic::Substitute<IContractManager>(std::make_shared<BenchContracts>());
    CompetitionsPorts::SeasonMgr.SwapForTest(std::make_shared<Bench::Seasons>());
    GameLogic::RoundManager::UseSteps(steps);
    return steps;
}

// The role's second round, after its first thirteen days.
void BM_SevenDayRound(benchmark::State& state) {
    // The library calls this function several times, for its repetitions and to find an iteration
    // count. The static runs the setup once, and later calls reuse the same role and steps.
    static std::shared_ptr<BenchSteps> steps = SetUpNewClbRole();
    Date start = Date(2030, 3, 14);
    // A start on 14 March puts the game on 21 March, the day on which the round must end.
    steps->gameDay = start.AddDays(7);
    IRoundManager& round = GameLogic::RoundMgr();
    for (auto _ : state) {
        // The round before left the date on 21 March. Without this step back, the next one would
        // run past gameDay and fail the check below.
        FastLink::RoleData()->today = start;
        round.ResetNextResult();
        round.Next(ConfMatchEnum::CLB, false);
        // A round that stops early, or ends in another state than COMMON, is reported as an error,
        // so its short time is not mistaken for a fast round.
        if (round.NextResult() != GameState::COMMON || FastLink::Today() != steps->gameDay)
            state.SkipWithError("the round did not play its seven days");
    }
}
BENCHMARK(BM_SevenDayRound)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
