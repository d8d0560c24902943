#pragma once

#include <filesystem>
#include <fstream>

#include "platform/AppPaths.h"

namespace Pellagon::Testing {

// Links the shipped screens, rows, sprites, sounds, texts and tables under `root`, with the
// shell's test frame as the template, and returns `root`.
inline std::filesystem::path LinkScreenResources(const std::filesystem::path& root) {
    namespace fs = std::filesystem;
    const fs::path shipped = Platform::AppPaths::SourceDir() / "resources";
    fs::create_directories(root / "ui");
    fs::create_symlink(Platform::AppPaths::SourceDir() / "tests/ui/resources/ui/TestFrame.json", root / "ui/TestFrame.json");
    std::ofstream(root / "ui/UISettings.json")
        << R"({ "templateUI": "TestFrame", "screensToRegister": [], "deactivateScreenObjects": true })";
    for (const char* folder : {"screens", "rows", "sprites"})
        fs::create_directory_symlink(shipped / "ui" / folder, root / "ui" / folder);
    for (const char* folder : {"config", "audio", "i18n", "figures"})
        fs::create_directory_symlink(shipped / folder, root / folder);
    return root;
}

}  // namespace Pellagon::Testing
