// The queries on the timeline, the events, the match-day schedules, the energy cost of a game,
// the season cool-down per age, the age table, the club targets and the key-step texts.
#include "foundation/config/ConfigMangerCalendar.h"

#include "foundation/config/CellText.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfAge.h"
#include "foundation/config/records/ConfClubTarget.h"
#include "foundation/config/records/ConfEvent.h"
#include "foundation/config/records/ConfEventType.h"
#include "foundation/config/records/ConfMatchCD.h"
#include "foundation/config/records/ConfPlayStep.h"
#include "foundation/config/records/ConfSchedule.h"
#include "foundation/config/records/ConfScheduleStage.h"
#include "foundation/config/records/ConfTimeline.h"
#include "foundation/core/BaseDebug.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace Pellagon {
namespace {

// The calendar day of a date; std::invalid_argument for a date that does not exist.
std::chrono::sys_days CalendarDay(int year, int month, int day) {
    // Checked before building: the chrono types keep only the low bits of an out-of-range part.
    const bool inRange = year >= -32767 && year <= 32767 && month >= 1 && month <= 12 && day >= 1 && day <= 31;
    // An out-of-range part is swapped for a placeholder, so a month of 257, whose low eight bits
    // read as 1, never reaches the chrono types. The placeholder 0/1/1 is itself a real date,
    // which is why inRange has to be tested again below and date.ok() alone would not do.
    const std::chrono::year_month_day date{std::chrono::year{inRange ? year : 0},
                                           std::chrono::month{static_cast<unsigned>(inRange ? month : 1)},
                                           std::chrono::day{static_cast<unsigned>(inRange ? day : 1)}};
    // The range test lets 30 February through and ok() catches it. Converting it unchecked would
    // not fail: sys_days counts on from the first of the month and would land in March.
    if (!inRange || !date.ok())
        throw std::invalid_argument(fmt::format(ConfigTexts::QueryBadDate, year, month, day));
    return std::chrono::sys_days{date};
}

}  // namespace

// The downcast holds only because a ConfigMangerCalendar exists solely as a base of ConfigManger;
// the protected constructor and destructor keep others from creating one on its own. Nothing is
// checked at run time.
const ConfigManger& ConfigMangerCalendar::Config() const {
    return static_cast<const ConfigManger&>(*this);
}

ConfigManger& ConfigMangerCalendar::Config() {
    return static_cast<ConfigManger&>(*this);
}

const ConfRows<ConfTimeline>& ConfigMangerCalendar::GetAllTimeline() const {
    return Config().WholeTable<ConfTimeline>();
}

ConfRow<ConfTimeline> ConfigMangerCalendar::GetTimelineById(int id) const {
    return Config().ById<ConfTimeline>(id);
}

ConfRow<ConfTimeline> ConfigMangerCalendar::GetTimelineByEventId(int eventId) const {
    return Config().FirstWhere<ConfTimeline>([&](const ConfTimeline& entry) { return entry.EventId == eventId; });
}

// Only month and day are compared, so a row recurs every year. From 30 December with nextDays 7
// the offsets 1 to 6 cover 31 December to 5 January; a row for 2 January matches at offset 3. With
// nextDays of 1 or less the date is still checked, but the list is empty.
ConfRows<ConfTimeline> ConfigMangerCalendar::GetTimelineIn7Days(int year, int month, int day, int nextDays) const {
    const std::chrono::sys_days start = CalendarDay(year, month, day);
    ConfRows<ConfTimeline> entries;
    for (const ConfRow<ConfTimeline>& entry : Config().WholeTable<ConfTimeline>()) {
        if (entry->Invalid)
            continue;
        for (int offset = 1; offset < nextDays; ++offset) {
            // Adding to a day count and converting back carries over month ends, leap days and the
            // turn of the year without any calendar arithmetic here.
            const std::chrono::year_month_day date{start + std::chrono::days{offset}};
            // There is no break after a match: a window longer than a year reaches the same month
            // and day again and lists the row once more.
            if (static_cast<int>(static_cast<unsigned>(date.month())) == entry->Month &&
                static_cast<int>(static_cast<unsigned>(date.day())) == entry->Day)
                entries.push_back(entry);
        }
    }
    return entries;
}

ConfRow<ConfEvent> ConfigMangerCalendar::GetEventById(int id) const {
    return Config().ById<ConfEvent>(id);
}

ConfRow<ConfEvent> ConfigMangerCalendar::GetEventByType(ConfEventTypeEnum eventType) const {
    return Config().FirstWhere<ConfEvent>([&](const ConfEvent& event) { return event.EventTypeId == EnumValue(eventType); });
}

ConfRow<ConfEvent> ConfigMangerCalendar::GetEventByMatchAndType(ConfEventTypeEnum eventType, int matchId, int stage) const {
    return Config().FirstWhere<ConfEvent>([&](const ConfEvent& event) {
        return event.EventTypeId == EnumValue(eventType) && event.MatchId == matchId && event.Stage == stage;
    });
}

ConfRow<ConfEventType> ConfigMangerCalendar::GetConfEventTypeById(ConfEventTypeEnum EventType) const {
    return Config().ById<ConfEventType>(EnumValue(EventType));
}

// The lock spans both the search and the insert, so two threads cannot resolve the same id side by
// side. The mutex is not recursive: nothing called while it is held may come back into this method
// or GetConfSchedulesByMatchId.
ConfRow<ConfSchedule> ConfigMangerCalendar::GetConfScheduleById(int scheduleId) {
    std::lock_guard lock(_cacheLock);
    auto cached = _scheduleCacheDict.find(scheduleId);
    if (cached != _scheduleCacheDict.end())
        return cached->second;
    return _scheduleCacheDict.emplace(scheduleId, Config().ById<ConfSchedule>(scheduleId)).first->second;
}

// The returned reference outlives the lock. That works because unordered_map does not move its
// elements when it grows, and the lists are neither changed nor erased once stored. Erasing or
// refilling an entry would break callers that still hold one.
const ConfRows<ConfSchedule>& ConfigMangerCalendar::GetConfSchedulesByMatchId(int matchId, int stage) {
    std::lock_guard lock(_cacheLock);
    auto& stages = _confScheduleListCache[matchId];
    auto cached = stages.find(stage);
    if (cached != stages.end())
        return cached->second;
    ConfRows<ConfSchedule> schedules = Config().RowsWhere<ConfSchedule>(
        [&](const ConfSchedule& schedule) { return schedule.MatchId == matchId && schedule.Stage == stage; });
    // A pair without rows stores an empty list, so the table is not searched again for it.
    return stages.emplace(stage, std::move(schedules)).first->second;
}

// A caller cannot tell the fallback 0 from a row whose HpCost is 0; only the log shows the
// difference.
int ConfigMangerCalendar::GetHpCost(int matchId, int stage) const {
    ConfRow<ConfScheduleStage> row = Config().FirstWhere<ConfScheduleStage>(
        [&](const ConfScheduleStage& entry) { return entry.MatchId == matchId && entry.Stage == stage; });
    if (row)
        return row->HpCost;
    BaseDebug::LogError(fmt::format(ConfigTexts::LogNoHpCost, matchId, stage));
    return 0;
}

ConfRow<ConfMatchCD> ConfigMangerCalendar::GetConfMatchCDByAge(int age) const {
    ConfRow<ConfMatchCD> row = Config().FirstWhere<ConfMatchCD>([&](const ConfMatchCD& entry) { return entry.Age == age; });
    if (!row)
        BaseDebug::LogWarning(fmt::format(ConfigTexts::LogNoMatchCD, age));
    return row;
}

const ConfRows<ConfMatchCD>& ConfigMangerCalendar::GetAllConfMatchCD() const {
    return Config().WholeTable<ConfMatchCD>();
}

ConfRow<ConfAge> ConfigMangerCalendar::GetConfAgeByAge(int age) const {
    return Config().FirstWhere<ConfAge>([&](const ConfAge& entry) { return entry.Age == age; });
}

// The whole table is compared, so its rows need not be sorted by age: 18, 40, 35 gives 40.
int ConfigMangerCalendar::GetMaxAge() const {
    const ConfRows<ConfAge>& ages = Config().WholeTable<ConfAge>();
    // This has to come before the search, since max_element returns end() for an empty list and
    // the dereference below would be undefined.
    if (ages.empty())
        throw std::runtime_error(fmt::format(ConfigTexts::QueryEmptyTable, ConfTableName<ConfAge>(), "the largest Age"));
    return (*std::max_element(ages.begin(), ages.end(), [](const ConfRow<ConfAge>& a, const ConfRow<ConfAge>& b) {
               return a->Age < b->Age;
           }))->Age;
}

ConfRows<ConfClubTarget> ConfigMangerCalendar::GetAllConfClubTargetByMatch(int matchId, int stage) const {
    return Config().RowsWhere<ConfClubTarget>(
        [&](const ConfClubTarget& target) { return target.MatchId == matchId && target.MatchStage == stage; });
}

ConfRow<ConfClubTarget> ConfigMangerCalendar::GetConfClubTargetById(int id) const {
    return Config().ById<ConfClubTarget>(id);
}

// The part of GetConfPlayStepById that does not depend on the enum type. The template in the
// header only turns its key into a name, so the record type can stay incomplete there.
ConfRow<ConfPlayStep> ConfigMangerCalendar::FindPlayStep(std::string_view stepName) const {
    return Config().FirstWhere<ConfPlayStep>(
        [&](const ConfPlayStep& step) { return CellText::EqualsIgnoreCase(step.StepType, stepName); });
}

}  // namespace Pellagon
