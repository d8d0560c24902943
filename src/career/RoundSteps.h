#pragma once

#include <memory>

#include "foundation/config/ConfigTable.h"
#include "foundation/config/records/ConfEvent.h"
#include "state/Date.h"

namespace Pellagon {

// The steps of a round that other parts of the game own: the match day, the timeline events, the
// main-screen messages' end-of-round checks and the training check. A round takes the game's own
// unless a test has put scripted ones in their place.
class RoundSteps {
public:
    virtual ~RoundSteps() = default;

    // Drops every competition's result of the day before.
    virtual void ClearTodayBattleData() = 0;
    // Plays today's schedule of every running competition.
    virtual void CheckTodayBattle() = 0;
    virtual void TrigEvent(const ConfRow<ConfEvent>& event) = 0;
    virtual void RemoveExpiredMessages() = 0;
    // May offer a random event.
    virtual void CheckUserChoose() = 0;
    virtual void CheckTrain(const Date& today, int days) = 0;

    // The game's own steps.
    static std::shared_ptr<RoundSteps> Game();
};

}  // namespace Pellagon
