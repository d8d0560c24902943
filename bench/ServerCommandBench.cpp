// Building and signing one game-server command: its fields from the device, the sorted pairs and
// the digest, as the main thread does for each command.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "foundation/startup/PlayerPrefsIds.h"
#include "platform/AppPaths.h"
#include "platform/Settings.h"
#include "services/server/ServerValidator.h"

namespace {

using Pellagon::CommandMessageID;
using Pellagon::ServerValidator;

void BM_ServerCommandSignedBody(benchmark::State& state) {
    Pellagon::Platform::AppPaths::SetDataDir(std::filesystem::temp_directory_path() / "pellagon-server-command-bench");
    Pellagon::Platform::Settings::SetString(Pellagon::PlayerPrefsIds::UserId, "bench-user");
    for (auto _ : state)
        benchmark::DoNotOptimize(
            ServerValidator::SignedBody(ServerValidator::DeviceCommand(CommandMessageID::GameUpdate), "bench-sign-k16ch"));
}
BENCHMARK(BM_ServerCommandSignedBody);

}  // namespace
