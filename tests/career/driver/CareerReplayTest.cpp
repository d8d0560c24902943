#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "DriverFixture.h"
#include "state/FastLink.h"

namespace Pellagon::CareerRun {
namespace {

using CareerReplayTest = Testing::DriverTest;

// Every file of the career's folder by its path in the folder, as the last save left it.
std::map<std::string, std::string> SavedFiles(const std::filesystem::path& dir) {
    FastLink::MarkAllDirty();
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[std::filesystem::relative(entry.path(), dir).string()] = {std::istreambuf_iterator<char>(in),
                                                                       std::istreambuf_iterator<char>()};
    }
    return files;
}

// A second career of a seed in the same process plays as the first: nothing the first left
// behind (generators, caches, the engine's frames) reaches its play.
TEST_F(CareerReplayTest, ASeasonOfOneSeedPlaysTheSameTwiceInOneProcess) {
    std::map<std::string, std::string> files[2];
    CareerReport reports[2];
    for (int run = 0; run < 2; ++run) {
        DriverSettings settings = Settings(7, PlayerDuty::BATTER, ConfMatchEnum::CLB);
        settings.dataDir /= "run-" + std::to_string(run);
        settings.seasons = 1;
        reports[run] = CareerDriver(settings).Play();
        ASSERT_FALSE(reports[run].fault.has_value()) << FaultText(reports[run]);
        files[run] = SavedFiles(settings.dataDir);
    }
    EXPECT_EQ(reports[1].rounds, reports[0].rounds);
    EXPECT_EQ(reports[1].games, reports[0].games);
    EXPECT_EQ(reports[1].reloads, reports[0].reloads);
    EXPECT_EQ(reports[1].totals._statDict, reports[0].totals._statDict);
    ASSERT_FALSE(files[0].empty());
    for (const auto& [name, bytes] : files[0]) {
        ASSERT_TRUE(files[1].contains(name)) << name;
        EXPECT_TRUE(files[1].at(name) == bytes) << name << " differs";
    }
    EXPECT_EQ(files[1].size(), files[0].size());
}

}  // namespace
}  // namespace Pellagon::CareerRun
