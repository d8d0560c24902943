#pragma once

#include <memory>

#include "career/results/EventProperties.h"
#include "foundation/config/ConfigTable.h"
#include "foundation/config/records/ConfEvent.h"
#include "state/EventResult.h"

namespace Pellagon {

// What the event factory asks of every timeline event's processor. A processor keeps no state; a
// new one serves each event fired.
class IEventProcessorBase {
public:
    virtual ~IEventProcessorBase() = default;

    virtual std::unique_ptr<EventProperties> CreateProperties(ConfRow<ConfEvent> gameEventConfig) = 0;
    // Acts and gives the result it made, or nullptr when it made none. Each processor adds what
    // the screens show to the round's results itself.
    virtual std::shared_ptr<EventResult> Execute(const EventProperties& properties) = 0;
    // Whether the event applies to the role now.
    virtual bool IsTriggerable(const EventProperties& properties) = 0;
};

}  // namespace Pellagon
