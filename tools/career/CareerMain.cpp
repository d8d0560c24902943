// The whole career, headless: plays careers from creation to retirement, checks every round and
// prints each career's season-by-season summary.
//   pellagon_career [--seed N] [--duty pitcher|batter] [--league CLB|MiPB|MPB] [--seeds K] [--data-dir DIR]
// Exits 0 when every career retired with every invariant kept; 1 when one broke (seed, round,
// date and invariant are printed and its data folder is kept) or when the folder cannot be used
// (its message is printed); 2 for a wrong command line.
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <optional>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <fmt/ostream.h>

#include "CareerDriver.h"
#include "CareerOptions.h"
#include "CareerSummary.h"
#include "DriverTexts.h"
#include "ProcessMemory.h"
#include "platform/DataDirLock.h"

using namespace Pellagon;
using namespace Pellagon::CareerRun;

namespace fs = std::filesystem;

namespace {

// The folder the careers play in: DIR, else a new temporary folder of this process.
fs::path RunFolder(const CareerOptions& options) {
    if (options.dataDir)
        return *options.dataDir;
    return fs::temp_directory_path() / fmt::format("pellagon-career-{}", getpid());
}

// Each career plays in a folder of its own, named by its seed, which this run makes; a folder
// already there is used only when empty, so that no one's files are played over or removed.
fs::path MakeCareerFolder(const fs::path& runFolder, std::uint32_t seed) {
    fs::path folder = runFolder / fmt::format("career-{}", seed);
    if (!fs::create_directory(folder) && !fs::is_empty(folder))
        throw std::runtime_error(fmt::format(DriverTexts::CareerFolderTaken, folder.string()));
    return folder;
}

// Plays one career in its own folder, holding the folder for the game's whole run; true when it
// kept every invariant.
bool PlayCareer(const CareerOptions& options, const fs::path& runFolder, std::uint32_t seed) {
    DriverSettings settings;
    settings.seed = seed;
    settings.duty = options.duty.value_or(seed % 2 == 0 ? PlayerDuty::PITCHER : PlayerDuty::BATTER);
    settings.league = options.league;
    settings.dataDir = MakeCareerFolder(runFolder, seed);
    CareerReport report;
    {
        Platform::DataDirLock careerLock(settings.dataDir);
        report = CareerDriver(settings).Play();
    }
    PrintSummary(std::cout, report);
    if (report.fault) {
        PrintFault(std::cout, report);
        fmt::print(std::cout, "{}\n", fmt::format(DriverTexts::FaultDataDir, settings.dataDir.string()));
    } else if (!options.dataDir) {
        fs::remove_all(settings.dataDir);
    }
    std::cout << std::endl;
    return !report.fault;
}

int PlayCareers(const CareerOptions& options) {
    fs::path runFolder = RunFolder(options);
    bool madeRunFolder = !fs::exists(runFolder);
    int status = 0;
    {
        Platform::DataDirLock runLock(runFolder);
        for (int k = 0; k < options.seeds; ++k)
            if (!PlayCareer(options, runFolder, options.seed + static_cast<std::uint32_t>(k)))
                status = 1;
    }
    if (madeRunFolder && !options.dataDir && status == 0)
        fs::remove_all(runFolder);
    return status;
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
    try {
        return PlayCareers(options);
    } catch (const std::exception& error) {
        std::cout << std::flush;
        std::cerr << fmt::format(DriverTexts::Stopped, error.what()) << '\n';
        return 1;
    }
}
