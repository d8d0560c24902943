/*
 * Fills a match day's fields and looks up its configuration row by scheduleId on each call, so the
 * row itself is not kept.
 */
#include "state/MatchSchedule.h"

#include "foundation/config/ConfigManger.h"

namespace Pellagon {

ConfRow<ConfSchedule> MatchSchedule::CfgSchedule() const {
    return ConfigManger::Instance().GetConfScheduleById(scheduleId);
}

// Returns the schedule itself so that calls can be chained.
MatchSchedule& MatchSchedule::Init(int id, const Date& start, const Date& end, MatchScheduleState newState) {
    scheduleId = id;
    startDate = start;
    endDate = end;
    state = newState;
    return *this;
}

}  // namespace Pellagon
