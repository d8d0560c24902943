#pragma once

#include <memory>

#include "competitions/BattleResult.h"
#include "foundation/core/Singleton.h"
#include "state/MatchBase.h"
#include "state/MatchSchedule.h"
#include "state/TeamList.h"

namespace Pellagon::Battle {

// Plays the games of a day: for every running competition of the role, today's schedule, the
// battle club's game simulated and every other pairing given a generated score. Runs on the
// round's worker thread.
class BattleManager : public Singleton<BattleManager> {
public:
    // Plays today's schedule of every running competition.
    void CheckTodayBattle();
    // Unless the season ends, drops the day's result of every competition of the role.
    void ClearTodayBattleData(bool seasonEnd);
    // Plays one schedule of the competition; nullptr when it has no pairings.
    std::shared_ptr<BattleResult> DoBattle(MatchBase& match, MatchSchedule& schedule);
    // Puts the day's club lines into the role's competitions of their clubs' divisions: added
    // where a competition has no line of the club, merged where it has one. Nothing for a
    // national tournament.
    void UpdateBattleTeams(int matchId, int stage, const TeamList& teamList);

private:
    friend class Singleton<BattleManager>;
    BattleManager() = default;
};

}  // namespace Pellagon::Battle
