#pragma once

#include "state/Date.h"
#include "state/GameState.h"

namespace Pellagon {

// The hub's rules around a round, so that the hub screen and the headless career ask one owner:
// whether the role has the energy for its next game, and what follows a round's outcome.
class HubRules {
public:
    struct EnergyCheck {
        int energy = 0;
        int cost = 0;  // of the next game of the role's side; 0 with none within the week
        bool Enough() const { return energy >= cost; }
    };

    enum class AfterRound {
        NextRound,               // the chain of the round's screens starts at once
        CalendarThenNextRound,   // a week or more passed: the calendar page first
        CoolDown,                // the season's cool-down screen
        Retire,                  // the career ended
        Unexpected,              // no outcome a round hands the hub
    };

    // Before a press of the next button: the role manager's energy against the next game's cost;
    // std::logic_error while no role is loaded.
    static EnergyCheck CheckEnergy();
    // After a round that started on roundStart and left the role on today.
    static AfterRound Route(GameState outcome, const Date& roundStart, const Date& today);
};

}  // namespace Pellagon
