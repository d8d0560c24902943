#pragma once

#include "foundation/config/ConfigTable.h"
#include "foundation/config/records/ConfSchedule.h"
#include "state/Date.h"
#include "state/MatchStage.h"
#include "state/SaveKeys.h"

namespace Pellagon {

// One configured match day of a competition.
class MatchSchedule {
public:
    int scheduleId = 0;  // a ConfSchedule id
    MatchScheduleState state = MatchScheduleState::INIT;
    Date startDate;
    Date endDate;  // written at creation and saved; read by nothing

    // The day's configuration row; nullptr when the id has none.
    ConfRow<ConfSchedule> CfgSchedule() const;

    MatchSchedule& Init(int id, const Date& start, const Date& end, MatchScheduleState newState);
    void SetState(MatchScheduleState newState) { state = newState; }
    // Moves the day the schedule is played; the end date stays.
    void AddStartDate(int days) { startDate = startDate.AddDays(days); }
};

SAVE_KEYS(MatchSchedule,
    KEY(0, scheduleId),
    KEY(1, state),
    KEY(2, startDate),
    KEY(3, endDate));

}  // namespace Pellagon
