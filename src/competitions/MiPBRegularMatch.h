#pragma once

#include "state/MatchBase.h"

namespace Pellagon {

// The regular season of one MiPB division; saved with the base layout of a competition.
class MiPBRegularMatch : public MatchBase {
public:
    MiPBRegularMatch() = default;
    MiPBRegularMatch(ConfMatchEnum matchId, int stage, int division) : MatchBase(matchId, stage, division) {}
};

}  // namespace Pellagon
