/*
 * Runs the built career command as a child process and checks its exit code, its printed message
 * and what it leaves in the data folder. Most tests go through RunCommand, which waits for the
 * command to end. The test of two commands spawns the first one directly, since it must keep
 * running, and be known by its process id, while the second is tried.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/DataDirLock.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

struct CommandRun {
    // Stays -1 when the command could not be started or did not exit normally, so it matches
    // neither of the exit codes expected below.
    int status = -1;
    std::string output;
};

// The command as a child process, its standard output and error together.
CommandRun RunCommand(const std::string& arguments) {
    CommandRun run;
    // The line goes through the shell, which splits the arguments at spaces and joins the error
    // output to the standard output.
    std::string line = std::string(PELLAGON_CAREER_EXECUTABLE) + " " + arguments + " 2>&1";
    FILE* pipe = popen(line.c_str(), "r");
    if (!pipe)
        return run;
    char buffer[4096];
    // Read to the end before pclose, so the child cannot stall on a full pipe. Lines longer than
    // the buffer arrive in pieces and are joined again.
    while (std::fgets(buffer, sizeof buffer, pipe))
        run.output += buffer;
    int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(CareerCommandTest, AWrongCommandLineExitsWithTwoNamingTheFlagAndPrintingTheUsage) {
    for (const char* arguments : {"--seeds 0", "--seed x", "--duty catcher", "--league Majors", "--fast"}) {
        CommandRun run = RunCommand(arguments);
        EXPECT_EQ(run.status, 2) << arguments << ": " << run.output;
        // The flag is the text before the first space. "--fast" has none, so find gives npos and
        // substr keeps the whole text.
        std::string flag = std::string(arguments).substr(0, std::string(arguments).find(' '));
        EXPECT_NE(run.output.find(flag), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("usage: pellagon_career"), std::string::npos) << run.output;
    }
}

bool Has(const CommandRun& run, const std::string& text) { return run.output.find(text) != std::string::npos; }

// The command is a good citizen of the folder it plays in: it holds it, plays over nobody's
// files, and ends every error with its message and exit 1.
TEST(CareerCommandTest, AHeldFolderIsRefusedNamingItsHolder) {
    Pellagon::Testing::TempDir dir;
    // The test process itself holds the folder, which is why the message must name getpid().
    Pellagon::Platform::DataDirLock game(dir.Path());
    CommandRun run = RunCommand("--data-dir " + dir.Path().string());
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_TRUE(Has(run, "in use by another game (process " + std::to_string(getpid()) + ")")) << run.output;
    // The refusal has to come before the command makes a career folder.
    EXPECT_FALSE(fs::exists(dir.Path() / "career-1"));
}

TEST(CareerCommandTest, AFolderItDidNotMakeIsLeftUntouched) {
    Pellagon::Testing::TempDir dir;
    // Seed 4 plays in career-4, so this folder stands just where the command wants to write.
    fs::create_directories(dir.Path() / "career-4");
    std::ofstream(dir.Path() / "career-4" / "notes.txt") << "mine";
    CommandRun run = RunCommand("--seed 4 --data-dir " + dir.Path().string());
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_TRUE(Has(run, "career-4 is not empty and was not made by this run")) << run.output;
    std::ifstream notes(dir.Path() / "career-4" / "notes.txt");
    std::string text;
    notes >> text;
    EXPECT_EQ(text, "mine");
}

TEST(CareerCommandTest, OfTwoCommandsOnOneFolderTheSecondIsRefused) {
    Pellagon::Testing::TempDir dir;
    std::string folder = dir.Path().string();
    const char* argv[] = {PELLAGON_CAREER_EXECUTABLE, "--data-dir", folder.c_str(), nullptr};
    // The first is killed and cannot clear its temporary folders: they go in one removed with the test.
    Pellagon::Testing::TempDir scratch;
    std::vector<std::string> variables{"TMPDIR=" + scratch.Path().string()};
    // An inherited TMPDIR is dropped, as two entries of one name would leave it open which of them
    // counts.
    for (char** variable = environ; *variable != nullptr; ++variable)
        if (std::string_view(*variable).substr(0, 7) != "TMPDIR=")
            variables.emplace_back(*variable);
    // These pointers lead into the strings above, so they are taken once that vector has stopped
    // growing; a later addition could move the strings.
    std::vector<char*> env;
    for (std::string& variable : variables)
        env.push_back(variable.data());
    // posix_spawn finds the end of the environment by this null.
    env.push_back(nullptr);
    pid_t first = 0;
    ASSERT_EQ(posix_spawn(&first, PELLAGON_CAREER_EXECUTABLE, nullptr, nullptr, const_cast<char**>(argv), env.data()), 0);
    // The first holds the folder once its id is in the lock file.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    std::string holder;
    // A lock file that is missing or not yet filled gives another text than the id, and the loop
    // tries again until the deadline.
    while (holder != std::to_string(first) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::ifstream lock(dir.Path() / "pellagon.lock");
        // Reading from a file that did not open leaves the string as it was, so old text is
        // cleared first.
        holder.clear();
        lock >> holder;
    }
    CommandRun second = RunCommand("--data-dir " + folder);
    // The first command is ended and reaped before any check, because a failing ASSERT returns at
    // once and would leave it running.
    kill(first, SIGKILL);
    waitpid(first, nullptr, 0);
    ASSERT_EQ(holder, std::to_string(first)) << "the first command never held the folder";
    EXPECT_EQ(second.status, 1) << second.output;
    EXPECT_TRUE(Has(second, "in use by another game (process " + std::to_string(first) + ")")) << second.output;
}

TEST(CareerCommandTest, AnUnusableFolderEndsWithItsMessageAndExitOne) {
    Pellagon::Testing::TempDir dir;
    // A path below a plain file cannot be made into a folder, which gives the first case its
    // error.
    std::ofstream(dir.Path() / "a-file") << "not a folder";
    fs::create_directories(dir.Path() / "lock-is-a-folder" / "pellagon.lock");
    fs::create_directories(dir.Path() / "lock-is-a-link");
    // The target does not exist, so creating the lock through the link would make "nowhere"
    // appear.
    fs::create_symlink(dir.Path() / "nowhere", dir.Path() / "lock-is-a-link" / "pellagon.lock");
    const std::pair<std::string, std::string> cases[] = {
        {"a-file/data", "cannot be written"},
        {"lock-is-a-folder", "pellagon.lock is a folder; remove it"},
        {"lock-is-a-link", "pellagon.lock is a link; remove it"},
    };
    for (const auto& [folder, message] : cases) {
        CommandRun run = RunCommand("--data-dir " + (dir.Path() / folder).string());
        EXPECT_EQ(run.status, 1) << folder << ": " << run.output;
        EXPECT_TRUE(Has(run, "pellagon_career stopped: ")) << run.output;
        EXPECT_TRUE(Has(run, message)) << folder << ": " << run.output;
    }
    EXPECT_FALSE(fs::exists(dir.Path() / "nowhere")) << "a dangling lock link is never followed";
}

}  // namespace
