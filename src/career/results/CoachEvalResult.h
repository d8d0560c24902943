#pragma once

#include "state/EventResult.h"

namespace Pellagon {

// The coach's evaluation replaced the coach (event type 7002).
class CoachEvalResult : public EventResult {
public:
    int OldCoachId = 0;
    int NewCoachId = 0;

    explicit CoachEvalResult(ConfRow<Pellagon::ConfEvent> event) : EventResult(std::move(event)) {}

    // Stores both coaches, starts the count of coached years without playoffs afresh and saves the
    // career file.
    void ChangeCoach(int oldId, int newId);
};

}  // namespace Pellagon
