#pragma once

namespace Pellagon {

// The base of every result the round collects (the career logic derives its kinds).
class EventResult {
public:
    virtual ~EventResult() = default;

    int EventType = 0;  // a ConfEventTypeEnum value
    int Day = 0;        // set by the round's container
    bool Pause = false;
};

}  // namespace Pellagon
