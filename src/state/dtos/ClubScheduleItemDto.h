#pragma once

#include <string>

#include "foundation/config/enums/ConfDivisionEnum.h"
#include "foundation/config/enums/ConfTeamEnum.h"
#include "state/Date.h"

namespace Pellagon::DTOs {

// One game of a club's schedule list: unplayed until both scores are set.
class ClubScheduleItemDto {
public:
    bool IsOutOfRegion = false;
    Pellagon::Date Date;
    ConfTeamEnum AwayTeamCode = ConfTeamEnum::A_ABQ;
    int AwayScore = 0;
    ConfTeamEnum HomeTeamCode = ConfTeamEnum::A_ABQ;
    int HomeScore = 0;
    bool IsNotPlay = true;
    int ScheduleId = 0;
    ConfDivisionEnum Division{};

    explicit ClubScheduleItemDto(int scheduleId) : ScheduleId(scheduleId) {}

    void SetDivision(ConfDivisionEnum division) { Division = division; }
    void SetScore(int awayScore, int homeScore);
    void SetScheduleDataNotPlay(bool isOutOfRegion, const Pellagon::Date& date, ConfTeamEnum awayTeamCode,
                                ConfTeamEnum homeTeamCode);

    std::string AwayGroupName() const;
    std::string HomeGroupName() const;
    // The default text for no division or one that is not configured.
    std::string DivisionName() const;
};

}  // namespace Pellagon::DTOs
