#pragma once

#include <memory>

#include "competitions/BattleData.h"
#include "competitions/BattleExp.h"
#include "foundation/config/enums/ConfDivisionEnum.h"
#include "foundation/config/enums/ConfMatchEnum.h"
#include "sim/GameSim.h"
#include "state/EventResult.h"
#include "state/MatchSchedule.h"

namespace Pellagon {

// The result of one schedule's games on one day (event type 2003): the day's record, the game's
// experience and the simulation that played the battle club's last game. Adding it to the
// round's results marks a battle day, never a pause.
class BattleResult : public EventResult {
public:
    std::shared_ptr<Pellagon::MatchSchedule> MatchSchedule;
    std::shared_ptr<Data::BattleData> BattleData;
    int InjureType = 0;
    Pellagon::BattleExp BattleExp;
    bool clutchDone = false;
    ConfDivisionEnum Division{};
    std::shared_ptr<Sim::GameSim> Simulator;  // nullptr when the battle club did not play

    BattleResult(ConfDivisionEnum div, std::shared_ptr<Pellagon::MatchSchedule> scheduleData,
                 std::shared_ptr<Data::BattleData> battleData, Pellagon::BattleExp battleExp, int injureType);

    // The schedule's configured competition; std::logic_error naming the schedule without a row.
    ConfMatchEnum MatchId() const;
    bool IsClutchDone() const { return clutchDone; }
    bool HasPlayerInBattle() const { return BattleData->HasPlayer(); }
    bool HasPlayerTeamInBattle(int myClubId) const { return BattleData->HasPlayerTeam(myClubId); }

    // The clutch duel of this game has been played.
    void SetClutchDone() { clutchDone = true; }
    void SetGameSim(std::shared_ptr<Sim::GameSim> sim) { Simulator = std::move(sim); }

    std::string ToString() const override;
};

}  // namespace Pellagon
