#pragma once

#include "foundation/core/Singleton.h"

#include <vector>

namespace Pellagon {

// The view data the role-selection screen reads of roles that are not logged in, taken from their
// summaries so that no career file is opened.
class UIDataManager : public Singleton<UIDataManager> {
public:
    // The six radar values of the role's summary, in the order of its hexagon map; six ones, with
    // an error logged, for a role the account does not list.
    std::vector<float> GetRadarDataArray(int roleId) const;

private:
    friend class Singleton<UIDataManager>;
    UIDataManager() = default;
};

}  // namespace Pellagon
