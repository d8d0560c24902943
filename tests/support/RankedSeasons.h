#pragma once

#include <memory>

#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfDivision.h"
#include "foundation/config/records/ConfTeam.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"
#include "state/TeamData.h"

namespace Pellagon::Testing {

// The league's regular seasons of the role, each division's clubs ranked in the table's order by
// their wins, and the role's club at that rank of the first division (with fewer clubs than that
// season holds, the division's clubs after them are left out).
inline void RankClubs(Data::RoleData& role, Data::RoleMiniData& summary, ConfMatchEnum league, std::size_t rank,
                      std::size_t firstDivisionClubs = 99) {
    auto& config = ConfigManger::Instance();
    const int firstDivision = config.GetConfMatchDivisions(league).front()->Id;
    for (const auto& season : role.matchData().CreateRegularMatchs(league)) {
        int wins = 60;
        std::size_t clubs = season->Division == firstDivision ? firstDivisionClubs : 99;
        for (const auto& club : config.GetTeamsByDivision(league, season->Division)) {
            if (clubs-- == 0)
                break;
            auto line = std::make_shared<TeamData>(club->Id);
            line->gamePlayedWin = wins;
            line->gamePlayedLose = 60 - wins--;
            season->_teamDatas.push_back(line);
        }
    }
    summary.clubId = config.GetTeamsByDivision(league, firstDivision).at(rank)->Id;
}

}  // namespace Pellagon::Testing
