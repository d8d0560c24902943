// A game killed in the middle of its saves, again and again: after each next start every file is
// whole, the set is at most one rename apart, and no temporary of the dead game is left.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "StateTestSupport.h"
#include "platform/ActionScope.h"
#include "platform/DataDirLock.h"
#include "state/GameDataExtensions.h"
#include "state/RoleDataExtensions.h"
#include "state/RoleMiniDataExtensions.h"
#include "state/SaveFiles.h"

namespace Pellagon {
namespace {

namespace fs = std::filesystem;

// Fewer kills under the sanitizers, which run every save many times slower.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr int Kills = 20;
#else
constexpr int Kills = 120;
#endif

class KilledSavesTest : public Testing::SaveFolderTest {
protected:
    // Role 7 on its first day, its files and the account saved once as generation 0.
    void SaveRoleSeven() {
        Manager().LoadAllData();
        auto summary = std::make_shared<Data::RoleMiniData>();
        summary->SetRoleId(7);
        auto career = std::make_shared<Data::RoleData>();
        career->SetRoleId(7);
        career->SetBirthDate(Date(2030, 3, 1));
        career->SetToday(Date(2030, 3, 1));
        Manager().AddRoleData(summary, career);
        Manager().GameData->AddRoleId(7);
        for (int year = 0; year < 2000; ++year)  // a career file of some size, so that kills land in its writes
            career->_allStarYears.push_back(year);
        RecordUtil::MarkAllDirty();
    }

    // Saves generation after generation, the three files as one set each time, until killed; the
    // first is above any on disk. Says on `ready` when the first set is written.
    [[noreturn]] static void SaveForever(int ready) {
        for (std::int64_t generation = Manager().RoleData->Money + 1;; ++generation) {
            Manager().RoleData->Money = generation;
            Manager().RoleMiniData->Fans = static_cast<int>(generation);
            Manager().GameData->rebirthCount = static_cast<int>(generation);
            RecordUtil::MarkAllDirty();
            SayReady(ready);
        }
    }

    // Plays action after action, each changing and marking the three records one by one (the
    // career twice), until killed; each action is one generation.
    [[noreturn]] static void ActForever(int ready) {
        for (std::int64_t generation = Manager().RoleData->Money + 1;; ++generation) {
            Act(generation);
            SayReady(ready);
        }
    }

    static void Act(std::int64_t generation) {
        Platform::ActionScope action;
        Manager().RoleData->Money = generation;
        Data::RoleDataExtensions::MarkDirty(*Manager().RoleData);
        Manager().RoleMiniData->Fans = static_cast<int>(generation);
        Data::RoleMiniDataExtensions::MarkDirty(*Manager().RoleMiniData);
        Manager().GameData->rebirthCount = static_cast<int>(generation);
        Data::GameDataExtensions::MarkDirty(*Manager().GameData);
        Data::RoleDataExtensions::MarkDirty(*Manager().RoleData);
    }

    // One byte the first time: the saver is in its loop, whatever its start cost (a sanitizer's
    // fork is slow), so the random delay that follows lands among its saves.
    static void SayReady(int& ready) {
        if (ready < 0)
            return;
        char byte = 1;
        if (::write(ready, &byte, 1) != 1)
            std::_Exit(3);
        ::close(ready);
        ready = -1;
    }

    static bool WaitReady(int ready) {
        pollfd waiting{ready, POLLIN, 0};
        char byte = 0;
        return ::poll(&waiting, 1, 60'000) == 1 && ::read(ready, &byte, 1) == 1;
    }

    // Kills the saver again and again at random moments: after each next start every file is whole,
    // no temporary of the dead game is left, and the set is at most one generation apart.
    void KillAgainAndAgain(void (*saver)(int)) {
        SaveRoleSeven();
        const fs::path dataDir = Platform::AppPaths::DataDir();
        std::mt19937 rng(47);
        std::size_t leftByKills = 0;
        Platform::EngineLog::SetStderrEnabled(false);
        for (int kill = 0; kill < Kills; ++kill) {
            int ready[2];
            ASSERT_EQ(::pipe(ready), 0);
            pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                ::close(ready[0]);
                saver(ready[1]);
            }
            ::close(ready[1]);
            bool started = WaitReady(ready[0]);
            ::close(ready[0]);
            if (!started) {
                ::kill(child, SIGKILL);
                waitpid(child, nullptr, 0);
            }
            ASSERT_TRUE(started) << "kill " << kill << ": the saver never wrote its first set";
            std::this_thread::sleep_for(std::chrono::microseconds(300 + rng() % 3000));
            ::kill(child, SIGKILL);
            int status = 0;
            waitpid(child, &status, 0);
            ASSERT_TRUE(WIFSIGNALED(status)) << "kill " << kill << ": the saver stopped by itself";

            leftByKills += LeftBy(child, dataDir).size();
            {
                Platform::DataDirLock start(dataDir);  // the next start sweeps what the dead game left
            }
            EXPECT_EQ(LeftBy(child, dataDir), std::vector<std::string>{}) << "kill " << kill;
            Data::DataManager::Destroy();
            Platform::EngineLog::ClearRecent();
            Manager().LoadAllData();
            ASSERT_TRUE(Manager().LoadRoleData(7)) << "kill " << kill;
            ASSERT_EQ(ErrorLines(), 0) << "kill " << kill << ": " << Platform::EngineLog::RecentLines().back();
            // The renames run career, summary, account: a kill among them leaves the later files
            // behind, never ahead.
            std::int64_t career = Manager().RoleData->Money;
            std::int64_t summary = Manager().RoleMiniData->Fans;
            std::int64_t account = Manager().GameData->rebirthCount;
            EXPECT_TRUE(career >= summary && summary >= account && career - account <= 1)
                << "kill " << kill << ": career " << career << ", summary " << summary << ", account " << account;
        }
        Platform::EngineLog::SetStderrEnabled(true);
        EXPECT_GT(leftByKills, 0u) << "no kill landed in the middle of a save";
    }

    static std::vector<std::string> LeftBy(pid_t pid, const fs::path& dir) {
        std::vector<std::string> left;
        std::string marker = ".tmp-" + std::to_string(pid) + "-";
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            std::string name = entry.path().filename().string();
            if (name.find(marker) != std::string::npos || name.ends_with(".old"))
                left.push_back(name);
        }
        return left;
    }
};

TEST_F(KilledSavesTest, EverySetIsWholeAfterTheNextStartAndNoTemporaryOfTheDeadGameIsLeft) {
    KillAgainAndAgain(&SaveForever);
}

// An action's marks are one commit: a kill between two actions loses at most the last one, and
// never leaves its records apart on disk.
TEST_F(KilledSavesTest, AnActionKilledAnywhereLeavesEverySetWhole) { KillAgainAndAgain(&ActForever); }

}  // namespace
}  // namespace Pellagon
