/*
 * Works out where the data and resources folders are and keeps the choice in one process-wide
 * State. A folder set explicitly wins; otherwise the defaults come from the environment, the
 * executable's place or the working directory. The default data folder is remembered until the
 * next change, while the default resources folder is worked out on each call. Configure should run
 * before ResourcesDir, since only it finds the executable's folder.
 */
#include "platform/AppPaths.h"

#include <atomic>
#include <cstdlib>
#include <mutex>

namespace Pellagon::Platform {
namespace {

// The mutex guards every field but the counter, which is atomic so that DataDirChanges can read it
// without the lock.
struct State {
    std::mutex mutex;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> defaultDataDir;  // resolved once per change
    std::atomic<std::uint64_t> dataDirChanges{0};
    std::optional<std::filesystem::path> resourcesDir;
    std::optional<std::filesystem::path> exeDir;
};

State& Shared() {
    static State state;
    return state;
}

std::optional<std::filesystem::path> Env(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to the empty text counts as unset, so the next rule applies.
    if (value == nullptr || *value == '\0')
        return std::nullopt;
    return std::filesystem::path(value);
}

std::filesystem::path DefaultDataDir() {
    // This one names the folder itself; the other variables name a parent, to which the app's own
    // folder is added.
    if (auto dir = Env("PELLAGON_DATA_DIR"))
        return *dir;
    if (auto xdg = Env("XDG_DATA_HOME"))
        return *xdg / "pellagon";
    if (auto home = Env("HOME"))
        return *home / ".local" / "share" / "pellagon";
    // Depends on the working directory at the time of the call; DataDir keeps the result, so a
    // later change of directory does not move the data.
    return std::filesystem::current_path() / "pellagon-data";
}

std::filesystem::path DefaultResourcesDir(const std::optional<std::filesystem::path>& exeDir) {
    std::error_code ec;
    // With the error code, a folder that cannot be examined counts as absent instead of throwing.
    if (exeDir && std::filesystem::is_directory(*exeDir / "resources", ec))
        return *exeDir / "resources";
    if (auto env = Env("PELLAGON_RESOURCES"))
        return *env;
    return AppPaths::SourceDir() / "resources";
}

}  // namespace

std::filesystem::path AppPaths::SourceDir() { return PELLAGON_SOURCE_DIR; }

void AppPaths::Configure(std::optional<std::filesystem::path> dataDir) {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    std::error_code ec;
    auto exe = std::filesystem::canonical("/proc/self/exe", ec);
    // When the link cannot be resolved, exeDir stays as it was and the resources fall to the later
    // rules.
    if (!ec)
        s.exeDir = exe.parent_path();
    s.dataDir = std::move(dataDir);
    // Forgets the remembered default, so that a later DataDir call without a set folder reads the
    // environment anew.
    s.defaultDataDir.reset();
    ++s.dataDirChanges;
}

std::filesystem::path AppPaths::DataDir() {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    if (!s.dataDir && !s.defaultDataDir)
        s.defaultDataDir = DefaultDataDir();
    std::filesystem::path dir = s.dataDir ? *s.dataDir : *s.defaultDataDir;
    std::error_code ec;
    // Runs on each call, so a folder removed meanwhile is made again. A failure is ignored here
    // and the path is returned all the same.
    std::filesystem::create_directories(dir, ec);
    return dir;
}

std::filesystem::path AppPaths::ResourcesDir() {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    return s.resourcesDir ? *s.resourcesDir : DefaultResourcesDir(s.exeDir);
}

void AppPaths::SetDataDir(std::optional<std::filesystem::path> dir) {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    s.dataDir = std::move(dir);
    s.defaultDataDir.reset();
    ++s.dataDirChanges;
}

std::uint64_t AppPaths::DataDirChanges() { return Shared().dataDirChanges.load(); }

void AppPaths::SetResourcesDir(std::optional<std::filesystem::path> dir) {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    s.resourcesDir = std::move(dir);
}

}  // namespace Pellagon::Platform
