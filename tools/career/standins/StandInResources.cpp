/*
 * Builds a resources folder out of links into the source tree, so nothing is copied.
 */
#include "standins/StandInResources.h"

#include "platform/AppPaths.h"

namespace Pellagon::Testing {

std::filesystem::path LinkStandInResources(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    const fs::path source = Platform::AppPaths::SourceDir();
    // Clears what an earlier run left, since creating a link over an existing name fails. Links
    // are removed without touching their targets.
    fs::remove_all(folder);
    fs::create_directories(folder / "ui/screens");
    for (const auto& entry : fs::directory_iterator(source / "resources/ui/screens"))
        fs::create_symlink(entry.path(), folder / "ui/screens" / entry.path().filename());
    for (const char* part : {"rows", "sprites"})
        fs::create_directory_symlink(source / "resources/ui" / part, folder / "ui" / part);
    fs::create_symlink(source / "tests/ui/resources/ui/TestFrame.json", folder / "ui/TestFrame.json");
    fs::create_symlink(source / "tools/career/standins/resources/ui/UISettings.json", folder / "ui/UISettings.json");
    // "ui" is left out because it already exists as a real folder, filled above.
    for (const auto& entry : fs::directory_iterator(source / "resources"))
        if (entry.path().filename() != "ui")
            fs::create_symlink(entry.path(), folder / entry.path().filename());
    return folder;
}

}  // namespace Pellagon::Testing
