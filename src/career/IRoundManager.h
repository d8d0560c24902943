#pragma once

#include "foundation/config/enums/ConfMatchEnum.h"
#include "state/GameState.h"

namespace Pellagon {

// The round loop of the career logic: one round per press of the next button, on a worker thread.
class IRoundManager {
public:
    virtual ~IRoundManager() = default;

    // Plays one round and publishes its outcome; save false plays it without writing any file.
    virtual void Next(ConfMatchEnum matchEnum, bool save) = 0;
    // The season cool-down test of the role's age, started on first asking; lefttime: whole
    // seconds left, 0 when none.
    virtual GameState CheckSeasonCD(int& lefttime) = 0;
    virtual void ResetNextResult() = 0;
    virtual GameState NextResult() = 0;
    virtual void DestroyInstance() = 0;
};

}  // namespace Pellagon
