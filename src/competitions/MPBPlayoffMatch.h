#pragma once

#include "state/PlayoffMatch.h"

namespace Pellagon {

// The MPB playoff bracket; saved with the playoff layout.
class MPBPlayoffMatch : public PlayoffMatch {
public:
    MPBPlayoffMatch() = default;
    MPBPlayoffMatch(ConfMatchEnum matchId, int stage, int division) : PlayoffMatch(matchId, stage, division) {}
};

}  // namespace Pellagon
