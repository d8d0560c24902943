#pragma once

#include <functional>

#include "foundation/config/enums/ConfMatchEnum.h"
#include "platform/Routine.h"
#include "state/GameState.h"

namespace Pellagon {

// One press of the next button, the one way a round is played (the main screen, the headless
// career, the tests): the season cool-down test, the round handed to the rounds' worker thread
// (RoundPressWorker) once the pressing action has ended (so every handler of the press has run),
// its outcome read once per frame and handed over on the main thread. The round's gate is closed
// while the worker plays it; at the hand-off the round's end is awaited, the gate opens and what
// the round posted runs, and then onHandOff gets the outcome. ERROR (the round failed, or the
// worker could not run it, or what the pressing action marked could not be written first) also
// shows the player a tip. A routine stopped mid-round (the app quitting) waits for the round to end.
class RoundPress {
public:
    static Platform::Routine Run(ConfMatchEnum league, std::function<void(GameState)> onHandOff);

    // Test seam: what wraps each round before the worker plays it (seeding its generators); a
    // wrap that throws is a worker that cannot run. nullptr: the round as it is.
    using RoundWrap = std::function<std::function<void()>(std::function<void()>)>;
    static void UseRoundWrap(RoundWrap wrap);
};

}  // namespace Pellagon
