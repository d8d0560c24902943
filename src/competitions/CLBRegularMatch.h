#pragma once

#include "competitions/Competition.h"
#include "state/MatchBase.h"

namespace Pellagon {

// The regular season of one CLB division; saved with the base layout of a competition.
class CLBRegularMatch : public Competition<MatchBase> {
public:
    CLBRegularMatch() = default;
    CLBRegularMatch(ConfMatchEnum matchId, int stage, int division) : Competition(matchId, stage, division) {}
};

}  // namespace Pellagon
