#pragma once

#include <vector>

#include "career/popups/PopProperties.h"
#include "foundation/config/enums/ConfMatchEnum.h"
#include "state/Date.h"
#include "state/dtos/ClubScheduleItemDto.h"

namespace Pellagon {

// The latest game of every pair of a league playoff round that still plays or ended today, in the
// round's order. An entry's Division is the clubs' common division, or -1 across divisions.
class LPlayoffRoundResultUIProperties : public PopProperties {
public:
    static constexpr int CrossDivision = -1;

    Date FightDate;
    ConfMatchEnum MatchId{};
    std::vector<DTOs::ClubScheduleItemDto> ClubScheduleItemDtoList;

    // Throws, naming the competition and the round, without a playoff or without pairs.
    explicit LPlayoffRoundResultUIProperties(const BattleResult& result);
    LPlayoffRoundResultUIProperties(Date fightDate, ConfMatchEnum matchId, std::vector<DTOs::ClubScheduleItemDto> games)
        : FightDate(fightDate), MatchId(matchId), ClubScheduleItemDtoList(std::move(games)) {}
};

}  // namespace Pellagon
