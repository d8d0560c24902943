#pragma once

#include "state/PlayoffMatch.h"

namespace Pellagon {

// The CLB playoff bracket; saved with the playoff layout.
class CLBPlayoffMatch : public PlayoffMatch {
public:
    CLBPlayoffMatch() = default;
    CLBPlayoffMatch(ConfMatchEnum matchId, int stage, int division) : PlayoffMatch(matchId, stage, division) {}
};

}  // namespace Pellagon
