#pragma once

#include "state/PlayoffMatch.h"

namespace Pellagon {

// The MiPB playoff bracket; saved with the playoff layout.
class MiPBPlayoffMatch : public PlayoffMatch {
public:
    MiPBPlayoffMatch() = default;
    MiPBPlayoffMatch(ConfMatchEnum matchId, int stage, int division) : PlayoffMatch(matchId, stage, division) {}
};

}  // namespace Pellagon
