/*
 * Fetches a role's radar values through the loaded-role port and falls back to fixed values.
 */
#include "foundation/config/UIDataManager.h"

#include "foundation/FoundationPorts.h"
#include "foundation/config/ConfigTexts.h"
#include "foundation/core/BaseDebug.h"

#include <fmt/format.h>

namespace Pellagon {

std::vector<float> UIDataManager::GetRadarDataArray(int roleId) const {
    if (std::optional<std::vector<float>> hexagons = FoundationPorts::LoadedRole.Get()->Hexagons(roleId))
        return *hexagons;
    // The fallback looks like ordinary data, so only the log shows that the role was not found.
    BaseDebug::LogError(fmt::format(ConfigTexts::LogUnknownRadarRole, roleId));
    return std::vector<float>(6, 1.0f);
}

}  // namespace Pellagon
