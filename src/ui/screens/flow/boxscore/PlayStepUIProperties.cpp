/*
 * Looks up both team lines by the record's own club id; without a record they stay null and only
 * the simulation is kept.
 */
#include "ui/screens/flow/boxscore/PlayStepUIProperties.h"

namespace Pellagon {

PlayStepUIProperties::PlayStepUIProperties(std::shared_ptr<Sim::GameSim> simulation,
                                           const std::shared_ptr<Data::BattleData>& battleData)
    : sim(std::move(simulation)) {
    if (battleData)
        std::tie(awaryTeamData, homeTeamData) = battleData->GetPlayerVsTeamPair(EnumValue(battleData->myBattleClubId));
}

}  // namespace Pellagon
