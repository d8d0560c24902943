// Speed of the match day: a top-league regular-season day of all four divisions, with the club's
// steered game and without it (the club rests), and a worst-case day whose club's game takes all
// 30 runs. Every other pairing gets a generated score, and everything is recorded. The career
// managers that the day reaches stand in as doubles that record nothing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "BenchPorts.h"
#include "BenchSeasons.h"
#include "career/IAbilityManager.h"
#include "career/IAchvManager.h"
#include "career/IEquipManager.h"
#include "competitions/BattleManager.h"
#include "competitions/CompetitionsPorts.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfBaseProp.h"
#include "foundation/config/records/ConfBattleWLFactor.h"
#include "foundation/config/records/ConfDivision.h"
#include "foundation/config/records/ConfPlayer.h"
#include "foundation/config/records/ConfSchedule.h"
#include "foundation/config/records/ConfScheduleStage.h"
#include "foundation/config/records/ConfTeam.h"
#include "foundation/config/records/ConfTeamTier.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/core/DevData.h"
#include "platform/AppPaths.h"
#include "sim/SimPorts.h"
#include "sim/TeamStatEnum.h"
#include "state/DataManager.h"
#include "state/DayEventResults.h"
#include "state/FastLink.h"
#include "state/GameData.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"
#include "state/StatePorts.h"

namespace {

using namespace Pellagon;

// Times CheckTodayBattle, the call that plays one day for every running season, on a day picked
// from the schedule. On first use SetUpTopLeagueRole loads the configuration, puts the doubles
// below into the ports, registers one role and starts its seasons. FirstDivisionDay then finds a
// fitting day, and PlayDay plays that same day over and over, putting back the date, energy,
// schedule states and day results on each pass. The benchmarks share this role, its seasons and
// the global switches, so whatever one of them changes must be restored before the next runs.
constexpr int RoleId = 1;

// Answers with empty, zero or null everywhere except in ConvertMyBattleAblity, which supplies the
// pitcher for the club's game.
class BenchAbilities : public IAbilityManager {
public:
    void InitData(int, PlayerDuty) override {}
    OrderedMap<ConfAbilityEnum, int> GetBattleAbilityLevelDic() override { return {}; }
    int AddAbilityExp(int, int, UserAbility&) override { return 0; }
    std::shared_ptr<UserAbility> GetAbility(int) override { return nullptr; }
    std::vector<UserAbility> GetAbilityList() override { return {}; }
    BattleAbility ConvertMyBattleAblity() override {
        BattleAbility ability;
        // The same id as in the role's summary and data, with a pitching position to match the
        // PITCHER duty set there.
        ability.Pid = RoleId;
        ability.Position = Sim::Position::SP;
        ability.Ppw = ability.Ctl = ability.Mov = ability.Endu = 60;
        // Both callbacks return constants, so the condition cannot drift from one iteration to the
        // next as the role's state changes.
        ability.SetConditionSource([] { return 80; }, [] { return false; });
        return ability;
    }
    int GetTotalLevel() override { return 0; }
    int GetAvgLevel() override { return 0; }
    void AddAbilityLevel(int, int) override {}
    int AbilityCount() override { return 0; }
    void AddAllAbilityLevel4Debug(int) override {}
    void DestroyInstance() override {}
};

class BenchAchievements : public IAchvManager {
public:
    void UpdateProgress(ConfAchvTriggerEnum, int, bool) override {}
    void CheckCompleteAchv(ConfAchvTriggerEnum, int) override {}
    bool IsAchvFinish(int) override { return false; }
    bool IsAchvClaimed(int) override { return false; }
    int GetAchvGroupFinishCount(int) override { return 0; }
    bool ClaimAchvPoint(int) override { return false; }
    int GetAchvProgressValue(int) override { return 0; }
    int NowAchvPointsSum() override { return 0; }
    bool ClaimPointReward(int) override { return false; }
    bool IsPointRewardClaimed(int) override { return false; }
    bool IsAchvPointGroupCanGet(int) override { return false; }
    void DestroyInstance() override {}
};

class BenchEquipment : public IEquipManager {
public:
    void InitData(PlayerDuty) override {}
    int GetEquipLevel(ConfArmorEnum) override { return 0; }
    // No upgrade ever succeeds: each one is answered as if the top level had been reached, while
    // GetEquipLevel stays at 0.
    UpdateEquipError UpdateEquip(ConfArmorEnum) override { return UpdateEquipError::MaxLevel; }
    int GetAllEquipAbilityAddon() override { return 0; }
    void DestroyInstance() override {}
};

class BenchMessages : public IMatchMessages {
public:
    // Every message type is reported as already there, whatever is asked, since nothing is stored
    // that could be looked up.
    bool ExistMsgType(ConfMainMsgTypeEnum) override { return true; }
    void CreateInjuryMessage(int) override {}
    void CreateFatigueMessage(bool) override {}
    void TryCreateBattleMessage(const Data::BattleData&) override {}
    void CreateLuckyBallMessage(int) override {}
    void CreateNationalMessage(int) override {}
    void CreatePlayoffEliminatedMessage(int) override {}
};

class BenchContractGoals : public IContractGoals {
public:
    void UpdateRateScore(float) override {}
    void UpdateGoalProgress(ConfPersonalGoalTypeEnum, int) override {}
};

class BenchWinHistory : public ITeamWinHistory {
public:
    void UpdateTeamWinDataByYear(ConfMatchEnum, int, ConfTeamEnum, bool) override {}
};

class BenchCareerEffects : public Sim::CareerEffects {
public:
    void UpdateProgress(int, int, bool) override {}
    void GetSingleMvp() override {}
    void AddSingleMvp() override {}
    void AddSeasonStatData(int, int) override {}
    void CreateBattleMvpMessage() override {}
};

// A new CLB pitcher of the first East club with the four regular seasons started; returns them.
Data::MatchData::MatchList& SetUpTopLeagueRole() {
    // The lambda runs on the first call only; later calls reuse its pointer. That pointer refers
    // to the list itself, not a copy, so the list has to live as long as the benchmarks run.
    static Data::MatchData::MatchList* seasons = [] {
        BaseDebug::Enable = false;
        Platform::AppPaths::SetDataDir(std::filesystem::temp_directory_path() / "pellagon-match-day-bench");
        // The tables come before the role because the club is looked up from the configured
        // divisions and teams further down.
        ConfigManger& config = ConfigManger::Instance();
        config.LoadTable<ConfTeam>("ConfTeam");
        config.LoadTable<ConfDivision>("ConfDivision");
        config.LoadTable<ConfSchedule>("ConfSchedule");
        config.LoadTable<ConfScheduleStage>("ConfScheduleStage");
        config.LoadTable<ConfBaseProp>("ConfBaseProp");
        config.LoadTable<ConfTeamTier>("ConfTeamTier");
        config.LoadTable<ConfBattleWLFactor>("ConfBattleWLFactor");
        config.LoadTable<ConfPlayer>("ConfPlayer");
        // The ports are filled first and the doubles swapped in afterwards, so that the doubles
        // are what stays in place.
        Bench::FillPortsOnce();
        StatePorts::AbilityMgr.SwapForTest(std::make_shared<BenchAbilities>());
        StatePorts::AchvMgr.SwapForTest(std::make_shared<BenchAchievements>());
        StatePorts::EquipMgr.SwapForTest(std::make_shared<BenchEquipment>());
        CompetitionsPorts::Messages.SwapForTest(std::make_shared<BenchMessages>());
        CompetitionsPorts::ContractGoals.SwapForTest(std::make_shared<BenchContractGoals>());
        CompetitionsPorts::WinHistory.SwapForTest(std::make_shared<BenchWinHistory>());
        CompetitionsPorts::SeasonMgr.SwapForTest(std::make_shared<Bench::Seasons>());
        SimPorts::CareerEffects.SwapForTest(std::make_shared<BenchCareerEffects>());

        auto& data = Data::DataManager::Instance();
        auto summary = std::make_shared<Data::RoleMiniData>();
        auto role = std::make_shared<Data::RoleData>();
        // Takes the clubs of the first configured CLB division. front() needs at least one
        // division to exist, while at(0) below throws if the division has no clubs.
        auto clubs = config.GetTeamsByDivision(ConfMatchEnum::CLB, config.GetConfMatchDivisions(ConfMatchEnum::CLB).front()->Id);
        summary->roleId = RoleId;
        summary->age = 25;
        summary->duty = EnumValue(PlayerDuty::PITCHER);
        summary->leagueLevel = ConfMatchEnum::CLB;
        summary->matchId = ConfMatchEnum::CLB;
        summary->clubId = clubs.at(0)->Id;
        role->RoleId = RoleId;
        // Born on 1 March 2005 and starting on 1 March 2030, the role is exactly the 25 years old
        // that its summary states.
        role->birthDate = Date(2005, 3, 1);
        role->today = Date(2030, 3, 1);
        role->InjuredCd = Date(2099, 1, 1);  // the injury roll is the competitions' step, not the day's
        // The role is registered before its seasons are created and started, so that by then it
        // can be reached through the data manager.
        data.AddRoleData(summary, role);
        data.GameData = std::make_shared<GameData>();
        data.DayEventResult = std::make_shared<Data::DayEventResults>();
        auto& created = role->matchData().CreateRegularMatchs(ConfMatchEnum::CLB);
        for (const auto& season : created)
            season->StartSeason(role->today);
        return &created;
    }();
    return *seasons;
}

// The first day of the division's own games (no interleague day) on which the club plays or rests,
// asked of the schedule so that a reordered circle keeps the benchmark on the day it names.
int FirstDivisionDay(const MatchBase& season, bool clubPlays) {
    // Read from the current role, so the setup must have run before this function is called.
    const ConfTeamEnum club = FastLink::RoleMiniData()->TeamCode();
    const auto divisionClubs = ConfigManger::Instance().GetTeamsByDivision(season.MatchId, season.Division);
    // True only when both sides belong to the division of the season passed in; one side from
    // elsewhere makes it an interleague game.
    auto ownGame = [&](const TeamVs& vs) {
        auto ofDivision = [&](ConfTeamEnum side) {
            return std::any_of(divisionClubs.begin(), divisionClubs.end(),
                               [&](const auto& row) { return row->Id == EnumValue(side); });
        };
        return ofDivision(vs.AwayTeam) && ofDivision(vs.HomeTeam);
    };
    auto clubsGame = [&](const TeamVs& vs) { return vs.AwayTeam == club || vs.HomeTeam == club; };
    for (int index = 0; index < season.ScheduleCount(); ++index) {
        const std::vector<TeamVs> pairings = season.GetBattleTeams(*season.ScheduleAt(index));
        // The empty check matters: all_of is true and any_of false for an empty list, so a day
        // without games would otherwise pass as a day on which the club rests.
        if (!pairings.empty() && std::all_of(pairings.begin(), pairings.end(), ownGame) &&
            std::any_of(pairings.begin(), pairings.end(), clubsGame) == clubPlays)
            return index;
    }
    // No index can be negative, so -1 tells PlayDay that no day fits, and it skips the benchmark
    // with an error.
    return -1;
}

// Plays that day of the seasons' schedule, seeded by the iteration, and opens it again.
void PlayDay(benchmark::State& state, bool clubPlays) {
    // Must come before the FastLink call below, which needs the role registered here.
    Data::MatchData::MatchList& seasons = SetUpTopLeagueRole();
    auto role = FastLink::RoleData();
    Battle::BattleManager& manager = Battle::BattleManager::Instance();
    // The index is searched in the first season only but used for all of them in the loop, so
    // their schedules have to line up day by day.
    const int scheduleIndex = FirstDivisionDay(*seasons.front(), clubPlays);
    if (scheduleIndex < 0) {
        state.SkipWithError("the schedule has no such day");
        return;
    }
    // Starts at 1 on every call, so the first iteration always plays seed 1, the second seed 2,
    // and repetitions of equal length get the same sequence of seeds.
    std::uint32_t seed = 1;
    for (auto _ : state) {
        Battle::BattleManager::SeedForTest(seed++);
        // The date and energy are set anew each time, so every iteration starts the same day with
        // a full 100.
        role->today = seasons.front()->ScheduleAt(scheduleIndex)->startDate;
        role->energy = 100;
        manager.CheckTodayBattle();
        auto result = std::dynamic_pointer_cast<BattleResult>(seasons.front()->TodayBattleResult);
        // A simulator is expected exactly when the club plays. A missing result, a simulated game
        // on a rest day or none on a playing day reports an error instead of a misleading time.
        if (!result || (result->Simulator != nullptr) != clubPlays)
            state.SkipWithError("the day was not played as planned");
        // Without this the day would keep the state the last pass left it in. The reopening and
        // the reset below lie inside the timed loop, so their cost is part of the figure.
        for (const auto& season : seasons)
            season->ScheduleAt(scheduleIndex)->SetState(MatchScheduleState::PLAYING);
        FastLink::Result()->Reset();
    }
    state.SetLabel("schedule index " + std::to_string(scheduleIndex));
}

void BM_TopLeagueDayWithTheClubsGame(benchmark::State& state) { PlayDay(state, true); }
BENCHMARK(BM_TopLeagueDayWithTheClubsGame)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_TopLeagueDayWithoutTheSimulatedGame(benchmark::State& state) { PlayDay(state, false); }
BENCHMARK(BM_TopLeagueDayWithoutTheSimulatedGame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// The developer's win switch with a club that always loses: all 30 runs, the last recorded.
void BM_TopLeagueDayOfThirtyRuns(benchmark::State& state) {
    // PlayDay would do this too, but calling it here gets the one-time setup done before the win
    // switch and the replaced game play are in force.
    SetUpTopLeagueRole();
    DevData::mustBeWin = true;
    Battle::BattleManager::SetGamePlayForTest({[](Sim::GameSim& game) {
                                                   game.Run();
                                                   // If the club is not the away team it is taken to be
                                                   // the home team, so this relies on the hook being
                                                   // given only the club's games.
                                                   const ConfTeamEnum club = FastLink::RoleMiniData()->TeamCode();
                                                   Sim::Team& loser = game.GetAwayTeam().TeamCode() == club
                                                                          ? game.GetAwayTeam()
                                                                          : game.GetHomeTeam();
                                                   Sim::Team& winner =
                                                       &loser == &game.GetAwayTeam() ? game.GetHomeTeam()
                                                                                     : game.GetAwayTeam();
                                                   const auto pts = Sim::TeamStatEnum::pts;
                                                   // Adds the difference that leaves the winner one
                                                   // point ahead. If the club has 5 and its opponent 3,
                                                   // it adds 5 + 1 - 3 = 3 for a 6-5 loss; at 2 against
                                                   // 7 it adds -4 for 3-2.
                                                   winner.Stat().Add(pts, loser.Stat().Item(pts) + 1 -
                                                                              winner.Stat().Item(pts));
                                               },
                                               {}});
    PlayDay(state, true);
    // The hook and the switch are global, so both are put back for whichever benchmark runs next.
    // PlayDay's early return on a missing day still comes through here.
    Battle::BattleManager::SetGamePlayForTest({});
    DevData::mustBeWin = false;
}
BENCHMARK(BM_TopLeagueDayOfThirtyRuns)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
