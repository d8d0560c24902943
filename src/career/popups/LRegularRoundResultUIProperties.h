#pragma once

#include <vector>

#include "career/popups/PopProperties.h"
#include "foundation/config/enums/ConfMatchEnum.h"
#include "state/Date.h"
#include "state/TeamVs.h"
#include "state/dtos/ClubScheduleItemDto.h"

namespace Pellagon {

// Every game of a regular-season match day of the role's league, division after division in the
// role's match record's order, each game under its away club's division.
class LRegularRoundResultUIProperties : public PopProperties {
public:
    Date FightDate;
    ConfMatchEnum MatchId{};
    std::vector<DTOs::ClubScheduleItemDto> ClubScheduleItemDtoList;
    int MyDefaultDivision = 0;  // the role's club's division
    int MyMatchingDiv = 0;      // the division whose pairs hold the role's club; 0 when none does

    // The day's pairs generated again from the schedule's configured matchups. A division whose
    // matchups do not parse adds no game and is logged; a result without its day's records throws.
    explicit LRegularRoundResultUIProperties(const BattleResult& result);
    LRegularRoundResultUIProperties(Date fightDate, ConfMatchEnum matchId,
                                    std::vector<DTOs::ClubScheduleItemDto> games, int myDefaultDivision);

    // A later division holding the role's club replaces an earlier one.
    void CheckMyMatchingDiv(int division, const std::vector<TeamVs>& pairs);
};

}  // namespace Pellagon
