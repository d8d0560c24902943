#pragma once

#include "foundation/config/AppSettings.h"
#include "foundation/config/ConfigManger.h"
#include "platform/AppPaths.h"

#include <filesystem>

namespace Pellagon::Testing {

// The resources folders of the configuration tests, beside them in the source tree.
inline std::filesystem::path ConfigFixtures(const char* name) {
    return Platform::AppPaths::SourceDir() / "tests/foundation/config/fixtures" / name;
}

// Points the resources at a folder and starts from an empty registry; restores both afterwards.
class ConfigResources {
public:
    explicit ConfigResources(const std::filesystem::path& folder) {
        Platform::AppPaths::SetResourcesDir(folder);
        ConfigManger::Destroy();
        AppSettings::Reload();
    }
    ~ConfigResources() {
        Platform::AppPaths::SetResourcesDir(std::nullopt);
        ConfigManger::Destroy();
        AppSettings::Reload();
    }
    ConfigResources(const ConfigResources&) = delete;
    ConfigResources& operator=(const ConfigResources&) = delete;
};

}  // namespace Pellagon::Testing
