// Building and signing one event-log record: the fixed fields of the device, the values and the
// digest, as the main thread does for each event.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "foundation/startup/PlayerPrefsIds.h"
#include "platform/AppPaths.h"
#include "platform/Settings.h"
#include "services/eventlog/ServerLogManager.h"

namespace {

using Pellagon::ServerLogManager;

void BM_EventLogWireRecord(benchmark::State& state) {
    Pellagon::Platform::AppPaths::SetDataDir(std::filesystem::temp_directory_path() / "pellagon-event-log-bench");
    Pellagon::Platform::Settings::SetString(Pellagon::PlayerPrefsIds::UserId, "bench-user");
    const ServerLogManager::Values values = {"20260503", "2", "41", "38", "52", "47", "60", "33", "29"};
    for (auto _ : state)
        benchmark::DoNotOptimize(ServerLogManager::WireRecord("ability_level", values, "bench-key-19-chars!"));
}
BENCHMARK(BM_EventLogWireRecord);

}  // namespace
