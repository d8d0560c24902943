#pragma once

#include <string_view>

#include "foundation/core/Port.h"
#include "state/ISeasonManager.h"

// The doors of the competitions to the layers above them: the career logic's managers. The
// executable's wiring fills every port at start-up; tests fill them with the doubles of tests/fakes.
namespace Pellagon::CompetitionsPorts {

inline constexpr std::string_view Layer = "competitions";

inline Port<ISeasonManager> SeasonMgr{Layer, "SeasonMgr"};

}  // namespace Pellagon::CompetitionsPorts
