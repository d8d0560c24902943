#pragma once

#include "competitions/Competition.h"
#include "state/MatchBase.h"

namespace Pellagon {

// The regular season of one MiPB division; saved with the base layout of a competition.
class MiPBRegularMatch : public Competition<MatchBase> {
public:
    MiPBRegularMatch() = default;
    MiPBRegularMatch(ConfMatchEnum matchId, int stage, int division) : Competition(matchId, stage, division) {}
};

}  // namespace Pellagon
