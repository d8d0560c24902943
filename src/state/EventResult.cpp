/*
 * Builds a round result from a configured event, taking the type from the event and the pause flag
 * from that type's row, and formats the log line.
 */
#include "state/EventResult.h"

#include <fmt/format.h>

#include <stdexcept>

#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfEventType.h"
#include "state/StateTexts.h"

namespace Pellagon {
namespace {

ConfRow<Pellagon::ConfEvent> Required(ConfRow<Pellagon::ConfEvent> event) {
    if (!event)
        throw std::invalid_argument(std::string(StateTexts::EventResultWithoutEvent));
    return event;
}

}  // namespace

// EventType is declared before ConfEvent, so it is initialised first and reads the event before
// the move empties the parameter. Swapping the two members would break this.
EventResult::EventResult(ConfRow<Pellagon::ConfEvent> event)
    : EventType(static_cast<ConfEventTypeEnum>(Required(event)->EventTypeId)), ConfEvent(std::move(event)) {
    auto type = ConfigManger::Instance().GetConfEventTypeById(EventType);
    if (!type)
        throw std::runtime_error(fmt::format(StateTexts::EventTypeWithoutRow, ConfEvent->Id, ConfEvent->EventTypeId));
    Pause = type->Pause == 1;
}

// Results made by code have no event and print 0 as its id.
std::string EventResult::ToString() const {
    return fmt::format(StateTexts::EventResultLine, EnumToString(EventType), ConfEvent ? ConfEvent->Id : 0, Day, Pause);
}

}  // namespace Pellagon
