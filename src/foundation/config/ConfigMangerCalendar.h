#pragma once

#include "foundation/config/ConfRow.h"
#include "foundation/config/NamedEnum.h"
#include "foundation/config/enums/ConfEventTypeEnum.h"

#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Pellagon {

class ConfigManger;
struct ConfAge;
struct ConfClubTarget;
struct ConfEvent;
struct ConfEventType;
struct ConfMatchCD;
struct ConfPlayStep;
struct ConfSchedule;
struct ConfTimeline;

// The timeline, the events, the match-day schedules, the energy cost of a game, the season
// cool-down per age, the age table, the club targets and the key-step texts: a query family of
// ConfigManger (whose header states the rules all families share), reached as
// ConfigManger::Instance().GetX(...). The rows are returned by record type only; a unit that reads
// them includes their record headers.
class ConfigMangerCalendar {
public:
    const ConfRows<ConfTimeline>& GetAllTimeline() const;
    ConfRow<ConfTimeline> GetTimelineById(int id) const;
    ConfRow<ConfTimeline> GetTimelineByEventId(int eventId) const;
    // The valid rows whose month and day fall 1 to nextDays - 1 days after the date, in table
    // order, once per matching day; std::invalid_argument for a date that does not exist.
    ConfRows<ConfTimeline> GetTimelineIn7Days(int year, int month, int day, int nextDays) const;
    ConfRow<ConfEvent> GetEventById(int id) const;
    ConfRow<ConfEvent> GetEventByType(ConfEventTypeEnum eventType) const;
    ConfRow<ConfEvent> GetEventByMatchAndType(ConfEventTypeEnum eventType, int matchId, int stage) const;
    ConfRow<ConfEventType> GetConfEventTypeById(ConfEventTypeEnum EventType) const;
    // Cached by id; a miss is remembered too.
    ConfRow<ConfSchedule> GetConfScheduleById(int scheduleId);
    // Cached per competition and stage: the same list object on every call.
    const ConfRows<ConfSchedule>& GetConfSchedulesByMatchId(int matchId, int stage);
    // The energy one game costs; 0 with an error logged, every time, when the stage has no row.
    int GetHpCost(int matchId, int stage) const;
    // nullptr with a warning when the age has no row.
    ConfRow<ConfMatchCD> GetConfMatchCDByAge(int age) const;
    const ConfRows<ConfMatchCD>& GetAllConfMatchCD() const;
    ConfRow<ConfAge> GetConfAgeByAge(int age) const;
    // The largest Age; std::runtime_error on an empty table.
    int GetMaxAge() const;
    ConfRows<ConfClubTarget> GetAllConfClubTargetByMatch(int matchId, int stage) const;
    ConfRow<ConfClubTarget> GetConfClubTargetById(int id) const;
    // The first row whose StepType spells the key step's member name, letter case ignored.
    template <NamedEnum KeyStep>
    ConfRow<ConfPlayStep> GetConfPlayStepById(KeyStep id) const {
        return FindPlayStep(EnumToString(id));
    }

protected:
    ConfigMangerCalendar() = default;
    ~ConfigMangerCalendar() = default;

private:
    const ConfigManger& Config() const;
    ConfigManger& Config();

    ConfRow<ConfPlayStep> FindPlayStep(std::string_view stepName) const;

    // Lazy caches (see ConfigManger.h), locked against the round's worker thread.
    std::unordered_map<int, ConfRow<ConfSchedule>> _scheduleCacheDict;
    std::unordered_map<int, std::unordered_map<int, ConfRows<ConfSchedule>>> _confScheduleListCache;
    mutable std::mutex _cacheLock;
};

}  // namespace Pellagon
