#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Pellagon::Platform {

// Text resources shipped with the app, addressed like the engine does: a path under the resources
// folder without its extension ("config/ConfTeam" finds resources/config/ConfTeam.csv).
class Resources {
public:
    // The text, or nullopt when there is no such resource. A name that climbs out of the
    // resources folder finds nothing.
    static std::optional<std::string> LoadText(std::string_view name);

    // The names (without extension, as LoadText takes them) of the files directly inside a
    // folder, sorted; nullopt when the folder does not exist.
    static std::optional<std::vector<std::string>> List(std::string_view folder);
};

}  // namespace Pellagon::Platform
