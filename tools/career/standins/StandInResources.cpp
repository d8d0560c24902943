#include "standins/StandInResources.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

#include "platform/AppPaths.h"

namespace Pellagon::Testing {
namespace {

// The screen a stand-in template opens: the frame finds a template by its controller's name.
std::string ControllerOf(const std::filesystem::path& screenTemplate) {
    std::ifstream in(screenTemplate);
    return nlohmann::json::parse(in).at("controller").get<std::string>();
}

}  // namespace

std::filesystem::path LinkStandInResources(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    const fs::path source = Platform::AppPaths::SourceDir();
    const fs::path shell = source / "tests/ui/resources/ui";
    const fs::path standIns = source / "tools/career/standins/resources/ui";
    fs::remove_all(folder);
    fs::create_directories(folder / "ui/screens");
    for (const auto& entry : fs::directory_iterator(standIns / "screens"))
        fs::create_symlink(entry.path(), folder / "ui/screens" / (ControllerOf(entry.path()) + ".json"));
    for (const auto& entry : fs::directory_iterator(source / "resources/ui/screens"))
        if (!fs::exists(folder / "ui/screens" / entry.path().filename()))
            fs::create_symlink(entry.path(), folder / "ui/screens" / entry.path().filename());
    fs::create_directory_symlink(source / "resources/ui/rows", folder / "ui/rows");
    fs::create_symlink(shell / "TestFrame.json", folder / "ui/TestFrame.json");
    fs::create_symlink(standIns / "UISettings.json", folder / "ui/UISettings.json");
    fs::create_directory_symlink(source / "resources/ui/sprites", folder / "ui/sprites");
    for (const auto& entry : fs::directory_iterator(source / "resources"))
        if (entry.path().filename() != "ui")
            fs::create_symlink(entry.path(), folder / entry.path().filename());
    return folder;
}

}  // namespace Pellagon::Testing
