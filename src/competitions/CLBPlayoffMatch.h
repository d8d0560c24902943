#pragma once

#include "competitions/Competition.h"
#include "state/PlayoffMatch.h"

namespace Pellagon {

// The CLB playoff bracket; saved with the playoff layout.
class CLBPlayoffMatch : public Competition<PlayoffMatch> {
public:
    CLBPlayoffMatch() = default;
    CLBPlayoffMatch(ConfMatchEnum matchId, int stage, int division) : Competition(matchId, stage, division) {}
};

}  // namespace Pellagon
