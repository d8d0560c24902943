#pragma once

#include <memory>
#include <vector>

#include "foundation/config/enums/ConfTeamEnum.h"
#include "state/AwardPlayer.h"

namespace Pellagon {

// What the chain after a round asks of the season awards and the draft. The chain takes the game's
// own unless a test has put others in their place.
class PopSteps {
public:
    virtual ~PopSteps() = default;

    // The season's MVP ballot of that year; grants its honours and saves.
    virtual std::vector<AwardPlayer> MakeMVPPlayers(int year) = 0;
    // The MiPB clubs offered to a drafted role.
    virtual std::vector<ConfTeamEnum> GetMiPBTeamCandidates(int count) = 0;

    static std::shared_ptr<PopSteps> Game();
};

}  // namespace Pellagon
