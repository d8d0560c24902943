#pragma once

#include <memory>
#include <vector>

#include "foundation/config/enums/ConfMatchEnum.h"
#include "state/TeamRankData.h"
#include "ui/shell/frame/ScreenProperties.h"

namespace Pellagon {

// The stored standings of the role's competition (its league, or a national tournament while one
// is played), in stored order, with the role's division and group.
class ClubRankUIProperties : public UIFramework::PanelProperties {
public:
    ConfMatchEnum League{};
    std::vector<TeamRankData> TeamRankDataList;
    int MyDivision = 0;
    int MyGroup = 0;

    ClubRankUIProperties() = default;
    ClubRankUIProperties(ConfMatchEnum league, std::vector<TeamRankData> teams, int myDivision, int myGroup)
        : League(league), TeamRankDataList(std::move(teams)), MyDivision(myDivision), MyGroup(myGroup) {}

    // The standings the club manager keeps for the loaded role; an empty record without a role.
    static std::shared_ptr<ClubRankUIProperties> FromRole();
};

}  // namespace Pellagon
