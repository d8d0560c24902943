#pragma once

#include "state/StatePorts.h"

namespace Pellagon {

// The competitions' eight kinds, as the state's MatchKinds port makes and plays them. Making one
// registers the kinds with their union keys in the save files, so that saves read after the wiring
// know them.
class CompetitionKinds final : public IMatchKinds {
public:
    CompetitionKinds();

    std::shared_ptr<MatchBase> Make(int unionKey, ConfMatchEnum matchId, int stage, int division) const override;
    // Every kind alike: CompetitionPlay's match day.
    void DoBattle(MatchBase& match, MatchSchedule& schedule) const override;
};

}  // namespace Pellagon
