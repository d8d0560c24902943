#pragma once

#include "state/MatchBase.h"

namespace Pellagon {

// The regular season of one MPB division; saved with the base layout of a competition.
class MPBRegularMatch : public MatchBase {
public:
    MPBRegularMatch() = default;
    MPBRegularMatch(ConfMatchEnum matchId, int stage, int division) : MatchBase(matchId, stage, division) {}
};

}  // namespace Pellagon
