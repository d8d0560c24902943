#pragma once

#include <memory>
#include <stdexcept>

#include "career/GameLogic.h"
#include "career/events/EventSteps.h"
#include "career/events/IEventProcessorBase.h"
#include "foundation/config/ConfigTable.h"
#include "foundation/config/enums/ConfEventTypeEnum.h"
#include "foundation/config/records/ConfEvent.h"

namespace Pellagon {

// An event type that no processor serves; its results, if any, are made by code.
class NotSupportedEventError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Fires the timeline's events: the processor of the event's type acts when the event applies to
// the role now. Runs on the round's worker thread; errors are left to the round.
class GameLogic::EventFactory {
public:
    // std::invalid_argument for no event; NotSupportedEventError for a type without a processor.
    static void TrigEvent(const ConfRow<ConfEvent>& evt);
    // A new processor of the type; NotSupportedEventError naming any other type.
    static std::unique_ptr<IEventProcessorBase> GetEventProcessor(ConfEventTypeEnum eventTypeId);

    // Test seam: the processors call these steps until they are replaced again; nullptr gives the
    // game's own back.
    static void UseSteps(std::shared_ptr<EventSteps> steps);
    static std::shared_ptr<EventSteps> Steps();
};

}  // namespace Pellagon
