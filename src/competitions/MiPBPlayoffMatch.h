#pragma once

#include "competitions/Competition.h"
#include "state/PlayoffMatch.h"

namespace Pellagon {

// The MiPB playoff bracket; saved with the playoff layout.
class MiPBPlayoffMatch : public Competition<PlayoffMatch> {
public:
    MiPBPlayoffMatch() = default;
    MiPBPlayoffMatch(ConfMatchEnum matchId, int stage, int division) : Competition(matchId, stage, division) {}
};

}  // namespace Pellagon
