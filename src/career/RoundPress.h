#pragma once

#include <functional>
#include <thread>

#include "foundation/config/enums/ConfMatchEnum.h"
#include "platform/Routine.h"
#include "state/GameState.h"

namespace Pellagon {

// One press of the next button, the one way a round is played (the main screen, the headless
// career, the tests): the season cool-down test, the round on a new worker thread once the
// pressing action has ended (so every handler of the press has run), its outcome read once per
// frame and handed over on the main thread. The round's gate is closed while the worker runs; at
// the hand-off the worker is joined, the gate opens and what the round posted runs, and then
// onHandOff gets the outcome. ERROR (the round failed, or its worker could not start, or what
// the pressing action marked could not be written first) also shows the player a tip. A routine
// stopped mid-round (the app quitting) waits for the round to end.
class RoundPress {
public:
    static Platform::Routine Run(ConfMatchEnum league, std::function<void(GameState)> onHandOff);

    // Test seam: how a round's worker thread is started; nullptr gives std::thread back.
    using WorkerStart = std::function<std::thread(std::function<void()>)>;
    static void UseWorkerStart(WorkerStart start);
};

}  // namespace Pellagon
