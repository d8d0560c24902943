#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

struct CommandRun {
    int status = -1;
    std::string output;
};

// The command as a child process, its standard output and error together.
CommandRun RunCommand(const std::string& arguments) {
    CommandRun run;
    std::string line = std::string(PELLAGON_CAREER_EXECUTABLE) + " " + arguments + " 2>&1";
    FILE* pipe = popen(line.c_str(), "r");
    if (!pipe)
        return run;
    char buffer[4096];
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
        std::string flag = std::string(arguments).substr(0, std::string(arguments).find(' '));
        EXPECT_NE(run.output.find(flag), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("usage: pellagon_career"), std::string::npos) << run.output;
    }
}

}  // namespace
