#pragma once

#include <string>

#include "foundation/config/enums/ConfTeamEnum.h"
#include "foundation/util/OrderedMap.h"

namespace Pellagon {

// One entrant of the home-run derby.
class HomeRunPlayer {
public:
    int PlayerId = 0;                        // the role's id for the role
    OrderedMap<int, int> HomeRunCountDict;   // round -> home runs hit in it
    int TotalHomeRuns = 0;
    int MaxRound = 1;                        // 1 at entry, one more per round won
    int Seed = 0;                            // 1..8

    HomeRunPlayer(int pid, int seed) : PlayerId(pid), Seed(seed) {}

    // Whether it is the current role.
    bool IsUser() const;
    // The role's name for the role, else the configured player's.
    std::string PlayerName() const;
    // The role's club for the role, else the configured player's club.
    ConfTeamEnum TeamCode() const;
    void AddMaxRound() { ++MaxRound; }
};

}  // namespace Pellagon
