// The whole career, headless: plays careers from creation to retirement, checks every round and
// prints each career's season-by-season summary.
//   pellagon_career [--seed N] [--duty pitcher|batter] [--league CLB|MiPB|MPB] [--seeds K] [--data-dir DIR]
// Exits 0 when every career retired with every invariant kept; 1 when one broke (seed, round,
// date and invariant are printed and its data folder is kept); 2 for a wrong command line.
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <fmt/ostream.h>

#include "CareerDriver.h"
#include "CareerOptions.h"
#include "CareerSummary.h"
#include "DriverTexts.h"
#include "ProcessMemory.h"

using namespace Pellagon;
using namespace Pellagon::CareerRun;

namespace {

// Each career plays in a folder of its own, named by its seed.
std::filesystem::path CareerFolder(const CareerOptions& options, std::uint32_t seed) {
    std::string name = fmt::format("career-{}", seed);
    if (options.dataDir)
        return *options.dataDir / name;
    return std::filesystem::temp_directory_path() / fmt::format("pellagon-career-{}", getpid()) / name;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    CareerOptions options;
    try {
        options = CareerOptions::Parse(args);
    } catch (const UsageError& error) {
        std::cerr << error.what() << '\n' << DriverTexts::Usage << '\n';
        return 2;
    }
    int status = 0;
    for (int k = 0; k < options.seeds; ++k) {
        DriverSettings settings;
        settings.seed = options.seed + static_cast<std::uint32_t>(k);
        settings.duty = options.duty.value_or(settings.seed % 2 == 0 ? PlayerDuty::PITCHER : PlayerDuty::BATTER);
        settings.league = options.league;
        settings.dataDir = CareerFolder(options, settings.seed);
        std::filesystem::remove_all(settings.dataDir);
        CareerReport report = CareerDriver(settings).Play();
        PrintSummary(std::cout, report);
        if (report.fault) {
            PrintFault(std::cout, report);
            fmt::print(std::cout, "{}\n", fmt::format(DriverTexts::FaultDataDir, settings.dataDir.string()));
            status = 1;
        } else if (!options.dataDir) {
            std::filesystem::remove_all(settings.dataDir);
        }
        std::cout << std::endl;
    }
    if (!options.dataDir && status == 0)
        std::filesystem::remove_all(CareerFolder(options, 0).parent_path());
    return status;
}
