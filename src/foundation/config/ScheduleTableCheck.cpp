/*
 * Walks the loaded schedule table and logs the rows that break its calendar rules, counting them
 * for the caller. The two checks do not depend on each other, and both return 0 when no table is
 * loaded.
 */
#include "foundation/config/ScheduleTableCheck.h"

#include <map>
#include <tuple>

#include <fmt/format.h>

#include "foundation/config/ConfigManger.h"
#include "foundation/config/ConfigTexts.h"
#include "foundation/config/records/ConfSchedule.h"
#include "foundation/core/BaseDebug.h"

namespace Pellagon {

int ScheduleTableCheck::LogUnplayableDays() {
    const ConfigTable<ConfSchedule>* table = ConfigManger::Instance().GetTable<ConfSchedule>();
    if (!table)
        return 0;
    std::map<std::tuple<int, int, int>, int> firstRowOfDay;  // (competition, stage, day) -> row id
    int unplayable = 0;
    for (const ConfRow<ConfSchedule>& row : table->GetList()) {
        if (row->DaySinceStart < 1) {
            BaseDebug::LogError(fmt::format(ConfigTexts::LogScheduleOnFirstDay, row->Id, row->DaySinceStart,
                                            row->MatchId, row->Stage));
            ++unplayable;
            // Such a row stays out of the map, so it is counted once and claims no day.
            continue;
        }
        // try_emplace keeps the first row's id: if rows 10, 11 and 12 share a day, 11 and 12 are
        // counted and both logs name row 10.
        auto [first, added] = firstRowOfDay.try_emplace({row->MatchId, row->Stage, row->DaySinceStart}, row->Id);
        if (!added) {
            BaseDebug::LogError(fmt::format(ConfigTexts::LogScheduleDayTaken, row->Id, row->MatchId, row->Stage,
                                            first->second, row->DaySinceStart));
            ++unplayable;
        }
    }
    return unplayable;
}

// The result depends on the order in which GetList gives the rows, as each is compared with those
// before it.
int ScheduleTableCheck::LogPlayoffRoundsOutOfOrder() {
    const ConfigTable<ConfSchedule>* table = ConfigManger::Instance().GetTable<ConfSchedule>();
    if (!table)
        return 0;
    constexpr int PlayoffStage = 2;
    std::map<int, const ConfSchedule*> lastRound;  // competition -> its last playoff row so far
    int faults = 0;
    for (const ConfRow<ConfSchedule>& row : table->GetList()) {
        if (row->Stage != PlayoffStage)
            continue;
        // The lookup adds a null entry for a competition seen for the first time, which makes
        // round 1 due.
        const ConfSchedule* last = lastRound[row->MatchId];
        const int due = last ? last->Round + 1 : 1;
        if (row->Round != due) {
            BaseDebug::LogError(
                fmt::format(ConfigTexts::LogPlayoffRoundOutOfOrder, row->Id, row->Round, row->MatchId, due));
            ++faults;
        } else if (last && row->DaySinceStart <= last->DaySinceStart) {
            BaseDebug::LogError(fmt::format(ConfigTexts::LogPlayoffDayOutOfOrder, row->Id, row->Round, row->MatchId,
                                            row->DaySinceStart, last->Round, last->DaySinceStart));
            ++faults;
        }
        // Only a row with the due round moves the sequence on, even if its day was wrong. Rounds
        // 1, 3, 2 give one fault (3), while 1, 3, 4 give two, as 2 stays due.
        if (row->Round == due)
            lastRound[row->MatchId] = row.get();
    }
    return faults;
}

}  // namespace Pellagon
