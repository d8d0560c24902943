#pragma once

#include "competitions/Competition.h"
#include "state/MatchBase.h"

namespace Pellagon {

// The regular season of one MPB division; saved with the base layout of a competition.
class MPBRegularMatch : public Competition<MatchBase> {
public:
    MPBRegularMatch() = default;
    MPBRegularMatch(ConfMatchEnum matchId, int stage, int division) : Competition(matchId, stage, division) {}
};

}  // namespace Pellagon
