#pragma once

#include "foundation/FoundationPorts.h"

namespace Pellagon {

// What the configuration queries read of the loaded save: the role's club and the summaries'
// radars. Foundation cannot see the save; this fills its LoadedRole port.
class SavedRoleSource final : public ILoadedRole {
public:
    std::optional<int> ClubId() const override;
    std::optional<std::vector<float>> Hexagons(int roleId) const override;
};

}  // namespace Pellagon
