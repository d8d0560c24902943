#pragma once

#include "foundation/config/LoadedRoleLink.h"

namespace Pellagon {

// What the configuration queries read of the loaded save: the role's club and the summaries'
// radars. Foundation cannot see the save, so the state layer hands it this source.
class SavedRoleSource : public LoadedRoleLink::Source {
public:
    std::optional<int> ClubId() const override;
    std::optional<std::vector<float>> Hexagons(int roleId) const override;

    static void Install();
};

}  // namespace Pellagon
