#pragma once

#include <memory>

#include "state/EventResult.h"

namespace Pellagon {

class RandEvtMessage;

// A random event offers the role a choice (event type 6002); it pauses the round once its
// message is set.
class RandomEventResult : public EventResult {
public:
    std::shared_ptr<RandEvtMessage> RandomMsg;

    RandomEventResult() : EventResult(ConfEventTypeEnum::RandomEventChoose) {}

    void SetRandomEvent(std::shared_ptr<RandEvtMessage> msg) {
        RandomMsg = std::move(msg);
        Pause = true;
    }
};

}  // namespace Pellagon
