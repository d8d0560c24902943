#pragma once

namespace Pellagon {

// A check of the schedule table once the configuration is loaded. A competition plays at most one
// schedule a day and picks it by its exact day, and the season's start fires after that day's
// games: so a row on the first day, or on a day another row of its competition and stage has
// already, would never be played and its season never end. Each such row is logged with the
// table, its id and the column.
class ScheduleTableCheck {
public:
    // Logs every such row; returns how many there are. Nothing without a loaded schedule table.
    static int LogUnplayableDays();
    // A playoff plays its rounds one after another, round 1 first, each on a later day than the
    // one before: a row whose round is not the next (missing, doubled or out of order) or whose day
    // does not follow the previous round's is logged with the table, its id and the column.
    // Returns how many there are.
    static int LogPlayoffRoundsOutOfOrder();
};

}  // namespace Pellagon
