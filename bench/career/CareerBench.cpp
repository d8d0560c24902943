// Speed of the whole career with the game's own managers and steps: a 7-day round ending on a
// game of the role's club, from a restored state, and a whole career from 18 to retirement.
// A binary of its own, so that no double another benchmark puts in place stands in for a manager.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "CareerDriver.h"
#include "career/GameLogic.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfTeam.h"
#include "foundation/util/RandUtil.h"
#include "foundation/util/TimeUtils.h"
#include "platform/AppPaths.h"
#include "platform/Clock.h"
#include "state/DataManager.h"
#include "state/FastLink.h"
#include "state/RecordUtil.h"
#include "state/RoleData.h"
#include "state/RoleDataExtensions.h"
#include "state/UnionTypes.h"
#include "state/SaveFiles.h"
#include "state/StateTexts.h"
#include "state/rules/GameUtil.h"

namespace {

using namespace Pellagon;

// The round starts on a day found for the club, at the earliest a week before the season's start:
// six days without its game, then its game on the seventh (the calendar decides which days).
const Date SeasonStartDay(2030, 5, 10);
constexpr int RoundDays = 7;
constexpr int StartDaysTried = 40;
constexpr int SeasonRounds = 20;

// A folder name of this process's own, so that two runs at once never remove each other's files.
std::string OwnFolder(std::string_view name) { return fmt::format("{}-{}", name, ::getpid()); }

// The day state's folder, removed when the process ends.
const std::filesystem::path& DayStateFolder() {
    struct Owned {
        std::filesystem::path path = std::filesystem::temp_directory_path() / OwnFolder("pellagon-career-bench");
        ~Owned() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };
    static const Owned folder;
    return folder.path;
}

std::filesystem::path FileOf(const std::string& name) { return RecordUtil::MakeFileDirPath(StateTexts::RecordDir, name); }

std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A new CLB role of the given club whose regular season is started ahead of its date, saved on
// the round's first day.
struct GameDayState {
    int roleId = 0;
    Date roundStart;
    std::vector<std::pair<std::filesystem::path, std::string>> files;

    void Restore() const {
        for (const auto& [path, bytes] : files)
            std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        GameUtil::ClearAllManager();
        Data::DataManager::Destroy();
        Data::DataManager::Instance().LoadAllData();
        GameLogic::RoleMgr().LoginRole(roleId);
    }

    void Keep() {
        FastLink::MarkAllDirty();
        files.clear();
        for (const std::string& name : {Data::SaveFiles::Career(roleId), Data::SaveFiles::Summary(roleId),
                                        Data::SaveFiles::Account()})
            files.emplace_back(FileOf(name), Read(FileOf(name)));
    }

    bool ClubPlayedOnGameDay() const {
        return FastLink::Today() == roundStart.AddDays(RoundDays) && FastLink::Result()->HasBattle;
    }
};

GameDayState MakeSeasonStartState(ConfTeamEnum club) {
    CareerRun::CareerDriver::PrepareGame();
    const std::filesystem::path& dir = DayStateFolder();
    std::filesystem::remove_all(dir);
    Platform::AppPaths::SetDataDir(dir);
    Platform::Clock::SetSource(
        std::make_shared<Platform::FixedClock>(std::chrono::sys_days{std::chrono::year{2031} / 1 / 1}));
    TimeUtils::Startup();
    RandUtil::SetSeed(17);
    GameUtil::ClearAllManager();
    Data::DataManager::Destroy();
    Data::DataManager::Instance().LoadAllData();

    GameDayState state;
    state.roleId = GameLogic::RoleMgr().CreateRole("Bench", 1, Sim::Position::SP, ConfCountryEnum::US, club,
                                                   PlayerDuty::PITCHER);
    GameLogic::RoleMgr().LoginRole(state.roleId);
    FastLink::RoleData()->SetToday(SeasonStartDay);
    GameLogic::SeasonMgr().SeasonStart(SeasonStartDay, ConfMatchEnum::CLB, MatchStage::REGULAR);
    GameLogic::ClubMgr().NewSeasonTarget(EnumValue(club), EnumValue(ConfMatchEnum::CLB), MatchStage::REGULAR);
    state.Keep();
    return state;
}

// The first CLB club and start day whose round of seven days ends on the club's game.
const GameDayState& SharedGameDayState() {
    static const GameDayState state = [] {
        for (const auto& club : ConfigManger::Instance().GetCLBTeams()) {
            GameDayState candidate = MakeSeasonStartState(static_cast<ConfTeamEnum>(club->Id));
            for (int day = -RoundDays; day <= StartDaysTried; ++day) {
                candidate.roundStart = SeasonStartDay.AddDays(day);
                candidate.Restore();
                FastLink::RoleData()->SetToday(candidate.roundStart);
                GameLogic::RoundMgr().ResetNextResult();
                GameLogic::RoundMgr().Next(ConfMatchEnum::CLB, false);
                if (!candidate.ClubPlayedOnGameDay())
                    continue;
                candidate.Restore();
                FastLink::RoleData()->SetToday(candidate.roundStart);
                candidate.Keep();
                return candidate;
            }
        }
        return GameDayState{};
    }();
    return state;
}

// The state a benchmark starts from; nothing, and the benchmark skipped saying why, when no club
// has a round of seven days ending on its game.
const GameDayState* Prepared(benchmark::State& bench, const GameDayState& (*shared)()) {
    CareerRun::CareerDriver::PrepareGame();
    const GameDayState& state = shared();
    if (state.roleId != 0)
        return &state;
    bench.SkipWithError("no CLB club has a round of seven days ending on its game");
    return nullptr;
}

// Timed from Next to the published outcome: the seven days, the games, the events and, with
// the argument 1, the saves of the round's end.
void BM_GameDayRound(benchmark::State& bench) {
    const GameDayState* prepared = Prepared(bench, SharedGameDayState);
    if (prepared == nullptr)
        return;
    const GameDayState& state = *prepared;
    const bool save = bench.range(0) == 1;
    for (auto _ : bench) {
        bench.PauseTiming();
        state.Restore();
        // The restore drops the managers: the round manager is the one it made.
        IRoundManager& round = GameLogic::RoundMgr();
        round.ResetNextResult();
        bench.ResumeTiming();
        round.Next(ConfMatchEnum::CLB, save);
        benchmark::DoNotOptimize(round.NextResult());
        if (round.NextResult() != GameState::COMMON || !state.ClubPlayedOnGameDay()) {
            std::string seen = "the round did not end on the club's game of its seventh day: outcome " +
                               std::to_string(static_cast<int>(round.NextResult())) + " on " + FastLink::Today().ToString();
            bench.SkipWithError(seen.c_str());
            break;
        }
    }
}
BENCHMARK(BM_GameDayRound)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The saves of a round's end alone, on the state the round leaves: the saves' share of the round.
void BM_GameDayRoundSaves(benchmark::State& bench) {
    const GameDayState* prepared = Prepared(bench, SharedGameDayState);
    if (prepared == nullptr)
        return;
    const GameDayState& state = *prepared;
    state.Restore();
    GameLogic::RoundMgr().ResetNextResult();
    GameLogic::RoundMgr().Next(ConfMatchEnum::CLB, false);
    for (auto _ : bench)
        FastLink::MarkAllDirty();
}
BENCHMARK(BM_GameDayRoundSaves)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The career record after the rounds of a season: the value a commit encodes after each press.
const GameDayState& SharedSeasonState() {
    static const GameDayState state = [] {
        GameDayState season = SharedGameDayState();
        if (season.roleId == 0)
            return season;
        season.Restore();
        for (int round = 0; round < SeasonRounds; ++round) {
            GameLogic::RoundMgr().ResetNextResult();
            GameLogic::RoundMgr().Next(ConfMatchEnum::CLB, false);
            if (GameLogic::RoundMgr().NextResult() != GameState::COMMON)
                break;
        }
        season.Keep();
        return season;
    }();
    return state;
}

// The career record's bytes alone, as a commit encodes them; cold, with the record pushed out of
// the caches before each encoding, as a commit after a press finds it (the screens' work in between).
void EncodeCareerRecord(benchmark::State& bench, bool cold) {
    const GameDayState* prepared = Prepared(bench, SharedSeasonState);
    if (prepared == nullptr)
        return;
    prepared->Restore();
    Save::SaveBuffer buffer;
    std::vector<char> other(cold ? 16 << 20 : 0);
    for (auto _ : bench) {
        if (cold) {
            bench.PauseTiming();
            for (std::size_t i = 0; i < other.size(); i += 64)
                other[i] = static_cast<char>(other[i] + 1);
            benchmark::ClobberMemory();
            bench.ResumeTiming();
        }
        buffer.clear();
        Save::EncodeInto(buffer, *FastLink::RoleData());
        benchmark::DoNotOptimize(buffer.data());
    }
    bench.counters["bytes"] = static_cast<double>(buffer.size());
    bench.SetBytesProcessed(static_cast<std::int64_t>(bench.iterations() * buffer.size()));
}
void BM_CareerRecordEncode(benchmark::State& bench) { EncodeCareerRecord(bench, false); }
BENCHMARK(BM_CareerRecordEncode)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
void BM_CareerRecordEncodeCold(benchmark::State& bench) { EncodeCareerRecord(bench, true); }
BENCHMARK(BM_CareerRecordEncodeCold)->Unit(benchmark::kMicrosecond)->Iterations(300)->Repetitions(5)->ReportAggregatesOnly(true);

// A commit of the career record as a press ends with it: encoded, summed and found on disk as it
// stands, so nothing is written.
void BM_CareerRecordCommitUnchanged(benchmark::State& bench) {
    const GameDayState* prepared = Prepared(bench, SharedSeasonState);
    if (prepared == nullptr)
        return;
    const GameDayState& state = *prepared;
    state.Restore();
    Data::RoleDataExtensions::MarkDirty(*FastLink::RoleData());
    for (auto _ : bench)
        Data::RoleDataExtensions::MarkDirty(*FastLink::RoleData());
}
BENCHMARK(BM_CareerRecordCommitUnchanged)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A whole career from 18 to retirement, without reloads or the driver's file checks, with its data
// folder on the disk (argument 0) or in memory (1, /dev/shm): the difference is the time the disk
// takes to flush the saves.
void BM_WholeCareer(benchmark::State& bench) {
    const std::filesystem::path memory = "/dev/shm";
    const bool inMemory = bench.range(0) == 1;
    if (inMemory && !std::filesystem::is_directory(memory)) {
        bench.SkipWithError("no /dev/shm on this machine");
        return;
    }
    CareerRun::DriverSettings settings;
    settings.seed = 2;
    settings.duty = PlayerDuty::BATTER;
    settings.reloads = false;
    settings.checkFiles = false;
    settings.dataDir = (inMemory ? memory : std::filesystem::temp_directory_path()) / OwnFolder("pellagon-career-bench-whole");
    CareerRun::CareerReport report;
    for (auto _ : bench) {
        bench.PauseTiming();
        std::filesystem::remove_all(settings.dataDir);
        bench.ResumeTiming();
        report = CareerRun::CareerDriver(settings).Play();
    }
    std::filesystem::remove_all(settings.dataDir);
    if (report.fault) {
        bench.SkipWithError((report.fault->invariant + ": " + report.fault->detail).c_str());
        return;
    }
    bench.counters["rounds"] = report.rounds;
    bench.counters["games"] = report.games;
    bench.counters["ms_per_round"] = 1000.0 * report.seconds / std::max(1, report.rounds);
}
BENCHMARK(BM_WholeCareer)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

}  // namespace
