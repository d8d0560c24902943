// The executable run as a child process: its command line, its claim on the data folder, and how
// a failing run ends.
#include "ChildProcess.h"
#include "platform/AppPaths.h"
#include "platform/DataDirLock.h"
#include "platform/ui/Bitmap.h"
#include "services/ServicesTexts.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

namespace Pellagon {
namespace {

namespace fs = std::filesystem;
using Testing::ChildResult;

class ExecutableTest : public ::testing::Test {
protected:
    ChildResult Run(std::vector<std::string> args, std::vector<std::pair<std::string, std::string>> env = {}) {
        return Testing::RunChild(PELLAGON_EXECUTABLE, args, env, scratch.Path());
    }
    ChildResult RunOn(const fs::path& dataDir, std::vector<std::pair<std::string, std::string>> env = {}) {
        return Run({"--data-dir", dataDir.string(), "--test-game"}, std::move(env));
    }
    static void WriteText(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    // A copy of the shipped resources (links to the shipped files) whose player table is the
    // shipped one passed through `edit`, line by line; without `edit`, there is no player table.
    fs::path ResourcesWithPlayers(const std::function<std::string(const std::string&)>& edit) {
        const fs::path shipped = Platform::AppPaths::ResourcesDir(), copy = scratch.Path() / "resources";
        fs::create_directories(copy / "config");
        for (const auto& entry : fs::directory_iterator(shipped))
            if (entry.path().filename() != "config")
                fs::create_symlink(entry.path(), copy / entry.path().filename());
        for (const auto& entry : fs::directory_iterator(shipped / "config"))
            if (entry.path().filename() != "ConfPlayer.csv")
                fs::create_symlink(entry.path(), copy / "config" / entry.path().filename());
        if (!edit)
            return copy;
        std::ifstream in(shipped / "config" / "ConfPlayer.csv");
        std::ofstream out(copy / "config" / "ConfPlayer.csv");
        for (std::string line; std::getline(in, line);)
            out << edit(line) << '\n';
        return copy;
    }

    Testing::TempDir scratch, data;
};

TEST_F(ExecutableTest, AWrongFlagGivesUsageNamingTheFlagAndTheValue) {
    struct Case {
        std::vector<std::string> args;
        std::string named;
    };
    const std::vector<Case> cases = {
        {{"--frames", "abc"}, "'abc'"},  {{"--frames", "12x"}, "'12x'"}, {{"--frames", "0"}, "'0'"},
        {{"--frames", "-1"}, "'-1'"},    {{"--frames", "1e23"}, "'1e23'"},
        {{"--frames", "99999999999999999999999"}, "'99999999999999999999999'"},
        {{"--frames=7z"}, "'7z'"},       {{"--frames"}, "--frames needs a value"},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--data-dir", "--headless"}, "--data-dir needs a value"},
        {{"--data-dir", ""}, "--data-dir takes a folder"}, {{"--data-dir="}, "--data-dir takes a folder"},
        {{"--fast"}, "unknown argument: --fast"},
    };
    for (const Case& c : cases) {
        ChildResult result = Run(c.args);
        std::string shown = c.args.front() + (c.args.size() > 1 ? " " + c.args[1] : "");
        EXPECT_EQ(result.status, 2) << shown;
        EXPECT_NE(result.err.find(c.named), std::string::npos) << shown << ": " << result.err;
        EXPECT_NE(result.err.find(c.args.front().substr(0, c.args.front().find('='))), std::string::npos) << shown;
        EXPECT_NE(result.err.find("usage: pellagon"), std::string::npos) << shown;
    }
}

TEST_F(ExecutableTest, FlagValuesInEitherFormRunTheGame) {
    ChildResult result = Run({"--headless", "--frames=100000", "--data-dir", data.Path().string(), "--test-game"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.err.find("configuration ready"), std::string::npos);  // the log is on stderr
    EXPECT_NE(result.out.find("|  R  H  E"), std::string::npos);           // the game on stdout
    EXPECT_TRUE(fs::exists(data.Path() / "pellagon.log"));
}

// The screenshot is the last frame: the loading screen, its background and its title drawn.
TEST_F(ExecutableTest, TheScreenshotShowsTheLoadingScreen) {
    const fs::path shot = scratch.Path() / "loading.png";
    ChildResult result =
        Run({"--headless", "--screenshot", shot.string(), "--data-dir", data.Path().string(), "--test-game"});
    ASSERT_EQ(result.status, 0) << result.err;
    auto frame = Platform::UI::Bitmap::LoadPng(shot);
    ASSERT_TRUE(frame.has_value());
    ASSERT_EQ(frame->Width(), 720);
    ASSERT_EQ(frame->Height(), 1440);
    auto brightness = [](std::uint32_t pixel) { return ((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF); };
    std::uint32_t background = frame->At(10, 10);
    EXPECT_NE(background & 0xFFFFFF, 0u) << "the loading screen's background, not the empty frame";
    EXPECT_EQ(frame->At(710, 1430), background);
    int bright = 0;
    for (int y = 560; y < 640; ++y)  // the title's band
        for (int x = 0; x < 720; ++x)
            bright += brightness(frame->At(x, y)) > 600;
    EXPECT_GT(bright, 500) << "the title is drawn";
}

// A folder under a regular file can be made by nobody, root included.
TEST_F(ExecutableTest, ADataFolderThatCannotBeWrittenEndsTheStartNamingIt) {
    WriteText(scratch.Path() / "a-file", "not a folder");
    const fs::path folder = scratch.Path() / "a-file" / "data";
    ChildResult result = RunOn(folder);
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("the data folder " + folder.string() + " cannot be written"), std::string::npos)
        << result.err;
    EXPECT_EQ(result.out.find("configuration ready"), std::string::npos);
}

TEST_F(ExecutableTest, AReadOnlyDataFolderEndsTheStartNamingIt) {
    fs::permissions(data.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    if (access(data.Path().c_str(), W_OK) == 0) {
        fs::permissions(data.Path(), fs::perms::owner_all);
        GTEST_SKIP() << "this user writes into read-only folders (root)";
    }
    ChildResult result = RunOn(data.Path());
    fs::permissions(data.Path(), fs::perms::owner_all);
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("the data folder " + data.Path().string() + " cannot be written"), std::string::npos)
        << result.err;
}

TEST_F(ExecutableTest, ASecondGameOnTheSameDataFolderIsRefusedAtOnce) {
    Platform::DataDirLock first(data.Path());
    ChildResult result = RunOn(data.Path());
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("the data folder " + data.Path().string() + " is in use by another game (process " +
                              std::to_string(getpid()) + ")"),
              std::string::npos)
        << result.err;
    EXPECT_FALSE(fs::exists(data.Path() / "pellagon.log"));
    EXPECT_FALSE(fs::exists(data.Path() / "settings.json"));
}

// The exception is caught where the engine catches every callback's; the run used to spin on.
TEST_F(ExecutableTest, ATestGameThatThrowsEndsTheRunWithItsMessage) {
    struct Case {
        std::string fault, message;
        std::function<std::string(const std::string&)> edit;
    };
    std::string firstNyyId;
    const std::vector<Case> cases = {
        {"a position ZZ", "unknown position code: ZZ",
         [](std::string line) {
             std::size_t at = line.find(",SP,");
             if (line.find(",NYY,") != std::string::npos && at != std::string::npos)
                 line.replace(at, 4, ",ZZ,");
             return line;
         }},
        {"a player id twice in a club", "twice",
         [&firstNyyId](const std::string& line) {
             if (line.find(",NYY,") == std::string::npos)
                 return line;
             std::string id = line.substr(0, line.find(','));
             if (firstNyyId.empty())
                 firstNyyId = id;
             return firstNyyId + line.substr(id.size());
         }},
    };
    for (const Case& c : cases) {
        Testing::TempDir dataDir;
        fs::remove_all(scratch.Path() / "resources");
        ChildResult result = RunOn(dataDir.Path(), {{"PELLAGON_RESOURCES", ResourcesWithPlayers(c.edit).string()}});
        EXPECT_FALSE(result.timedOut) << c.fault;
        EXPECT_EQ(result.status, 1) << c.fault << ": " << result.err;
        EXPECT_NE(result.err.find("pellagon stopped: "), std::string::npos) << c.fault;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << c.fault;
    }
}

// A missing table used to pass as "68 tables loaded"; without the clubs or the players there is
// no game to play, so the run ends naming the table.
TEST_F(ExecutableTest, AMissingRequiredTableEndsTheRunNamingIt) {
    ChildResult result = RunOn(data.Path(), {{"PELLAGON_RESOURCES", ResourcesWithPlayers(nullptr).string()}});
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.status, 1) << result.err;
    EXPECT_NE(result.err.find("67 of 68 tables loaded rows; without rows: ConfPlayer"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("the game cannot run without the tables ConfPlayer"), std::string::npos) << result.err;
    EXPECT_EQ(result.out.find("Inning"), std::string::npos) << "no game is played";
}

TEST_F(ExecutableTest, ADeepSettingsFileIsSetAsideAndTheGameStarts) {
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    WriteText(data.Path() / "settings.json", deep);
    ChildResult result = RunOn(data.Path());
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.err.find((data.Path() / "settings.json").string() + " is damaged"), std::string::npos);
    std::ifstream aside(data.Path() / "settings.json.damaged-1");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), deep);
    EXPECT_LT(fs::file_size(data.Path() / "settings.json"), 1000u);
}

}  // namespace
}  // namespace Pellagon

namespace Pellagon {
namespace {

// Without --test-game the game walks its screens and saves as it goes: headless, a bounded run ends
// on the loading screen's enter button with the account written; too few frames to load is a
// failure; club codes belong to the test game alone.
TEST_F(ExecutableTest, TheCareerRunsItsScreensAndBoundedRunsEndAsTheyMust) {
    const fs::path shot = scratch.Path() / "road.png";
    ChildResult road = Run({"--headless", "--frames", "600", "--screenshot", shot.string(), "--data-dir", data.Path().string()});
    EXPECT_EQ(road.status, 0) << road.err;
    EXPECT_EQ(road.out.find("|  R  H  E"), std::string::npos) << "no test game";
    EXPECT_NE(road.err.find(ServicesTexts::LogShowEnterButton), std::string::npos) << road.err;
    EXPECT_TRUE(fs::exists(shot));

    ChildResult early = Run({"--headless", "--frames", "2", "--data-dir", data.Path().string()});
    EXPECT_EQ(early.status, 1);
    EXPECT_NE(early.err.find("the configuration was not ready after 2 frames"), std::string::npos) << early.err;

    ChildResult clubs = Run({"--headless", "NYY", "LAD"});
    EXPECT_EQ(clubs.status, 2);
    EXPECT_NE(clubs.err.find("--test-game"), std::string::npos);
}

// The X11 and D-Bus libraries under a window keep a few allocations until the process ends, which
// the leak checker of a sanitizer build would blame on the game.
std::string WindowSanitizerOptions() {
    const char* given = std::getenv("ASAN_OPTIONS");
    return std::string(given != nullptr ? given : "") + ":detect_leaks=0";
}

// Under a virtual display the game opens its window and shows the loading screen in it.
TEST_F(ExecutableTest, UnderAVirtualDisplayTheWindowShowsTheLoadingScreen) {
    if (std::system("command -v Xvfb > /dev/null") != 0)
        GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs it)";
    const std::string display = ":" + std::to_string(90 + getpid() % 500);
    Testing::TempDir xvfb;
    const std::string start = "Xvfb " + display + " -screen 0 600x1000x24 -nolisten tcp > " +
                              (xvfb.Path() / "log").string() + " 2>&1 & echo $! > " + (xvfb.Path() / "pid").string();
    ASSERT_EQ(std::system(start.c_str()), 0);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const fs::path shot = scratch.Path() / "window.png";
    ChildResult result = Run({"--frames", "120", "--screenshot", shot.string(), "--data-dir", data.Path().string()},
                             {{"DISPLAY", display}, {"ASAN_OPTIONS", WindowSanitizerOptions()}});
    std::system(("kill $(cat " + (xvfb.Path() / "pid").string() + ")").c_str());
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.err.find("UI: in a window"), std::string::npos) << result.err;
    auto frame = Platform::UI::Bitmap::LoadPng(shot);
    ASSERT_TRUE(frame.has_value());
    EXPECT_EQ(frame->Width(), 450);
    EXPECT_EQ(frame->Height(), 900);
    EXPECT_NE(frame->At(10, 10) & 0xFFFFFF, 0u) << "the loading screen's background";
}

}  // namespace
}  // namespace Pellagon
