#pragma once

#include "state/MatchBase.h"

namespace Pellagon {

// The regular season of one CLB division; saved with the base layout of a competition.
class CLBRegularMatch : public MatchBase {
public:
    CLBRegularMatch() = default;
    CLBRegularMatch(ConfMatchEnum matchId, int stage, int division) : MatchBase(matchId, stage, division) {}
};

}  // namespace Pellagon
