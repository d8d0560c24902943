/*
 * Logs one message at each of four levels and checks the two places it lands: the recent lines
 * kept in memory, as "level: text", and the log file, where the level stands in brackets.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/EngineLog.h"

namespace Pellagon::Platform {
namespace {

std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The file and the console share one pattern shape: "[time] [level] text".
TEST(EngineLogTest, EachLineCarriesItsLevelOnce) {
    // The process id keeps test processes that run side by side out of each other's file.
    const auto file = std::filesystem::temp_directory_path() / ("pellagon-log-" + std::to_string(getpid()) + ".log");
    EngineLog::SetStderrEnabled(false);
    EngineLog::OpenFile(file);
    EngineLog::ClearRecent();
    EngineLog::Info("started");
    EngineLog::Warning("low stock");
    EngineLog::Error("bad row");
    EngineLog::Exception("thrown");
    EngineLog::SetStderrEnabled(true);

    EXPECT_EQ(EngineLog::RecentLines(),
              (std::vector<std::string>{"info: started", "warning: low stock", "error: bad row", "exception: thrown"}));
    const std::vector<std::string> lines = ReadLines(file);
    ASSERT_GE(lines.size(), 4u);
    const std::vector<std::string> tails{"] [info] started", "] [warning] low stock", "] [error] bad row",
                                         "] [exception] thrown"};
    for (std::size_t i = 0; i < tails.size(); ++i) {
        // Counted from the end, so lines already in the file do no harm: with 6 lines and 4 tails,
        // i = 0 reads lines[2].
        const std::string& line = lines[lines.size() - tails.size() + i];
        EXPECT_TRUE(line.ends_with(tails[i])) << line;
        // Colon and space separate level and text in the in-memory form; finding them in the file
        // would mean the level was written twice.
        EXPECT_EQ(line.find(": "), std::string::npos) << line;
    }
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace Pellagon::Platform
