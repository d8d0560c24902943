#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Pellagon::Platform {

// The app's private data folder and its resources folder.
//   data:      --data-dir, else $PELLAGON_DATA_DIR, else $XDG_DATA_HOME/pellagon,
//              else ~/.local/share/pellagon
//   resources: next to the executable, else $PELLAGON_RESOURCES, else the source tree
class AppPaths {
public:
    // Takes the data folder given on the command line (nullopt: the rules above) and remembers the
    // executable's folder.
    static void Configure(std::optional<std::filesystem::path> dataDir);

    // The environment is read at the first call after start-up or after the folder was set.
    static std::filesystem::path DataDir();
    // Counts the changes of the data folder (Configure, SetDataDir): a path built on DataDir() is
    // good for as long as this gives what it gave before it was built.
    static std::uint64_t DataDirChanges();
    static std::filesystem::path ResourcesDir();
    // The source tree this build came from: the last resort for resources, and the tests' fixtures.
    static std::filesystem::path SourceDir();

    // Test seams: override either folder (nullopt restores the rules above).
    static void SetDataDir(std::optional<std::filesystem::path> dir);
    static void SetResourcesDir(std::optional<std::filesystem::path> dir);
};

}  // namespace Pellagon::Platform
