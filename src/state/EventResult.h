#pragma once

#include <string>

#include "foundation/config/ConfigTable.h"
#include "foundation/config/enums/ConfEventTypeEnum.h"
#include "foundation/config/records/ConfEvent.h"

namespace Pellagon {

// The base of every outcome of a round that a screen shows: filed under its type in the round's
// DayEventResults, which stamps the day it arrived. Never saved; the next round drops it.
class EventResult {
public:
    ConfEventTypeEnum EventType{};
    ConfRow<Pellagon::ConfEvent> ConfEvent;  // the configured event that made it; nullptr when made by code
    bool Pause = false;                      // the round ends after the day this result arrives
    int Day = 0;                             // the round's day number, stamped on arrival

    // Made by code: no event, no pause unless the kind sets it.
    explicit EventResult(ConfEventTypeEnum type) : EventType(type) {}
    // Made from a configured event: its type, paused when the type's ConfEventType row says so.
    // std::invalid_argument for no event; std::runtime_error naming the table, the event and the
    // type when the type has no row.
    explicit EventResult(ConfRow<Pellagon::ConfEvent> event);
    virtual ~EventResult() = default;

    // One line for the log.
    virtual std::string ToString() const;
};

}  // namespace Pellagon
