#pragma once

#include <vector>

#include "career/popups/PopProperties.h"
#include "foundation/config/enums/ConfMatchEnum.h"
#include "state/Date.h"
#include "state/TeamRankData.h"

namespace Pellagon {

// The standings of every club of the role's league after a regular-season match day, in the
// match record's order of competitions and each competition's order of clubs.
class LRegularRoundRankUIProperties : public PopProperties {
public:
    Date FightDate;
    ConfMatchEnum League{};
    std::vector<TeamRankData> TeamRankDataList;
    int MyDivision = 0;

    // Throws when the result has no day's records.
    explicit LRegularRoundRankUIProperties(const BattleResult& result);
    LRegularRoundRankUIProperties(Date fightDate, ConfMatchEnum league, std::vector<TeamRankData> clubs, int myDivision)
        : FightDate(fightDate), League(league), TeamRankDataList(std::move(clubs)), MyDivision(myDivision) {}
};

}  // namespace Pellagon
