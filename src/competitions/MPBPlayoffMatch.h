#pragma once

#include "competitions/Competition.h"
#include "state/PlayoffMatch.h"

namespace Pellagon {

// The MPB playoff bracket; saved with the playoff layout.
class MPBPlayoffMatch : public Competition<PlayoffMatch> {
public:
    MPBPlayoffMatch() = default;
    MPBPlayoffMatch(ConfMatchEnum matchId, int stage, int division) : Competition(matchId, stage, division) {}
};

}  // namespace Pellagon
