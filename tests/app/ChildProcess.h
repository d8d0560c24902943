#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Pellagon::Testing {

// How a child process ended: its exit status (-1 when it was killed for running past the time
// allowed, or by a signal) and what it printed.
struct ChildResult {
    int status = -1;
    bool timedOut = false;
    std::string out, err;
};

// Runs a program with the given arguments and extra environment variables, its output caught in
// files of `scratch`; kills it when it runs longer than `limit`.
inline ChildResult RunChild(const std::string& program, const std::vector<std::string>& args,
                            const std::vector<std::pair<std::string, std::string>>& env,
                            const std::filesystem::path& scratch,
                            std::chrono::seconds limit = std::chrono::seconds(120)) {
    const std::filesystem::path outFile = scratch / "child.out", errFile = scratch / "child.err";
    pid_t pid = fork();
    if (pid == 0) {
        if (!freopen(outFile.c_str(), "w", stdout) || !freopen(errFile.c_str(), "w", stderr))
            _exit(127);
        for (const auto& [name, value] : env)
            setenv(name.c_str(), value.c_str(), 1);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    ChildResult result;
    int wait = 0;
    for (auto deadline = std::chrono::steady_clock::now() + limit; waitpid(pid, &wait, WNOHANG) == 0;) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &wait, 0);
            result.timedOut = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (WIFEXITED(wait) && !result.timedOut)
        result.status = WEXITSTATUS(wait);
    auto slurp = [](const std::filesystem::path& file) {
        std::ostringstream text;
        text << std::ifstream(file).rdbuf();
        return text.str();
    };
    result.out = slurp(outFile);
    result.err = slurp(errFile);
    return result;
}

}  // namespace Pellagon::Testing
