#pragma once

#include <memory>
#include <vector>

#include "foundation/config/enums/ConfTeamEnum.h"
#include "foundation/config/records/ConfPlayStep.h"
#include "foundation/config/records/ConfPlayer.h"
#include "sim/KeyStepType.h"

namespace Pellagon::Sim {

// The configuration rows a game reads: a club's players, a player by id, a key step's texts. Each
// asks the configuration's own query, and gives nothing while the table is not loaded.
class SimConfig {
public:
    using PlayerRow = std::shared_ptr<const ConfPlayer>;

    // The players whose TeamCode is the club's member name, in table order: the configuration's
    // cached list, read at the club's first query.
    static const std::vector<PlayerRow>& GetConfPlayerListByTeam(ConfTeamEnum teamCode);
    // The player row of that id, or nullptr.
    static const ConfPlayer* FindPlayer(int id);
    // The first play-step row whose StepType spells the key step's name (case ignored), or nullptr.
    static std::shared_ptr<const ConfPlayStep> GetConfPlayStepById(KeyStepType stepType);
};

}  // namespace Pellagon::Sim
